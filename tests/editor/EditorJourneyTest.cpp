/*
 * Plays one user's work in the presentation editor through the complete app, with a library server
 * behind it. The free functions poll the item tree for something in sight, and Journey wraps
 * sign-in and turns each gesture into mouse or finger input to suit the device. The test runs
 * three journeys in a fixed order, each building on what the one before left behind: the first
 * saves a presentation, the second edits, copies and deletes while the server is stopped, and the
 * third signs in with the server back and reads what was uploaded. The id of the saved
 * presentation links all three.
 */
#include "core/Content.h"
#include "core/Environment.h"
#include "core/UserInterface.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "support/Wait.h"
#include "ui/editor/EditorHeader.h"
#include "ui/editor/EditorScreen.h"
#include "ui/editor/EditorSlideCollection.h"
#include "ui/editor/EditorSlideList.h"
#include "ui/editor/EditorSlidesMenuScreen.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/popups/AFullScreenPopUp.h"
#include "ui/popups/PresentationPopUp.h"
#include "ui/screens/base/SubHeader.h"
#include "ui/screens/navigators/ContentNavigator.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQuickWindow>
#include <QTest>

namespace {

// Walks depth first and appends a parent before its descendants, so the first entry of `found` is
// the first match in tree order. Children are searched even below an item that matched or is out
// of sight.
void collect(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : item->childItems()) {
        if (wanted(child) && inSight(child))
            found.append(child);
        collect(child, wanted, found);
    }
}

QQuickItem* stage()
{
    return KRV::instance()->window()->contentItem();
}

/// The first item in sight under `under` that `wanted` accepts, once there is one.
QQuickItem* seen(const std::function<bool(QQuickItem*)>& wanted, const std::string& what,
                 QQuickItem* under = nullptr)
{
    // Written by the polling lambda. The list is rebuilt on each poll, so the pointer comes from
    // the latest search and not from an item that has since gone.
    QQuickItem* found = nullptr;
    const bool ok = waitUntil(
        [&] {
            QList<QQuickItem*> all;
            collect(under ? under : stage(), wanted, all);
            found = all.value(0);
            return found != nullptr;
        },
        10s);
    // A timeout marks the test as failed but does not stop it. The caller gets null, on which
    // tap() and drag() assert.
    if (!ok)
        ADD_FAILURE() << "No " << what << " in sight";
    return found;
}

// Pass `under` where several rows have a button of the same name; null searches the whole window.
QQuickItem* named(const QString& objectName, QQuickItem* under = nullptr)
{
    return seen([&](QQuickItem* item) { return item->objectName() == objectName; }, objectName.toStdString(),
                under);
}

/// The renderer of that class whose item is the content of that id.
QQuickItem* rowOf(const char* className, const QString& id)
{
    // Items that are no renderers, and renderers whose item is not a ContentPtr, give null here
    // and are passed over. The class is matched by name, which also accepts subclasses.
    return seen(
        [&](QQuickItem* item) {
            const auto* renderer = qobject_cast<ItemRenderer*>(item);
            const ContentPtr content = renderer ? renderer->item().value<ContentPtr>() : nullptr;
            return renderer && renderer->inherits(className) && content && content->id == id;
        },
        std::string(className) + " of " + id.toStdString());
}

/// The renderer of that class at that index.
QQuickItem* rendererAt(const char* className, int index)
{
    // Indexes start at 0, and renderers in different lists can have the same one, so the class
    // name has to tell the lists apart.
    return seen(
        [&](QQuickItem* item) {
            const auto* renderer = qobject_cast<ItemRenderer*>(item);
            return renderer && renderer->inherits(className) && renderer->index() == index;
        },
        std::string(className) + " at " + std::to_string(index));
}

// Waits for real time to pass. The limit lies one second beyond the wanted time, so that the clock
// ends the wait: settle(100ms) has a limit of 1100 ms.
void settle(std::chrono::milliseconds time)
{
    QElapsedTimer clock;
    clock.start();
    (void)waitUntil([&] { return clock.elapsed() >= time.count(); }, time + 1s);
}

/// The signed-in app on a device, with the mouse on desktops and a finger elsewhere.
struct Journey
{
    explicit Journey(const QString& device, const QString& baseDomain)
        : app(device, baseDomain)
        , touch(device != "desktop")
    {}

    /// `first`: the introduction shows, as to a user who never signed in on the device.
    bool begin(bool first)
    {
        // passIntro() runs only for a first sign-in. Failures are added by hand and returned as
        // false because ASSERT macros need a function that returns void.
        if (first && !app.passIntro()) {
            ADD_FAILURE() << "intro";
            return false;
        }
        if (!signIn()) {
            ADD_FAILURE() << "sign in";
            return false;
        }
        // Signed in from the stored copy, the app says so first.
        if (waitUntil([&] { return app.topDialog() != nullptr; }, 1s))
            answer("okButton");
        if (QQuickItem* start = KRV::instance()->startScreen()) {
            tap(named("headerImage", start));
            if (!waitUntil([] { return KRV::instance()->startScreen() == nullptr; }, 10s)) {
                ADD_FAILURE() << "start screen";
                return false;
            }
        }
        return true;
    }

    /// Types the credentials over what the form shows, as a returning user does.
    bool signIn()
    {
        // Evaluated anew on each poll, since the dialog may not exist yet or may already be gone.
        const auto formShown = [&] {
            return app.loginDialog() && app.loginDialog()->screen() == LoginDialog::Screen::Form;
        };
        // A user who signed in before with automatic login is signed in again at once.
        if (!waitUntil([&] { return formShown() || KRV::instance()->contentReady(); }, 20s))
            return false;
        // With automatic login no form is filled in; what remains is to wait until the dialog has
        // left.
        if (KRV::instance()->contentReady())
            return waitUntil([&] { return app.loginDialog() == nullptr; }, 10s);
        if (!app.settled())
            return false;
        for (const auto& [field, text] :
             {std::pair{"username", "anna.lind"}, std::pair{"password", "harbour-light"}}) {
            app.scene->click(app.inTop(field));
            // Selects what the field already holds, so that typing replaces it. Without this a
            // remembered user name would stay in the field beside the new text.
            app.scene->key(Qt::Key_A, Qt::ControlModifier);
            app.scene->type(text);
        }
        app.scene->key(Qt::Key_Return);
        const bool ready = waitUntil([] { return KRV::instance()->contentReady(); }, 30s);
        EXPECT_TRUE(ready) << "never signed in";
        // Awaited even if the content never became ready, so a failure tells which of the two
        // conditions was missed.
        const bool gone = waitUntil([&] { return app.loginDialog() == nullptr; }, 10s);
        EXPECT_TRUE(gone) << "the login dialog stays";
        return ready && gone;
    }

    // The assertion leaves only this method. On a null item the test is marked as failed, but the
    // caller carries on with its next line.
    void tap(const QQuickItem* item)
    {
        ASSERT_TRUE(item);
        if (touch)
            app.scene->tap(item);
        else
            app.scene->click(item);
        settle(100ms);
    }

    /// Holds the item until its drag starts, moves to `to` in small steps, and lets go there.
    void drag(const QQuickItem* item, QPoint to)
    {
        ASSERT_TRUE(item);
        const QPoint from = QuickScene::pointIn(item);
        QQuickWindow* window = &app.scene->window();
        if (touch)
            app.scene->touchPress(from);
        else
            QTest::mousePress(window, Qt::LeftButton, {}, from);
        // The hold must outlast the long press, or the moves that follow would come before the
        // drag has started.
        settle(ItemRenderer::LONG_PRESS + 100ms);
        for (int step = 1; step <= 10; ++step) {
            // Each point is worked out from the start, so rounding does not add up. From x = 100
            // to x = 350 the steps give 125, 150 and so on, and the tenth is exactly `to`.
            const QPoint at = from + (to - from) * step / 10;
            if (touch)
                app.scene->touchMove(at);
            else
                QTest::mouseMove(window, at);
            settle(20ms);
        }
        if (touch)
            app.scene->touchRelease(to);
        else
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        settle(300ms);
    }

    // The tap gives the field the focus. Unlike signIn(), this selects nothing first, so it suits
    // fields that are still empty.
    void type(const QQuickItem* field, const QString& text)
    {
        tap(field);
        app.scene->type(text);
        settle(100ms);
    }

    // Null while there is no navigator or another screen is active. The test waits on this to
    // learn that the editor has opened, or has closed after saving.
    EditorScreen* editor() const
    {
        ContentNavigator* main = KRV::instance()->navigator();
        return main ? qobject_cast<EditorScreen*>(main->activeScreen()) : nullptr;
    }
    EditorSlideList* grid() const { return editor() ? editor()->slidesList() : nullptr; }
    // One entry for each slide in grid order, with "?" for a slide without a thumb so that later
    // positions do not shift. Without an editor the list is empty.
    QStringList gridThumbs() const
    {
        QStringList thumbs;
        if (grid())
            for (const SlideModel& slide : grid()->slides()->items())
                thumbs.append(slide.thumb.value_or("?"));
        return thumbs;
    }
    /// A point in the grid below its last tile.
    QPoint gridEnd() const
    {
        // Centred, 20 above the lower edge: in a grid of 600 by 800 this is (300, 780). The grid
        // must be there, so call it only while the editor is active.
        return QuickScene::pointIn(grid(), QPointF(grid()->width() / 2, grid()->height() - 20));
    }
    /// Answers the dialog on top with its button of that name.
    void answer(const QString& button)
    {
        ASSERT_TRUE(waitUntil([&] { return app.topDialog() && app.settled(); }, 10s));
        app.press(button);
        settle(300ms);
    }

    // Held by value, so the app ends with its Journey. The blocks in the test use this to finish
    // one run before the next begins.
    ShellApp app;
    bool touch;
};

/// The text of the page that the open presentation viewer shows.
QString shownPage()
{
    // Stays empty if no page can be read within the time limit. No failure is added here; the
    // caller's check of the text has to catch it.
    QString text;
    (void)waitUntil(
        [&] {
            auto* viewer = qobject_cast<PresentationPopUp*>(AFullScreenPopUp::currentInstance());
            const std::optional<QUrl> page = viewer ? viewer->pageUrl() : std::nullopt;
            QFile file(page ? page->toLocalFile() : QString());
            if (!page || !file.open(QIODevice::ReadOnly))
                return false;
            text = QString::fromUtf8(file.readAll());
            return true;
        },
        20s);
    return text;
}

/// What the server keeps of the user's own presentations, as one text.
QString serverState(const QString& folder)
{
    // Files are joined in no particular order, and those that can't be opened are skipped, so the
    // result is fit only for looking up pieces of text.
    QString all;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(file.readAll());
    }
    return all;
}

} // namespace

// The parameter is the device name, which Journey also uses to choose between mouse and finger.
class EditorJourney : public testing::TestWithParam<const char*>
{
};

TEST_P(EditorJourney, AssembleSaveReopenEditCopyDeleteAndUpload)
{
    const QString device = GetParam();
    LibraryServer::Options options;
    options.arguments = {"--defaults", KESTROVA_APP_FOLDER "/assets/kestrova/default_data.json"};
    LibraryServer server(options);
    ASSERT_TRUE(server.start());
    // Holds a letter outside ASCII, a semicolon and a blank. The same text is looked for in the
    // viewer's page, in the reopened editor and in the server's files.
    const QString value = QString::fromUtf8("Müller; Söhne");
    QString savedId;
    {
        Journey journey(device, server.baseDomain());
        ASSERT_TRUE(journey.begin(true));

        // The editor, from the add button of a folder's bar.
        journey.tap(rowOf("MainMenuRenderer", "toolbox"));
        journey.tap(named("addButton"));
        ASSERT_TRUE(waitUntil([&] { return journey.editor() != nullptr; }, 10s));
        EditorScreen* editor = journey.editor();
        EXPECT_FALSE(editor->saveRequired());
        settle(500ms);
        journey.app.scene->keepScreenshot("editor-empty-" + device);

        // A presentation, a movie and one slide of another presentation go into the grid.
        journey.drag(rowOf("EditorPresentationMenuRenderer", "pres_pitch"), journey.gridEnd());
        // The pitch brings its four slides at once, while the movie below adds a single one,
        // making five.
        ASSERT_EQ(journey.grid()->count(), 4);
        EXPECT_TRUE(editor->saveRequired());
        journey.drag(rowOf("EditorPresentationMenuRenderer", "movie_turbine"), journey.gridEnd());
        ASSERT_EQ(journey.grid()->count(), 5);
        journey.tap(rowOf("EditorPresentationMenuRenderer", "pres_breeze"));
        ASSERT_TRUE(waitUntil(
            [&] { return qobject_cast<EditorSlidesMenuScreen*>(editor->navigator()->activeScreen()); }, 10s));
        // Index 1 is the second slide of the breeze. Dropped on tile 0 it goes in front of it, so
        // the grid now holds breeze 2, pitch 1 to 4 and the movie.
        journey.drag(rendererAt("SlideMenuRenderer", 1),
                     QuickScene::pointIn(rendererAt("SlideListRenderer", 0)));
        ASSERT_EQ(journey.grid()->count(), 6);
        EXPECT_EQ(journey.gridThumbs().value(0), "thumb_slide_breeze_2");

        // That slide moves to the end, and the pitch's last slide goes into the trash.
        journey.drag(rendererAt("SlideListRenderer", 0), journey.gridEnd());
        EXPECT_EQ(journey.gridThumbs().last(), "thumb_slide_breeze_2");
        // With breeze 2 moved to the end, the pitch's slides have indexes 0 to 3, so index 3 is
        // its fourth slide.
        journey.drag(rendererAt("SlideListRenderer", 3), QuickScene::pointIn(named("trashButton")));
        EXPECT_EQ(journey.gridThumbs(),
                  QStringList({"thumb_slide_pitch_1", "thumb_slide_pitch_2", "thumb_slide_pitch_3",
                               "thumb_movie", "thumb_slide_breeze_2"}))
            << journey.gridThumbs().join(",").toStdString();

        // A title, and the customer's name in the placeholder list.
        journey.type(named("titleInput", editor->editorHeader()), "Nordhof visit");
        journey.tap(named("requestMoreButton", editor->editorHeader()));
        settle(EditorScreen::PLACEHOLDER_EDITOR_TIME + 200ms);
        ASSERT_TRUE(editor->isPlaceholderEditorOpen());
        // Row 1 of the list and entry 1 of the replacements are the same placeholder, the second
        // one. The field is searched inside that row.
        journey.type(named("input", rendererAt("EditorPlaceholderListRenderer", 1)), value);
        EXPECT_EQ(editor->plainReplacements().value(1).value, value);
        journey.app.scene->keepScreenshot("editor-placeholders-" + device);

        // Saved, it stands among the custom presentations.
        journey.tap(named("saveButton"));
        // Read before the dialog is answered: the editor closes after that, and the `editor`
        // pointer must not be used any more.
        savedId = editor->customContentId();
        journey.answer("okButton");
        ASSERT_TRUE(waitUntil([&] { return journey.editor() == nullptr; }, 10s));
        journey.tap(rowOf("ContentGridListRenderer", savedId));
        EXPECT_TRUE(shownPage().contains(value));
        journey.app.scene->keepScreenshot("editor-saved-presentation-" + device);
        UserInterface::instance().closeViewer();
        ASSERT_TRUE(waitUntil([] { return AFullScreenPopUp::currentInstance() == nullptr; }, 10s));
    }

    // Without the server, the stored copy still holds it; edit it, copy it, delete the copy.
    server.stop();
    ASSERT_FALSE(server.isRunning());
    QString copyId;
    {
        Journey journey(device, server.baseDomain());
        // The introduction was passed in the first journey, so none is expected on this device
        // now.
        ASSERT_TRUE(journey.begin(false));
        const ContentPtr saved = Content::withId(savedId);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->pId, "-2");
        journey.tap(rowOf("MainMenuRenderer", "-2"));
        journey.tap(named("ellipsisButton", rowOf("ContentGridListRenderer", savedId)));
        journey.tap(named("edit"));
        ASSERT_TRUE(waitUntil([&] { return journey.editor() != nullptr; }, 10s));
        EXPECT_EQ(journey.editor()->customContentId(), savedId);
        EXPECT_EQ(journey.editor()->editorHeader()->title(), "Nordhof visit");
        EXPECT_EQ(journey.editor()->plainReplacements().value(1).value, value);
        journey.type(named("subTitleInput"), "farm");
        journey.tap(named("saveButton"));
        journey.answer("okButton");
        ASSERT_TRUE(waitUntil([&] { return journey.editor() == nullptr; }, 10s));
        ASSERT_TRUE(Content::withId(savedId));
        // What was typed as the subtitle is stored as the title of the presentation model.
        EXPECT_EQ(Content::withId(savedId)->dataAs<PresentationModel>()->title, "farm");

        journey.tap(named("ellipsisButton", rowOf("ContentGridListRenderer", savedId)));
        journey.tap(named("copy"));
        ASSERT_TRUE(waitUntil([&] { return journey.editor() != nullptr; }, 10s));
        journey.answer("okButton");
        // The copy gets an id of its own when the editor opens, before it is saved. Read it now,
        // while there is an editor to ask.
        copyId = journey.editor()->customContentId();
        EXPECT_NE(copyId, savedId);
        journey.tap(named("saveButton"));
        journey.answer("okButton");
        ASSERT_TRUE(waitUntil([&] { return journey.editor() == nullptr; }, 10s));
        ASSERT_TRUE(Content::withId(copyId));
        journey.tap(named("ellipsisButton", rowOf("ContentGridListRenderer", copyId)));
        journey.tap(named("delete"));
        journey.answer("okButton");
        // Deleting sets a flag on the entry, which can still be found by its id afterwards.
        EXPECT_TRUE(waitUntil([&] { return Content::withId(copyId)->deleted; }, 10s));
    }

    // At the next login the server learns of both.
    ASSERT_TRUE(server.start());
    {
        Journey journey(device, server.baseDomain());
        ASSERT_TRUE(journey.begin(false));
        EXPECT_TRUE(
            waitUntil([&] { return !server.logLines().filter("upload user=anna.lind").isEmpty(); }, 10s))
            << server.logLines().join("\n").toStdString();
        // Read only after the upload appears in the log, since before that the files may not hold
        // the changes yet.
        const QString state = serverState(server.stateFolder());
        EXPECT_TRUE(state.contains(savedId));
        EXPECT_TRUE(state.contains(value)) << state.toStdString();
    }
}

// The whole journey runs once with the mouse and once with touch.
INSTANTIATE_TEST_SUITE_P(Devices, EditorJourney, testing::Values("desktop", "android-tablet"));
