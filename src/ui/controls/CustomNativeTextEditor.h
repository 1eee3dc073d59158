#pragma once

#include "platform/runtime/KeyDispatcher.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class QQuickItem;
class QQuickWindow;

/// What a text field does where the platform's own text fields are in use: in a single-line field Enter,
/// Tab and the soft keyboard's next key submit instead of acting, and are reported as "enter" with the key
/// code; Tab then goes on to the next field as usual, unless the form moved the focus itself; in any field
/// the Back key only ends the editing, taking the focus away and the soft keyboard with it, and goes no
/// further. Elsewhere a single-line field's own Return or Enter is reported the same way, so that a form
/// hears of every submitting key by one event. Attached to a text field:
///
///     InputField { CustomNativeTextEditor.onEnter: (keyCode) => form.submit(keyCode) }
class CustomNativeTextEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CustomNativeTextEditor is an attached property")
    QML_ATTACHED(CustomNativeTextEditor)
    /// By default where the platform's native text fields are in use.
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    /// Multi-line fields keep Enter, Tab and the next key for themselves; by default a text edit is one.
    Q_PROPERTY(bool multiline READ isMultiline WRITE setMultiline NOTIFY multilineChanged)

public:
    static constexpr int KEY_CODE_ENTER = 13;
    static constexpr int KEY_CODE_TAB = 9;
    /// The soft keyboard's next key.
    static constexpr int KEY_CODE_NEXT = 0x0100000E;

    explicit CustomNativeTextEditor(QObject* field);
    ~CustomNativeTextEditor() override;

    static CustomNativeTextEditor* qmlAttachedProperties(QObject* field);

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isMultiline() const { return _multiline; }
    void setMultiline(bool multiline);

    /// The key code that a key submits a single-line field with; none for other keys.
    static std::optional<int> submitCode(int qtKey);

signals:
    void enabledChanged();
    void multilineChanged();
    void enter(int keyCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onAccepted();

private:
    void focusChanged();

    QPointer<QQuickItem> _field;
    /// The field's window while the field edits.
    QPointer<QQuickWindow> _window;
    bool _enabled;
    bool _multiline;
    std::optional<KeyDispatcher::ListenerId> _backListener;
};
