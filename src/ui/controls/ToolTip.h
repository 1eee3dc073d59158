#pragma once

#include "ui/controls/AutoSizingControl.h"
#include "ui/controls/RichText.h"

class Callout;

/// A short explanation of a control, shown in a callout that points at it until the callout closes. Its
/// text, which may be marked up, wraps at 320 design pixels, with 35 of room on every side.
class ToolTip : public AutoSizingControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY textChanged)
    Q_PROPERTY(bool isMarkup READ isMarkup NOTIFY textChanged)
    Q_PROPERTY(qreal textWidth READ textWidth CONSTANT)
    Q_PROPERTY(qreal inset READ inset CONSTANT)

public:
    explicit ToolTip(const QString& text = {}, QQuickItem* parent = nullptr);

    /// Shows the text of the resource `textKey` in a modal callout at `target`. None without a stage.
    static Callout* show(const QString& textKey, QQuickItem* target);

    const QString& text() const { return _text; }
    void setText(const QString& text);
    const QString& displayText() const { return _display.text; }
    bool isMarkup() const { return _display.isMarkup; }
    qreal textWidth() const { return _textWidth; }
    qreal inset() const { return _inset; }

signals:
    void textChanged();

private:
    QString _text;
    RichText _display;
    qreal _textWidth;
    qreal _inset;
};
