#include "monkey/Monkey.h"

#include "core/Environment.h"
#include "core/ResetController.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/device/SimulatedOrientation.h"
#include "platform/device/SimulatedReachability.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/kit/PopUpManager.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/WelcomeDialog.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <string>
#include <thread>

// Called by the sanitizers' runtime before it ends the process on a finding; absent without them. The name
// is the runtime's own.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) // NOLINT(bugprone-reserved-identifier)
    __attribute__((weak));

namespace {

/// How many of the last events a failure prints.
constexpr int LOG_SIZE = 40;
/// The event loop stands still this long only when it hangs, even on a loaded machine.
constexpr auto HANG = std::chrono::seconds(45);

/// What a failure prints: the run's name and the last events. Kept in plain strings, so that a handler of
/// a fatal signal can write them out.
struct Record
{
    std::mutex mutex;
    std::string header;
    std::array<std::string, LOG_SIZE> events;
    int written = 0;
    std::atomic<bool> reported = false;
};

Record& record()
{
    static auto* kept = new Record;
    return *kept;
}

void writeOut(const std::string& text)
{
    // A plain write, so that it also serves from a signal handler.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

/// Prints the header and the last events, once.
void report(const std::string& why)
{
    Record& kept = record();
    if (kept.reported.exchange(true))
        return;
    writeOut("\n" + why + "\n" + kept.header + "\nThe last events:\n");
    const int first = std::max(0, kept.written - LOG_SIZE);
    for (int i = first; i < kept.written; ++i)
        writeOut("  " + kept.events[size_t(i % LOG_SIZE)] + "\n");
}

void onFatalSignal(int signal)
{
    report("The app crashed (signal " + std::to_string(signal) + ").");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onSanitizerReport()
{
    report("A sanitizer stopped the app.");
}

void watchForCrashes()
{
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        // Under the address sanitizer its own handler reports a bad access, and then calls ours.
        if (__sanitizer_set_death_callback && signal != SIGABRT)
            continue;
        std::signal(signal, onFatalSignal);
    }
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(onSanitizerReport);
}

/// Ends the process when the event loop stops turning: a timer of the app's thread beats, and a thread
/// of its own listens.
class Watchdog
{
public:
    Watchdog()
        : _thread([this] { watch(); })
    {
        _beat.setInterval(100);
        QObject::connect(&_beat, &QTimer::timeout, &_beat, [this] { _last = now(); });
        _beat.start();
    }
    ~Watchdog()
    {
        _stop = true;
        _thread.join();
    }
    Q_DISABLE_COPY_MOVE(Watchdog)

private:
    static qint64 now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void watch()
    {
        while (!_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (now() - _last > std::chrono::milliseconds(HANG).count()) {
                report("The app hangs: its event loop has not turned for "
                       + std::to_string(std::chrono::seconds(HANG).count()) + " s.");
                std::abort();
            }
        }
    }

    std::atomic<qint64> _last = now();
    std::atomic<bool> _stop = false;
    QTimer _beat;
    std::thread _thread;
};

Watchdog* watchdog = nullptr;

/// Takes the addresses that the app hands to the system, so that a run opens no browser or mail program.
class SystemStandIn : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl&) {}
};

SystemStandIn* systemStandIn = nullptr;

/// Whether a pointer does something on the item: it takes clicks or touches, or has a handler of its own.
bool isPressable(const QQuickItem* item)
{
    if (item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents())
        return true;
    for (const QObject* child : item->children())
        if (child->inherits("QQuickPointerHandler"))
            return true;
    return false;
}

void collect(QQuickItem* item, qreal opacity, const QRectF& window, QList<QQuickItem*>& found)
{
    opacity *= item->opacity();
    if (!item->isVisible() || !item->isEnabled() || opacity < 0.05)
        return;
    const QRectF box = item->mapRectToScene(item->boundingRect());
    if (box.width() >= 4 && box.height() >= 4 && window.intersects(box) && isPressable(item))
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, opacity, window, found);
}

QString describe(const QQuickItem* item)
{
    QString text = item->metaObject()->className();
    if (!item->objectName().isEmpty())
        text += " \"" + item->objectName() + "\"";
    return text;
}

QString pointText(QPoint at)
{
    return QString("(%1, %2)").arg(at.x()).arg(at.y());
}

QString modeText(ResetMode mode)
{
    return ResetController::modeName(mode);
}

} // namespace

Monkey::Monkey(QString device, quint32 seed)
    : _deviceName(std::move(device))
    , _seed(seed)
    , _random(seed)
    , _server(editionServer())
{
    {
        Record& kept = record();
        const std::lock_guard lock(kept.mutex);
        kept.header = QString("Random input on %1, seed %2; replay with KESTROVA_FAULT_SEED=%2.")
                          .arg(_deviceName)
                          .arg(_seed)
                          .toStdString();
    }
    // The engine's word on its own error page, for a web page that cannot load offline.
    allowWarning("crbug/1173575");
    watchForCrashes();
    watchdog = new Watchdog;
    systemStandIn = new SystemStandIn;
    for (const char* scheme : {"http", "https", "mailto", "tel"})
        QDesktopServices::setUrlHandler(scheme, systemStandIn, "open");
}

Monkey::~Monkey()
{
    if (testing::Test::HasFailure())
        report(QString("The run failed at step %1.").arg(_step).toStdString());
    // The connections first: taking the app down turns the device back, which they would hear.
    _appContext.reset();
    _app.reset();
    delete std::exchange(watchdog, nullptr);
    for (const char* scheme : {"http", "https", "mailto", "tel"})
        QDesktopServices::unsetUrlHandler(scheme);
    delete std::exchange(systemStandIn, nullptr);
}

bool Monkey::start()
{
    if (!_server.start()) {
        ADD_FAILURE() << "The library server does not start";
        return false;
    }
    launch();
    if (!_app->passIntro() || !_app->signIn("anna.lind", "harbour-light")) {
        ADD_FAILURE() << "The app does not sign in";
        return false;
    }
    note("signed in");
    return true;
}

void Monkey::launch()
{
    _appContext = std::make_unique<QObject>();
    _ended = false;
    _app = std::make_unique<ShellApp>(_deviceName, _server.baseDomain());
    QObject::connect(&_app->runtime.lifecycle(), &AppLifecycle::exiting, _appContext.get(),
                     [this] { _ended = true; });
    // As the program does: once the first dialog shows, a phone stands upright but for its viewers.
    QObject::connect(KRV::instance(), &KRV::ready, _appContext.get(), [this] {
        if (SimulatedOrientation* hand = device()->simulatedOrientation(); hand && Environment::isPhone())
            hand->setAspectRatio(AspectRatio::Portrait);
    });
    // The window takes the stage's shape when the device turns, as the program's window does.
    if (SimulatedOrientation* hand = device()->simulatedOrientation())
        QObject::connect(hand, &ScreenOrientation::changed, _appContext.get(),
                         [this, hand] { _app->scene->window().resize(hand->stageSize()); });
}

void Monkey::restart()
{
    note("the app ended; it starts again");
    // The ended event loop of the app lets no other loop run until the application's own has run once.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    _appContext.reset();
    _app.reset();
    runPendingEvents();
    launch();
}

void Monkey::run(int steps)
{
    for (_step = 1; _step <= steps; ++_step) {
        step();
        if (testing::Test::HasFailure())
            return;
        if (_ended)
            restart();
    }
    // The network comes back, and what was under way ends in quiet.
    if (_offline)
        toggleNetwork();
    settle(500);
}

void Monkey::step()
{
    switch (pick()) {
    case Kind::Tap:
        tapSomething();
        break;
    case Kind::TapAnywhere: {
        const QPoint at = anywhere();
        tapAt(at, "nothing in particular");
        break;
    }
    case Kind::Drag:
        drag();
        break;
    case Kind::Wheel:
        wheel();
        break;
    case Kind::Back:
        back();
        break;
    case Kind::Keys:
        typeKeys();
        break;
    case Kind::SignIn:
        signIn();
        break;
    case Kind::Rotate:
        rotate();
        break;
    case Kind::Reset:
        reset();
        break;
    case Kind::Network:
        toggleNetwork();
        break;
    case Kind::Pause: {
        const int pause = 300 + below(1200);
        note(QString("waits %1 ms").arg(pause));
        settle(pause);
        return;
    }
    }
    settle(10 + below(140));
}

Monkey::Kind Monkey::pick()
{
    // On the login form the user mostly signs in, so that the run goes on beyond it.
    if (_app->formReady() && chance(60))
        return Kind::SignIn;
    struct Weight
    {
        Kind kind;
        int weight;
    };
    static constexpr Weight WEIGHTS[] = {
        {Kind::Tap, 52}, {Kind::TapAnywhere, 8}, {Kind::Drag, 10}, {Kind::Wheel, 5},   {Kind::Back, 9},
        {Kind::Keys, 4}, {Kind::Rotate, 4},      {Kind::Reset, 2}, {Kind::Network, 2}, {Kind::Pause, 4},
    };
    int total = 0;
    for (const Weight& w : WEIGHTS)
        total += w.weight;
    int at = below(total);
    for (const Weight& w : WEIGHTS) {
        if (at < w.weight)
            return w.kind;
        at -= w.weight;
    }
    return Kind::Pause;
}

QQuickItem* Monkey::someTarget()
{
    QQuickWindow& window = _app->scene->window();
    const QRectF frame(QPointF(), window.size());
    QList<QQuickItem*> found;
    // What lies on the top pop-up is what the user sees and reaches first.
    const PopUpManager* popUps = PopUpManager::current();
    if (popUps && !popUps->popUps().isEmpty() && chance(75))
        collect(popUps->popUps().first(), 1, frame, found);
    if (found.isEmpty())
        collect(window.contentItem(), 1, frame, found);
    return found.isEmpty() ? nullptr : found.at(below(int(found.size())));
}

QPoint Monkey::pointIn(const QQuickItem* item)
{
    const QRectF window(QPointF(), _app->scene->window().size());
    const QRectF box = item->mapRectToScene(item->boundingRect()).intersected(window.adjusted(1, 1, -1, -1));
    if (chance(60) || box.width() < 2 || box.height() < 2)
        return box.center().toPoint();
    return QPointF(box.left() + _random.bounded(box.width()), box.top() + _random.bounded(box.height()))
        .toPoint();
}

QPoint Monkey::anywhere()
{
    const QSize size = _app->scene->window().size();
    return {1 + below(std::max(1, size.width() - 2)), 1 + below(std::max(1, size.height() - 2))};
}

bool Monkey::isTouch() const
{
    return !Environment::isDesktop();
}

SimulatedDevice* Monkey::device() const
{
    return static_cast<SimulatedDevice*>(&_app->runtime.device());
}

void Monkey::tapSomething()
{
    QQuickItem* target = someTarget();
    if (!target) {
        tapAt(anywhere(), "nothing in particular");
        return;
    }
    tapAt(pointIn(target), describe(target));
}

void Monkey::tapAt(QPoint at, const QString& what)
{
    QuickScene& scene = *_app->scene;
    if (isTouch()) {
        note("taps " + pointText(at) + " on " + what);
        scene.tap(at);
    } else if (chance(8)) {
        note("double-clicks " + pointText(at) + " on " + what);
        scene.doubleClick(at);
    } else {
        note("clicks " + pointText(at) + " on " + what);
        scene.click(at);
    }
}

void Monkey::drag()
{
    QQuickWindow& window = _app->scene->window();
    QQuickItem* target = someTarget();
    const QPoint from = target && chance(70) ? pointIn(target) : anywhere();
    const bool sideways = chance(40);
    const int length = (20 + below(380)) * (chance(50) ? 1 : -1);
    QPoint to = from + (sideways ? QPoint(length, below(30) - 15) : QPoint(below(30) - 15, length));
    to.setX(std::clamp(to.x(), 1, window.width() - 2));
    to.setY(std::clamp(to.y(), 1, window.height() - 2));
    const int steps = 2 + below(10);
    // A quick flick moves without waiting; a slow drag lets frames pass between its moves.
    const int pause = chance(50) ? 0 : 16;
    note(QString("%1 %2 to %3 in %4 moves%5")
             .arg(isTouch() ? "swipes" : "drags", pointText(from), pointText(to))
             .arg(steps)
             .arg(pause ? ", slowly" : ""));
    if (isTouch())
        _app->scene->touchPress(from);
    else
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= steps; ++step) {
        const QPoint at = from + (to - from) * step / steps;
        if (isTouch())
            _app->scene->touchMove(at);
        else
            QTest::mouseMove(&window, at);
        settle(pause);
    }
    if (isTouch())
        _app->scene->touchRelease(to);
    else
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, to);
}

void Monkey::wheel()
{
    QQuickItem* target = someTarget();
    const QPoint at = target ? pointIn(target) : anywhere();
    const int steps = (1 + below(3)) * (chance(50) ? 1 : -1);
    note(QString("turns the wheel by %1 at %2").arg(steps).arg(pointText(at)));
    _app->scene->wheel(at, steps);
}

void Monkey::back()
{
    // Escape is the Back key where a device has none; Android takes both.
    const bool hasBackKey = device()->facts().keyAliases.contains(Qt::Key_Escape);
    const int key = hasBackKey && chance(80) ? Qt::Key_Back : Qt::Key_Escape;
    note(key == Qt::Key_Back ? "presses Back" : "presses Escape");
    _app->scene->key(key);
}

void Monkey::typeKeys()
{
    static const int KEYS[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Backspace,
                               Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Left,  Qt::Key_Right};
    if (chance(50)) {
        static const QString LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789@.";
        QString text;
        for (int i = 1 + below(8); i > 0; --i)
            text += LETTERS.at(below(int(LETTERS.size())));
        note("types \"" + text + "\"");
        _app->scene->type(text);
        return;
    }
    const int key = KEYS[below(int(std::size(KEYS)))];
    note("presses the key " + QKeySequence(key).toString());
    _app->scene->key(key);
}

bool Monkey::signIn()
{
    note("signs in on the login form");
    QuickScene& scene = *_app->scene;
    scene.type("anna.lind");
    scene.key(Qt::Key_Tab);
    scene.type("harbour-light");
    scene.key(Qt::Key_Return);
    return true;
}

void Monkey::rotate()
{
    SimulatedOrientation* hand = device()->simulatedOrientation();
    QQuickWindow& window = _app->scene->window();
    if (!hand) {
        // A desktop does not turn; its user gives the window another size.
        const QSize size(640 + below(960), 480 + below(560));
        note(QString("resizes the window to %1 by %2").arg(size.width()).arg(size.height()));
        window.resize(size);
        return;
    }
    static constexpr Orientation WAYS[] = {Orientation::Upright, Orientation::RotatedLeft,
                                           Orientation::RotatedRight, Orientation::UpsideDown};
    const Orientation way = WAYS[below(4)];
    const bool turned = hand->rotate(way);
    note(QString("turns the device to position %1%2").arg(int(way)).arg(turned ? "" : ", which it refuses"));
}

void Monkey::reset()
{
    static constexpr ResetMode MODES[] = {ResetMode::KeepFiles, ResetMode::UpdateFiles,
                                          ResetMode::ClearFiles};
    const ResetMode mode = MODES[below(3)];
    note("resets, mode " + modeText(mode));
    ResetController::instance()->reset(mode);
}

void Monkey::toggleNetwork()
{
    _offline = !_offline;
    note(_offline ? "loses the network" : "has the network again");
    if (SimulatedReachability* network = device()->simulatedReachability()) {
        network->setKind(_offline     ? NetworkKind::Offline
                         : chance(50) ? NetworkKind::Wifi
                                      : NetworkKind::MobileData);
        return;
    }
    // A desktop is not told; its requests fail.
    if (_offline)
        (void)_server.setFault("*", LibraryServer::Fault::Refuse, 0);
    else
        (void)_server.clearFaults();
}

void Monkey::settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void Monkey::note(const QString& event)
{
    Record& kept = record();
    const std::lock_guard lock(kept.mutex);
    kept.events[size_t(kept.written % LOG_SIZE)] = QString("step %1: %2").arg(_step).arg(event).toStdString();
    ++kept.written;
    if (qEnvironmentVariableIsSet("KESTROVA_MONKEY_TRACE"))
        writeOut(kept.events[size_t((kept.written - 1) % LOG_SIZE)] + "\n");
}

#include "Monkey.moc"
