/*
 * Builds the app's stage with two stored users and opens settings screens on it, full screen or in
 * a callout. Opening a screen stores it in a guarded pointer, and the lookups and clicks work on
 * that one, so a show call has to come first. Failed lookups are reported to the running test and
 * return null.
 */
#include "others/Settings.h"

#include "core/Cache.h"
#include "core/Content.h"
#include "core/User.h"
#include "support/Test.h"
#include "ui/common/AnimatedCallout.h"
#include "ui/screens/base/AScreen.h"
#include "ui/screens/navigators/CalloutNavigator.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/screens/others/SettingsListRenderer.h"
#include "ui/screens/others/SettingsScreens.h"

namespace {

QVariantMap record(const QString& name, const QString& password)
{
    const QVariantList languages{QVariantMap{{"label", "English"}, {"value", "en"}},
                                 QVariantMap{{"label", "Deutsch"}, {"value", "de"}}};
    return {{"username", name}, {"password", password}, {"language", "en"}, {"languages", languages}};
}

} // namespace

// The order decides who is active: the user initialised last is. Each user's own cache is set up
// right after that user, and the cache without a user comes before both.
Settings::Settings(const QString& device, const QString& appId)
    : app(device, appId)
{
    registerSettingsScreens();
    Cache::init();
    User::init(record("jonas.keller", "Nordwind-42"));
    Cache::init("jonas.keller");
    User::init(record("anna.lind", "harbour-light"));
    Cache::init("anna.lind");
}

// The views go first and pending events run while the stage and the recorders still exist, as
// members are destroyed only after this body. The pointers are guarded, so a view that is already
// gone is skipped.
Settings::~Settings()
{
    if (callout)
        callout->close(true);
    delete navigator;
    runPendingEvents();
}

AScreen* Settings::showFullScreen(const QString& action)
{
    navigator = new ContentNavigator(app.scene().root());
    navigator->setSize(app.scene().root()->size());
    screen = navigator->setContent(Content::createAction(action), ContentNavigator::Style::Folder);
    app.advance(1s);
    return screen;
}

// The content is set before the callout is built around the holder, and the holder learns of its
// callout last. The screen is read only after a second, from the holder's navigator; without one
// the result is null. A further call replaces the pointers.
AScreen* Settings::showInCallout(const QString& action)
{
    holder = new CalloutNavigator;
    holder->setContent(Content::createAction(action));
    callout = AnimatedCallout::showAnimated(holder, nullptr);
    holder->setCallout(callout);
    app.advance(1s);
    screen = holder->navigator() ? holder->navigator()->activeContentScreen() : nullptr;
    return screen;
}

// Searches by object name below the current screen. Callers may use the result directly, but a
// missing item is null as well as a reported failure.
QQuickItem* Settings::find(const QString& name) const
{
    QQuickItem* found = screen ? screen->findChild<QQuickItem*>(name) : nullptr;
    if (!found)
        ADD_FAILURE() << "No " << name.toStdString() << " on the screen";
    return found;
}

QList<SettingsListRenderer*> Settings::rows() const
{
    // The list makes its rows as items of its own, not as children of the screen's objects.
    QList<SettingsListRenderer*> found;
    // A std::function, because the walk calls itself. It goes through the visual children and also
    // looks inside rows and hidden items, but collects visible rows only.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (auto* row = qobject_cast<SettingsListRenderer*>(item); row && row->isVisible())
            found.append(row);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    if (screen)
        walk(screen);
    return found;
}

// Needs the exact text and takes the first row that has it.
QQuickItem* Settings::row(const QString& text) const
{
    for (SettingsListRenderer* row : rows())
        if (row->text() == text)
            return row;
    ADD_FAILURE() << "No row " << text.toStdString();
    return nullptr;
}

void Settings::click(const QString& name)
{
    // A missing item is already reported by find(), so the click is just left out.
    if (QQuickItem* item = find(name))
        app.scene().click(item);
    settle();
}
