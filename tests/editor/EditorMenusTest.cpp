/*
 * Tests the two menus in the editor's column, presentations and slides, without the editor around
 * them. Column signs in, adds two presentations to the library and sets up the navigator beside a
 * plain drop target that stands in for the slide grid. Some tests read the entries straight from
 * the static functions of the presentation menu; others click, type, tap and drag on the rows and
 * check the signals that come out. The search terms are kept statically and so outlive a menu,
 * which is why one test follows them from one menu to the next.
 */
#include "ui/editor/EditorMenus.h"

#include "core/Content.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "menus/SignedInStage.h"
#include "support/Test.h"
#include "ui/common/DragFormats.h"
#include "ui/common/HistoryScreenNavigator.h"
#include "ui/common/PresentationSearch.h"
#include "ui/common/SimpleListRenderer.h"
#include "ui/editor/EditorPresentationMenuRenderer.h"
#include "ui/editor/EditorPresentationsMenuScreen.h"
#include "ui/editor/EditorSlidesMenuScreen.h"
#include "ui/editor/SlideDragImage.h"
#include "ui/editor/SlideMenuRenderer.h"
#include "ui/kit/DragManager.h"
#include "ui/kit/DropTarget.h"
#include "ui/kit/ItemRenderer.h"
#include "ui/screens/navigators/Action.h"
#include "ui/theme/Theme.h"

#include <QSignalSpy>

#include <cmath>

namespace {

// Keeps the order of the entries, so comparing the result checks the sorting as well as the
// choice. No entry may be null.
QStringList idsOf(const ContentList& entries)
{
    QStringList ids;
    for (const ContentPtr& entry : entries)
        ids.append(entry->id);
    return ids;
}

/// Adds to the signed-in library what the sample lacks: a custom presentation, whose slides have
/// placeholders, and a presentation without slides.
void addOwnPresentations()
{
    const QVariantMap slide{{"thumb", "thumb_pitch"},
                            {"html", "slide_pitch_1"},
                            {"placeholders", QVariantList{"PLACEHOLDER_CUSTOM_ONLY"}}};
    // Would show up in several results if custom presentations were let in: its title sorts first,
    // its tag matches a search for "br", and its slide would be a fifth one among those with
    // placeholders.
    Content::create(QVariantMap{{"id", "custom_own"},
                                {"pId", Content::CUSTOM_PRESENTATION_CONTENT_PARENT_ID},
                                {"title", "Aaa my own"},
                                {"type", "presentation"},
                                {"tags", QVariantList{"breeze"}},
                                {"data", QVariantMap{{"isCustom", 1}, {"slides", QVariantList{slide}}}}});
    // Is listed although it has no slides, and gives the drag test a row that has no thumbnail to
    // show.
    Content::create(QVariantMap{{"id", "pres_empty"},
                                {"pId", "sales"},
                                {"title", "Empty deck"},
                                {"type", "presentation"},
                                {"tags", QVariantList{"empty"}},
                                {"data", QVariantMap{{"slides", QVariantList{}}}}});
}

/// The editor's column on a signed-in device, with the place of its slide grid beside it, which takes
/// presentations and slides.
class Column
{
public:
    explicit Column(const QString& device)
        : stage(device)
    {
        // Comes after the sign-in done by `stage`, as the entries are added to the library of the
        // signed-in user, and before the menus that list them.
        addOwnPresentations();
        QQuickItem* root = stage.app.scene().root();
        // A phone shows a menu across its screen.
        const double width =
            Environment::isPhone() ? root->width() : std::min(Theme::MAX_MENU_WIDTH(), 0.25 * root->width());
        // Away from phones the column takes a quarter of the root, up to the theme's limit: at a
        // width of 1000 that is 250, or the limit if it is smaller.
        navigator = stage.place(new HistoryScreenNavigator, QRectF(0, 0, width, root->height()));
        EditorMenus::addTo(navigator);
        // Takes the width that the column leaves. On a phone that is 0, so dragging to the grid
        // needs a wider device.
        grid = stage.place(new DropTarget, QRectF(width, 0, root->width() - width, root->height()));
        grid->setFormats({DragFormats::PRESENTATION, DragFormats::SLIDE});
    }

    EditorPresentationsMenuScreen* showPresentations()
    {
        // Null if the navigator shows no screen or one of another class, so callers assert on the
        // result before they use it.
        auto* shown = qobject_cast<EditorPresentationsMenuScreen*>(
            navigator->showScreen(EditorPresentationsMenuScreen::ID));
        stage.app.advance(1s);
        return shown;
    }

    /// As the editor answers a pick in the presentation menu.
    EditorSlidesMenuScreen* showSlides(const ContentPtr& presentation)
    {
        // The content is set after the screen is shown, because only then is there a screen to
        // give it to, and before time advances, so the rows are there when the caller looks.
        auto* shown =
            qobject_cast<EditorSlidesMenuScreen*>(navigator->showScreen(EditorSlidesMenuScreen::ID));
        if (shown)
            shown->setContent(presentation);
        stage.app.advance(1s);
        return shown;
    }

    // The presentation menu is built again on the way back. Use the pointer returned here and drop
    // the one from before.
    EditorPresentationsMenuScreen* back()
    {
        auto* shown = qobject_cast<EditorPresentationsMenuScreen*>(navigator->historyBack());
        stage.app.advance(1s);
        return shown;
    }

    /// The entry of the list at that row.
    static QQuickItem* entry(const AListScreen* menu, int row)
    {
        // Rows count from 0; one beyond the list gives null.
        const QList<QQuickItem*> shown = renderersOf(menu->list());
        return shown.value(row);
    }

    /// Holds a finger on `from` until the drag starts, then moves it onto the grid; `during` looks at the
    /// drag before the finger lifts.
    void dragToGrid(QQuickItem* from, const std::function<void()>& during = {})
    {
        const QPoint start = QuickScene::pointIn(from);
        const QPoint end = QuickScene::pointIn(grid);
        stage.app.scene().touchPress(start);
        stage.app.advance(ItemRenderer::LONG_PRESS);
        for (int step = 1; step <= 6; ++step) {
            // The sixth step lands exactly on `end`. With 120 to go, the finger moves by 20 at a
            // time, roughly one frame apart.
            stage.app.scene().touchMove(start + (end - start) * step / 6);
            stage.app.advance(16ms);
        }
        // Called with the finger still down above the grid, the only time at which there is a
        // running drag to look at. An empty function is skipped.
        if (during)
            during();
        stage.app.scene().touchRelease(end);
        stage.settle();
    }

    // Declared first, so it is ready when the constructor's body places the navigator and the grid
    // on it.
    SignedInStage stage;
    HistoryScreenNavigator* navigator = nullptr;
    DropTarget* grid = nullptr;
};

} // namespace

TEST(PresentationMenu, GathersTheSlidesWithPlaceholdersInFrontOfEveryPresentationAndMovieByTitle)
{
    Column column("desktop");
    // No terms means no search, so everything the user may see is listed. The two breeze titles
    // part after "Breeze 3", where a blank (0x20) sorts before a colon (0x3A).
    const ContentList entries = EditorPresentationsMenuScreen::buildEntries(std::nullopt);
    // Custom presentations take no part; German contents are not for this user; "Breeze 3 in the wind"
    // comes before "Breeze 3: product overview" in code-unit order.
    EXPECT_EQ(idsOf(entries), QStringList({"0", "movie_turbine", "pres_breeze", "pres_pitch", "pres_empty",
                                           "pres_welcome_en"}));
    // Stops the test here if the list is empty, as first() must not be called then.
    ASSERT_FALSE(entries.isEmpty());

    const ContentPtr& gathering = entries.first();
    // The gathering has the id "0", but it is not the object, if any, that the library returns for
    // that id.
    EXPECT_NE(Content::withId("0"), gathering);
    EXPECT_EQ(gathering->title, EditorPresentationsMenuScreen::PLACEHOLDER_PRESENTATION_LABEL);
    // The parent of the first presentation of the library.
    EXPECT_EQ(gathering->pId, Content::withId("pres_breeze")->pId);
    EXPECT_EQ(gathering->img, "thumb_pitch");
    EXPECT_TRUE(gathering->synced);
    EXPECT_FALSE(gathering->isVirtual);
    const auto* gathered = gathering->dataAs<PresentationModel>();
    ASSERT_TRUE(gathered);
    // Pairs each slide with the presentation it comes from, since a gathered slide must keep its
    // origin: "slide_pitch_1@pres_pitch". A slide from the custom presentation would end in
    // "@custom_own".
    QStringList slides;
    for (const SlideModel& slide : gathered->slides)
        slides.append(slide.html.value_or(QString()) + "@" + slide.presentationId);
    EXPECT_EQ(slides, QStringList({"slide_pitch_1@pres_pitch", "slide_pitch_2@pres_pitch",
                                   "slide_pitch_3@pres_pitch", "slide_pitch_4@pres_pitch"}));

    // The movie, as a presentation of one slide that plays it, registered nowhere.
    const ContentPtr movie = entries.value(1);
    ASSERT_TRUE(movie);
    const ContentPtr registered = Content::withId("movie_turbine");
    // The entry is a separate object with the movie's id. The registered content has to stay a
    // movie, as the type checks below confirm.
    EXPECT_NE(movie, registered);
    EXPECT_TRUE(registered->isType(Content::TYPE_MOVIE));
    EXPECT_TRUE(movie->isType(Content::TYPE_PRESENTATION));
    EXPECT_EQ(movie->title, registered->title);
    EXPECT_EQ(movie->img, registered->img);
    EXPECT_EQ(movie->tags, registered->tags);
    EXPECT_FALSE(movie->isVirtual);
    const auto* played = movie->dataAs<PresentationModel>();
    ASSERT_TRUE(played);
    EXPECT_FALSE(played->isCustom);
    EXPECT_EQ(played->modifiedDate, 0);
    EXPECT_EQ(played->date, registered->dataAs<MovieModel>()->date);
    // The date is a multiple of 1000: 5000 would pass, while 5001 would leave a remainder of 1.
    EXPECT_EQ(std::fmod(played->date, 1000), 0);
    ASSERT_EQ(played->slides.size(), 1);
    EXPECT_EQ(played->slides.first().html, "SLIDEMOVIEWRAPPER");
    EXPECT_EQ(played->slides.first().asset, registered->dataAs<MovieModel>()->resource());
    EXPECT_EQ(played->slides.first().thumb, registered->img);
    EXPECT_EQ(played->slides.first().presentationId, "movie_turbine");
    // Without placeholders the movie's slide has no place in the gathering, which keeps its four
    // slides.
    EXPECT_FALSE(played->slides.first().placeholders);
}

TEST(PresentationMenu, SearchesByTagBeginningsAndStillLeadsWithEveryPlaceholderSlide)
{
    Column column("desktop");
    struct Case
    {
        QString search;
        QStringList ids;
    };
    // Only commas separate terms, and matching one of them is enough. "br,vid" is two terms, while
    // "3 k" is a single term with a blank in it. An empty search lists the same six entries as no
    // search.
    const QList<Case> cases{
        // Each entry once, though both terms match the movie.
        {"br,vid", {"0", "movie_turbine", "pres_breeze"}},
        {"on,off", {"0", "pres_pitch", "pres_welcome_en"}},
        {"3 k", {"0", "pres_breeze"}},
        // Terms are not trimmed: no tag begins with a blank.
        {" br", {"0"}},
        {"turbine", {"0", "pres_breeze"}},
        // Beginnings only.
        {"reeze", {"0"}},
        {"", {"0", "movie_turbine", "pres_breeze", "pres_pitch", "pres_empty", "pres_welcome_en"}},
    };
    for (const Case& c : cases) {
        const auto terms = EditorPresentationsMenuScreen::termsOf(c.search);
        const ContentList entries = EditorPresentationsMenuScreen::buildEntries(terms);
        EXPECT_EQ(idsOf(entries), c.ids) << c.search.toStdString();
        // The gathering holds every slide with placeholders, whichever presentations the search lists.
        EXPECT_EQ(entries.value(0)->dataAs<PresentationModel>()->slides.size(), 4) << c.search.toStdString();
    }
    EXPECT_EQ(EditorPresentationsMenuScreen::termsOf("sa,no"), QStringList({"sa", "no"}));
    // Nothing is trimmed or dropped: the blank stays in " no", and the comma at the end leaves an
    // empty third term.
    EXPECT_EQ(EditorPresentationsMenuScreen::termsOf("sa, no,"), QStringList({"sa", " no", ""}));
    // No search stays no search and does not turn into an empty list of terms.
    EXPECT_FALSE(EditorPresentationsMenuScreen::termsOf(std::nullopt));
}

TEST(PresentationMenu, KeepsItsSearchForTheMenuBuiltOnTheWayBackUntilTheEditorRunsAgain)
{
    Column column("desktop");
    auto* menu = column.showPresentations();
    ASSERT_TRUE(menu && menu->search());
    // The number in brackets counts the slides of the entry: four for the gathering, one for a
    // movie.
    EXPECT_EQ(labelsOf(menu->list()).value(0),
              Resource::string("virtual_placeholder_presentation_label") + " (4)");
    EXPECT_THAT(labelsOf(menu->list()), testing::Contains(Resource::string("title_movie") + " (1)"));

    // Typed into the search bar with real keys.
    column.stage.app.scene().click(itemNamed(menu->search(), "field"));
    column.stage.app.scene().type("BR,vid");
    column.stage.settle();
    // The terms are kept in lower case, so "BR,vid" gives "br" and "vid", and the bar of the next
    // menu shows "br,vid".
    EXPECT_EQ(EditorPresentationsMenuScreen::searchTags(), QStringList({"br", "vid"}));
    ASSERT_EQ(renderersOf(menu->list()).size(), 3);

    // A click on the breeze picks it.
    QSignalSpy picked(menu, &AScreen::contentChange);
    // The search leaves the gathering, the movie and the breeze in rows 0 to 2, so row 2 is the
    // breeze. The spy has to exist before this click.
    column.stage.app.scene().click(Column::entry(menu, 2));
    column.stage.settle();
    ASSERT_EQ(picked.size(), 1);
    const auto breeze = picked.at(0).at(0).value<ContentPtr>();
    EXPECT_EQ(breeze->id, "pres_breeze");

    EditorSlidesMenuScreen* slides = column.showSlides(breeze);
    ASSERT_TRUE(slides);
    EXPECT_EQ(labelsOf(slides->list()), QStringList({"Slide 1", "Slide 2", "Slide 3", "Slide 4"}));

    menu = column.back();
    ASSERT_TRUE(menu && menu->search());
    EXPECT_EQ(menu->search()->text(), "br,vid");
    EXPECT_EQ(renderersOf(menu->list()).size(), 3);

    // The action returns false here and yet clears the stored search. The menus are then removed
    // and added again, so that the next one starts from the cleared terms.
    EXPECT_FALSE(Action::handleAction(Action::EDITOR));
    EXPECT_FALSE(EditorPresentationsMenuScreen::searchTags());
    column.navigator->removeAllScreens();
    EditorMenus::addTo(column.navigator);
    menu = column.showPresentations();
    ASSERT_TRUE(menu && menu->search());
    EXPECT_EQ(menu->search()->text(), "");
    EXPECT_EQ(renderersOf(menu->list()).size(), 6);
}

// Each parameter pairs a device with the tap counts expected from two taps, in the order they are
// reported.
class SlideTaps : public testing::TestWithParam<std::tuple<QString, QList<int>>>
{
};

TEST_P(SlideTaps, AreEachReportedWithTheirTapCount)
{
    const auto& [device, tapCounts] = GetParam();
    Column column(device);
    EditorSlidesMenuScreen* menu = column.showSlides(Content::withId("pres_pitch"));
    ASSERT_TRUE(menu);
    ASSERT_EQ(renderersOf(menu->list()).size(), 4);
    QList<int> counts;
    QStringList reported;
    // The tap count is static and holds only the latest selection, so it has to be read inside the
    // handler. Read after both taps, it would give the second count twice.
    QObject::connect(menu, &EditorSlidesMenuScreen::slideChange, menu, [&](const SlideModel& slide) {
        counts.append(SimpleListRenderer::lastSelectTapCount());
        reported.append(slide.html.value_or(QString()));
    });
    QQuickItem* second = Column::entry(menu, 1);
    if (Environment::isDesktop()) {
        column.stage.app.scene().doubleClick(QuickScene::pointIn(second));
    } else {
        column.stage.app.scene().tap(second);
        // Waits past the interval in which taps are counted together, so the second tap starts
        // again at 1.
        column.stage.app.advance(ItemRenderer::MULTI_TAP_INTERVAL + 100ms);
        column.stage.app.scene().tap(second);
    }
    column.stage.settle();
    EXPECT_EQ(counts, tapCounts);
    EXPECT_EQ(reported, QStringList({"slide_pitch_2", "slide_pitch_2"}));
    // A tap leaves no row selected, which fits with the same slide being reported twice in a row.
    EXPECT_EQ(menu->rows()->selectedIndex(), -1);
}

// A desktop's double click is one tap and then a second; a tablet's taps a moment apart are single ones.
INSTANTIATE_TEST_SUITE_P(ByClickAndByTouch, SlideTaps,
                         testing::Values(std::tuple<QString, QList<int>>{"desktop", {1, 2}},
                                         std::tuple<QString, QList<int>>{"android-tablet", {1, 1}}),
                         [](const auto& info) {
                             // Test names may not contain a hyphen, so "android-tablet" becomes
                             // "androidtablet". The parameter is const, hence the copy that
                             // remove() changes.
                             return QString(std::get<0>(info.param)).remove('-').toStdString();
                         });

TEST(EditorMenus, DragAPresentationOrASlideOntoTheGridWithItsThumbnail)
{
    Column column("android-tablet");
    auto* menu = column.showPresentations();
    ASSERT_TRUE(menu);
    QSignalSpy dropped(column.grid, &DropTarget::dropped);
    const double d = Environment::dpiScale();

    // Each renderer class keeps one picture, which every drag of its rows shows.
    QHash<QString, SlideDragImage*> pictures;
    // Returns the check that dragToGrid() runs in the middle of the drag. `entry` and
    // `withThumbnail` are captured by value because these parameters are gone by then; the column
    // and the pictures outlive it and are captured by reference.
    const auto lookAtDrag = [&](QQuickItem* entry, bool withThumbnail) {
        return [&column, &pictures, entry, withThumbnail, d] {
            ASSERT_TRUE(DragManager::instance()->isDragging());
            EXPECT_DOUBLE_EQ(entry->opacity(), 0.5);
            QQuickItem* frame = DragManager::instance()->dragView();
            ASSERT_TRUE(frame);
            auto* picture = qobject_cast<SlideDragImage*>(frame->childItems().value(0));
            ASSERT_TRUE(picture);
            const QString owner = entry->inherits("SlideMenuRenderer") ? "slides" : "presentations";
            // On the first drag of a class the default is the picture itself, so the check passes
            // and the picture is stored. From the second drag on it is compared with the stored
            // one.
            EXPECT_EQ(pictures.value(owner, picture), picture) << owner.toStdString();
            pictures.insert(owner, picture);
            // 1.25 * 256 is 320 and 1.25 * 192 is 240, so at a scale of 2 the picture measures 640
            // by 480. A difference of up to 1 is allowed for rounding.
            EXPECT_NEAR(picture->pictureSize().width(), 1.25 * 256 * d, 1);
            EXPECT_NEAR(picture->pictureSize().height(), 1.25 * 192 * d, 1);
            EXPECT_DOUBLE_EQ(picture->opacity(), 0.5);
            EXPECT_EQ(picture->showsThumbnail(), withThumbnail);
            EXPECT_TRUE(column.grid->containsDrag());
        };
    };

    // The pitch, with the thumbnail of its first slide.
    QQuickItem* pitch = nullptr;
    QQuickItem* empty = nullptr;
    // Finds both rows by id, so the test does not depend on their position. Each line keeps an
    // earlier find when the entry is another one.
    for (QQuickItem* entry : renderersOf(menu->list())) {
        const QString id = static_cast<ItemRenderer*>(entry)->item().value<ContentPtr>()->id;
        pitch = id == "pres_pitch" ? entry : pitch;
        empty = id == "pres_empty" ? entry : empty;
    }
    ASSERT_TRUE(pitch && empty);
    column.dragToGrid(pitch, lookAtDrag(pitch, true));
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toString(), DragFormats::PRESENTATION);
    EXPECT_EQ(dropped.at(0).at(1).value<ContentPtr>(), Content::withId("pres_pitch"));
    EXPECT_DOUBLE_EQ(pitch->opacity(), 1);

    // A presentation without slides drags a picture of nothing.
    column.dragToGrid(empty, lookAtDrag(empty, false));
    ASSERT_EQ(dropped.size(), 2);
    EXPECT_EQ(dropped.at(1).at(1).value<ContentPtr>()->id, "pres_empty");

    // One slide of the pitch.
    EditorSlidesMenuScreen* slides = column.showSlides(Content::withId("pres_pitch"));
    ASSERT_TRUE(slides);
    QSignalSpy tapped(slides, &EditorSlidesMenuScreen::slideChange);
    QQuickItem* third = Column::entry(slides, 2);
    ASSERT_TRUE(third);
    column.dragToGrid(third, lookAtDrag(third, true));
    ASSERT_EQ(dropped.size(), 3);
    EXPECT_EQ(dropped.at(2).at(0).toString(), DragFormats::SLIDE);
    EXPECT_EQ(dropped.at(2).at(1).value<SlideModel>().html, "slide_pitch_3");
    // Lifting the finger at the end of a drag must not count as a tap on the slide.
    EXPECT_EQ(tapped.size(), 0);
    EXPECT_DOUBLE_EQ(third->opacity(), 1);
    // Three drags used two pictures: both presentations shared one, and the slide had another.
    EXPECT_EQ(pictures.size(), 2);
    EXPECT_NE(pictures.value("presentations"), pictures.value("slides"));
}

class Looks : public testing::TestWithParam<QString>
{
};

TEST_P(Looks, OfBothMenusAreFinished)
{
    const QString device = GetParam();
    {
        Column column(device);
        auto* menu = column.showPresentations();
        ASSERT_TRUE(menu);
        // Resource keys such as "title_movie" contain underscores, so an underscore in a label
        // would point to a key shown in place of its text.
        for (QQuickItem* entry : renderersOf(menu->list()))
            EXPECT_FALSE(entry->property("label").toString().contains('_'))
                << entry->property("label").toString().toStdString();
        // Every entry with a picture shows it, faded in.
        ASSERT_TRUE(column.stage.advanceUntil([&] {
            const QList<QQuickItem*> shown = renderersOf(menu->list());
            // all_of() is true for an empty range, hence the check for rows before it. An entry
            // passes if it has an icon source exactly when its content has an image, and if that
            // icon is fully opaque.
            return !shown.isEmpty() && std::ranges::all_of(shown, [](QQuickItem* entry) {
                return entry->property("iconSource").toString().isEmpty()
                           == !static_cast<ItemRenderer*>(entry)->item().value<ContentPtr>()->img
                       && (!static_cast<ItemRenderer*>(entry)->item().value<ContentPtr>()->img
                           || entry->property("iconOpacity").toDouble() == 1);
            });
        })) << device.toStdString();
        column.stage.app.scene().keepScreenshot("editor-presentations-" + device);

        EditorSlidesMenuScreen* slides = column.showSlides(Content::withId("pres_pitch"));
        ASSERT_TRUE(slides);
        ASSERT_TRUE(column.stage.advanceUntil([&] {
            const QList<QQuickItem*> shown = renderersOf(slides->list());
            return !shown.isEmpty() && std::ranges::all_of(shown, [](QQuickItem* entry) {
                return entry->property("thumbOpacity").toDouble() == 1;
            });
        })) << device.toStdString();
        for (QQuickItem* entry : renderersOf(slides->list())) {
            // Each of the pitch's four slides has placeholders, so the marker is expected on every
            // row.
            EXPECT_TRUE(itemNamed(entry, "placeholderMarker")->isVisible());
            // The entry's parts stay inside it.
            const QQuickItem* label = itemNamed(entry, "label");
            EXPECT_LE(label->x() + label->width(), entry->width()) << device.toStdString();
            // A text element reports itself as truncated when it had to cut its text, which can
            // happen even if its box fits into the row.
            EXPECT_FALSE(label->property("truncated").toBool()) << device.toStdString();
        }
        column.stage.app.scene().keepScreenshot("editor-slides-" + device);
    }
}

// The phone can take part because nothing is dragged here; its column fills the screen and leaves
// the grid no width.
INSTANTIATE_TEST_SUITE_P(OnADesktopATabletAndAPhone, Looks,
                         testing::Values("desktop", "android-tablet", "ios-phone"),
                         [](const testing::TestParamInfo<QString>& info) {
                             return QString(info.param).remove('-').toStdString();
                         });
