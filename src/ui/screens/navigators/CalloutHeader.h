#pragma once

#include "ui/controls/AutoSizingControl.h"

#include <QColor>

/// The title bar of a content callout: the title in the middle, between a Back button at the left and
/// a Close button at the right. A Back button's width stays free on both sides, so that the title stands
/// in the same place whether Back shows or not. Its owner gives it its width; it takes its own height.
class CalloutHeader : public AutoSizingControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool isBackButtonVisible READ isBackButtonVisible WRITE setBackButtonVisible NOTIFY
                   backButtonVisibleChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QString backIcon READ backIcon CONSTANT)
    Q_PROPERTY(QString backIconDown READ backIconDown CONSTANT)
    Q_PROPERTY(QString closeIcon READ closeIcon CONSTANT)
    Q_PROPERTY(QString closeIconDown READ closeIconDown CONSTANT)
    Q_PROPERTY(QString backLabel READ backLabel CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    // The paddings, in screen pixels.
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)

public:
    static constexpr auto KIND = "CalloutHeader";
    static constexpr auto EVENT_BACK = "back";
    static constexpr auto EVENT_CLOSE = "close";
    static constexpr auto BACKGROUND_COLOR = "callout_header_background";

    explicit CalloutHeader(QQuickItem* parent = nullptr);

    const QString& title() const { return _title; }
    /// Shown as given.
    void setTitle(const QString& title);
    bool isBackButtonVisible() const { return _isBackButtonVisible; }
    void setBackButtonVisible(bool visible);

    QColor backgroundColor() const { return _background; }
    QString backIcon() const;
    QString backIconDown() const;
    QString closeIcon() const;
    QString closeIconDown() const;
    /// The buttons' names for accessibility.
    QString backLabel() const;
    QString closeLabel() const;
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;

    /// The view's buttons report their taps here.
    Q_INVOKABLE void tapBack() { emit back(); }
    Q_INVOKABLE void tapClose() { emit close(); }

signals:
    void back();
    void close();
    void titleChanged();
    void backButtonVisibleChanged();

private:
    QString _title;
    bool _isBackButtonVisible = false;
    QColor _background;
};
