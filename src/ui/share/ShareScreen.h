#pragma once

#include "ui/screens/base/ISharePanel.h"
#include "ui/share/AShareScreen.h"

/// The share form of tablets and desktops: a panel beside a content list, under a header with the
/// content's title and a close button. Its host makes it once, gives it each content to share and hides
/// it on `closeRequested`; it keeps the copy-to-myself choice from one content to the next. Sent, it
/// keeps what was typed, and its button stays locked until the request has ended.
class ShareScreen : public AShareScreen, public ISharePanel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY headerTitleChanged)

public:
    static constexpr auto ID = "shareScreen";
    static constexpr auto EVENT_CLOSE = "close";

    explicit ShareScreen(QQuickItem* parent = nullptr);

    const QString& headerTitle() const { return _headerTitle; }

    /// The header's close button: first back from the suggestions to the form, then `closeRequested`.
    Q_INVOKABLE void headerClosed();

    QMetaObject::Connection onCloseRequested(QObject* context, std::function<void()> closed) override;

signals:
    void headerTitleChanged();
    /// The user closed the panel; the host hides it and sets no content.
    void closeRequested();

protected:
    void fill() override;

private:
    QString _headerTitle;
};
