#include "core/Content.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/kit/Callout.h"
#include "ui/menubar/NativeMenuBar.h"
#include "ui/popups/AWebViewPopUp.h"
#include "ui/popups/FxListScreen.h"
#include "ui/popups/WebViewPopUpHeader.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"
#include "webview/EngineStart.h"

#include <QPointer>

namespace {

AWebViewPopUp* viewer()
{
    return qobject_cast<AWebViewPopUp*>(AFullScreenPopUp::currentInstance());
}

/// The item of that name among the item's children, their children and so on.
QQuickItem* findItem(QQuickItem* item, const QString& objectName)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

/// Picks an entry of the desktop menu bar with the mouse, as the user does.
void chooseInBar(ShellApp& app, int menu, const QString& command)
{
    QQuickItem* bar = NativeMenuBar::instance()->barItem();
    ASSERT_NE(bar, nullptr);
    QQuickItem* title = findItem(bar, "menu-" + QString::number(menu));
    ASSERT_NE(title, nullptr);
    app.scene->click(title);
    QQuickItem* entry = nullptr;
    ASSERT_SOON((entry = findItem(bar, "entry-" + command)) && entry->isVisible());
    app.scene->click(entry);
}

} // namespace

TEST(ShellViewer, TheMenuBarShowsTheViewersMenuWhileOneIsOpenAndItsCommandsReachIt)
{
    allowSoftwareDrawing();
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app("desktop", server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn("anna.lind", "harbour-light"));
    NativeMenuBar* bar = NativeMenuBar::instance();
    ASSERT_TRUE(bar->hasRootMenu());
    EXPECT_FALSE(bar->hasPresentationMenu());

    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    ASSERT_SOON(viewer() && viewer()->isShown());
    EXPECT_TRUE(bar->hasPresentationMenu());
    const QPointer<AWebViewPopUp> shown = viewer();

    // The bar's toggle brings the viewer's tool bar in and takes it out again.
    chooseInBar(app, 1, NativeMenuBar::CMD_TOGGLE_PRESENTATION_MENU);
    EXPECT_TRUE(shown->menuVisible());
    chooseInBar(app, 1, NativeMenuBar::CMD_TOGGLE_PRESENTATION_MENU);
    EXPECT_FALSE(shown->menuVisible());

    // A File command's key equivalent reaches the viewer too, which leaves it alone.
    app.scene->key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(shown && shown->isShown());

    chooseInBar(app, 1, NativeMenuBar::CMD_CLOSE_PRESENTATION);
    ASSERT_SOON(shown.isNull() && AFullScreenPopUp::currentInstance() == nullptr);
    EXPECT_FALSE(bar->hasPresentationMenu());
}

class ShellViewerEffects : public testing::TestWithParam<const char*>
{
};

TEST_P(ShellViewerEffects, TheEffectsButtonOpensTheListFromTheCatalogueInTheRootsCallout)
{
    allowSoftwareDrawing();
    LibraryServer server{editionServer()};
    ASSERT_TRUE(server.start());
    ShellApp app(GetParam(), server.baseDomain());
    ASSERT_TRUE(app.passIntro());
    ASSERT_TRUE(app.signIn("anna.lind", "harbour-light"));
    FxListScreen::setSelectedFx(FxListScreen::FX_SLIDE);

    ASSERT_TRUE(Content::view(Content::withId("pres_breeze")));
    ASSERT_SOON(viewer() && viewer()->isShown());
    // Escape brings the tool bar in.
    app.scene->key(Qt::Key_Escape);
    ASSERT_SOON(viewer()->menuVisible() && viewer()->header()->y() >= 0);
    auto* fxButton = viewer()->header()->findChild<QQuickItem*>("fxButton");
    ASSERT_NE(fxButton, nullptr);
    ASSERT_TRUE(fxButton->isVisible());
    app.scene->click(fxButton);

    KRV* root = KRV::instance();
    FxListScreen* list = nullptr;
    ASSERT_SOON(root->activeCallout() && root->activeCallout()->isOpen()
                && (list = root->activeCallout()->findChild<FxListScreen*>()) && list->model()
                && list->model()->count() == 2);
    EXPECT_EQ(list->model()->selectedIndex(), 0);
    app.scene->keepScreenshot(QString("viewer-effects-") + GetParam());

    // Picking "Fade" stores it and closes the callout.
    QQuickItem* rows = list->list()->property("contentItem").value<QQuickItem*>();
    QQuickItem* fade = nullptr;
    ASSERT_SOON(rows && rows->childItems().size() >= 2);
    for (QQuickItem* row : rows->childItems())
        if (!fade || row->y() > fade->y())
            fade = row;
    ASSERT_SOON(root->activeCallout()->opacity() == 1);
    app.scene->click(fade);
    ASSERT_SOON(root->activeCallout() == nullptr);
    EXPECT_EQ(FxListScreen::selectedFx(), FxListScreen::FX_FADE);
    viewer()->close();
}

INSTANTIATE_TEST_SUITE_P(Devices, ShellViewerEffects, testing::Values("desktop", "android-tablet"));
