#include "core/Content.h"
#include "core/Environment.h"
#include "core/Units.h"
#include "platform/Clock.h"
#include "platform/system/LocaleFormat.h"
#include "renderers/ContentLibrary.h"
#include "support/Test.h"
#include "ui/renderers/ContentGridListRenderer.h"
#include "ui/renderers/ContentRowListRenderer.h"
#include "ui/theme/FittedImageLoader.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QQuickItem* element(AContentListRenderer* renderer, const char* name)
{
    auto* found = renderer->view() ? renderer->view()->findChild<QQuickItem*>(name) : nullptr;
    EXPECT_TRUE(found) << name;
    return found;
}

/// The title that the item's view shows, and its subtitle on a line of its own where it shows one.
QString shownTitle(AContentListRenderer* renderer)
{
    QStringList shown;
    for (const char* name : {"titleTextField", "presentationSubtitleTextField"}) {
        const QQuickItem* text = element(renderer, name);
        if (text && text->isVisible())
            shown.append(text->property("text").toString());
    }
    return shown.join('\n');
}

constexpr qint64 MARCH_2027 = 1803974400; // 2027-03-01, in seconds

/// The model's contents, by id.
ContentList contentsOf(const QStringList& ids)
{
    ContentList list;
    for (const QString& id : ids)
        list.append(Content::withId(id));
    return list;
}

} // namespace

TEST(ContentListRenderer, DrawsTitleSubtitleAndDateLineByTheContentsKind)
{
    ContentLibrary library;
    library.build({
        contentItem("custom", {{"type", "presentation"},
                               {"data", QVariantMap{{"isCustom", 1},
                                                    {"date", MARCH_2027},
                                                    {"modifiedDate", MARCH_2027 + 60},
                                                    {"title", "Customer visit"}}}}),
        contentItem("deck",
                    {{"type", "presentation"},
                     {"data", QVariantMap{{"date", MARCH_2027}, {"title", QString("s").repeated(21)}}}}),
        contentItem("film",
                    {{"type", "movie"}, {"data", QVariantMap{{"resource", "M"}, {"date", MARCH_2027}}}}),
        contentItem("manual", {{"type", "pdf"}, {"data", QVariantMap{{"resource", "P"}}}}),
        contentItem("song", {{"type", "sound"}, {"data", QVariantMap{{"resource", "S"}}}}),
        contentItem("link", {{"type", "url"}, {"data", QVariantMap{{"url", "https://example.org"}}}}),
        contentItem("R&D <2027>", {{"type", "generic"}}),
        contentItem("untitled",
                    {{"type", "pdf"}, {"title", QVariant()}, {"attachment", QVariantList{"a.pdf"}}}),
    });
    ContentListModel model;
    const QStringList ids{"custom", "deck", "film", "manual", "song", "link", "R&D <2027>", "untitled"};
    model.setItems(contentsOf(ids));
    QQuickItem* grid = library.showList(model, true, {1200, 700}, {300, 300});
    const QMap<int, AContentListRenderer*> shown = ContentLibrary::renderers(grid);
    ASSERT_EQ(shown.size(), 8);

    const LocaleFormat& format = Environment::localeFormat();
    const QString march = format.date(QDateTime::fromSecsSinceEpoch(MARCH_2027));
    const QString epoch = format.date(QDateTime::fromMSecsSinceEpoch(0));
    const struct
    {
        QString title;
        QString dateLine;
    } expected[] = {
        {"custom\nCustomer visit", march},
        {"deck\n" + QString("s").repeated(17) + "...", march + " | pptx"},
        {"film", march + " | mp4"},
        {"manual", epoch + " | pdf"},
        {"song", ""},
        {"link", ""},
        {"R&D <2027>", ""},
        {"", ""},
    };
    for (int row = 0; row < 8; ++row) {
        AContentListRenderer* renderer = shown[row];
        EXPECT_EQ(shownTitle(renderer), expected[row].title) << row;
        EXPECT_EQ(renderer->subTitle(), expected[row].dateLine) << row;
    }
    // Changed since it was saved: its title in red.
    const QColor red(0xff0000);
    EXPECT_EQ(element(shown[0], "titleTextField")->property("color").value<QColor>(), red);
    EXPECT_NE(element(shown[1], "titleTextField")->property("color").value<QColor>(), red);
    // Shown as typed.
    EXPECT_EQ(element(shown[6], "titleTextField")->property("textFormat").toInt(), int(Qt::PlainText));
    // No title: no texts, but the toggle and the marker still show.
    EXPECT_TRUE(element(shown[7], "favoriteButton")->isVisible());
    EXPECT_TRUE(element(shown[7], "attachmentMarker")->isVisible());

    // A new item fades in.
    EXPECT_EQ(shown[0]->opacity(), 0);
    library.app.advance(AContentListRenderer::FADE_DELAY + AContentListRenderer::FADE_DURATION + 20ms);
    EXPECT_EQ(shown[0]->opacity(), 1);
}

TEST(ContentListRenderer, CutsTitlesAtTheLengthOfTilesAndOfRows)
{
    ContentLibrary library;
    const QString title41 = QString("t").repeated(41);
    const QString title81 = QString("r").repeated(81);
    library.build({contentItem(title41), contentItem(title81)});
    ContentListModel model;
    model.setItems(contentsOf({title41, title81}));
    const QMap<int, AContentListRenderer*> tiles =
        ContentLibrary::renderers(library.showList(model, true, {700, 400}));
    EXPECT_EQ(tiles[0]->title(), QString("t").repeated(37) + "...");
    EXPECT_EQ(tiles[1]->title(), QString("r").repeated(37) + "...");
    const QMap<int, AContentListRenderer*> rows =
        ContentLibrary::renderers(library.showList(model, false, {700, 400}));
    EXPECT_EQ(rows[0]->title(), title41);
    EXPECT_EQ(rows[1]->title(), QString("r").repeated(77) + "...");
    // A row measures its height when the list gives none.
    EXPECT_EQ(rows[0]->height(), dip(ContentRowListRenderer::IMAGE_WIDTH_LANDSCAPE));
}

TEST(ContentListRenderer, ShowsTheCachedPictureAtTheSizeShownAndNothingForAMissingOrBrokenOne)
{
    ContentLibrary library;
    library.addPicture("IMG_GOOD", {640, 480});
    library.addPicture("IMG_BROKEN", {}, true);
    library.build({contentItem("good", {{"img", "IMG_GOOD"}}), contentItem("broken", {{"img", "IMG_BROKEN"}}),
                   contentItem("unlisted", {{"img", "IMG_NOWHERE"}}), contentItem("none")});
    ContentListModel model;
    model.setItems(contentsOf({"good", "broken", "unlisted", "none"}));
    QQuickItem* grid = library.showList(model, true, {1200, 400});
    const QMap<int, AContentListRenderer*> shown = ContentLibrary::renderers(grid);
    ASSERT_EQ(shown.size(), 4);

    auto* good = qobject_cast<FittedImageLoader*>(element(shown[0], "image"));
    ASSERT_TRUE(good);
    ASSERT_SOON(good->isLoaded());
    // Decoded at the size of its box, not at the file's.
    const QSize decoded = good->loader()->property("sourceSize").toSize();
    EXPECT_EQ(decoded, QSize(qCeil(good->width()), qCeil(good->height())));
    EXPECT_LT(decoded.width(), 640);

    auto* broken = qobject_cast<FittedImageLoader*>(element(shown[1], "image"));
    // The file came, but holds no picture: the image is done, empty, and the loader shows nothing.
    ASSERT_SOON(broken->loader() && broken->loader()->property("status").toInt() == 1);
    EXPECT_FALSE(broken->isLoaded());
    EXPECT_TRUE(broken->loaderRect().isEmpty());
    EXPECT_TRUE(shown[2]->imageSource().isEmpty());
    EXPECT_TRUE(shown[3]->imageSource().isEmpty());
    // The layout stands whatever the picture did.
    for (AContentListRenderer* renderer : shown) {
        EXPECT_EQ(element(renderer, "titleTextField")->y(), element(shown[0], "titleTextField")->y());
        EXPECT_TRUE(element(renderer, "favoriteButton")->isVisible());
    }
}

TEST(ContentListRenderer, AnItemGivenAnotherContentShowsItsTextsWhateverTheLastOneShowed)
{
    ContentLibrary library;
    library.build({
        contentItem("untitled", {{"type", "pdf"}, {"title", QVariant()}}),
        contentItem("manual", {{"type", "pdf"}}),
        contentItem("deck", {{"type", "presentation"}, {"data", QVariantMap{{"title", "Customer visit"}}}}),
    });
    for (const bool tile : {true, false}) {
        std::unique_ptr<AContentListRenderer> renderer;
        if (tile)
            renderer = std::make_unique<ContentGridListRenderer>();
        else
            renderer = std::make_unique<ContentRowListRenderer>();
        renderer->setParentItem(library.app.scene().root());
        renderer->setSize({dip(440), dip(440)});
        // The texts that the item shows after each content, in turn.
        const struct
        {
            const char* id;
            QString shown;
        } turns[] = {{"untitled", ""},     {"manual", "manual"}, {"deck", "deck\nCustomer visit"},
                     {"manual", "manual"}, {"untitled", ""},     {"deck", "deck\nCustomer visit"}};
        for (const auto& turn : turns) {
            renderer->setItem(QVariant::fromValue(Content::withId(turn.id)));
            library.app.settle();
            EXPECT_EQ(shownTitle(renderer.get()), turn.shown) << (tile ? "tile " : "row ") << turn.id;
        }
    }
}

TEST(ContentListRenderer, HoldsPicturesBackUntilItsListAllowsThem)
{
    ContentLibrary library;
    library.addPicture("IMG_GOOD");
    library.build({contentItem("good", {{"img", "IMG_GOOD"}})});
    ContentGridListRenderer renderer;
    renderer.setItem(QVariant::fromValue(Content::withId("good")));
    renderer.setParentItem(library.app.scene().root());
    renderer.setSize({300, 300});
    library.app.settle();
    EXPECT_TRUE(renderer.imageSource().isEmpty());
    renderer.setAllowImageCreation(true);
    library.app.settle();
    EXPECT_TRUE(renderer.imageSource().startsWith("file:"));
}

TEST(ContentListRenderer, AFavouriteIsStoredOnceAfterTheLastTapAndEveryItemOfItShowsIt)
{
    ContentLibrary library;
    library.build({contentItem("deck", {{"type", "presentation"}}), contentItem("other")});
    ContentListModel model;
    model.setItems(contentsOf({"deck", "deck"}));
    const QMap<int, AContentListRenderer*> shown =
        ContentLibrary::renderers(library.showList(model, true, {700, 400}));
    library.app.advance(1s);
    QQuickItem* toggle = element(shown[0], "favoriteButton");

    library.app.scene().click(toggle);
    library.app.advance(50ms);
    EXPECT_TRUE(Content::withId("deck")->favorite());
    // The other item of the same content redraws from its change.
    EXPECT_TRUE(shown[1]->isFavorite());
    library.app.scene().click(toggle);
    library.app.advance(50ms);
    library.app.scene().click(toggle);
    EXPECT_NE(ContentLibrary::storedItem("deck")["favorite"].toInt(), 1) << "stored before the 100 ms";
    library.app.advance(AContentListRenderer::FAVORITE_WRITE_DELAY);
    const QVariantMap stored = ContentLibrary::storedItem("deck");
    EXPECT_EQ(stored["favorite"].toInt(), 1);
    EXPECT_EQ(stored["synced"].toInt(), 0);
    // A tap on the toggle neither selects the item nor opens it.
    EXPECT_EQ(model.selectedIndex(), -1);
}

TEST(ContentListRenderer, TheEllipsisAndTheFavouriteToggleEachTakeTheTapsAtTheirOwnCentreInRowsAndTiles)
{
    ContentLibrary library;
    Environment::config().useShare = true;
    library.build({contentItem("deck", {{"type", "presentation"}, {"share", 1}})});
    ContentListModel model;
    model.setItems(contentsOf({"deck"}));
    for (const bool tiles : {false, true}) {
        SCOPED_TRACE(tiles ? "tiles" : "rows");
        AContentListRenderer* renderer =
            ContentLibrary::renderers(library.showList(model, tiles, {700, 400})).value(0);
        ASSERT_TRUE(renderer);
        library.app.advance(1s);
        const bool before = Content::withId("deck")->favorite();

        library.app.scene().click(element(renderer, "favoriteButton"));
        library.app.advance(AContentListRenderer::FAVORITE_WRITE_DELAY);
        EXPECT_NE(Content::withId("deck")->favorite(), before);
        EXPECT_FALSE(renderer->isActionsOpen());

        // The actions open, and the favourite stays as it is.
        library.app.scene().click(element(renderer, "ellipsisButton"));
        library.app.advance(AContentListRenderer::FAVORITE_WRITE_DELAY);
        EXPECT_TRUE(renderer->isActionsOpen());
        EXPECT_NE(Content::withId("deck")->favorite(), before);
    }
}

TEST(ContentListRenderer, AFavouriteTappedJustBeforeTheRowShowsAnotherContentOrGoesIsStoredAtOnce)
{
    ContentLibrary library;
    library.build({contentItem("first"), contentItem("second")});
    {
        ContentGridListRenderer renderer;
        renderer.setParentItem(library.app.scene().root());
        renderer.setSize({300, 300});
        renderer.setItem(QVariant::fromValue(Content::withId("first")));
        library.app.settle();
        library.app.scene().click(element(&renderer, "favoriteButton"));
        // Reused for another row 10 ms later.
        library.app.advance(10ms);
        renderer.setItem(QVariant::fromValue(Content::withId("second")));
        library.app.settle();
        EXPECT_EQ(ContentLibrary::storedItem("first")["favorite"].toInt(), 1);
        EXPECT_FALSE(renderer.isFavorite());

        library.app.scene().click(element(&renderer, "favoriteButton"));
        library.app.advance(10ms);
    }
    // Disposed within the 100 ms.
    EXPECT_EQ(ContentLibrary::storedItem("second")["favorite"].toInt(), 1);
}

TEST(ContentListRenderer, ARowNarrowerThanHalfTheStageHidesItsMarkersWhereATileShowsThem)
{
    ContentLibrary library;
    library.build({contentItem("deck", {{"type", "presentation"},
                                        {"attachment", QVariantList{"notes.pdf"}},
                                        {"data", QVariantMap{{"hasMissingReplacements", true}}}})});
    ContentListModel model;
    model.setItems(contentsOf({"deck"}));
    const double narrow = library.app.scene().root()->width() / 2 - 10;
    AContentListRenderer* row = ContentLibrary::renderers(library.showList(model, false, {narrow, 300}))[0];
    AContentListRenderer* tile =
        ContentLibrary::renderers(library.showList(model, true, {narrow, 300}, {narrow, 300}))[0];
    EXPECT_FALSE(element(row, "attachmentMarker")->isVisible());
    EXPECT_FALSE(element(row, "hasPlaceholdersMarker")->isVisible());
    EXPECT_TRUE(element(tile, "attachmentMarker")->isVisible());
    EXPECT_TRUE(element(tile, "hasPlaceholdersMarker")->isVisible());
    // Both markers at one place.
    EXPECT_EQ(element(tile, "attachmentMarker")->position(),
              element(tile, "hasPlaceholdersMarker")->position());

    AContentListRenderer* wideRow = ContentLibrary::renderers(
        library.showList(model, false, {library.app.scene().root()->width(), 300}))[0];
    EXPECT_TRUE(element(wideRow, "attachmentMarker")->isVisible());
}

TEST(ContentListRenderer, AFolderOfThousandsKeepsOnlyTheRenderersInViewWhileItScrolls)
{
    ContentLibrary library;
    QVariantList items;
    for (int i = 0; i < 5000; ++i)
        items.append(contentItem(QString("content %1").arg(i)));
    library.build(items);
    ContentListModel model;
    model.setItems(*Content::withParentId("folder"));
    QQuickItem* grid = library.showList(model, true, {900, 600}, {300, 300});
    const auto made = [&] {
        return qvariant_cast<QQuickItem*>(grid->property("contentItem"))
            ->findChildren<AContentListRenderer*>(Qt::FindDirectChildrenOnly)
            .size();
    };
    const qsizetype atStart = made();
    EXPECT_LE(atStart, 9);
    for (double y : {3000.0, 60000.0, 200000.0, 490000.0}) {
        grid->setProperty("contentY", y);
        library.app.settle();
        EXPECT_LE(made(), atStart + 3) << y;
    }
    EXPECT_EQ(ContentLibrary::renderers(grid).first()->content()->id,
              QString("content %1").arg(ContentLibrary::renderers(grid).firstKey()));
}
