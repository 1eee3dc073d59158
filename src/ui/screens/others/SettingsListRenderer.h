#pragma once

#include "ui/common/SimpleListRenderer.h"

#include <QColor>
#include <QFont>

/// A row of the settings lists shown in callouts: a text on the callout list's background button, the
/// row's check mark while it is chosen and, where the row offers it, a remove button at its right. The row
/// is chosen by a tap on its background; the remove button takes its own taps. A subclass says what the
/// row's item shows.
class SettingsListRenderer : public SimpleListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SettingsListRenderer is a base class")
    Q_PROPERTY(QString text READ text NOTIFY drawn)
    Q_PROPERTY(QFont font READ font NOTIFY drawn)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY drawn)
    /// Pressed or chosen.
    Q_PROPERTY(bool down READ isDown NOTIFY drawn)
    Q_PROPERTY(bool checkVisible READ isCheckVisible NOTIFY drawn)
    Q_PROPERTY(bool removeButtonVisible READ isRemoveButtonVisible NOTIFY drawn)
    Q_PROPERTY(QString checkIcon READ checkIcon CONSTANT)
    Q_PROPERTY(QString removeIcon READ removeIcon CONSTANT)
    Q_PROPERTY(QString removeIconDown READ removeIconDown CONSTANT)
    Q_PROPERTY(QString removeName READ removeName CONSTANT)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)

public:
    static constexpr auto FORMAT_UP = "callout_list_button_up";
    static constexpr auto FORMAT_DOWN = "callout_list_button_down";
    static constexpr auto CHECK_TEXTURE = "callout_list_button_check_down";
    static constexpr auto REMOVE_TEXTURE_UP = "callout_header_icon_close_up";
    static constexpr auto REMOVE_TEXTURE_DOWN = "callout_header_icon_close_down";

    const QString& text() const { return _text; }
    const QFont& font() const { return _down ? _downFont : _upFont; }
    QColor textColor() const { return _down ? _downColor : _upColor; }
    bool isDown() const { return _down; }
    bool isCheckVisible() const { return isSelected(); }
    bool isRemoveButtonVisible() const { return _removable; }
    QString checkIcon() const;
    QString removeIcon() const;
    QString removeIconDown() const;
    QString removeName() const;
    qreal paddingTop() const;
    qreal paddingBottom() const;
    qreal paddingLeft() const;
    qreal paddingRight() const;
    qreal gap() const;

    /// The remove button was tapped.
    Q_INVOKABLE void removeTriggered() { onRemoveButtonTriggered(); }

signals:
    void drawn();

protected:
    explicit SettingsListRenderer(QQuickItem* parent = nullptr);

    /// What the row shows of its item: its text, and whether it offers the remove button.
    virtual QString textOf(const QVariant& item) const = 0;
    virtual bool isRemovable(const QVariant&) const { return false; }
    virtual void onRemoveButtonTriggered() {}

    void commitData() override;
    void commitState() override;
    void onViewMade() override;

private:
    QString _text;
    bool _down = false;
    bool _removable = false;
    QFont _upFont;
    QFont _downFont;
    QColor _upColor;
    QColor _downColor;
};
