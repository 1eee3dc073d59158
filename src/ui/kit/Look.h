#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRectF>
#include <QtQmlIntegration>

#include <optional>

/// How a control looks: the colours of its parts in each state, its font, sizes and pictures. The theme
/// gives one per control kind and style name; a view binds to it and holds no colour of its own.
struct Look
{
    Q_GADGET
    QML_VALUE_TYPE(look)
    // The box behind the control, by state: plain, pressed, selected (checked, on, chosen), disabled.
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor backgroundDown MEMBER backgroundDown)
    Q_PROPERTY(QColor backgroundChecked MEMBER backgroundChecked)
    Q_PROPERTY(QColor backgroundDisabled MEMBER backgroundDisabled)
    // Texts and marks, by the same states.
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor textDown MEMBER textDown)
    Q_PROPERTY(QColor textChecked MEMBER textChecked)
    Q_PROPERTY(QColor textDisabled MEMBER textDisabled)
    /// What shows a value or a choice: the fill of a slider or a progress bar, a check mark.
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor border MEMBER border)
    /// The ring of a control that has the keyboard focus.
    Q_PROPERTY(QColor focus MEMBER focus)
    Q_PROPERTY(QFont font MEMBER font)
    /// The font of a text input's prompt, in the colour of `textDisabled`; the text's font where it has no
    /// pixel size.
    Q_PROPERTY(QFont promptFont MEMBER promptFont)
    Q_PROPERTY(qreal radius MEMBER radius)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth)
    Q_PROPERTY(qreal paddingTop MEMBER paddingTop)
    Q_PROPERTY(qreal paddingBottom MEMBER paddingBottom)
    Q_PROPERTY(qreal paddingLeft MEMBER paddingLeft)
    Q_PROPERTY(qreal paddingRight MEMBER paddingRight)
    Q_PROPERTY(qreal spacing MEMBER spacing)
    Q_PROPERTY(qreal minWidth MEMBER minWidth)
    Q_PROPERTY(qreal minHeight MEMBER minHeight)
    /// The least width that takes touches, centred on the control: it may reach past the control's
    /// bounds, so that a short link is easy to hit and its text still stands where it stands.
    Q_PROPERTY(qreal touchWidth MEMBER touchWidth)
    /// The size of a control's part: a callout's arrow, a slider's handle, a check's box, a page dot.
    Q_PROPERTY(qreal partSize MEMBER partSize)
    /// Addresses of pictures; empty for none.
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString iconDown MEMBER iconDown)
    /// The icon while selected, pressed and selected, and disabled; empty ones fall back to `icon`.
    Q_PROPERTY(QString iconChecked MEMBER iconChecked)
    Q_PROPERTY(QString iconCheckedDown MEMBER iconCheckedDown)
    Q_PROPERTY(QString iconDisabled MEMBER iconDisabled)
    /// The icon stands above the text rather than before it.
    Q_PROPERTY(bool iconAbove MEMBER iconAbove)
    /// Pictures of the box behind the control, by the states above (for a text input, "down" is while it
    /// has the focus); empty for none, where the colours show. A selected control shows `skinChecked` also
    /// while pressed, and a disabled one without `skinDisabled` its other skin.
    Q_PROPERTY(QString skin MEMBER skin)
    Q_PROPERTY(QString skinDown MEMBER skinDown)
    Q_PROPERTY(QString skinChecked MEMBER skinChecked)
    Q_PROPERTY(QString skinDisabled MEMBER skinDisabled)
    /// The stretchable middle of the skins, in the skin picture's pixels: the edges around it keep their
    /// size. Empty: the whole picture stretches.
    Q_PROPERTY(QRectF skinGrid MEMBER skinGrid)
    /// Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight, for the text and the content.
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment)
    Q_PROPERTY(bool wrap MEMBER wrap)
    /// The text is read as simple HTML, not as plain text.
    Q_PROPERTY(bool richText MEMBER richText)
    Q_PROPERTY(bool showsText MEMBER showsText)
    /// Whether a tap selects a button: 1 yes, 0 no, -1 as the control itself says.
    Q_PROPERTY(int toggle MEMBER toggle)
    /// The most height that a control or a pop-up takes; 0 for no limit.
    Q_PROPERTY(qreal maxHeight MEMBER maxHeight)

public:
    QColor background = Qt::transparent;
    QColor backgroundDown = Qt::transparent;
    QColor backgroundChecked = Qt::transparent;
    QColor backgroundDisabled = Qt::transparent;
    QColor text = Qt::black;
    QColor textDown = Qt::black;
    QColor textChecked = Qt::black;
    QColor textDisabled = Qt::gray;
    QColor accent = Qt::black;
    QColor border = Qt::transparent;
    QColor focus = Qt::black;
    QFont font;
    /// The label's font while pressed or selected, where its format differs from the plain one in more
    /// than its colour (bold, underlined).
    std::optional<QFont> fontDown;
    QFont promptFont;
    qreal radius = 0;
    qreal borderWidth = 0;
    qreal paddingTop = 0;
    qreal paddingBottom = 0;
    qreal paddingLeft = 0;
    qreal paddingRight = 0;
    qreal spacing = 0;
    qreal minWidth = 0;
    qreal minHeight = 0;
    qreal touchWidth = 0;
    qreal partSize = 0;
    QString icon;
    QString iconDown;
    QString iconChecked;
    QString iconCheckedDown;
    QString iconDisabled;
    bool iconAbove = false;
    QString skin;
    QString skinDown;
    QString skinChecked;
    QString skinDisabled;
    QRectF skinGrid;
    int horizontalAlignment = Qt::AlignLeft;
    bool wrap = false;
    bool richText = false;
    bool showsText = true;
    int toggle = -1;
    qreal maxHeight = 0;

    /// The label's font when pressed or selected (`down`), else the plain one.
    Q_INVOKABLE QFont fontFor(bool down) const { return down && fontDown ? *fontDown : font; }

    /// The icon of a control in its state: disabled, then checked and down, then checked, then down, each
    /// where the look has a picture for it, else the plain one.
    Q_INVOKABLE QString iconFor(bool enabled, bool checked, bool down) const
    {
        if (!enabled && !iconDisabled.isEmpty())
            return iconDisabled;
        if (checked && down && !iconCheckedDown.isEmpty())
            return iconCheckedDown;
        if (checked && !iconChecked.isEmpty())
            return iconChecked;
        if (down && !iconDown.isEmpty())
            return iconDown;
        return icon;
    }
    /// The skin of a control in its state; a checked control shows its checked skin also when disabled.
    Q_INVOKABLE QString skinFor(bool enabled, bool checked, bool down) const
    {
        if (!enabled && !checked && !skinDisabled.isEmpty())
            return skinDisabled;
        if (checked && !skinChecked.isEmpty())
            return skinChecked;
        if (down && !skinDown.isEmpty())
            return skinDown;
        return skin;
    }

    /// The same padding on all four sides.
    void setPadding(qreal all) { paddingTop = paddingBottom = paddingLeft = paddingRight = all; }

    bool operator==(const Look&) const = default;
};
