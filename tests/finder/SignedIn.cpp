/*
 * Starts an edition with a signed-in user and a stage, then lets a test drive it under a frozen
 * clock. Tests place a screen with openCallout or showFullScreen, reach its items with find and
 * click, and pass time with advance or settle. Animations and timers bound to that clock stand
 * still in between.
 */
#include "finder/SignedIn.h"

#include "menus/SignedInStage.h"
#include "net/DownloadQueue.h"
#include "platform/Clock.h"
#include "platform/net/NetworkAccessManager.h"
#include "support/Test.h"
#include "ui/Edition.h"
#include "ui/common/AnimatedCallout.h"
#include "ui/screens/finder/FinderScreens.h"
#include "ui/screens/navigators/CalloutNavigator.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/theme/ThemeImages.h"

SignedIn::SignedIn(const QString& device, const QString& appId)
    : runtime(startEdition(device, appId))
{
    signInToEditionServer(server);
    registerFinderScreens();
    scene = std::make_unique<QuickScene>(runtime->device().facts().stageSize);
    ThemeImages::install(scene->engine());
    runtime->keys().setAliases(runtime->device().facts().keyAliases);
    runtime->keys().watch(&scene->window());
    scene->load("import Kestrova.Kit\nStage {}\n");
    // From here on the test moves the time.
    Clock::instance()->freeze();
}

SignedIn::~SignedIn()
{
    if (callout)
        callout->close(true);
    // Events left by closing the callout run while the navigators still exist. The navigators are
    // then deleted before the scene whose window shows them.
    runPendingEvents();
    delete holder;
    delete main;
    scene.reset();
    DownloadQueue::instance()->cancel();
    NetworkAccessManager::instance()->clearConnectionCache();
    runPendingEvents();
}

QQuickItem* SignedIn::openCallout(const QString& action, const QString& titleKey)
{
    // One callout at a time, as the root keeps it.
    if (callout)
        callout->close(true);
    runPendingEvents();
    delete holder;
    holder = new CalloutNavigator;
    holder->setContent(Content::createAction(action, titleKey));
    callout = AnimatedCallout::showAnimated(holder, nullptr);
    holder->setCallout(callout);
    settle();
    return holder->navigator()->activeScreen();
}

QQuickItem* SignedIn::showFullScreen(const ContentPtr& content)
{
    delete main;
    main = new ContentNavigator(scene->root());
    main->setSize(scene->root()->size());
    main->setContent(content, ContentNavigator::Style::Folder);
    settle();
    return main->activeScreen();
}

QQuickItem* SignedIn::find(const QString& name, QQuickItem* within)
{
    // Searches level by level, so the match nearest the top wins. Items below a hidden parent are
    // not found; a miss is recorded as a failure and returns null.
    QList<QQuickItem*> items{within ? within : scene->root()};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        if (!item || !item->isVisible())
            continue;
        if (item->objectName() == name)
            return item;
        items.append(item->childItems());
    }
    ADD_FAILURE() << "No " << name.toStdString() << " on the stage";
    return nullptr;
}

void SignedIn::click(const QString& name, QQuickItem* within)
{
    if (QQuickItem* item = find(name, within)) {
        scene->click(item);
        settle();
    }
}

void SignedIn::advance(std::chrono::milliseconds duration)
{
    Clock::instance()->advance(duration);
    runPendingEvents();
    // Grabbing the window polishes its items and draws it, now.
    scene->grab();
    // Polishing and drawing can queue further events, so they are run once more.
    runPendingEvents();
}

void SignedIn::settle()
{
    // Two steps instead of one of 2 s: what the first step starts gets another second to finish.
    advance(1s);
    advance(1s);
}
