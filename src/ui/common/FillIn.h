#pragma once

#include "ui/kit/ViewItem.h"

#include <QColor>

/// What an empty place shows instead of content: an empty content list or generic page, the phone's mixed
/// list, the tablet's content area before a content is chosen. A flat background, the edition's fill-in
/// picture and a line of text; the text shows on phones, and elsewhere only without the picture. Its
/// owner sizes it; without a size it takes the picture's.
class FillIn : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useImage READ useImage WRITE setUseImage NOTIFY useImageChanged)
    Q_PROPERTY(bool pictureVisible READ pictureVisible NOTIFY useImageChanged)
    Q_PROPERTY(bool labelVisible READ labelVisible NOTIFY useImageChanged)
    /// The picture covers the whole fill-in, cropped, rather than standing in its middle.
    Q_PROPERTY(bool fitted READ isFitted CONSTANT)
    Q_PROPERTY(qreal pictureOpacity READ pictureOpacity CONSTANT)
    Q_PROPERTY(QString picture READ picture CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)

public:
    static constexpr auto KIND = "FillIn";
    static constexpr auto TEXTURE = "fill_in";
    static constexpr auto LABEL_STYLE_NAME = "defaultBigText";
    /// Of the fitted picture on phones, where the text stands over it.
    static constexpr qreal FITTED_PHONE_OPACITY = 0.35;

    explicit FillIn(QQuickItem* parent = nullptr);
    /// A fill-in as the child of an item on the stage, named "fillIn", above the children it already has.
    static FillIn* addTo(QQuickItem* owner);

    bool useImage() const { return _useImage; }
    void setUseImage(bool use);
    bool pictureVisible() const { return _useImage; }
    bool labelVisible() const;
    bool isFitted() const { return _fitted; }
    qreal pictureOpacity() const;
    QString picture() const;
    const QString& text() const { return _text; }
    const QColor& backgroundColor() const { return _background; }

signals:
    void useImageChanged();

private:
    bool _useImage = true;
    bool _fitted;
    bool _phone;
    QString _text;
    QColor _background;
};
