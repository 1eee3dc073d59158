#pragma once

#include "ui/common/SimpleListRenderer.h"

#include <QColor>
#include <QFont>

/// A row of a list of choices in a callout: the choice's text on a background button that shows it pressed
/// or chosen. The whole row takes the touches as one: its button takes none. Its texts are drawn in the
/// edition's formats for such rows, plain and pressed or chosen.
class PickerListRenderer : public SimpleListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY drawn)
    Q_PROPERTY(QFont font READ font NOTIFY drawn)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY drawn)
    /// Pressed or chosen.
    Q_PROPERTY(bool down READ isDown NOTIFY drawn)
    Q_PROPERTY(qreal padding READ padding CONSTANT)
    Q_PROPERTY(qreal verticalPadding READ verticalPadding CONSTANT)

public:
    /// The resources of the row's text formats.
    static constexpr auto FORMAT_UP = "callout_list_button_up";
    static constexpr auto FORMAT_DOWN = "callout_list_button_down";
    /// The style name of the background, a toggle button's look.
    static constexpr auto BUTTON_STYLE_NAME = "calloutListButton";
    /// On all four sides, in design pixels.
    static constexpr double PADDING = 15;

    explicit PickerListRenderer(QQuickItem* parent = nullptr);

    const QString& text() const { return _text; }
    const QFont& font() const { return _down ? _downFont : _upFont; }
    QColor textColor() const { return _down ? _downColor : _upColor; }
    bool isDown() const { return _down; }
    /// Left and right of the text.
    qreal padding() const { return _padding; }
    /// Above and below the text.
    qreal verticalPadding() const { return _verticalPadding; }

signals:
    void drawn();

protected:
    /// For rows with paddings of their own, in design pixels.
    PickerListRenderer(double verticalPadding, double horizontalPadding, QQuickItem* parent);

    /// The row's text; its item's text by default.
    void setText(const QString& text);

    void commitData() override;
    void commitState() override;
    void onViewMade() override;

private:
    QString _text;
    bool _down = false;
    qreal _padding;
    qreal _verticalPadding;
    QFont _upFont;
    QFont _downFont;
    QColor _upColor;
    QColor _downColor;
};
