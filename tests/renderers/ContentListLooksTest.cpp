#include "core/Units.h"
#include "quicksupport/Surroundings.h"
#include "renderers/ContentLibrary.h"
#include "support/Test.h"

/// The items of the content lists with the real theme, in both editions, on a desktop, a tablet and a
/// phone; KESTROVA_SCREENSHOTS keeps the pictures to look at.
class ContentListLooks : public testing::TestWithParam<Surroundings>
{
protected:
    ContentListLooks()
        : library(std::get<0>(GetParam()), std::get<1>(GetParam()))
    {}

    static QString where() { return whereOf(GetParam()); }

    /// The last pixel row of a clipped title shows nothing but what lies below it, as below the last
    /// whole line of a text without descenders; a line cut through the middle leaves its strokes there.
    void expectWholeLines(const QQuickItem* title, const char* layoutName)
    {
        const QImage shown = library.app.scene().grab();
        const double ratio = shown.devicePixelRatio();
        const QRectF box = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const int last = int(std::floor(box.bottom() * ratio)) - 1;
        const int below = int(std::ceil(box.bottom() * ratio)) + 1;
        ASSERT_GT(box.height(), 0) << where().toStdString() << ' ' << layoutName;
        int differing = 0;
        for (int x = int(std::ceil(box.left() * ratio)); x < int(box.right() * ratio); ++x)
            differing += shown.pixel(x, last) != shown.pixel(x, below);
        EXPECT_EQ(differing, 0) << where().toStdString() << ' ' << layoutName << ": a line shows in part";
    }

    /// Where the parts of an item are drawn, in the item's coordinates: a text where its letters are, a
    /// button where its icon is.
    static QRectF drawn(const AContentListRenderer* renderer, const char* name)
    {
        const QQuickItem* part = renderer->view()->findChild<QQuickItem*>(name);
        if (!part || !part->isVisible())
            return {};
        QRectF own(0, 0, part->width(), part->height());
        if (part->property("contentWidth").isValid())
            own.setSize(
                {part->property("contentWidth").toDouble(), part->property("contentHeight").toDouble()});
        else if (const auto* icon = part->property("contentItem").value<QQuickItem*>())
            // A button's icon, where its picture lies in its content.
            return icon->mapRectToItem(renderer, paintedIn(icon));
        return part->mapRectToItem(renderer, own);
    }

    /// Where an image item that does not scale its picture draws it.
    static QRectF paintedIn(const QQuickItem* image)
    {
        const QSizeF painted(image->property("paintedWidth").toDouble(),
                             image->property("paintedHeight").toDouble());
        const int horizontal = image->property("horizontalAlignment").toInt();
        const int vertical = image->property("verticalAlignment").toInt();
        const double x = horizontal & Qt::AlignRight     ? image->width() - painted.width()
                         : horizontal & Qt::AlignHCenter ? (image->width() - painted.width()) / 2
                                                         : 0;
        const double y = vertical & Qt::AlignBottom    ? image->height() - painted.height()
                         : vertical & Qt::AlignVCenter ? (image->height() - painted.height()) / 2
                                                       : 0;
        return {QPointF(x, y), painted};
    }

    /// The markers, the texts and the buttons of an item lie apart.
    static void expectApart(const AContentListRenderer* renderer, const char* layoutName)
    {
        const char* parts[] = {"titleTextField",       "presentationSubtitleTextField",
                               "subTitleTextField",    "ellipsisButton",
                               "favoriteButton",       "attachmentMarker",
                               "hasPlaceholdersMarker"};
        for (int i = 0; i < int(std::size(parts)); ++i) {
            for (int j = i + 1; j < int(std::size(parts)); ++j) {
                const QRectF a = drawn(renderer, parts[i]);
                const QRectF b = drawn(renderer, parts[j]);
                // The two markers share their place; the two buttons stand one above the other at the
                // right edge, where only their icons' clear margins meet.
                const auto both = [&](const char* end) {
                    return QByteArray(parts[i]).endsWith(end) && QByteArray(parts[j]).endsWith(end);
                };
                if (a.isEmpty() || b.isEmpty() || both("Marker") || both("Button"))
                    continue;
                EXPECT_FALSE(a.adjusted(0.5, 0.5, -0.5, -0.5).intersects(b))
                    << where().toStdString() << ' ' << layoutName << ' ' << renderer->index() << ": "
                    << parts[i] << " meets " << parts[j];
            }
        }
    }

    ContentLibrary library;
};

INSTANTIATE_TEST_SUITE_P(EditionsAndDevices, ContentListLooks, everySurrounding(), nameOf);

TEST_P(ContentListLooks, TilesAndRowsKeepTheirTextsInsideWhateverThePictureAndTheTitle)
{
    library.addPicture("IMG_GOOD", {640, 400});
    library.addPicture("IMG_BROKEN", {}, true);
    library.build({
        contentItem("R&D <2027>",
                    {{"type", "presentation"},
                     {"img", "IMG_GOOD"},
                     {"share", 1},
                     {"attachment", QVariantList{"notes.pdf"}},
                     {"data", QVariantMap{{"title", "Roadmap & budget"}, {"date", 1803974400}}}}),
        contentItem("Wind farm maintenance handbook for the northern coastal sites, second edition",
                    {{"type", "pdf"}, {"img", "IMG_BROKEN"}, {"data", QVariantMap{{"date", 1803974400}}}}),
        contentItem("Missing picture", {{"type", "movie"}, {"img", "IMG_NOWHERE"}, {"favorite", 1}}),
        // A short title above a subtitle that needs more lines than the narrower tiles have left.
        contentItem("Breeze 3", {{"type", "presentation"},
                                 {"data", QVariantMap{{"title", "Quiet wind power for homes and farms"},
                                                      {"date", 1803974400}}}}),
    });
    ContentListModel model;
    model.setItems(*Content::withParentId("folder"));
    const QSizeF stage = library.app.scene().root()->size();
    // The screens make tiles of at least this size; a phone shows one a row.
    const double cell = std::min(stage.width(), std::max(stage.width() / 3, dip(440)));
    // The narrowest tile that the screens make, as high as they make it: a long title needs more lines
    // than its room holds.
    const QSizeF narrow(dip(256), 1.66 * dip(256));
    const struct
    {
        bool tiles;
        QSizeF cell;
        double width;
        const char* name;
    } layouts[] = {{true, {cell, cell}, stage.width(), "tiles"},
                   {true, narrow, stage.width(), "narrow-tiles"},
                   {false, {}, stage.width(), "rows"},
                   // Beside an open share panel.
                   {false, {}, std::min(stage.width(), dip(640)), "narrow-rows"}};

    for (const auto& [tiles, size, width, layoutName] : layouts) {
        QQuickItem* list = library.showList(model, tiles, {width, stage.height()}, size);
        library.app.advance(1s);
        for (AContentListRenderer* renderer : ContentLibrary::renderers(list)) {
            if (renderer->content()->img == "IMG_GOOD") {
                auto* picture = renderer->view()->findChild<QQuickItem*>("image");
                ASSERT_SOON(picture->property("isLoaded").toBool());
            }
        }
        for (AContentListRenderer* renderer : ContentLibrary::renderers(list)) {
            expectApart(renderer, layoutName);
            if (tiles) {
                // However little room the tile has, its picture gives way to a line of the title.
                const QQuickItem* title = renderer->view()->findChild<QQuickItem*>("titleTextField");
                EXPECT_TRUE(title->isVisible() && title->property("lineCount").toInt() > 0)
                    << where().toStdString() << ' ' << layoutName << ' ' << renderer->index() << ": no title";
            }
            const QRectF box(0, 0, renderer->width(), renderer->height());
            for (const char* name : {"titleTextField", "presentationSubtitleTextField", "subTitleTextField",
                                     "favoriteButton", "ellipsisButton"}) {
                const QQuickItem* part = renderer->view()->findChild<QQuickItem*>(name);
                ASSERT_TRUE(part) << name;
                const bool emptyText =
                    part->property("contentWidth").isValid() && part->property("text").toString().isEmpty();
                if (!part->isVisible() || emptyText)
                    continue;
                // A clipped text shows no more than its own box.
                const QRectF own =
                    part->clip() ? QRectF(0, 0, part->width(), part->height()) : part->boundingRect();
                const QRectF rect = part->mapRectToItem(renderer, own);
                EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect))
                    << where().toStdString() << ' ' << name << ' ' << renderer->index() << ' ' << layoutName;
                const QByteArray partName(name);
                if (tiles && (partName == "titleTextField" || partName == "presentationSubtitleTextField")) {
                    // A long title and the subtitle beneath it wrap, and stop before the date line.
                    const QQuickItem* line = renderer->view()->findChild<QQuickItem*>("subTitleTextField");
                    if (!line->property("text").toString().isEmpty()) {
                        EXPECT_LE(part->y() + part->height(), line->y())
                            << where().toStdString() << ' ' << renderer->index();
                    }
                    if (renderer->content()->id.startsWith("Wind") && partName == "titleTextField")
                        expectWholeLines(part, layoutName);
                }
                if (part->property("contentWidth").isValid() && !part->clip()) {
                    EXPECT_LE(part->property("contentWidth").toDouble(), part->width() + 0.5)
                        << where().toStdString() << ' ' << name;
                }
            }
        }
        library.app.scene().keepScreenshot(QString("content-%1-%2").arg(layoutName, where()));
        delete list;
    }
}
