#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

/// The picture that follows the finger while a tile of the slide grid is dragged: one for all tiles of the
/// app, made at the first drag of any tile, 1.25 times that tile's thumbnail, with a drop shadow and at half
/// opacity, showing the dragged slide's thumbnail. The drag manager takes each drag's view and lets it go
/// when the drag ends, so every drag gets a bare frame that holds the one picture, and the picture is taken
/// back out of the frame before the frame goes.
class SlideDragImage : public QQuickPaintedItem
{
    Q_OBJECT

public:
    static constexpr double SCALE = 1.25;
    static constexpr double OPACITY = 0.5;
    /// Room for the shadow on every side, in design pixels.
    static constexpr double SHADOW = 8;

    /// The picture, made at the first call at 1.25 times `thumbnailSize`, showing the picture file at
    /// `thumbnail` (a file address; none shows nothing).
    static SlideDragImage* shared(QSizeF thumbnailSize, const QString& thumbnail);
    /// The one made so far; none before the first drag.
    static SlideDragImage* existing();
    /// A new frame holding the picture, for one drag.
    static QQuickItem* frameFor(QSizeF thumbnailSize, const QString& thumbnail);

    /// The size of the thumbnail area, without the shadow's room.
    QSizeF pictureSize() const { return _pictureSize; }
    /// Whether the picture shows a thumbnail now.
    bool showsThumbnail() const { return !_thumbnail.isNull(); }

    void paint(QPainter* painter) override;

private:
    explicit SlideDragImage(QSizeF pictureSize);

    void show(const QString& thumbnail);
    void takeBack();

    QSizeF _pictureSize;
    qreal _shadow;
    QString _source;
    QImage _thumbnail;
};
