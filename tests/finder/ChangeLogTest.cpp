/*
 * Puts known entries into the change log, opens its screens through SignedIn and compares the
 * rows, texts, sizes and navigation with expected values. The helpers at the top build entries in
 * the server's map form and read the drawn rows back in visual order. Tests that need a particular
 * log call logOf before opening the screen, which then shows the entries in the user's language.
 * Taps are judged by what the test root and the test user interface recorded, not by what appears
 * on the stage. Each test builds its own SignedIn, so time moves only when the test advances it.
 */
#include "core/ChangeLog.h"

#include "core/Content.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "finder/SignedIn.h"
#include "platform/Clock.h"
#include "platform/system/LocaleFormat.h"
#include "support/Test.h"
#include "ui/kit/ItemListModel.h"
#include "ui/screens/finder/ChangeLogEntryRenderer.h"
#include "ui/screens/finder/ChangeLogEntryScreen.h"
#include "ui/screens/finder/ChangeLogListScreen.h"
#include "ui/screens/navigators/CalloutNavigator.h"
#include "ui/screens/navigators/FoldersMenuScreen.h"
#include "ui/theme/ThemeImages.h"

#include <QQuickWindow>
#include <QRegularExpression>

namespace {

// The timestamp is fixed so that the date text can be predicted: 1738836000 seconds is 6 February
// 2025, 10:00 UTC. The model made from this map holds milliseconds, which is what dateOf reads.
QVariantMap entry(const QString& id, int status, const QVariant& notice = {}, const QStringList& path = {},
                  const QString& language = "en")
{
    // As the server sends it: the time in seconds.
    return {{"id", id},
            {"status", status},
            {"notice", notice},
            {"path", QVariant(path).toList()},
            {"language", language},
            {"timestamp", 1738836000}};
}

/// Replaces the signed-in user's change log.
void logOf(const QVariantList& entries)
{
    ChangeLog::init(entries, "anna.lind");
}

// Gives null when the active screen of the callout is of another type, which is why tests assert
// on the result before they use it.
ChangeLogListScreen* openLog(SignedIn& app)
{
    return qobject_cast<ChangeLogListScreen*>(app.openCallout("changelog", "menu_changelog"));
}

/// The rows shown, top first.
QList<ChangeLogEntryRenderer*> rowsOf(const ChangeLogListScreen* screen)
{
    QList<ChangeLogEntryRenderer*> rows;
    // The scrolling list keeps its rows as children of its contentItem, possibly beside other
    // items, so the cast picks out the rows. Without a contentItem the result is simply empty.
    const auto* content = screen->list()->property("contentItem").value<QQuickItem*>();
    for (QQuickItem* item : content ? content->childItems() : QList<QQuickItem*>())
        if (auto* row = qobject_cast<ChangeLogEntryRenderer*>(item); row && row->isVisible())
            rows.append(row);
    // The order of child items need not be their order on screen, so y decides: rows at 120, 0 and
    // 60 come back as 0, 60, 120.
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->y() < b->y(); });
    return rows;
}

// The text goes in as it is, so callers pass it already escaped. Both values are handed over in
// one arg call, so a %1 inside the text would not be replaced.
QString accent(const QString& text)
{
    return QString("<font color=\"%1\">%2</font>")
        .arg(uintToHexString(Resource::color("sub_header_background")), text);
}

// Comparisons with this helper prove where the date stands in a label. How the date is written is
// proved by the checks against literal German and English text.
QString dateOf(double timestamp)
{
    return Environment::localeFormat().dateTime(QDateTime::fromMSecsSinceEpoch(qint64(timestamp)));
}

} // namespace

TEST(ChangeLog, ListsTheEntriesOfTheUsersLanguageInTheCalloutAndNotesTheLook)
{
    SignedIn app;
    const QList<ChangeLogEntryModel> english =
        ChangeLog::getEntriesByLanguage("en").value_or(QList<ChangeLogEntryModel>());
    // Both bounds give the comparison its meaning: more than one entry lets the order show, and
    // fewer than the whole log proves that entries in other languages are left out.
    ASSERT_GT(english.size(), 1);
    ASSERT_LT(english.size(), ChangeLog::entries()->size());
    // The clock is frozen, so the reading taken here stays behind only because time is advanced
    // afterwards. That makes the strict comparison with the noted look possible.
    const qint64 before = Clock::instance()->now();
    app.advance(5s);

    ChangeLogListScreen* screen = openLog(app);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(app.holder->width(), dip(ChangeLogListScreen::PREFERRED_WIDTH));
    const QList<ChangeLogEntryRenderer*> rows = rowsOf(screen);
    ASSERT_EQ(rows.size(), english.size());
    for (int i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(rows[i]->changeLogEntry());
        EXPECT_EQ(rows[i]->changeLogEntry()->id, english[i].id) << i;
        EXPECT_EQ(rows[i]->label(), ChangeLogEntryRenderer::labelOf(english[i])) << i;
        EXPECT_EQ(rows[i]->width(), screen->width());
    }
    // Uses findChild because it also returns hidden items; app.find skips them and records a
    // failure.
    EXPECT_FALSE(screen->findChild<QQuickItem*>("hint")->isVisible());
    // The callout is as high as its rows, which all fit here.
    EXPECT_DOUBLE_EQ(screen->list()->height(), screen->list()->property("contentHeight").toDouble());

    // Having arrived, the list noted the user's look and stored it.
    const double seen = User::activeUser()->lastChangeLogAccessTime;
    EXPECT_GT(seen, double(before));
    EXPECT_GE(seen, double(ChangeLog::latestEntryTimeStamp()));
    // Loading the users again shows that the time reached the storage and was not merely set on
    // the user in memory.
    const std::optional<QVariantList> stored = User::loadUsers();
    ASSERT_TRUE(stored);
    ASSERT_FALSE(stored->isEmpty());
    EXPECT_EQ(stored->first().toMap().value("lastChangeLogAccessTime").toDouble(), seen);
}

TEST(ChangeLog, ARowShowsTheTimeThenTheWayToTheContentInTheAccentThenTheNotice)
{
    SignedIn app;
    const ContentPtr sheet = Content::withId("pdf_breeze_sheet");
    ASSERT_NE(sheet, nullptr);
    // The path is given as resource keys, since each step is shown as its translated string. Steps
    // and title form one accented run joined by bars, with the title last.
    const ChangeLogEntryModel full = ChangeLogEntryModel::create(
        entry("pdf_breeze_sheet", 2, "New table", {"folder_products", "folder_turbines"}));
    EXPECT_EQ(ChangeLogEntryRenderer::labelOf(full),
              dateOf(full.timestamp) + "<br/>"
                  + accent(Resource::string("folder_products") + "|" + Resource::string("folder_turbines")
                           + "|" + Resource::string(*sheet->title))
                  + "<br/>New table");
    // Nothing but the time: an empty second line.
    const ChangeLogEntryModel bare = ChangeLogEntryModel::create(entry("", 4));
    EXPECT_EQ(ChangeLogEntryRenderer::labelOf(bare), dateOf(bare.timestamp) + "<br/>");
    // The time as the user's language writes it, to the minute.
    User::activeUser()->language = "de";
    // The hour is left open because it depends on the time zone of the machine: 10:00 UTC reads
    // 11:00 in Berlin in February.
    EXPECT_TRUE(QRegularExpression(R"(^6\. Feb\. 2025, \d\d:00<br/>$)")
                    .match(ChangeLogEntryRenderer::labelOf(bare))
                    .hasMatch())
        << ChangeLogEntryRenderer::labelOf(bare).toStdString();
    // English is needed again further down: the entries logged there are in "en", and the list
    // shows those in the user's language.
    User::activeUser()->language = "en";
    EXPECT_TRUE(ChangeLogEntryRenderer::labelOf(bare).startsWith("Feb 6, 2025, "));
    // A content that has gone leaves the way there, without a title.
    const ChangeLogEntryModel gone = ChangeLogEntryModel::create(entry("gone", 3, {}, {"folder_sales"}));
    EXPECT_EQ(ChangeLogEntryRenderer::labelOf(gone),
              dateOf(gone.timestamp) + "<br/>" + accent(Resource::string("folder_sales")));

    // Texts of the library and the server are shown as typed, not read as markup.
    QVariantMap odd{{"id", "odd"}, {"pId", "sales"}, {"title", "R&D <2027>"}, {"type", "pdf"}};
    // An unescaped angle bracket could be taken for the start of a tag, so title and notice must
    // both come out as entities. The entry has no path, which leaves the title alone in the
    // accent.
    Content::create(odd);
    const ChangeLogEntryModel typed = ChangeLogEntryModel::create(entry("odd", 1, "<b>5 > 3</b> & more"));
    EXPECT_EQ(ChangeLogEntryRenderer::labelOf(typed), dateOf(typed.timestamp) + "<br/>"
                                                          + accent("R&amp;D &lt;2027&gt;")
                                                          + "<br/>&lt;b&gt;5 &gt; 3&lt;/b&gt; &amp; more");

    // Each status has its flag; any other none.
    const std::vector<std::pair<int, std::optional<QString>>> flags{
        {1, "change_log_new"},  {2, "change_log_changed"}, {3, "change_log_removed"},
        {4, "change_log_info"}, {5, std::nullopt},         {0, std::nullopt}};
    // The values 0 and 5 test both ends just outside the range of 1 to 4 that has flags.
    for (const auto& [status, flag] : flags)
        EXPECT_EQ(ChangeLogEntryRenderer::flagOf(status), flag) << status;

    // As drawn: the picture of the content, the flag of the status, none where there is none.
    logOf({entry("pdf_breeze_sheet", 1, "Note"), entry("", 5, "Without flag")});
    ChangeLogListScreen* screen = openLog(app);
    const QList<ChangeLogEntryRenderer*> rows = rowsOf(screen);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->flagSource(), ThemeImages::address("change_log_new"));
    EXPECT_FALSE(rows[0]->imageSource().isEmpty());
    // The picture may arrive after the screen has settled. Every poll therefore moves the frozen
    // clock by 100 ms, which also runs pending events and draws the window, until the image
    // reports itself loaded.
    EXPECT_TRUE(waitUntil(
        [&] {
            app.advance(100ms);
            return app.find("image", rows[0])->property("isLoaded").toBool();
        },
        10s));
    EXPECT_EQ(rows[1]->flagSource(), "");
    EXPECT_EQ(rows[1]->imageSource(), "");
    EXPECT_EQ(app.find("flag", rows[0])->property("status").toInt(), 1);
}

TEST(ChangeLog, WithoutEntriesOfTheLanguageTheHintAndItsMarginsMakeTheCallout)
{
    SignedIn app;
    // The log is not empty but holds one German entry, so the hint has to follow from the
    // filtering by language.
    logOf({entry("pres_pitch", 1, "Neu", {}, "de")});
    // The hint is the edition's text, which may be marked up.
    Resource::create(QVariantMap{{"key", "tooltip_history"},
                                 {"lang", Environment::language().value_or("en")},
                                 {"type", "string"},
                                 {"value", "Nothing new.<br/>Come back later."}});
    ChangeLogListScreen* screen = openLog(app);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->list()->isVisible());
    const QQuickItem* hint = app.find("hint", screen);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->property("text").toString(), Resource::string("tooltip_history"));
    // Two lines prove that the break in the text was read as markup, in contrast to titles and
    // notices, which are escaped.
    EXPECT_EQ(hint->property("lineCount").toInt(), 2);
    EXPECT_GT(hint->height(), 0);
    // The hidden list adds nothing to the height: a hint 34 high with margins of 20 would make a
    // screen of 74.
    EXPECT_DOUBLE_EQ(screen->height(), hint->height() + 2 * dip(ChangeLogListScreen::HINT_MARGIN));
    EXPECT_DOUBLE_EQ(hint->y(), dip(ChangeLogListScreen::HINT_MARGIN));
}

TEST(ChangeLog, ALongLogStopsShortOfTheStagesHeightAndScrolls)
{
    SignedIn app;
    QVariantList many;
    // The status runs through 1 to 4 in turn: i = 0 gives 1, i = 3 gives 4 and i = 4 gives 1
    // again. All forty entries share one content id, so the overflow checked below also relies on
    // entries with equal ids staying separate.
    for (int i = 0; i < 40; ++i)
        many.append(entry("pres_pitch", 1 + i % 4, QString("Entry %1").arg(i)));
    logOf(many);
    ChangeLogListScreen* screen = openLog(app);
    ASSERT_NE(screen, nullptr);
    const double stage = app.scene->window().height();
    // This is the capped case, where the content is taller than the list. In the first test the
    // content fits and the list takes exactly its height.
    EXPECT_DOUBLE_EQ(screen->list()->height(), stage - dip(ChangeLogListScreen::STAGE_MARGIN));
    EXPECT_DOUBLE_EQ(screen->height(), screen->list()->height());
    EXPECT_GT(screen->list()->property("contentHeight").toDouble(), screen->list()->height());
    // A negative step turns the wheel towards the end of the list. Settling lets the movement run
    // before contentY is read.
    app.scene->wheel(QuickScene::pointIn(screen->list()), -5);
    app.settle();
    EXPECT_GT(screen->list()->property("contentY").toDouble(), 0);
}

TEST(ChangeLog, AVeryLongTitleWrapsInsideItsRow)
{
    SignedIn app;
    // Three hundred letters without a blank offer no place to wrap between words, so the label has
    // to break inside the word. The notice of eighty short words covers ordinary wrapping.
    Content::create(
        QVariantMap{{"id", "long"}, {"pId", "sales"}, {"type", "pdf"}, {"title", QString(300, 'W')}});
    logOf({entry("long", 2, QString("word ").repeated(80))});
    ChangeLogListScreen* screen = openLog(app);
    const QList<ChangeLogEntryRenderer*> rows = rowsOf(screen);
    ASSERT_EQ(rows.size(), 1);
    const QQuickItem* label = app.find("label", rows[0]);
    const QQuickItem* flag = app.find("flag", rows[0]);
    const ChangeLogEntryRenderer* row = rows[0];
    // The label gets what is left between icon and flag. With a row of 320, side padding 10, gaps
    // of 8, an icon of 40 and a flag of 16, that is 320 - 20 - 16 - 40 - 16 = 228.
    EXPECT_DOUBLE_EQ(label->width(), row->width() - 2 * row->paddingSide() - 2 * row->gap() - row->iconWidth()
                                         - row->flagSize());
    // Half a pixel of tolerance allows for fractions in the measured text width.
    EXPECT_LE(label->property("contentWidth").toDouble(), label->width() + 0.5);
    EXPECT_LE(label->x() + label->width(), flag->x());
    EXPECT_DOUBLE_EQ(row->height(), label->height() + row->paddingTop() + row->paddingBottom());
}

namespace {

/// Where a tap on the row of an entry about `id` led: the content delegated to the main area, or
/// "viewer" when a viewer took it, with the folder that the column is to select.
struct Led
{
    // Empty when the tap led nowhere.
    QString to;
    // Empty when the tap chose no folder ahead.
    QString selected;
};

Led tapOn(SignedIn& app, const QString& id)
{
    // The destination is taken from the last record, so records of an earlier tap must go first.
    // Otherwise a tap that leads nowhere would report the previous destination.
    app.root.delegations.clear();
    app.ui.calls.clear();
    logOf({entry(id, 2, "About " + id)});
    // Phones show the change log in their content area, elsewhere it opens in a callout.
    ChangeLogListScreen* screen =
        Environment::isPhone()
            ? qobject_cast<ChangeLogListScreen*>(app.showFullScreen(Content::createAction("changelog")))
            : openLog(app);
    Led led;
    // The forced selection is static and outlasts the screens. It is cleared after the log has
    // opened and before the click, so that a value found later comes from the tap.
    FoldersMenuScreen::setForcedSelectedContent(nullptr);
    const QList<ChangeLogEntryRenderer*> rows = rowsOf(screen);
    if (rows.isEmpty())
        return led;
    app.scene->click(rows.first());
    app.settle();
    // The next folder column to build its data selects what the tap chose ahead.
    if (const ContentPtr& forced = FoldersMenuScreen::forcedSelectedContent())
        led.selected = forced->id;
    // A delegation to the root takes precedence; the calls to the user interface are looked at
    // only when there was none.
    if (!app.root.delegations.isEmpty())
        led.to = app.root.delegations.last().content->id;
    else if (!app.ui.calls.isEmpty() && app.ui.calls.last().startsWith("viewer"))
        led.to = "viewer";
    return led;
}

} // namespace

TEST(ChangeLog, ATapLeadsToTheEntrysContent)
{
    SignedIn app;
    // A sub-folder opens its parent with the sub-folder selected in the column.
    Led led = tapOn(app, "turbines");
    EXPECT_EQ(led.to, "products");
    EXPECT_EQ(led.selected, "turbines");
    // A folder of the main menu opens itself.
    led = tapOn(app, "sales");
    EXPECT_EQ(led.to, "sales");
    EXPECT_EQ(led.selected, "");
    // A presentation opens its viewer, and the callout closes.
    const int closings = app.root.calloutClosings;
    // The count is compared with its value before this tap, because the earlier taps may have
    // closed callouts too.
    led = tapOn(app, "pres_pitch");
    EXPECT_EQ(led.to, "viewer");
    EXPECT_EQ(app.ui.calls.last(), QString("viewer %1 pres_pitch").arg(int(ViewerKind::Presentation)));
    EXPECT_EQ(app.root.calloutClosings, closings + 1);
    // A page goes to the main area; a content no longer in the tree leads nowhere.
    EXPECT_EQ(tapOn(app, "generic_about").to, "generic_about");
    EXPECT_EQ(tapOn(app, "gone").to, "");
}

TEST(ChangeLog, APhoneListsASubFolderWithChildrenItselfAndAnEmptyOneThroughItsParent)
{
    SignedIn app("android-phone");
    Content::create(QVariantMap{{"id", "emptyFolder"}, {"pId", "sales"}});
    // Unlike the default device, which goes to the parent, the phone opens this folder itself,
    // since it has children to list.
    EXPECT_EQ(tapOn(app, "turbines").to, "turbines");
    const Led led = tapOn(app, "emptyFolder");
    EXPECT_EQ(led.to, "sales");
    // Nothing is selected ahead here although the parent opens, whereas the same detour on the
    // default device preselects the sub-folder.
    EXPECT_EQ(led.selected, "");
}

namespace {

// Wraps an entry the way the entry screen receives it: the type leads to that screen, and the data
// holds the model with the notice and the id of the content concerned.
ContentPtr entryContent(const QString& id)
{
    ContentPtr content = Content::create();
    content->title = "menu_changelog";
    content->type = Content::TYPE_CHANGE_LOG_ENTRY;
    content->data = ChangeLogEntryModel::create(entry(id, 2, "The notice of " + id));
    return content;
}

} // namespace

TEST(ChangeLogEntry, ShowsTheNoticeAndOpensWhatHasAViewerOrIsAPage)
{
    SignedIn app;
    // The flag tells whether the screen may offer to open the content. A folder, an action and an
    // id missing from the library are the cases without a button.
    const std::vector<std::pair<QString, bool>> cases{
        {"pres_pitch", true},  {"pdf_mounting", true},    {"movie_turbine", true},
        {"url_website", true}, {"sound_welcome", true},   {"generic_about", true},
        {"products", false},   {"action_history", false}, {"gone", false}};
    for (const auto& [id, opens] : cases) {
        // Each pass deletes the navigator of the pass before, so a screen pointer is valid only
        // until the next showFullScreen.
        auto* screen = qobject_cast<ChangeLogEntryScreen*>(app.showFullScreen(entryContent(id)));
        ASSERT_NE(screen, nullptr) << id.toStdString();
        EXPECT_EQ(app.find("notice", screen)->property("text").toString(), "The notice of " + id);
        EXPECT_EQ(screen->canOpenContent(), opens) << id.toStdString();
        QQuickItem* button = screen->findChild<QQuickItem*>("openContentButton");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), opens) << id.toStdString();
    }

    auto* screen = app.showFullScreen(entryContent("pdf_mounting"));
    app.click("openContentButton", screen);
    EXPECT_EQ(app.ui.calls.last(), QString("viewer %1 pdf_mounting").arg(int(ViewerKind::WebPdf)));

    screen = app.showFullScreen(entryContent("generic_about"));
    app.click("openContentButton", screen);
    // A page is handed to the root as a delegation, while the PDF above was recorded as a viewer
    // call.
    ASSERT_FALSE(app.root.delegations.isEmpty());
    EXPECT_EQ(app.root.delegations.last().content->id, "generic_about");
}
