#pragma once

#include "platform/Timer.h"
#include "ui/controls/AutoSizingControl.h"
#include "ui/kit/Callout.h"

#include <QPointer>

/// Marks a form field whose input was refused: a short text in a callout at the field that goes away by
/// itself after two seconds, unless the user closed it before.
class FormToolTip : public AutoSizingControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use FormToolTip::create")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(qreal inset READ inset CONSTANT)

public:
    static constexpr Clock::Duration SHOWN_FOR = std::chrono::seconds(2);

    /// Shows the text of the resource `textKey` in a callout at `origin`, not modal. None without a
    /// stage.
    static FormToolTip* create(const QString& textKey, QQuickItem* origin);

    const QString& text() const { return _text; }
    void setText(const QString& text);
    qreal inset() const { return _inset; }
    Callout* callout() const { return _callout; }

signals:
    void textChanged();

protected:
    void onReachedStage() override;

private:
    explicit FormToolTip(const QString& text);

    QString _text;
    qreal _inset;
    QPointer<Callout> _callout;
    Timer _removal;
};
