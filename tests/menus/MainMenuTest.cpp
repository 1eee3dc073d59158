/*
 * Checks how the main menu and the root keep each other informed, on a desktop and on a phone. In
 * one direction a click on an entry or the logo becomes a delegation recorded by the stage's root.
 * In the other, the menu is told which content is shown and marks the entry it belongs to, without
 * delegating again. The phone runs the same screen with other contents, so the same content can
 * end up under a different entry there.
 */
#include "SignedInStage.h"
#include "core/Environment.h"
#include "core/Units.h"
#include "support/Test.h"
#include "ui/renderers/MenuListModel.h"
#include "ui/renderers/PhoneMainMenuRenderer.h"
#include "ui/screens/menus/MainMenuScreen.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

namespace {

struct MainMenu
{
    explicit MainMenu(const QString& device)
        : stage(device)
    {
        const QSizeF size = stage.app.scene().root()->size();
        // Away from the phone the menu takes a quarter of the root's width up to the maximum: a
        // root 1000 wide gives 250, unless the maximum is smaller.
        const double width = Environment::isPhone() ? Theme::MAX_MENU_WIDTH()
                                                    : std::min(Theme::MAX_MENU_WIDTH(), size.width() * 0.25);
        menu = stage.place(new MainMenuScreen, {0, 0, width, size.height()});
        list = stage.app.scene().find("list");
    }

    QQuickItem* entry(const QString& contentId) const
    {
        for (QQuickItem* renderer : renderersOf(list)) {
            if (renderer->property("item").value<ContentPtr>()->id == contentId)
                return renderer;
        }
        ADD_FAILURE() << "No entry for " << contentId.toStdString();
        return nullptr;
    }

    // Keeps the order of the calls and writes "none" for a null content, so that such a call still
    // shows in the comparison.
    QStringList delegatedIds() const
    {
        QStringList ids;
        for (const auto& call : stage.root.delegations)
            ids.append(call.content ? call.content->id : "none");
        return ids;
    }

    SignedInStage stage;
    MainMenuScreen* menu = nullptr;
    QQuickItem* list = nullptr;
};

} // namespace

TEST(MainMenu, ListsTheMainMenuContentsAndATapShowsTheTappedOneAgainAndAgain)
{
    MainMenu main("desktop");
    EXPECT_EQ(labelsOf(main.list),
              QStringList({"Products", "Sales and training", "Media", "My presentations", "Toolbox"}));
    for (QQuickItem* renderer : renderersOf(main.list)) {
        // The picture of each entry comes from the user's files, at the menus' icon size.
        EXPECT_TRUE(renderer->property("iconSource").toString().startsWith("file:"));
        EXPECT_EQ(renderer->width(), main.menu->width());
    }

    main.stage.app.scene().click(main.entry("sales"));
    main.stage.settle();
    // The entry is already selected here; tapping it has to delegate once more instead of being
    // taken as no change.
    main.stage.app.scene().click(main.entry("sales"));
    main.stage.settle();
    EXPECT_EQ(main.delegatedIds(), QStringList({"sales", "sales"}));
    EXPECT_FALSE(main.stage.root.delegations.first().how.useCallout);
    EXPECT_EQ(main.menu->selectedContent()->id, "sales");
    EXPECT_TRUE(main.entry("sales")->property("buttonSelected").toBool());

    // The logo delegates a null content, which belongs to no entry.
    main.stage.app.scene().click(main.stage.app.scene().find("logo"));
    EXPECT_EQ(main.delegatedIds().last(), "none");
}

TEST(MainMenu, MarksTheTopEntryOfWhatTheRootShowsWithoutShowingItAgain)
{
    MainMenu main("desktop");
    const ContentPtr deep = Content::withId("pres_breeze");
    ASSERT_TRUE(deep);
    // Guards the sample data: the content has to lie deep enough that the menu must climb to an
    // ancestor to find its entry.
    ASSERT_EQ(Content::depthOf(deep), 2);
    main.menu->setSelectedContent(deep);
    main.stage.settle();
    EXPECT_EQ(main.menu->model()->selectedContent(), Content::withId("products"));
    EXPECT_TRUE(main.stage.root.delegations.isEmpty());

    // A header content shown in the main area has no entry here.
    main.menu->setSelectedContent(Content::withId("settings"));
    main.stage.settle();
    EXPECT_EQ(main.menu->model()->selectedIndex(), -1);
    // The index is already -1 at this point, so an entry is selected first to give the null
    // content something to clear.
    main.menu->setSelectedContent(Content::withId("media"));
    main.stage.settle();
    main.menu->setSelectedContent(nullptr);
    main.stage.settle();
    EXPECT_EQ(main.menu->model()->selectedIndex(), -1);
    EXPECT_TRUE(main.stage.root.delegations.isEmpty());
}

TEST(MainMenu, OnAPhoneIsTheDrawerOfTheHeaderContentsHeadedByHome)
{
    MainMenu main("android-phone");
    const QStringList labels = labelsOf(main.list);
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(renderersOf(main.list).first()->property("item").value<ContentPtr>()->id, "0");
    EXPECT_TRUE(labels.contains("Favourites"));
    EXPECT_TRUE(labels.contains("Settings"));
    EXPECT_FALSE(labels.contains("Products"));
    // The cast gives null for another renderer type, so this also proves that the phone uses its
    // own.
    EXPECT_TRUE(qobject_cast<PhoneMainMenuRenderer*>(main.entry("0")));
    EXPECT_EQ(main.entry("0")->property("iconSource").toString(),
              ThemeImages::address(PhoneMainMenuRenderer::HOME_ICON));
    EXPECT_TRUE(main.stage.app.scene().find("shadow")->isVisible());

    // Whatever lies under the main menu's roots belongs to "Home".
    main.menu->setSelectedContent(Content::withId("pres_breeze"));
    main.stage.settle();
    // On the desktop the same content marks "products"; the drawer does not list that entry, so
    // the selection falls to "0".
    EXPECT_EQ(main.menu->model()->selectedContent()->id, "0");
}
