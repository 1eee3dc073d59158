#include "quicksupport/QuickScene.h"

#include "support/Test.h"
#include "ui/kit/EngineNetwork.h"

#include <QDir>
#include <QQmlComponent>
#include <QTest>

namespace {

/// Where the QML modules of the project lie, built into the program.
const QString PROJECT_IMPORT_PATH = "qrc:/qt/qml";

} // namespace

QuickScene::QuickScene(QSize size)
    : _engine(std::make_unique<QQmlEngine>())
    , _window(std::make_unique<QQuickWindow>())
    , _touchScreen(QTest::createTouchDevice())
{
    _engine->addImportPath(PROJECT_IMPORT_PATH);
    // Remote pictures reach the test servers under "localhost" as they do in the app.
    EngineNetwork::install(*_engine);
    // Without a frame the window's points and the screen's agree, for touches too.
    _window->setFlags(Qt::FramelessWindowHint);
    _window->resize(size);
    _window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(_window.get()));
}

QuickScene::~QuickScene()
{
    delete _root;
    _window.reset();
    _engine.reset();
    runPendingEvents();
    // Qt keeps a test's touch device for good unless it is deleted.
    delete _touchScreen;
}

QQuickItem* QuickScene::load(const QByteArray& qml, const QVariantMap& properties)
{
    QQmlComponent component(_engine.get());
    component.setData(qml, QUrl("qrc:/scene.qml"));
    if (component.isError()) {
        ADD_FAILURE() << "The scene does not build: " << component.errorString().toStdString();
        return nullptr;
    }
    QObject* made = component.createWithInitialProperties(properties);
    _root = qobject_cast<QQuickItem*>(made);
    if (!_root) {
        ADD_FAILURE() << "The scene does not build: " << component.errorString().toStdString();
        delete made;
        return nullptr;
    }
    // The window owns every root loaded; one loaded over another leaves the earlier one where it was.
    _root->setParent(_window->contentItem());
    _root->setParentItem(_window->contentItem());
    if (_root->width() <= 0 || _root->height() <= 0)
        _root->setSize(_window->size());
    runPendingEvents();
    return _root;
}

QPoint QuickScene::pointIn(const QQuickItem* item, std::optional<QPointF> local)
{
    const QPointF point = local.value_or(QPointF(item->width() / 2, item->height() / 2));
    return item->mapToScene(point).toPoint();
}

void QuickScene::click(QPoint at)
{
    QTest::mouseClick(_window.get(), Qt::LeftButton, Qt::NoModifier, at);
}

void QuickScene::doubleClick(QPoint at)
{
    QTest::mouseDClick(_window.get(), Qt::LeftButton, Qt::NoModifier, at);
}

void QuickScene::key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(_window.get(), Qt::Key(key), modifiers);
}

void QuickScene::type(const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(_window.get(), character.toLatin1());
            continue;
        }
        // A letter beyond ASCII, such as an umlaut, comes as the text of a key without a key code of its own.
        QTest::sendKeyEvent(QTest::Press, _window.get(), Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, _window.get(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

void QuickScene::wheel(QPoint at, int steps)
{
    QWheelEvent event(at, _window->mapToGlobal(at), {}, {0, steps * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Turns apart in time, as a hand makes them: lists tell a new turn from a repeat by its time.
    static ulong time = 0;
    time += 200;
    event.setTimestamp(time);
    QCoreApplication::sendEvent(_window.get(), &event);
}

void QuickScene::touchPress(QPoint at)
{
    QTest::touchEvent(_window.get(), _touchScreen).press(0, at);
}

void QuickScene::touchMove(QPoint to)
{
    QTest::touchEvent(_window.get(), _touchScreen).move(0, to);
}

void QuickScene::touchRelease(QPoint at)
{
    QTest::touchEvent(_window.get(), _touchScreen).release(0, at);
}

void QuickScene::tap(QPoint at)
{
    touchPress(at);
    touchRelease(at);
}

void QuickScene::swipe(QPoint from, QPoint to, int steps)
{
    touchPress(from);
    for (int step = 1; step <= steps; ++step)
        touchMove(from + (to - from) * step / steps);
    touchRelease(to);
}

QImage QuickScene::grab()
{
    return _window->grabWindow();
}

void QuickScene::keepScreenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("KESTROVA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(grab().save(QDir(folder).filePath(name + ".png")));
}

QQuickItem* findItem(const QQuickItem* root, const QString& objectName)
{
    for (QQuickItem* child : root ? root->childItems() : QList<QQuickItem*>()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}
