#pragma once

#include "ui/common/SimpleListRenderer.h"

#include <QColor>

/// A slide's thumbnail in the presentation's strip, framed in the colour of its state, with its number
/// in the bottom-right corner.
class PresentationPopUpHeaderListRenderer : public SimpleListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString thumbSource READ thumbSource NOTIFY drawn)
    /// The slide's number, from 1; empty without a slide.
    Q_PROPERTY(QString countText READ countText NOTIFY drawn)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY drawn)
    Q_PROPERTY(QUrl cornerSource READ cornerSource NOTIFY drawn)
    Q_PROPERTY(qreal inset READ inset CONSTANT)

public:
    static constexpr auto BORDER_UP = "presentation_popup_slide_border_up";
    static constexpr auto BORDER_DOWN = "presentation_popup_slide_border_down";
    static constexpr auto CORNER = "slide_count_corner";
    /// Between the frame and the thumbnail, in design pixels.
    static constexpr double INSET = 8;

    explicit PresentationPopUpHeaderListRenderer(QQuickItem* parent = nullptr);

    const QString& thumbSource() const { return _thumbSource; }
    const QString& countText() const { return _countText; }
    QColor borderColor() const { return _borderColor; }
    QUrl cornerSource() const;
    qreal inset() const;

signals:
    void drawn();

protected:
    void commitData() override;
    void commitState() override;
    QSizeF measure(bool needsWidth, bool needsHeight) override;
    void onViewMade() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void fitList();

    QString _thumbSource;
    QString _countText;
    QColor _borderColor;
};
