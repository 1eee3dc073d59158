#pragma once

#include "ui/kit/ViewItem.h"

#include <QColor>

/// The bar above the side share panel: the panel's title and the button that closes it, its picture in
/// the colour of the title.
class ShareHeader : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QString closeIcon READ closeIcon CONSTANT)
    Q_PROPERTY(QString closeIconDown READ closeIconDown CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)

public:
    static constexpr auto EVENT_CLOSE = "close";

    explicit ShareHeader(QQuickItem* parent = nullptr);

    const QString& title() const { return _title; }
    void setTitle(const QString& title);

    QColor backgroundColor() const;
    QString closeIcon() const;
    QString closeIconDown() const;
    QString closeLabel() const;
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;

    /// The close button was tapped.
    Q_INVOKABLE void tapClose() { emit close(); }

signals:
    void titleChanged();
    void close();

private:
    QColor titleColor() const;

    QString _title;
};
