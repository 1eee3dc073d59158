#include "ui/controls/CustomNativeTextEditor.h"

#include "core/Environment.h"
#include "platform/runtime/Runtime.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <limits>

namespace {

/// Before every other listener: the field that edits answers the Back key first.
constexpr int BACK_PRIORITY = std::numeric_limits<int>::max();

} // namespace

CustomNativeTextEditor::CustomNativeTextEditor(QObject* field)
    : QObject(field)
    , _field(qobject_cast<QQuickItem*>(field))
    , _enabled(Environment::usesNativeText())
    , _multiline(field->inherits("QQuickTextEdit"))
{
    if (!_field)
        return;
    _field->installEventFilter(this);
    connect(_field, &QQuickItem::activeFocusChanged, this, &CustomNativeTextEditor::focusChanged);
    // A text input's own Return; where the native editor is in use, the filter keeps the key from it.
    if (_field->metaObject()->indexOfSignal("accepted()") >= 0)
        connect(_field, SIGNAL(accepted()), this, SLOT(onAccepted()));
}

void CustomNativeTextEditor::onAccepted()
{
    if (!_multiline)
        emit enter(KEY_CODE_ENTER);
}

CustomNativeTextEditor::~CustomNativeTextEditor()
{
    if (_window)
        _window->removeEventFilter(this);
    if (_backListener && Runtime::instance())
        Runtime::instance()->keys().stopListening(*_backListener);
}

CustomNativeTextEditor* CustomNativeTextEditor::qmlAttachedProperties(QObject* field)
{
    return new CustomNativeTextEditor(field);
}

void CustomNativeTextEditor::setEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    focusChanged();
    emit enabledChanged();
}

void CustomNativeTextEditor::setMultiline(bool multiline)
{
    if (_multiline == multiline)
        return;
    _multiline = multiline;
    emit multilineChanged();
}

std::optional<int> CustomNativeTextEditor::submitCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KEY_CODE_ENTER;
    case Qt::Key_Tab:
        return KEY_CODE_TAB;
    case KEY_CODE_NEXT:
        return KEY_CODE_NEXT;
    default:
        return std::nullopt;
    }
}

bool CustomNativeTextEditor::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (!_enabled || _multiline || (!press && event->type() != QEvent::KeyRelease))
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto code = submitCode(key->key());
    if (!code)
        return false;
    if (*code == KEY_CODE_TAB) {
        // Heard at the window, before the field and the other listeners, which would move the focus without
        // the field reporting it. Tab is reported, then goes its usual way to the next field unless
        // the form moved the focus itself. Shift, Control or Alt with Tab submit nothing.
        if (watched != _window || !press || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        const QPointer<CustomNativeTextEditor> self = this;
        emit enter(*code);
        return !self || !_field || !_field->hasActiveFocus();
    }
    if (watched == _window)
        return false;
    // Neither a line break nor a default action: the field is submitted.
    event->accept();
    if (press)
        emit enter(*code);
    return true;
}

void CustomNativeTextEditor::focusChanged()
{
    const bool editing = _enabled && _field && _field->hasActiveFocus();
    QQuickWindow* window = editing ? _field->window() : nullptr;
    if (_window != window) {
        if (_window)
            _window->removeEventFilter(this);
        _window = window;
        // Installed last, so heard first.
        if (_window)
            _window->installEventFilter(this);
    }
    Runtime* runtime = Runtime::instance();
    if (!runtime || editing == _backListener.has_value())
        return;
    if (!editing) {
        runtime->keys().stopListening(*std::exchange(_backListener, std::nullopt));
        return;
    }
    _backListener = runtime->keys().listen(BACK_PRIORITY, this, [this](KeyEvent& key) {
        if (key.key() != Qt::Key_Back || key.isHandled() || !_field || !_field->window())
            return;
        key.markHandled();
        key.stop();
        // The stage takes the focus: the editing ends and the soft keyboard goes.
        _field->setFocus(false);
        _field->window()->contentItem()->forceActiveFocus();
    });
}
