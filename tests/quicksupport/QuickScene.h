#pragma once

#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gmock/gmock.h>

#include <memory>

/// An offscreen window with a QML engine that finds the project's QML modules, for tests that build a
/// scene and drive it with real input: clicks, touches, keys and the wheel. Any QML warning fails the test,
/// as every warning does.
class QuickScene
{
public:
    explicit QuickScene(QSize size = {800, 600});
    ~QuickScene();
    Q_DISABLE_COPY_MOVE(QuickScene)

    QQmlEngine& engine() { return *_engine; }
    QQuickWindow& window() { return *_window; }

    /// Builds `qml`, imports and all, with `properties` as its initial properties, and shows it as the
    /// window's root. Null, and a failed test, when it does not build.
    QQuickItem* load(const QByteArray& qml, const QVariantMap& properties = {});
    QQuickItem* root() const { return _root; }
    /// Puts a made item under the root, which owns it from then on.
    template <typename T>
    T* add(T* item)
    {
        item->setParent(_root);
        item->setParentItem(_root);
        return item;
    }

    /// The item of that object name under the root; the test fails when there is none.
    template <typename T = QQuickItem>
    T* find(const QString& objectName) const
    {
        T* found = _root ? _root->findChild<T*>(objectName) : nullptr;
        if (!found)
            ADD_FAILURE() << "No " << objectName.toStdString() << " in the scene";
        return found;
    }

    /// The item's centre, or a point in its frame, in the window.
    static QPoint pointIn(const QQuickItem* item, std::optional<QPointF> local = std::nullopt);

    void click(QPoint at);
    void click(const QQuickItem* item) { click(pointIn(item)); }
    void doubleClick(QPoint at);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Types the text key by key.
    void type(const QString& text);
    /// A wheel turn by `steps` notches; positive ones scroll towards the top.
    void wheel(QPoint at, int steps);

    // One finger.
    void touchPress(QPoint at);
    void touchMove(QPoint to);
    void touchRelease(QPoint at);
    void tap(QPoint at);
    void tap(const QQuickItem* item) { tap(pointIn(item)); }
    /// Presses, moves in `steps` equal steps, and lifts.
    void swipe(QPoint from, QPoint to, int steps = 8);

    /// What the window shows now.
    QImage grab();
    /// Saves what the window shows where KESTROVA_SCREENSHOTS names a folder, to look at.
    void keepScreenshot(const QString& name);

private:
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _root = nullptr;
    QPointingDevice* _touchScreen;
};

/// The first item of that object name under `root` through the item tree, where a repeater's items lie too
/// (unlike the object tree that `QuickScene::find` reads); null when there is none.
QQuickItem* findItem(const QQuickItem* root, const QString& objectName);
