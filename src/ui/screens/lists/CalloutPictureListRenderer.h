#pragma once

#include "ui/screens/lists/CalloutListRenderer.h"

/// The base of the callout rows that show the content's picture at the left of its title, which they cut
/// at 25 characters: the favourites' and the history's.
class CalloutPictureListRenderer : public CalloutListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract class")
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY drawn)
    Q_PROPERTY(qreal iconWidth READ iconWidth CONSTANT)
    Q_PROPERTY(qreal iconHeight READ iconHeight CONSTANT)

public:
    static constexpr int MAX_TITLE_LENGTH = 25;
    // In design pixels.
    static constexpr double ICON_WIDTH = 128;
    static constexpr double ICON_HEIGHT = 96;

    const QString& imageSource() const { return _imageSource; }
    qreal iconWidth() const;
    qreal iconHeight() const;

protected:
    CalloutPictureListRenderer(const QString& viewFile, QQuickItem* parent);

    void commitData() override;
    QString labelFor(const Content& content) const override;

private:
    QString _imageSource;
};
