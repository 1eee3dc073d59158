/*
 * Records delegations through the base class and keeps at most one start screen and one callout,
 * with counters and lists from which a test reads what happened.
 */
#include "TestRoot.h"

#include "core/Environment.h"
#include "ui/kit/PopUpManager.h"

TestRoot::~TestRoot()
{
    delete screen;
}

Callout* TestRoot::delegateContent(const ContentPtr& content, const Delegation& how)
{
    RecordingShellRoot::delegateContent(content, how);
    // On a phone a callout is refused unless the caller skips that check.
    if (!how.useCallout || (Environment::isPhone() && !how.skipPhoneCheck))
        return nullptr;
    callout = std::make_unique<Callout>();
    return callout.get();
}

void TestRoot::createStartScreen()
{
    removeStartScreen();
    ++startScreens;
    screen = new StartScreen;
    QObject::connect(screen, &StartScreen::folderSelectionForced, screen,
                     [this](const ContentPtr& folder) { forcedSelections.append(folder); });
    PopUpManager::current()->addPopUp(screen, PopUpManager::Modality::Modeless,
                                      PopUpManager::Placement::AsPlaced);
}

void TestRoot::removeStartScreen()
{
    // Counts even when no screen is up, and creating a screen passes through here too, so tests
    // compare with a count taken after showing.
    ++startScreenRemovals;
    if (screen)
        PopUpManager::current()->removePopUp(screen, true);
    screen = nullptr;
}
