#pragma once

#include "ui/startscreen/AStartScreenTile.h"

/// A large picture that covers the tile above a footer with an icon, a title and a subtitle.
class StartScreenImageTile : public AStartScreenTile
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StartScreenLayouter")
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY shownChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY shownChanged)
    Q_PROPERTY(QColor footerColor READ footerColor CONSTANT)

public:
    static double ICON_HEIGHT();
    static double GAPS();

    explicit StartScreenImageTile(QQuickItem* parent = nullptr);

    const QString& imageSource() const { return _imageSource; }
    const QString& subtitle() const { return _subtitle; }
    const QColor& footerColor() const { return _footerColor; }
    double iconHeight() const override { return ICON_HEIGHT(); }
    double gaps() const override { return GAPS(); }

protected:
    /// Without a record everything is cleared.
    void commitData() override;

private:
    QString _imageSource;
    QString _subtitle;
    QColor _footerColor;
};
