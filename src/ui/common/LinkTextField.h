#pragma once

#include "ui/kit/ViewItem.h"

#include <QPointer>

/// A short text of simple HTML whose links can be tapped: a button that draws nothing lies over each line
/// of each link, and a tap on it reports the link's address as written, as "triggered". The buttons are
/// made anew whenever the text is laid out anew: another text, size or font.
class LinkTextField : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// The text as Qt's rich text reads it.
    Q_PROPERTY(QString html READ html NOTIFY textChanged)
    /// The link buttons carry no label of their own; their accessible name is the link's text anyway.
    Q_PROPERTY(bool hideLabel READ hideLabel WRITE setHideLabel NOTIFY hideLabelChanged)
    /// Hands the address of a tapped link to the system as well, for web, mail and phone addresses.
    Q_PROPERTY(bool opensLinks READ opensLinks WRITE setOpensLinks NOTIFY opensLinksChanged)
    /// The link buttons' areas, in the field's frame: objects of x, y, width, height, address and text.
    Q_PROPERTY(QVariantList linkAreas READ linkAreas NOTIFY linkAreasChanged)

public:
    static constexpr auto KIND = "LinkTextField";
    /// The style of the link buttons, which the theme gives no skin.
    static constexpr auto BUTTON_NAME = "linkTextFieldButton";
    /// How far a link button reaches beyond its link's characters on each side.
    static constexpr qreal BUTTON_MARGIN = 2.5;

    struct LinkArea
    {
        QRectF area;
        QString address;
        QString text;
    };

    explicit LinkTextField(QQuickItem* parent = nullptr);

    const QString& text() const { return _text; }
    void setText(const QString& text);
    const QString& html() const { return _html; }
    bool hideLabel() const { return _hideLabel; }
    void setHideLabel(bool hide);
    bool opensLinks() const { return _opensLinks; }
    void setOpensLinks(bool opens);
    const QList<LinkArea>& areas() const { return _areas; }
    QVariantList linkAreas() const;

    /// The link button of that area was tapped.
    Q_INVOKABLE void activate(int area);

signals:
    void textChanged();
    void hideLabelChanged();
    void opensLinksChanged();
    void linkAreasChanged();
    void triggered(const QString& address);

protected:
    void onReachedStage() override;
    void updatePolish() override;

private slots:
    /// Before the next frame.
    void scheduleRefresh() { polish(); }

private:
    void makeHtml();
    void refreshLinks();

    QString _text;
    QString _html;
    bool _hideLabel = true;
    bool _opensLinks = false;
    QList<LinkArea> _areas;
    QPointer<QQuickItem> _textItem;
};
