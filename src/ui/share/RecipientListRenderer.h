#pragma once

#include "ui/common/SimpleListRenderer.h"

#include <QColor>
#include <QFont>
#include <QPointer>

class Padding;

/// A row of the recipient suggestions of the side share panel: one address on a background button, and at
/// the right the sign that a tap adds it to the recipients. The whole row takes the touch as one; it shows
/// itself pressed while held and while chosen. Its address wraps within the row's width.
class RecipientListRenderer : public SimpleListRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY drawn)
    Q_PROPERTY(QFont font READ font NOTIFY drawn)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY drawn)
    /// Pressed or chosen.
    Q_PROPERTY(bool down READ isDown NOTIFY drawn)
    Q_PROPERTY(QString buttonStyleName READ buttonStyleName CONSTANT)
    Q_PROPERTY(bool wraps READ wraps CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(qreal paddingTop READ paddingTop CONSTANT)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom CONSTANT)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft CONSTANT)
    Q_PROPERTY(qreal paddingRight READ paddingRight CONSTANT)
    Q_PROPERTY(qreal gap READ gap CONSTANT)

public:
    static constexpr auto ICON = "share_add_recipient_icon_up";

    explicit RecipientListRenderer(QQuickItem* parent = nullptr);

    const QString& text() const { return _text; }
    const QFont& font() const { return _down ? _downFont : _upFont; }
    QColor textColor() const { return _down ? _downColor : _upColor; }
    bool isDown() const { return _down; }
    const QString& buttonStyleName() const { return _row.buttonStyleName; }
    bool wraps() const { return _row.wraps; }
    QString icon() const;
    qreal paddingTop() const { return _row.top; }
    qreal paddingBottom() const { return _row.bottom; }
    qreal paddingLeft() const { return _row.left; }
    qreal paddingRight() const { return _row.right; }
    qreal gap() const { return _row.gap; }

signals:
    void drawn();

protected:
    /// How a kind of suggestion row looks.
    struct Row
    {
        QString buttonStyleName;
        QString formatUp;
        QString formatDown;
        /// In screen pixels.
        qreal top = 0;
        qreal bottom = 0;
        qreal left = 0;
        qreal right = 0;
        qreal gap = 0;
        /// The address wraps within the row; else it stands on one line at its natural width.
        bool wraps = false;

        static Row of(QString buttonStyleName, QString formatUp, QString formatDown, const Padding& padding,
                      bool wraps);
    };

    RecipientListRenderer(Row row, QQuickItem* parent);

    void onViewMade() override;
    void commitData() override;
    void commitState() override;
    /// The paddings around the taller of address and sign; across, the address at its natural width.
    QSizeF measure(bool needsWidth, bool needsHeight) override;

private:
    Row _row;
    QString _text;
    bool _down = false;
    QFont _upFont;
    QFont _downFont;
    QColor _upColor;
    QColor _downColor;
    QPointer<QQuickItem> _label;
    QPointer<QQuickItem> _icon;
};
