#include "core/Environment.h"
#include "quicksupport/QuickScene.h"
#include "support/Test.h"
#include "ui/Edition.h"
#include "ui/SampleTheme.h"
#include "ui/controls/CustomNativeTextEditor.h"

#include <QQmlEngine>
#include <QSignalSpy>

namespace {

const QByteArray SCENE = R"(
import QtQuick
import Kestrova.Kit
import Kestrova.Controls

Stage {
    InputField { objectName: "single"; width: 200; CustomNativeTextEditor.onEnter: {} }
    InputField { objectName: "next"; y: 60; width: 200 }
    TextEdit { objectName: "multi"; y: 120; width: 200; height: 100; CustomNativeTextEditor.onEnter: {} }
}
)";

class NativeTextEditor : public testing::Test
{
protected:
    NativeTextEditor()
    {
        SampleTheme::fill();
        scene.load(SCENE);
        // The app's shell hands the window's keys to the key listeners, the Back key among them.
        runtime->keys().watch(&scene.window());
        runtime->keys().listen(0, scene.root(), [this](KeyEvent& key) {
            if (key.key() == Qt::Key_Back && !key.isHandled())
                ++backsAtTheRoot;
        });
        single = scene.find("single");
        multi = scene.find("multi");
    }

    static CustomNativeTextEditor* editorOf(QQuickItem* field)
    {
        return qobject_cast<CustomNativeTextEditor*>(
            qmlAttachedPropertiesObject<CustomNativeTextEditor>(field));
    }

    std::unique_ptr<Runtime> runtime = startEdition("android-phone");
    QuickScene scene;
    QQuickItem* single = nullptr;
    QQuickItem* multi = nullptr;
    int backsAtTheRoot = 0;
};

} // namespace

TEST_F(NativeTextEditor, SubmitsASingleLineFieldByEnterTabAndNextWithTheirKeyCodes)
{
    ASSERT_TRUE(Environment::usesNativeText());
    QSignalSpy enter(editorOf(single), &CustomNativeTextEditor::enter);
    scene.click(single);
    scene.type("ab");
    scene.key(Qt::Key_Return);
    // The soft keyboard's next key, which no desktop keyboard has.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent next(type, CustomNativeTextEditor::KEY_CODE_NEXT, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene.window(), &next);
    }
    EXPECT_TRUE(single->hasActiveFocus());
    scene.key(Qt::Key_Tab);
    ASSERT_EQ(enter.count(), 3);
    EXPECT_EQ(enter[0][0], 13);
    EXPECT_EQ(enter[1][0], 0x0100000E);
    EXPECT_EQ(enter[2][0], 9);
    // Nothing was typed by the keys, and Tab went on to the next field, which reports nothing of its own.
    EXPECT_EQ(single->property("text"), "ab");
    EXPECT_TRUE(scene.find("next")->hasActiveFocus());
    scene.key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(single->hasActiveFocus());
    EXPECT_EQ(enter.count(), 3);

    // A form that takes the focus elsewhere on Tab keeps it there.
    QObject::connect(editorOf(single), &CustomNativeTextEditor::enter, multi,
                     [this] { multi->forceActiveFocus(); });
    scene.key(Qt::Key_Tab);
    EXPECT_TRUE(multi->hasActiveFocus());

    // A field of several lines keeps Enter for its line break.
    QSignalSpy multiEnter(editorOf(multi), &CustomNativeTextEditor::enter);
    scene.click(multi);
    scene.type("a");
    scene.key(Qt::Key_Return);
    scene.type("b");
    EXPECT_EQ(multiEnter.count(), 0);
    EXPECT_EQ(multi->property("text").toString(), "a\nb");
}

TEST_F(NativeTextEditor, TheBackKeyOnlyEndsTheEditing)
{
    scene.click(single);
    ASSERT_TRUE(single->hasActiveFocus());
    // Escape is the Back key of this device.
    scene.key(Qt::Key_Escape);
    EXPECT_FALSE(single->hasActiveFocus());
    EXPECT_EQ(backsAtTheRoot, 0);

    // Without a field that edits, the Back key goes its usual way.
    scene.key(Qt::Key_Escape);
    EXPECT_EQ(backsAtTheRoot, 1);
}
