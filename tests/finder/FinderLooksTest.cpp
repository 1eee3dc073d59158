/*
 * Checks the layout of the finder's screens by walking their items, not by comparing pictures. For
 * each pair of device and edition the test opens a screen, runs expectWhole over its visible items
 * and then keeps a screenshot. The change log is waited for first, because expectWhole demands
 * that a picture has already loaded.
 */
#include "core/ChangeLog.h"
#include "finder/SignedIn.h"
#include "quicksupport/Surroundings.h"
#include "support/Test.h"
#include "ui/kit/Callout.h"
#include "ui/screens/finder/ChangeLogEntryRenderer.h"
#include "ui/screens/navigators/CalloutNavigator.h"
#include "ui/screens/navigators/ContentNavigator.h"

#include <QRegularExpression>

namespace {

/// Every text shown under `root` is whole, within `root`'s width, and none is a resource key; every
/// picture with an address came.
void expectWhole(QQuickItem* root, const QString& where)
{
    // Matches lower-case words joined by at least one underscore: callout_header_filter counts as
    // a raw key, a single word such as date does not.
    static const QRegularExpression key("^[a-z][a-z0-9]*(_[a-z0-9]+)+$");
    const std::string at = where.toStdString();
    int texts = 0;
    QList<QQuickItem*> items{root};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        // Leaving before the children are queued skips the whole subtree of a hidden or fully
        // transparent item.
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        items.append(item->childItems());
        const QVariant text = item->property("text");
        // Qt Quick's Text has a truncated property, while TextInput has a text but no such
        // property, so input fields are not measured here.
        if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()
            && item->property("truncated").isValid()) {
            ++texts;
            const QString shown = text.toString();
            EXPECT_FALSE(key.match(shown).hasMatch()) << at << ": a raw key " << shown.toStdString();
            EXPECT_FALSE(item->property("truncated").toBool()) << at << ": cut short " << shown.toStdString();
            // Measures the drawn text instead of the item, since a text can run beyond the item's
            // own width. Half a pixel is allowed on either side.
            const QRectF rect =
                item->mapRectToItem(root, QRectF(0, 0, item->property("contentWidth").toDouble(),
                                                 item->property("contentHeight").toDouble()));
            EXPECT_GE(rect.left(), -0.5) << at << ": " << shown.toStdString();
            EXPECT_LE(rect.right(), root->width() + 0.5) << at << ": " << shown.toStdString() << " runs out";
        }
        const QVariant source = item->property("source");
        if (item->inherits("QQuickImage") && source.isValid() && !source.toUrl().isEmpty()) {
            // For a Qt Quick Image, status 1 means Ready.
            EXPECT_EQ(item->property("status").toInt(), 1) << at << ": " << source.toString().toStdString();
        }
    }
    // Without any text the checks in the loop would pass unnoticed, so at least one is required.
    EXPECT_GT(texts, 0) << at;
}

} // namespace

/// The search and filter callouts and the change log on a desktop, a tablet and a phone in both
/// editions; KESTROVA_SCREENSHOTS keeps the pictures.
class FinderLooks : public testing::TestWithParam<Surroundings>
{
};

TEST_P(FinderLooks, EveryScreenShowsItsTextsWholeAndItsPictures)
{
    const QString device = std::get<0>(GetParam());
    const QString appId = std::get<1>(GetParam());
    SignedIn app(device, appId);
    // Keeps the part of the app id after its last dot, so a.b.c gives c.
    const QString name = QString("%1-%2").arg(device, appId.section('.', -1));

    for (const auto& [action, title] :
         {std::pair{"filter", "callout_header_filter"}, std::pair{"search", "callout_header_search"}}) {
        QQuickItem* screen = app.openCallout(action, title);
        ASSERT_NE(screen, nullptr) << action;
        EXPECT_GT(screen->height(), 0) << action;
        // The callout is as high as its screen's controls.
        EXPECT_DOUBLE_EQ(app.holder->navigator()->height(), screen->height()) << action;
        expectWhole(app.holder, name + "-" + action);
        app.scene->keepScreenshot(QString("finder-%1-%2").arg(action, name));
    }

    // On phones the change log fills the content area; elsewhere it opens in a callout.
    const ContentPtr log = Content::createAction("changelog", "menu_changelog");
    const bool phone = device.contains("phone");
    // The search callout from the loop is still open and has to go before the full screen is
    // shown.
    if (phone && app.callout)
        app.callout->close(true);
    QQuickItem* shown = phone ? app.showFullScreen(log) : app.openCallout("changelog", "menu_changelog");
    ASSERT_NE(shown, nullptr);
    if (phone) {
        EXPECT_DOUBLE_EQ(shown->height(), app.scene->window().height());
    }
    QList<QQuickItem*> rows;
    if (const auto* list = shown->property("list").value<QQuickItem*>())
        rows = list->property("contentItem").value<QQuickItem*>()->childItems();
    EXPECT_FALSE(rows.isEmpty());
    // Pictures load asynchronously.
    EXPECT_TRUE(waitUntil(
        [&] {
            // Only status 2, Loading, keeps the wait going. A picture that failed ends it as well
            // and is then reported by expectWhole.
            app.advance(100ms);
            for (const QQuickItem* row : rows)
                for (const QQuickItem* image : row->findChildren<QQuickItem*>())
                    if (image->inherits("QQuickImage") && image->isVisible()
                        && image->property("status").toInt() == 2)
                        return false;
            return true;
        },
        10s));
    expectWhole(shown, name + "-changelog");
    app.scene->keepScreenshot(QString("finder-changelog-%1").arg(name));
}

INSTANTIATE_TEST_SUITE_P(EditionsAndDevices, FinderLooks, everySurrounding(), nameOf);
