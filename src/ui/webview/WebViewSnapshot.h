#pragma once

#include <QImage>
#include <QQuickPaintedItem>

/// The still picture that stands in for a frozen page: the page's last look, filling the item and
/// cropping what overflows, or a placeholder picture in its own size at the middle.
class WebViewSnapshot : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Fit {
        Fill,
        Centre,
    };

    explicit WebViewSnapshot(QQuickItem* parent = nullptr);

    const QImage& image() const { return _image; }
    /// `scale` is the picture's size on the stage per pixel.
    void setImage(QImage image, Fit fit, double scale = 1);
    void clear();

    void paint(QPainter* painter) override;

private:
    QImage _image;
    Fit _fit = Fit::Fill;
    double _scale = 1;
};
