#pragma once

#include "models/SlideModel.h"
#include "ui/common/SimpleListRenderer.h"

#include <QColor>

/// The base of the renderers that show a slide as a tile: the slide's thumbnail inset in a frame that
/// takes the colour of the tile's state, and its position from 1 on a tinted corner at the bottom right.
/// A subclass may add a marker at the top left. The presentation's strip and the editor's grid show
/// their slides so, in one view.
class ASlideTileRenderer : public SimpleListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ASlideTileRenderer is a base class")
    Q_PROPERTY(QString thumbSource READ thumbSource NOTIFY drawn)
    /// The slide's number, from 1; empty without a slide.
    Q_PROPERTY(QString countText READ countText NOTIFY drawn)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY drawn)
    Q_PROPERTY(QUrl cornerSource READ cornerSource NOTIFY drawn)
    /// None where the tile has no marker.
    Q_PROPERTY(QUrl markerSource READ markerSource NOTIFY drawn)
    Q_PROPERTY(qreal inset READ inset CONSTANT)
    Q_PROPERTY(qreal countPadding READ countPadding CONSTANT)

public:
    static constexpr auto BORDER_UP = "presentation_popup_slide_border_up";
    static constexpr auto BORDER_DOWN = "presentation_popup_slide_border_down";
    static constexpr auto COUNT_CORNER = "slide_count_corner";

    const QString& thumbSource() const { return _thumbSource; }
    const QString& countText() const { return _countText; }
    QColor borderColor() const { return _borderColor; }
    QUrl cornerSource() const;
    virtual QUrl markerSource() const { return {}; }
    /// Between the frame and the thumbnail.
    qreal inset() const;
    /// Between the tile's corner and its number.
    virtual qreal countPadding() const { return inset(); }

signals:
    void drawn();

protected:
    struct Look
    {
        /// Between the frame and the thumbnail, in design pixels.
        double inset;
        /// Whether the frame shows the down colour while a finger rests on the tile.
        bool marksPress;
    };

    ASlideTileRenderer(Look look, QQuickItem* parent = nullptr);

    /// The slide shown; none for an item of another kind.
    std::optional<SlideModel> slide() const;
    /// Tells what a subclass shows of the slide besides the thumbnail and its number, before the view
    /// draws it again.
    virtual void commitSlide(const std::optional<SlideModel>& slide) { Q_UNUSED(slide) }

    void commitData() override;
    void commitState() override;
    void onViewMade() override;

private:
    Look _look;
    QString _thumbSource;
    QString _countText;
    QColor _borderColor;
};
