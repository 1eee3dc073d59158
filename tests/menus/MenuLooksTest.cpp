/*
 * Signs in on a device in an edition, lays out the menus that belong to that device and checks
 * that no shown text is cut and that the shown pictures loaded. On a phone these are the header
 * and the open drawer, elsewhere the header bar and the main menu, with the native menu bar on a
 * desktop. The check walks the whole item tree and demands finished pictures, so the test first
 * advances the stage until nothing is loading.
 */
#include "SignedInStage.h"
#include "core/Environment.h"
#include "core/Units.h"
#include "quicksupport/Surroundings.h"
#include "support/Test.h"
#include "ui/menubar/NativeMenuBar.h"
#include "ui/screens/menus/HeaderMenuScreen.h"
#include "ui/screens/menus/MainMenuScreen.h"
#include "ui/screens/menus/PhoneHeader.h"
#include "ui/theme/Theme.h"

namespace {

// Appends the items below `item` depth first, a parent before its children. `item` itself is left
// out, and hidden items are included, so callers filter for themselves.
void collect(const QQuickItem* item, QList<const QQuickItem*>& all)
{
    for (const QQuickItem* child : item->childItems()) {
        all.append(child);
        collect(child, all);
    }
}

/// Every text shown under `root` shows whole and is no resource key; every picture shown came.
void expectWholeTextsAndPictures(const QQuickItem* root, const QString& where)
{
    QList<const QQuickItem*> items;
    collect(root, items);
    for (const QQuickItem* item : items) {
        // isVisible() is already false below a hidden parent, but opacity() is the item's own
        // value: a text inside a fully transparent parent is still checked.
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        const QVariant text = item->property("text");
        // The content width marks an item that draws its text itself. An item that merely carries
        // a text property has no width to measure and is passed over.
        if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()
            && item->property("contentWidth").isValid()) {
            const QString shown = text.toString();
            EXPECT_FALSE(shown.contains('_')) << where.toStdString() << ": a raw key " << shown.toStdString();
            // Half a pixel is left for rounding: in an item 100 wide, a text of 100.4 passes and
            // one of 100.6 fails.
            EXPECT_LE(item->property("contentWidth").toDouble(), item->width() + 0.5)
                << where.toStdString() << ": clipped " << shown.toStdString();
            EXPECT_FALSE(item->property("truncated").toBool())
                << where.toStdString() << ": cut " << shown.toStdString();
        }
        const QVariant source = item->property("source");
        if (source.isValid() && !source.toString().isEmpty() && item->property("status").isValid()) {
            // 1 is Ready for a Qt Quick image. Loading (2) and Error (3) both fail, which is why
            // the caller waits for the pictures first.
            EXPECT_EQ(item->property("status").toInt(), 1)
                << where.toStdString() << ": " << source.toString().toStdString();
        }
    }
}

/// No picture under `root` is still on its way: they load asynchronously.
bool picturesLoaded(const QQuickItem* root)
{
    QList<const QQuickItem*> items;
    collect(root, items);
    // A picture that failed counts as no longer loading, so the wait ends and the later status
    // check reports it. With no pictures at all the answer is true.
    return std::ranges::none_of(items, [](const QQuickItem* item) {
        // QQuickImageBase::Loading
        return item->property("status").isValid() && item->property("sourceSize").isValid()
               && item->property("status").toInt() == 2;
    });
}

} // namespace

/// The menus as the root lays them out, in both editions, on a desktop, a tablet and a phone;
/// KESTROVA_SCREENSHOTS keeps the pictures to look at.
class MenuLooks : public testing::TestWithParam<Surroundings>
{
protected:
    MenuLooks()
        : stage(std::get<0>(GetParam()), std::get<1>(GetParam()))
    {}

    static QString where() { return whereOf(GetParam()); }

    SignedInStage stage;
};

INSTANTIATE_TEST_SUITE_P(EditionsAndDevices, MenuLooks, everySurrounding(), nameOf);

TEST_P(MenuLooks, TheMenusShowTheirTitlesWholeAndTheirPictures)
{
    QuickScene& scene = stage.app.scene();
    const QSizeF size = scene.root()->size();
    MainMenuScreen* menu = nullptr;
    if (Environment::isPhone()) {
        auto* header = stage.place(new PhoneHeader, {0, 0, size.width(), dip(PhoneHeader::HEIGHT)});
        header->setContent(Content::withId("sales"));
        // The drawer, open over the content below the header.
        menu = stage.place(new MainMenuScreen,
                           {0, header->height(), Theme::MAX_MENU_WIDTH(), size.height() - header->height()});
    } else {
        if (Environment::isDesktop()) {
            NativeMenuBar::instance()->create();
            stage.settle();
        }
        stage.place(new HeaderMenuScreen, {0, 0, size.width(), dip(HeaderMenuScreen::BAR_HEIGHT)});
        const double width =
            std::min(Theme::MAX_MENU_WIDTH(), scene.root()->width() * Theme::DEFAULT_MENU_RATIO);
        // The root's height is read afresh, since `size` was taken before the menu bar was created
        // and the layout settled.
        menu = stage.place(new MainMenuScreen, {0, 0, width, scene.root()->height()});
    }
    menu->setSelectedContent(Content::withId("pres_pitch"));
    stage.app.advance(500ms);
    ASSERT_TRUE(stage.advanceUntil([&] { return picturesLoaded(scene.root()); }));
    expectWholeTextsAndPictures(scene.root(), where());
    scene.keepScreenshot("menus-" + where());

    // There is a bar item only where the platform shows a native menu bar; elsewhere this part is
    // skipped.
    if (NativeMenuBar::instance()->barItem()) {
        NativeMenuBar::instance()->setOpenMenu(0);
        stage.app.advance(100ms);
        expectWholeTextsAndPictures(NativeMenuBar::instance()->barItem(), where());
        scene.keepScreenshot("menubar-" + where());
        // The bar is a shared instance, not part of the stage, so it is taken down before the next
        // parameter's stage is built.
        NativeMenuBar::instance()->clear();
    }
}
