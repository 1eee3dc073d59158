#pragma once

#include "ui/controls/AutoSizingControl.h"

#include <QColor>

/// What the sign-in dialogs show while a request runs: a spinner, the login's progress in per cent and a
/// Cancel button, which only announces `cancel`; the owner decides what cancelling does.
class LoadingIndicator : public AutoSizingControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOffline READ isOffline WRITE setIsOffline NOTIFY isOfflineChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressTextChanged)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)
    Q_PROPERTY(QColor spinnerTint READ spinnerTint NOTIFY isOfflineChanged)
    Q_PROPERTY(qreal gap READ gap CONSTANT)

public:
    explicit LoadingIndicator(QQuickItem* parent = nullptr);

    /// The progress comes from the stored copy rather than the server.
    bool isOffline() const { return _isOffline; }
    void setIsOffline(bool isOffline);
    const QString& progressText() const { return _progressText; }
    const QString& cancelLabel() const { return _cancelLabel; }
    /// White while offline, else the edition's button colour.
    QColor spinnerTint() const;
    qreal gap() const { return _gap; }

    /// The label for `progress` from 0 to 1: off phones the offline or online prefix and a blank, then
    /// the whole per cent, a blank and "%".
    QString describe(double progress) const;

signals:
    void isOfflineChanged();
    void progressTextChanged();
    /// The Cancel button was triggered.
    void cancel();

private:
    void showProgress(double progress);

    bool _isOffline = false;
    QString _offlinePrefix;
    QString _onlinePrefix;
    QString _cancelLabel;
    QString _progressText;
    qreal _gap;
};
