#pragma once

#include "core/Content.h"

class Callout;
class ContentNavigator;
class PhoneHeader;
class QQuickItem;

/// How a content is to be shown by `ShellRoot::delegateContent`.
struct Delegation
{
    /// In a callout at `calloutTarget` (the root when none); phones ignore it unless `skipPhoneCheck`.
    bool useCallout = false;
    QQuickItem* calloutTarget = nullptr;
    /// Ask first when the editor holds unsaved changes.
    bool validateEditor = true;
    bool skipPhoneCheck = false;
};

/// What the screens, menus, headers and viewers ask of the application root: every tap that shows a
/// content outside a list goes through `delegateContent`. The root installs itself while it lives; the
/// screens sit below it and reach it only through this interface.
class ShellRoot
{
public:
    virtual ~ShellRoot() = default;

    /// The installed root, or null while there is none.
    static ShellRoot* instance();
    static void install(ShellRoot* root);

    /// Shows a content (null: the first screen) in a callout or in the main area; answers the callout
    /// that it opened, else null.
    virtual Callout* delegateContent(const ContentPtr& content, const Delegation& how = {}) = 0;
    /// Closes the open callout; true when one was open.
    virtual bool closeCallout() = 0;
    virtual Callout* activeCallout() const = 0;
    /// Clears the header menu's selection (tablets and desktops).
    virtual void resetHeaderSelection() = 0;
    /// Opens the phone menu when there is one and it is closed.
    virtual void openMenu() = 0;
    virtual ContentNavigator* navigator() const = 0;
    /// The phone's top bar; null off phones and before the first login.
    virtual PhoneHeader* phoneHeader() const = 0;
    virtual QQuickItem* startScreen() const = 0;
    virtual void createStartScreen() = 0;
    virtual void removeStartScreen() = 0;

protected:
    ShellRoot() = default;
};
