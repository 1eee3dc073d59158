/*
 * Runs a small navigation inside a callout, with a header on top and one screen at a time below
 * it. `setContent` only notes the content and asks for a polish; `updatePolish` then calls `show`,
 * which opens a screen and adds to `_history`, or hands the content on and closes the callout. A
 * screen leads on through its `contentChange` signal, which ends in `setContent` again. Widths go
 * from here down to the children, and their heights come back through `relayout`.
 */
#include "ui/screens/navigators/CalloutNavigator.h"

#include "core/Environment.h"
#include "core/Units.h"
#include "platform/runtime/Runtime.h"
#include "ui/controls/KeyPriorities.h"
#include "ui/kit/Callout.h"
#include "ui/screens/base/AListScreen.h"
#include "ui/screens/base/AScreen.h"
#include "ui/screens/base/ICalloutScreen.h"
#include "ui/screens/base/IHeaderActionHandler.h"
#include "ui/screens/base/ShellRoot.h"
#include "ui/screens/navigators/CalloutHeader.h"
#include "ui/screens/navigators/ContentNavigator.h"

CalloutNavigator::CalloutNavigator(QQuickItem* parent)
    : QQuickItem(parent)
    , _header(new CalloutHeader(this))
    , _navigator(new ContentNavigator(this))
{
    setWidth(dip(DEFAULT_WIDTH));
    _header->setObjectName("calloutHeader");
    _navigator->setObjectName("calloutContentNavigator");
    _navigator->setFollowsScreenHeight(true);
    _navigator->setClip(true);
    // The first screen appears in place; the later ones slide.
    _navigator->skipNextTransition();
    connect(_header, &CalloutHeader::back, this, &CalloutNavigator::goBack);
    connect(_header, &CalloutHeader::close, this, &CalloutNavigator::closeByHeader);
    connect(_header, &QQuickItem::implicitHeightChanged, this, &CalloutNavigator::relayout);
    connect(_navigator, &QQuickItem::heightChanged, this, &CalloutNavigator::relayout);
    connect(this, &QQuickItem::widthChanged, this, &CalloutNavigator::relayout);

    if (Runtime* runtime = Runtime::instance(); runtime && Environment::isAndroid())
        _backKeyListener = runtime->keys().listen(KeyPriorities::CALLOUT, this, [this](KeyEvent& event) {
            // Unlike the header's Back button, the key does not ask the screen's own handler, and
            // on the first screen it closes the callout.
            if (event.key() != Qt::Key_Back || event.isHandled())
                return;
            event.markHandled();
            if (_history.size() > 1)
                stepBack();
            else
                closeCallout();
        });
}

void CalloutNavigator::setContent(const ContentPtr& content)
{
    if (content == _content)
        return;
    _content = content;
    // Of several contents set before the next polish only the last is shown, and only that one
    // enters the history.
    polish();
}

void CalloutNavigator::setCallout(Callout* callout)
{
    _callout = callout;
}

void CalloutNavigator::updatePolish()
{
    if (_content != _shown)
        show();
}

void CalloutNavigator::show()
{
    // `_shown` is set first, so that a later polish does not show the same content twice. The
    // local pointer keeps the content alive even if a call below changes `_content`.
    const ContentPtr content = _shown = _content;
    if (!content)
        return;
    // Contents with a viewer leave the callout.
    if (Content::view(content)) {
        closeCallout();
        return;
    }
    if (content->isType(Content::TYPE_GENERIC)) {
        const QPointer<CalloutNavigator> self = this;
        if (ShellRoot* root = ShellRoot::instance())
            root->delegateContent(content);
        // Routing the page closes the callout already, and this with it.
        if (self)
            closeCallout();
        return;
    }
    AScreen* screen = _navigator->setContent(content, ContentNavigator::Style::Callout, true);
    if (!screen && !_history.isEmpty()) {
        // An action that opened no screen (it asks a question, say) leaves the callout as it stood, and
        // its row ready to be picked again.
        _content = _shown = _history.last();
        if (auto* list = qobject_cast<AListScreen*>(_navigator->activeContentScreen()))
            list->removeSelection();
        return;
    }
    if (screen) {
        connect(screen, &AScreen::contentChange, this, &CalloutNavigator::setContent);
        // A screen that is no ICalloutScreen keeps the width in force, which may be that of the
        // screen before.
        if (const auto* sized = dynamic_cast<const ICalloutScreen*>(screen))
            setWidth(sized->preferredWidth());
    }
    _history.append(content);
    _header->setBackButtonVisible(_history.size() > 1);
    _header->setTitle(content->displayedTitle());
    relayout();
}

void CalloutNavigator::goBack()
{
    // The screen has the first say; when it returns true, the history stays as it is.
    if (auto* handler = dynamic_cast<IHeaderActionHandler*>(_navigator->activeContentScreen());
        handler && handler->handleBackButton())
        return;
    if (_history.size() > 1)
        stepBack();
}

void CalloutNavigator::stepBack()
{
    // The content before is shown again, and stands in the history anew.
    _history.removeLast();
    const ContentPtr previous = _history.takeLast();
    _content = previous;
    show();
}

void CalloutNavigator::closeByHeader()
{
    if (auto* handler = dynamic_cast<IHeaderActionHandler*>(_navigator->activeContentScreen());
        handler && handler->handleCloseButton())
        return;
    closeCallout();
}

void CalloutNavigator::closeCallout()
{
    // The exchange empties the member before the call, so that closing again does not stop the
    // same listener twice.
    if (Runtime* runtime = Runtime::instance(); runtime && _backKeyListener)
        runtime->keys().stopListening(*std::exchange(_backKeyListener, std::nullopt));
    // The root closes the callout it holds as the active one; any other is closed directly.
    // Without a callout nothing is closed.
    if (ShellRoot* root = ShellRoot::instance(); root && root->activeCallout() == _callout && _callout)
        root->closeCallout();
    else if (_callout)
        _callout->close();
}

void CalloutNavigator::relayout()
{
    _header->setWidth(width());
    _header->setHeight(_header->implicitHeight());
    _navigator->setPosition({0, _header->height()});
    _navigator->setWidth(width());
    // A header of 50 and a navigator of 300 put the navigator at 50 and make this item 350 high.
    // Size changes made here can call `relayout` again through the signals; that ends because Qt
    // sends none for an unchanged size.
    setHeight(_header->height() + _navigator->height());
    setImplicitSize(width(), height());
}
