/*
 * Signs in on a device, fills the root with a navigator for the list screens, and advances time in
 * 50 ms steps with brief real sleeps.
 */
#include "lists/ListsStage.h"

#include "ui/screens/lists/ListScreens.h"

#include <QThread>

ListsStage::ListsStage(const QString& device, const QString& appId)
    : SignedInStage(device, appId)
{
    registerListScreens();
    navigator = place(new ContentNavigator, app.scene().root()->boundingRect());
}

void ListsStage::pass(std::chrono::milliseconds duration)
{
    for (auto passed = 0ms; passed < duration; passed += 50ms) {
        app.advance(50ms);
        QThread::msleep(2);
    }
    settle();
}
