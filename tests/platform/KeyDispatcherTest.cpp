/*
 * Sends key clicks to a real window that a KeyDispatcher watches, and checks which listeners hear
 * them and whether the window still gets them. Listeners are called from the highest priority down
 * and share one KeyEvent, so what one does to it is seen by the next. Marking a key as handled
 * keeps it from the window but not from later listeners; stopping it ends the chain but leaves the
 * key to the window. The last test runs the same path through a Runtime for each simulated device.
 */
#include "platform/device/SimulatedDevice.h"
#include "platform/runtime/Runtime.h"
#include "support/Test.h"

#include <QKeyEvent>
#include <QTest>
#include <QWindow>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A real window on the screen, which notes the keys that reach it.
class KeyWindow : public QWindow
{
public:
    QList<int> received;

protected:
    void keyPressEvent(QKeyEvent* event) override { received.append(event->key()); }
};

class KeyListeners : public testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(320, 240);
        window.show();
        // Waits until the window system has really shown the window, before a test sends keys to
        // it.
        ASSERT_SOON(window.isExposed());
        keys.watch(&window);
    }

    /// A listener that notes its name and then does `act`.
    void listen(int priority, const QString& name, const std::function<void(KeyEvent&)>& act = {})
    {
        keys.listen(priority, &window, [this, name, act](KeyEvent& event) {
            // Notes the state of the event before `act` can change it, so "(handled)" tells what
            // an earlier listener did.
            calls.append(event.isHandled() ? name + " (handled)" : name);
            if (act)
                act(event);
        });
    }

    // Declared before `keys`, and so destroyed after the dispatcher that watches it.
    KeyWindow window;
    KeyDispatcher keys;
    QStringList calls;
};

} // namespace

TEST_F(KeyListeners, TakeKeysByPriorityAndEqualOnesInTheOrderTheyBeganToListen)
{
    listen(0, "root");
    listen(100, "dialog");
    listen(70, "navigator");
    listen(100, "second dialog");
    listen(75, "start screen");

    QTest::keyClick(&window, Qt::Key_Back);

    // A click is a press and a release, yet each name stands here once.
    EXPECT_THAT(calls, ElementsAre("dialog", "second dialog", "start screen", "navigator", "root"));
    EXPECT_THAT(window.received, ElementsAre(Qt::Key_Back));
}

TEST_F(KeyListeners, SeeAMarkedKeyAsHandledWhichNeverReachesTheWindow)
{
    listen(90, "callout", [](KeyEvent& event) { event.markHandled(); });
    listen(0, "root");

    QTest::keyClick(&window, Qt::Key_Back);
    EXPECT_THAT(calls, ElementsAre("callout", "root (handled)"));
    EXPECT_THAT(window.received, IsEmpty());

    // Stopped but not taken: the chain ends, and the window has the key.
    calls.clear();
    // Priority 95 comes before the callout's 90. The callout is not reached and cannot mark the
    // key, which is why the window receives it.
    keys.listen(95, &window, [](KeyEvent& event) { event.stop(); });
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(window.received, ElementsAre(Qt::Key_Escape));
}

TEST_F(KeyListeners, EndWithTheirContextOrWhenTheyStopListening)
{
    auto owner = std::make_unique<QObject>();
    // The listener is bound to `owner`, not to the window, and must fall silent when `owner` is
    // destroyed before the first key.
    keys.listen(50, owner.get(), [this](KeyEvent&) { calls.append("gone"); });
    KeyDispatcher::ListenerId later = 0;
    // One listener removes a later one and adds another while the key goes by.
    listen(80, "popup", [&](KeyEvent&) {
        // Captured by reference, as the id is assigned further down, after this listener was
        // added.
        keys.stopListening(later);
        listen(10, "new");
    });
    later = keys.listen(20, &window, [this](KeyEvent&) { calls.append("removed"); });
    owner.reset();

    QTest::keyClick(&window, Qt::Key_Back);
    EXPECT_THAT(calls, ElementsAre("popup"));
    QTest::keyClick(&window, Qt::Key_Back);
    // A listener added while a key goes by hears the next key first. The second key adds another
    // "new", but just the one from the first key is called.
    EXPECT_THAT(calls, ElementsAre("popup", "popup", "new"));
}

TEST(DeviceKeys, EscapeIsTheBackKeyOfDevicesThatHaveOne)
{
    for (const QString& device : SimulatedDevice::names()) {
        SCOPED_TRACE(device.toStdString());
        Runtime runtime({"com.kestrova", "1.0"}, scratchPath(),
                        SimulatedDevice::create(device, scratchPath()));
        KeyWindow window;
        window.show();
        ASSERT_SOON(window.isExposed());
        runtime.keys().watch(&window);
        QList<int> keys;
        runtime.keys().listen(0, &window, [&](KeyEvent& event) { keys.append(event.key()); });

        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::keyClick(&window, Qt::Key_Back);

        // Both keys are clicked on each device: where the name starts with "android", Escape
        // arrives as Back, and Back itself stays as it is everywhere.
        const int escape = device.startsWith("android") ? Qt::Key_Back : Qt::Key_Escape;
        EXPECT_THAT(keys, ElementsAre(escape, Qt::Key_Back));
    }
}
