#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

#include <optional>

/// The picture that follows the finger while a slide or a presentation of the editor is dragged: one for
/// each renderer class (the grid's tiles, the presentation menu's rows, the slide menu's rows), made at
/// that class's first drag, 1.25 times its thumbnail, with a drop shadow and at half opacity, showing the
/// dragged slide's thumbnail. The drag manager takes each drag's view and lets it go when the drag ends,
/// so every drag gets a bare frame that holds the class's picture, and the picture is taken back out of
/// the frame before the frame goes.
class SlideDragImage : public QQuickPaintedItem
{
    Q_OBJECT

public:
    static constexpr double SCALE = 1.25;
    static constexpr double OPACITY = 0.5;
    /// Room for the shadow on every side, in design pixels.
    static constexpr double SHADOW = 8;
    /// The thumbnail size of the menus' slides, in design pixels.
    static constexpr double MENU_THUMB_WIDTH = 256;
    static constexpr double MENU_THUMB_HEIGHT = 192;

    /// The picture of the renderer class named `owner`, made at its first call at 1.25 times
    /// `thumbnailSize`, showing the picture file at `thumbnail` (a file address; none shows nothing).
    static SlideDragImage* shared(const QString& owner, QSizeF thumbnailSize, const QString& thumbnail);
    /// The one made so far for `owner`; none before its first drag.
    static SlideDragImage* existing(const QString& owner);
    /// A new frame holding the picture of `owner`, for one drag.
    static QQuickItem* frameFor(const QString& owner, QSizeF thumbnailSize, const QString& thumbnail);
    /// The same, sized for the menus' thumbnails, of the slide thumbnail under resource key `thumb`.
    static QQuickItem* menuFrameFor(const QString& owner, const std::optional<QString>& thumb);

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
