/*
 * Exercises the editor's header and its placeholder list on a full stage, mostly through clicks
 * and typed keys. Results are read in three places: the component's own getters, the properties of
 * its inner parts, which are looked up by object name, and signal spies that count what the user's
 * actions and the setters emit. Geometry checks recompute the layout from the padding and the
 * parts' sizes, so they hold whatever the device's scale is.
 */
#include "ui/editor/EditorHeader.h"

#include "core/Resource.h"
#include "editor/EditorGridStage.h"
#include "support/Test.h"
#include "ui/controls/ToolTip.h"
#include "ui/editor/EditorPlaceholderList.h"
#include "ui/editor/EditorPlaceholderListRenderer.h"
#include "ui/editor/EditorSlideList.h"
#include "ui/kit/Callout.h"
#include "ui/kit/PopUpManager.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Searches the object names at any depth, so renaming a part in the interface breaks the tests
// that ask for it. The failure names the missing part.
QQuickItem* part(const QQuickItem* owner, const char* name)
{
    QQuickItem* found = owner->findChild<QQuickItem*>(name);
    if (!found)
        ADD_FAILURE() << "No " << name;
    return found;
}

// The pointer is shared with the list, so a test that keeps it sees what is typed into the row.
ReplacementPtr replacement(const QString& placeholder, const std::optional<QString>& value = {})
{
    auto made = std::make_shared<ReplacementModel>();
    made->placeholder = placeholder;
    made->value = value;
    return made;
}

// Keyed by the row's index, because the order of the child items need not be that of the rows.
// Hidden rows are left out.
QMap<int, EditorPlaceholderListRenderer*> rows(const EditorPlaceholderList* list)
{
    QMap<int, EditorPlaceholderListRenderer*> shown;
    const QQuickItem* view = part(list, "list");
    for (QQuickItem* child : qvariant_cast<QQuickItem*>(view->property("contentItem"))->childItems())
        if (auto* row = qobject_cast<EditorPlaceholderListRenderer*>(child); row && row->isVisible())
            shown.insert(row->index(), row);
    return shown;
}

} // namespace

TEST(EditorHeader, GivesTheSetTitleUntilItsInputsExistAndThenWhatWasTyped)
{
    // Before the stage: what was set.
    EditorHeader early;
    // The header has no scene yet and so no inputs; it has to remember the texts itself.
    early.setTitle("Harbour pitch");
    early.setSubTitle("North region");
    EXPECT_EQ(early.title(), "Harbour pitch");
    EXPECT_EQ(early.subTitle(), "North region");

    EditorGridStage stage;
    // Being put on the stage brings the inputs into being, and they must start with the remembered
    // texts.
    early.setParentItem(stage.library.app.scene().root());
    EXPECT_EQ(early.title(), "Harbour pitch");
    EXPECT_EQ(part(&early, "subTitleInput")->property("text"), "North region");
    // `early` was declared before the stage and outlives it, so it is taken off the scene before
    // that goes.
    early.setParentItem(nullptr);

    EditorHeader* header = stage.header;
    QSignalSpy edited(header, &EditorHeader::edited);
    QuickScene& scene = stage.library.app.scene();
    // The click gives the input the focus; the typed keys go to whichever item has it.
    scene.click(part(header, "titleInput"));
    scene.type("Q3 Sales");
    EXPECT_EQ(header->title(), "Q3 Sales");
    scene.click(part(header, "subTitleInput"));
    scene.type("Bern; Zürich");
    EXPECT_EQ(header->subTitle(), "Bern; Zürich");
    // One signal for each character typed: 8 for "Q3 Sales" and 12 for "Bern; Zürich", 20
    // together. The ü counts once, as sizes are taken from the QString and not from its UTF-8
    // bytes.
    EXPECT_EQ(edited.count(), int(QString("Q3 Sales").size() + QString("Bern; Zürich").size()));

    // Set from outside, it shows in the input at the next pass, and is no edit of the user's.
    header->setTitle("Renamed");
    stage.library.app.settle();
    EXPECT_EQ(part(header, "titleInput")->property("text"), "Renamed");
    EXPECT_EQ(header->title(), "Renamed");
    // Still 20: a title set by the program must not look like the user's editing.
    EXPECT_EQ(edited.count(), int(QString("Q3 Sales").size() + QString("Bern; Zürich").size()));
}

TEST(EditorHeader, TheToggleAsksAndShowsTheModeThatTheEditorSets)
{
    EditorGridStage stage;
    EditorHeader* header = stage.header;
    QQuickItem* toggle = part(header, "requestMoreButton");
    QSignalSpy requested(header, &EditorHeader::moreRequested);
    QSignalSpy modes(header, &EditorHeader::requestMoreButtonModeChanged);
    // The picture that the toggle shows.
    auto icon = [&] {
        // The toggle may hold other pictures, so the name decides. Without a match the result is
        // empty and the checks on it fail.
        for (const QQuickItem* child : toggle->findChildren<QQuickItem*>())
            if (QString source = child->property("source").toString(); source.contains("editor_header_icon"))
                return source;
        return QString();
    };
    EXPECT_TRUE(icon().contains("editor_header_icon_more_open_up"));

    stage.tap(QuickScene::pointIn(toggle));
    // The tap emits the request and leaves mode and look alone; changing them is up to whoever
    // receives it.
    EXPECT_EQ(requested.count(), 1);
    // The tap only asks.
    EXPECT_EQ(header->requestMoreButtonMode(), EditorHeader::RequestMoreButtonMode::Open);
    EXPECT_FALSE(toggle->property("checked").toBool());

    header->setRequestMoreButtonMode(EditorHeader::RequestMoreButtonMode::Close);
    // Setting the same mode again must emit nothing, so the count below stays at 1.
    header->setRequestMoreButtonMode(EditorHeader::RequestMoreButtonMode::Close);
    EXPECT_EQ(modes.count(), 1);
    EXPECT_TRUE(toggle->property("checked").toBool());
    EXPECT_TRUE(icon().contains("editor_header_icon_more_close_up"));
    header->setRequestMoreButtonMode(EditorHeader::RequestMoreButtonMode::Open);
    EXPECT_FALSE(toggle->property("checked").toBool());
    EXPECT_TRUE(icon().contains("editor_header_icon_more_open_up"));
    EXPECT_EQ(modes.count(), 2);
}

TEST(EditorHeader, ShowsItsHintsAtTheToggleAndSharesItsWidthBetweenTheInputs)
{
    EditorGridStage stage;
    EditorHeader* header = stage.header;
    header->showRequestMoreToolTip();
    stage.library.app.settle();
    EXPECT_EQ(shownToolTip(), Resource::string(EditorHeader::TOOLTIP_REQUEST_MORE));
    // `shownToolTip` gives the first tip it finds, so the first hint is closed before the second
    // is asked for.
    for (QQuickItem* shown : PopUpManager::current()->popUps())
        if (auto* callout = qobject_cast<Callout*>(shown))
            callout->close();
    header->showRequestMoreAvailableToolTip();
    stage.library.app.settle();
    EXPECT_EQ(shownToolTip(), Resource::string(EditorHeader::TOOLTIP_REQUEST_MORE_AVAILABLE));

    const QQuickItem* title = part(header, "titleInput");
    const QQuickItem* subTitle = part(header, "subTitleInput");
    const QQuickItem* toggle = part(header, "requestMoreButton");
    const qreal padding = header->padding();
    // Also after the header narrows, as when the editor's window does.
    for (const qreal narrowing : {0.0, 120.0}) {
        // The first round keeps the width, the second takes 120 off, which the inputs have to
        // share evenly.
        header->setWidth(header->width() - narrowing);
        stage.library.app.settle();
        EXPECT_EQ(title->width(), subTitle->width()) << narrowing;
        EXPECT_EQ(title->x(), padding) << narrowing;
        EXPECT_EQ(toggle->x() + toggle->width(), header->width() - padding) << narrowing;
        // The four paddings lie at both ends and between the three parts. With a header of 600, a
        // toggle of 40 and a padding of 10, each input gets 260: 2 * 260 + 40 + 40 = 600. The
        // tolerance of 1 leaves room for rounding.
        EXPECT_NEAR(title->width() * 2 + toggle->width() + 4 * padding, header->width(), 1) << narrowing;
    }
    // The tallest of the three parts decides the height.
    EXPECT_EQ(header->height(),
              2 * padding + std::max({title->height(), subTitle->height(), toggle->height()}));
}

TEST(EditorPlaceholderList, LabelsTheRowsByTheirNamesWithoutTheWordReplace)
{
    // Each lower-case "replace" goes, wherever it stands, and the underscores stay:
    // "city_replace_here" leaves "city_" and "_here", thus "city__here". "Replace_x" is kept
    // because the case differs.
    const struct
    {
        QString name;
        QString label;
    } cases[] = {
        {"replace_name", "_name"},
        {"replacereplace_x", "_x"},
        {"Replace_x", "Replace_x"},
        {"city_replace_here", "city__here"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(EditorPlaceholderListRenderer::labelFor(test.name), test.label) << test.name.toStdString();
}

TEST(EditorPlaceholderList, WritesWhatIsTypedIntoTheSharedReplacement)
{
    EditorGridStage stage;
    stage.setPlaceholderEditorOpen(true);
    const ReplacementPtr city = replacement("replace_city");
    const ReplacementPtr name = replacement("replace_name", QString("Anna"));
    stage.placeholders->setReplacements({city, name});
    stage.library.app.settle();
    QSignalSpy edited(stage.placeholders, &EditorPlaceholderList::valueEdited);

    QMap<int, EditorPlaceholderListRenderer*> shown = rows(stage.placeholders);
    // Stops the test here if a row is missing, since `shown[0]` on a map without that key would
    // insert a null pointer.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(part(shown[0], "label")->property("text"), "_city");
    EXPECT_EQ(part(shown[0], "input")->property("text"), "");
    EXPECT_EQ(part(shown[1], "input")->property("text"), "Anna");

    QuickScene& scene = stage.library.app.scene();
    scene.click(part(shown[0], "input"));
    scene.type("Zürich; Süd");
    EXPECT_EQ(city->value, "Zürich; Süd");
    // At least one and not an exact number: what matters is that the last signal carries the
    // replacement.
    ASSERT_GE(edited.count(), 1);
    // Compares pointers: the signal hands on the test's own object, not a copy of it.
    EXPECT_EQ(edited.last()[0].value<ReplacementPtr>(), city);

    // Everything deleted is an empty value, not none.
    scene.click(part(shown[1], "input"));
    // One key press for each letter of "Anna". Backspace deletes before the cursor, so this relies
    // on the click leaving it behind the last letter.
    for (int key = 0; key < 4; ++key)
        scene.key(Qt::Key_Backspace);
    // Checked before it is read: an unset value would mean that deleting the text had dropped it.
    ASSERT_TRUE(name->value);
    EXPECT_EQ(*name->value, "");

    // Rows made anew for the same replacements show what was typed.
    stage.placeholders->setReplacements({city, name});
    stage.library.app.settle();
    // Looked up again, as the earlier pointers may belong to rows that the new list has replaced.
    shown = rows(stage.placeholders);
    EXPECT_EQ(part(shown[0], "input")->property("text"), "Zürich; Süd");

    // Label and input share the width inside the paddings.
    const QQuickItem* label = part(shown[0], "label");
    const QQuickItem* input = part(shown[0], "input");
    const qreal padding = shown[0]->padding();
    // Three paddings surround the two parts. In a row 400 wide with a padding of 10, each part
    // gets 185: the label runs from 10 to 195 and the input from 205 to 390.
    EXPECT_EQ(label->width(), input->width());
    EXPECT_EQ(label->x(), padding);
    EXPECT_EQ(input->x(), padding + label->width() + padding);
    EXPECT_NEAR(input->x() + input->width() + padding, shown[0]->width(), 1);
    EXPECT_EQ(shown[0]->height(), 2 * padding + std::max(label->height(), input->height()));
}

TEST(EditorPlaceholderList, OpeningThePlaceholderEditorScrollsToTheTop)
{
    EditorGridStage stage;
    QList<ReplacementPtr> many;
    // Thirty rows make the list higher than its view, so that it can scroll. The numbers are
    // padded to two digits, as in "replace_field_07".
    for (int number = 0; number < 30; ++number)
        many.append(replacement(QString("replace_field_%1").arg(number, 2, 10, QChar('0'))));
    stage.placeholders->setReplacements(many);
    stage.library.app.settle();
    QQuickItem* list = part(stage.placeholders, "list");
    // Scrolled down while the placeholder editor was open before.
    list->setProperty("contentY", 300);
    stage.library.app.settle();
    // Makes sure that the list did scroll; otherwise the check for 0 below would pass without
    // proving anything.
    ASSERT_GT(list->property("contentY").toDouble(), 0);

    stage.setPlaceholderEditorOpen(true);
    // No further pass is needed, as the stage settles after it has opened the editor.
    EXPECT_EQ(list->property("contentY").toDouble(), 0);
    EXPECT_TRUE(stage.placeholders->hasRows());
}
