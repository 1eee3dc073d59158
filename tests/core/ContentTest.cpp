/*
 * Checks content nodes from raw item maps through to the stored answer. Content::init turns a list
 * of items into a static registry that contents(), withId() and the counts read, while
 * Content::create makes a single node that joins the registry unless its second argument is true.
 * Content::update and Content::view then change nodes and write the change into the answer kept in
 * Cache, so tests that check the stored form call storeAnswer before the build. Each test
 * constructs SignedIn before it touches Content, and a recording user interface and the tracker's
 * queue show what a view has caused.
 */
#include "core/Content.h"

#include "SignedIn.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/ProgressWatcher.h"
#include "core/ResetController.h"
#include "core/Tracker.h"
#include "core/User.h"
#include "platform/Clock.h"
#include "platform/device/SimulatedReachability.h"
#include "support/RecordingUserInterface.h"
#include "support/Test.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>

#include <cmath>

namespace {

// Keeps order and duplicates, so comparing the result checks the sequence of the registry as well
// as its members.
QStringList ids(const ContentList& list)
{
    QStringList result;
    for (const ContentPtr& content : list)
        result.append(content->id);
    return result;
}

/// What the tracker has queued since the last `clear`, as "code value" lines.
struct TrackingLog
{
    // Reads the tracker's whole queue and skips the first _from entries. A tracker without a queue
    // counts as an empty one, so the result is then an empty list.
    QStringList lines() const
    {
        QStringList lines;
        for (const Tracker::Entry& entry : Tracker::tracks().value_or(QList<Tracker::Entry>()).mid(_from))
            lines.append(QString("%1 %2").arg(entry.code).arg(entry.value));
        return lines;
    }
    // Leaves the tracker's queue untouched and only moves the starting point to its present end.
    // With three entries queued, _from becomes 3 and the next entry is the first one reported.
    void clear() { _from = Tracker::tracks() ? Tracker::tracks()->size() : 0; }

private:
    qsizetype _from = 0;
};

} // namespace

TEST(Content, ReadsItemsByTheRulesOfPlainValuesAndReducesToAFormThatReadsBackTheSame)
{
    SignedIn signedIn;
    // No second argument is passed, so this node is registered under its id; the lookup by "12"
    // further down depends on that.
    const ContentPtr full = Content::create(QVariantMap{
        {"id", 12},
        {"pId", 3.0},
        {"title", "title_key"},
        {"img", "thumb_key"},
        {"type", "url"},
        {"share", "0"},
        {"favorite", 0},
        {"history", 1700000000123.0},
        {"tags", QVariantList{"alpha", 7}},
        {"languages", QVariantList{}},
        {"data", QVariantMap{{"url", "https://example.com/a"}, {"date", 1700000000}}},
        {"attachment", QVariantList{"a.pdf"}},
        {"uri", "https://example.com"},
        {"deleted", 1},
        {"synced", QVariant::fromValue(nullptr)},
    });
    // Numbers become text without a fraction: 12 gives "12" and the double 3.0 gives "3". Ids can
    // therefore be compared as strings whatever number type the item carried.
    EXPECT_EQ(full->id, "12");
    EXPECT_EQ(full->pId, "3");
    EXPECT_TRUE(full->share) << "The text \"0\" is true";
    EXPECT_FALSE(full->favorite());
    EXPECT_EQ(full->tags, (QStringList{"alpha", "7"}));
    EXPECT_EQ(full->languages, QStringList{}) << "An empty list hides the node in every language";
    EXPECT_FALSE(full->isLanguageSupported());
    EXPECT_FALSE(full->synced) << "A null \"synced\" is false";
    EXPECT_TRUE(full->deleted);
    // An ASSERT, because the following lines dereference the payload pointer and must not run when
    // it is null.
    ASSERT_TRUE(full->dataAs<UrlModel>());
    EXPECT_EQ(full->dataAs<UrlModel>()->url(), "https://example.com/a");
    // The data map holds no id; the payload receives it from the node that owns it.
    EXPECT_EQ(full->dataAs<UrlModel>()->contentId, "12");
    EXPECT_EQ(Content::withId("12"), full);

    // Creating a node from the reduced map and reducing it again must give the same map. The copy
    // has the id "12" too, so it is created unregistered to leave the first node in place.
    const ContentPtr again = Content::create(full->reduce(), true);
    EXPECT_EQ(again->reduce(), full->reduce());
    EXPECT_EQ(Content::withId("12"), full) << "A skipped node is not registered";
    EXPECT_FALSE(again->isVirtual);

    // The optional lists separate two states: no value means the node has no such list, while an
    // empty list is a value of its own. For languages this decides whether a node is shown.
    struct Case
    {
        QVariantMap fields;
        bool synced;
        bool hasPayload;
        std::optional<QStringList> tags;
        std::optional<QStringList> languages;
    };
    // The rows cover absent, null and wrongly typed fields. Absent "synced" reads as true, but 0
    // as false. For "data", 0, false and an empty text give no payload. Tags given as a text
    // become an empty list, and null languages equal absent ones. An unknown type still keeps a
    // list as its payload.
    const QList<Case> cases{
        {{}, true, false, QStringList{}, std::nullopt},
        {{{"synced", 0}, {"data", 0}, {"tags", "a text"}}, false, false, QStringList{}, std::nullopt},
        {{{"data", false}, {"languages", QVariant::fromValue(nullptr)}},
         true,
         false,
         QStringList{},
         std::nullopt},
        {{{"type", "pdf"}, {"data", ""}, {"languages", QVariantList{"de"}}},
         true,
         false,
         QStringList{},
         QStringList{"de"}},
        {{{"type", "brandNew"}, {"data", QVariantList{1, 2}}}, true, true, QStringList{}, std::nullopt},
    };
    for (const Case& example : cases) {
        const ContentPtr content = Content::create(item("x", "0", example.fields), true);
        EXPECT_EQ(content->synced, example.synced) << QDebug::toString(example.fields).toStdString();
        EXPECT_EQ(content->hasPayload(), example.hasPayload)
            << QDebug::toString(example.fields).toStdString();
        EXPECT_EQ(content->tags, example.tags);
        EXPECT_EQ(content->languages, example.languages);
    }
    // A type without a model of its own must not lose its data: the text passes through create and
    // reduce unchanged.
    const ContentPtr unknown =
        Content::create(item("x", "0", {{"type", "brandNew"}, {"data", "kept"}}), true);
    EXPECT_EQ(unknown->reduce().value("data"), "kept");
}

TEST(Content, VirtualAndActionNodesAreNeverRegisteredAndCarryTheirTitleText)
{
    // The third argument supplies the text for "menu_search", which createAction looks up for the
    // title below.
    SignedIn signedIn({}, {}, {{"menu_search", "Search"}});
    // The virtual ids end in the milliseconds since the start. With a running clock, the stamp
    // read here could differ from the one inside create.
    Clock::instance()->freeze();
    const ContentPtr one = Content::create();
    // A null value is treated like a missing argument and also gives a virtual node.
    const ContentPtr two = Content::create(QVariant::fromValue(nullptr));
    const QString stamp = QString::number(Clock::instance()->sinceStart().count());
    EXPECT_EQ(one->id, "virtual_id@" + stamp);
    EXPECT_EQ(one->pId, "virtual_pId@" + stamp);
    EXPECT_EQ(two->id, one->id) << "Two virtual nodes of the same millisecond share their ids";
    EXPECT_TRUE(one->isVirtual);
    EXPECT_TRUE(one->synced);
    EXPECT_EQ(one->tags, std::nullopt);
    // NaN stands for "no time yet" and is unequal even to itself, so it needs isnan instead of a
    // comparison.
    EXPECT_TRUE(std::isnan(one->historyTime));
    EXPECT_EQ(one->reduce().value("virtual"), 1);

    // Created unregistered, as the check at the end of this block expects an id map that is still
    // empty.
    const ContentPtr target = Content::create(item("doc", "0", {{"type", "pdf"}}), true);
    const ContentPtr search = Content::createAction("search", QString("menu_search"), target);
    EXPECT_EQ(search->type, "action");
    EXPECT_EQ(search->actionName(), "search");
    EXPECT_EQ(search->title, "Search");
    EXPECT_EQ(search->actionContent(), target);
    // A key without a text is used as the title itself, while an action without a key has no title
    // at all.
    EXPECT_EQ(Content::createAction("x", QString("no_such_key"))->title, "no_such_key");
    EXPECT_EQ(Content::createAction("x")->title, std::nullopt);
    EXPECT_TRUE(Content::idMap().isEmpty());

    Clock::instance()->advance(5ms);
    // The expected id is the MD5 hash, in hex, of the user folder in native separators followed
    // directly by the current time in digits. The clock is still frozen, so this computation and
    // createUniqueContentId see the same time.
    const QString expected =
        QString::fromLatin1(QCryptographicHash::hash((QDir::toNativeSeparators(Cache::userPath())
                                                      + QString::number(Clock::instance()->now()))
                                                         .toUtf8(),
                                                     QCryptographicHash::Md5)
                                .toHex());
    EXPECT_EQ(Content::createUniqueContentId(), expected);
}

TEST(Content, ABuildRegistersEveryItemInOrderAndALaterIdTakesTheMapOver)
{
    SignedIn signedIn;
    QSignalSpy resets(ResetController::instance(), &ResetController::stopping);
    // Without a completion handler the build is finished when init returns, so the checks can
    // follow at once. The number and the text are no items and are dropped: of five entries plus
    // the header, four nodes remain.
    Content::init(withHeader({item("a", "0", {{"img", "pic_a"}}), item("dup", "0", {{"title", "first"}}), 42,
                              "not an item", item("dup", "0", {{"title", "second"}, {"img", "pic_b"}})}));
    EXPECT_EQ(ids(Content::contents()), (QStringList{"header", "a", "dup", "dup"}));
    EXPECT_EQ(Content::contentsLen(), 4);
    // Both nodes with the id "dup" stay in the list, but the id map holds one node per id and the
    // later one wins.
    EXPECT_EQ(Content::withId("dup")->title, "second");
    EXPECT_EQ(Content::imgResKeys(), (QSet<QString>{"pic_a", "pic_b"}));
    // The count includes both duplicates: "a" and twice "dup" make 3.
    EXPECT_EQ(Content::withParentIdCount("0"), 3);
    EXPECT_EQ(resets.size(), 0);

    Content::init({item("a", "0")});
    EXPECT_EQ(ids(Content::contents()), QStringList{"a"}) << "Each build replaces the registry";
    // ASSERT protects the access to the first emission on the next line.
    ASSERT_EQ(resets.size(), 1) << "Without a header entry the files are cleared";
    EXPECT_EQ(resets[0][0].value<ResetMode>(), ResetMode::ClearFiles);
}

TEST(Content, ASlicedBuildReportsItsProgressAndCompletesOnlyWithAHeaderEntry)
{
    SignedIn signedIn;
    // 300 items and the header make the 301 nodes expected below, enough to need more than one
    // slice.
    QVariantList items;
    for (int i = 0; i < 300; ++i)
        items.append(item(QString::number(i), "0"));

    bool completed = false;
    QList<double> progress;
    QObject::connect(ProgressWatcher::instance(), &ProgressWatcher::progress, ProgressWatcher::instance(),
                     [&](double value) { progress.append(value); });
    // Passing a handler selects the sliced build: init returns while nodes are still missing, and
    // the rest follow from the event loop.
    Content::init(withHeader(items), [&] { completed = true; });
    EXPECT_TRUE(Content::isInitializing());
    EXPECT_LT(Content::contentsLen(), 301) << "The build runs between events";
    ASSERT_SOON(completed);
    EXPECT_EQ(Content::contentsLen(), 301);
    ASSERT_GT(progress.size(), 2);
    // The build fills only the first part of the progress scale, so its last report is 0.4 and not
    // 1.
    EXPECT_DOUBLE_EQ(progress.last(), 0.4);
    EXPECT_TRUE(std::is_sorted(progress.cbegin(), progress.cend()));
    EXPECT_TRUE(tracedLines().contains("Initialize Contents"));

    // One deleted header entry is enough; none at all clears the files, and the handler never runs.
    completed = false;
    Content::init({item("h", "-1", {{"deleted", 1}})}, [&] { completed = true; });
    ASSERT_SOON(completed);
    // The spy is created after the first two builds, so it counts only the reset caused by the
    // build without a header entry.
    QSignalSpy resets(ResetController::instance(), &ResetController::complete);
    bool orphanCompleted = false;
    Content::init(items, [&] { orphanCompleted = true; });
    ASSERT_SOON(resets.size() == 1);
    EXPECT_EQ(resets[0][0].value<ResetMode>(), ResetMode::KeepFiles) << "A clearing ends as keepFiles";
    EXPECT_FALSE(orphanCompleted);
}

TEST(Content, AResetStopsASlicedBuildAndKeepsTheNodesBuiltSoFar)
{
    SignedIn signedIn;
    QVariantList items;
    // Large enough that the build is still running when the reset comes; the comparison with 2001
    // below confirms it.
    for (int i = 0; i < 2000; ++i)
        items.append(item(QString::number(i), "0"));
    bool completed = false;
    Content::init(withHeader(items), [&] { completed = true; });
    // Waits until the build has added some nodes, so that the reset hits it midway and not before
    // its first slice.
    ASSERT_SOON(Content::contentsLen() > 10);
    ResetController::instance()->reset(ResetMode::KeepFiles);
    // Read after the reset. Running the pending events then gives a slice that was still scheduled
    // the chance to add nodes, which would change the count.
    const qsizetype built = Content::contentsLen();
    EXPECT_FALSE(Content::isInitializing());
    runPendingEvents();
    EXPECT_EQ(Content::contentsLen(), built);
    EXPECT_LT(built, 2001);
    EXPECT_FALSE(completed);
}

TEST(Content, TheBuildOnAPhoneBeginsWithTheHomeNodeAndNeedsNoHeaderEntry)
{
    SignedIn signedIn(mobileFacts("Apple iOS", "iPhone OS 17", 6));
    // The home node belongs to phones, so the test stops here if the 6-inch screen is not taken
    // for one.
    ASSERT_TRUE(Environment::isPhone());
    bool completed = false;
    Content::init({item("a", "0")}, [&] { completed = true; });
    ASSERT_SOON(completed);
    // The list holds one node more than the items given: the home node comes first, under the id
    // "0" that "a" names as its parent.
    ASSERT_EQ(ids(Content::contents()), (QStringList{"0", "a"}));
    const ContentPtr home = Content::contents().first();
    EXPECT_EQ(home->pId, "-1");
    EXPECT_EQ(home->title, "Home");
    EXPECT_TRUE(home->isFolder());
    EXPECT_TRUE(home->synced);
}

TEST(Content, AnUpdateReplacesTheFirstNodeOfItsIdOrAppendsItAndRewritesTheStoredAnswer)
{
    SignedIn signedIn;
    // Stored positions are 0 header, 1 "a", 2 and 3 the two "b", 4 the number 7. The registry
    // drops the 7, so it has four nodes where the stored list has five entries.
    const QVariantList items =
        withHeader({item("a", "0"), item("b", "0"), item("b", "0", {{"title", "b2"}}), 7});
    storeAnswer(items);
    Content::init(items);

    // Created unregistered, so that update alone puts the node into the registry.
    const ContentPtr changed = Content::create(item("b", "0", {{"title", "renamed"}}), true);
    changed->setFavorite(true);
    EXPECT_TRUE(Content::update(changed));
    EXPECT_FALSE(changed->synced);
    EXPECT_EQ(ids(Content::contents()), (QStringList{"header", "a", "b", "b"}));
    // The new node itself takes the place of the first "b"; its fields are not copied into the old
    // node.
    EXPECT_EQ(Content::contents().at(2), changed);
    EXPECT_EQ(Content::withId("b"), changed);

    const ContentPtr custom = Content::create(item(Content::createUniqueContentId(), "-2"), true);
    bool written = false;
    QObject context;
    // The handler reports the result of the write, which may arrive after update has returned; the
    // test waits for it before it reads the stored items.
    EXPECT_TRUE(Content::update(custom, &context, [&](bool ok) { written = ok; }));
    // The second update finds the node appended by the first and replaces it, so the list grows
    // from 4 to 5 and not to 6.
    EXPECT_TRUE(Content::update(custom));
    EXPECT_EQ(Content::contents().size(), 5);
    EXPECT_EQ(Content::contentsLen(), 4) << "Appended nodes are not counted as built";
    ASSERT_SOON(written);

    const QVariantList stored = storedItems();
    // Five entries as stored before, plus the one appended node.
    ASSERT_EQ(stored.size(), 6);
    EXPECT_EQ(stored.at(2).toMap().value("title"), "renamed");
    EXPECT_EQ(stored.at(2).toMap().value("favorite"), 1);
    EXPECT_EQ(stored.at(2).toMap().value("synced"), 0);
    EXPECT_EQ(stored.at(3).toMap().value("title"), "b2") << "Only the first item of the id is replaced";
    // Entries that are no items keep their value and place when the answer is rewritten.
    EXPECT_EQ(stored.at(4), 7);
    EXPECT_EQ(stored.at(5).toMap().value("id"), custom->id);
    // The parts of the answer beside the contents, such as the user, survive the rewrite.
    EXPECT_EQ(Cache::getObject(Cache::KEY_CONTENT)->toMap().value("user").toMap().value("username"), "anna");
}

TEST(Content, AnUpdateWithoutAStoredAnswerChangesTheRegistryAndStartsNoWrite)
{
    SignedIn signedIn;
    Content::init(withHeader({item("a", "0")}));
    const ContentPtr changed = Content::create(item("a", "0", {{"title", "new"}}), true);
    // False means that no write was started. The registry has changed nevertheless, as the next
    // check shows.
    EXPECT_FALSE(Content::update(changed));
    EXPECT_EQ(Content::withId("a"), changed);
    EXPECT_FALSE(Cache::getObject(Cache::KEY_CONTENT));

    // A stored value that is not a map counts as no answer and must be left as it is.
    Cache::addObject("not an answer", Cache::KEY_CONTENT);
    EXPECT_FALSE(Content::update(changed));
    EXPECT_EQ(Cache::getObject(Cache::KEY_CONTENT), "not an answer");
}

TEST(Content, ViewOpensTheViewerOfTheTypeTracksItAndStampsTheHistory)
{
    struct Case
    {
        QVariantMap fields;
        std::optional<ViewerKind> kind; // none: not viewable
    };
    // Web addresses are judged by containing ".pdf" in any case and at any position: "Doc.PDF"
    // matches, and so does "a.pdfs/x", where the text is not at the end. The rows without a kind
    // must leave no trace at all.
    const QList<Case> cases{
        {{{"type", "movie"}, {"data", QVariantMap{{"resource", "m"}}}}, ViewerKind::Media},
        {{{"type", "sound"}, {"data", QVariantMap{{"resource", "s"}}}}, ViewerKind::Media},
        {{{"type", "pdf"}, {"data", QVariantMap{{"resource", "p"}}}}, ViewerKind::WebPdf},
        {{{"type", "presentation"}, {"data", QVariantMap{{"slides", QVariantList{}}}}},
         ViewerKind::Presentation},
        {{{"type", "url"}, {"data", QVariantMap{{"url", "https://example.com/page"}}}}, ViewerKind::WebPage},
        {{{"type", "url"}, {"data", QVariantMap{{"url", "https://example.com/Doc.PDF"}}}},
         ViewerKind::WebRemotePdf},
        {{{"type", "url"}, {"data", QVariantMap{{"url", "https://example.com/a.pdfs/x"}}}},
         ViewerKind::WebRemotePdf},
        {{}, std::nullopt},
        {{{"type", "generic"}, {"data", QVariantMap{{"elements", QVariantList{}}}}}, std::nullopt},
        {{{"type", "action"}, {"data", "favorites"}}, std::nullopt},
        {{{"type", "searchResult"}}, std::nullopt},
        {{{"type", "changeLogEntry"}}, std::nullopt},
    };
    SignedIn signedIn;
    RecordingUserInterface ui;
    TrackingLog tracking;
    // The history stamp is compared with the clock for equality, which needs a time that stands
    // still.
    Clock::instance()->freeze();
    int n = 0;
    for (const Case& example : cases) {
        const QString id = QString("c%1").arg(++n);
        // Each case gets a build and a stored answer of its own. The header takes position 0, so
        // the item under test is always at position 1 of the stored contents.
        const QVariantList items = withHeader({item(id, "0", example.fields)});
        storeAnswer(items);
        Content::init(items);
        ui.calls.clear();
        tracking.clear();
        const ContentPtr content = Content::withId(id);
        const std::string which = QDebug::toString(example.fields).toStdString();

        EXPECT_EQ(Content::view(content), example.kind.has_value()) << which;
        if (example.kind) {
            EXPECT_EQ(ui.calls, QStringList{QString("viewer %1 %2").arg(int(*example.kind)).arg(id)})
                << which;
            // One entry per view, with the code 200 and the node's id, for example "200 c1".
            EXPECT_EQ(tracking.lines(), QStringList{"200 " + id}) << which;
            EXPECT_EQ(content->historyTime, double(Clock::instance()->now())) << which;
            EXPECT_EQ(Cache::getObject(Cache::KEY_CONTENT)
                          ->toMap()
                          .value("contents")
                          .toList()
                          .at(1)
                          .toMap()
                          .value("history"),
                      double(Clock::instance()->now()))
                << which;
        } else {
            EXPECT_TRUE(ui.calls.isEmpty()) << which;
            EXPECT_TRUE(tracking.lines().isEmpty()) << which;
            // Written as a negated comparison so that it also holds for NaN, which is not greater
            // than 0.
            EXPECT_FALSE(content->historyTime > 0) << which;
            EXPECT_TRUE(content->synced) << which;
        }
    }
    EXPECT_FALSE(Content::view(nullptr));
}

TEST(Content, ACustomPresentationIsNeverTrackedAndAsksFirstWhenItWasModified)
{
    SignedIn signedIn;
    RecordingUserInterface ui;
    TrackingLog tracking;
    // Builds a custom presentation with the two dates that decide about the question: equal dates
    // open the viewer directly, different ones ask first.
    const auto custom = [](const QString& id, int date, int modified) {
        return item(id, "-2",
                    {{"type", "presentation"},
                     {"data", QVariantMap{{"isCustom", 1}, {"date", date}, {"modifiedDate", modified}}}});
    };
    const QVariantList items = withHeader({custom("same", 100, 100), custom("changed", 100, 200)});
    storeAnswer(items);
    Content::init(items);

    EXPECT_TRUE(Content::view(Content::withId("same")));
    EXPECT_EQ(ui.calls, QStringList{"viewer 0 same"});
    EXPECT_GT(Content::withId("same")->historyTime, 0);

    ui.calls.clear();
    const ContentPtr changed = Content::withId("changed");
    EXPECT_TRUE(Content::view(changed));
    EXPECT_EQ(ui.calls,
              QStringList{"confirm dialog_title_content_modified / dialog_description_content_modified "
                          "[dialog_button_ok, dialog_button_show_no_more]"});
    EXPECT_GT(changed->historyTime, 0) << "Stamped before the answer";
    // Answering false still opens the viewer; the confirmation only delays it.
    ASSERT_TRUE(ui.answerConfirm(false));
    EXPECT_EQ(ui.calls.last(), "viewer 0 changed");
    // After the answer the modified date equals the date, so 200 has become 100. The model holds
    // it multiplied by 1000, as 100000, while the stored item keeps 100.
    EXPECT_EQ(changed->dataAs<PresentationModel>()->modifiedDate, 100000);
    const QVariantMap stored = storedItems().at(2).toMap();
    EXPECT_EQ(stored.value("data").toMap().value("modifiedDate"), 100) << "Not asked again";
    EXPECT_EQ(stored.value("synced"), 0);

    ui.calls.clear();
    // The dates now agree, so the same node opens without a question.
    EXPECT_TRUE(Content::view(changed));
    EXPECT_EQ(ui.calls, QStringList{"viewer 0 changed"});
    EXPECT_TRUE(tracking.lines().isEmpty());
}

namespace {

/// Views a cached PDF and a PDF address on the device, then a web link once the device is offline.
void viewOnDevice(const DeviceFacts& facts, ViewerKind pdf, ViewerKind remotePdf)
{
    // The pointer is kept beside the services so that the test can take the device offline after
    // the start.
    auto* network = new SimulatedReachability;
    DeviceServices services;
    services.reachability = network;
    SignedIn signedIn(facts, services);
    RecordingUserInterface ui;
    const QVariantList items =
        withHeader({item("p", "0", {{"type", "pdf"}, {"data", QVariantMap{{"resource", "r"}}}}),
                    item("u", "0", {{"type", "url"}, {"data", QVariantMap{{"url", "http://x/y.pdf"}}}})});
    storeAnswer(items);
    Content::init(items);
    Content::view(Content::withId("p"));
    Content::view(Content::withId("u"));
    EXPECT_EQ(ui.calls, (QStringList{QString("viewer %1 p").arg(int(pdf)),
                                     QString("viewer %1 u").arg(int(remotePdf))}));

    ui.calls.clear();
    network->setKind(NetworkKind::Offline);
    const ContentPtr link = Content::withId("u");
    // Remembers the stamp of the first, online view; a view that ends in the alert must not renew
    // it.
    const double viewed = link->historyTime;
    // The result is true although no viewer opens, so it does not tell whether the content was
    // shown.
    EXPECT_TRUE(Content::view(link));
    EXPECT_EQ(
        ui.calls,
        QStringList{"alert alert_title_network_not_reachable / alert_description_network_not_reachable"});
    EXPECT_EQ(link->historyTime, viewed);
}

} // namespace

TEST(Content, OnIosAPdfOpensInTheSystemsViewerAndAPdfAddressAsAWebPage)
{
    // The last two arguments are the viewers expected for the cached PDF and for the PDF address.
    viewOnDevice(mobileFacts("Apple iOS", "iPad OS 17", 10), ViewerKind::Pdf, ViewerKind::WebPage);
}

TEST(Content, OnAndroidPdfsOpenInTheExternalViewerAndAWebLinkWhileOfflineOnlyAlerts)
{
    viewOnDevice(mobileFacts("Android", "Android 14", 10), ViewerKind::ExternalPdf,
                 ViewerKind::ExternalRemotePdf);
}

TEST(Content, SettingTheFavouriteToItsValueEmitsNoChange)
{
    SignedIn signedIn;
    const ContentPtr content = Content::create(item("a", "0", {{"favorite", 1}}));
    // Connected before the first call, so that an emission for the unchanged value would be
    // counted.
    QSignalSpy changes(content.get(), &Content::change);
    content->setFavorite(true);
    EXPECT_EQ(changes.size(), 0);
    content->setFavorite(false);
    // Repeats the value just set; one emission in total shows that only the real change is
    // announced.
    content->setFavorite(false);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(content->reduce().value("favorite"), 0);
}
