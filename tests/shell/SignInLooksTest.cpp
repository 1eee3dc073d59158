#include "quicksupport/Surroundings.h"
#include "shell/ShellApp.h"
#include "support/LibraryServer.h"
#include "support/Test.h"
#include "ui/shell/DependencyService.h"
#include "ui/shell/LoginDialog.h"
#include "ui/shell/LoginForgottenDialog.h"
#include "ui/shell/PinDialog.h"
#include "ui/shell/WelcomeDialog.h"

#include <QRegularExpression>

namespace {

/// Every text of the dialog shows whole within its box and none is a resource key; every picture came.
void expectShownWhole(const ADialog* dialog, const QString& where)
{
    const QRectF box = dialog->box();
    for (const QQuickItem* item : dialog->findChildren<QQuickItem*>()) {
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        const QVariant status = item->property("status");
        if (item->property("sourceSize").isValid() && status.isValid()
            && !item->property("source").toString().isEmpty()) {
            EXPECT_EQ(status.toInt(), 1)
                << where.toStdString() << ": " << item->property("source").toString().toStdString();
        }
        const QVariant text = item->property("text");
        if (text.typeId() != QMetaType::QString || text.toString().isEmpty()
            || !item->property("contentWidth").isValid())
            continue;
        const QString shown = text.toString();
        // The pager's later pages lie to the right, outside the box, until swiped in.
        const QRectF rect = item->mapRectToItem(dialog, item->boundingRect());
        if (rect.left() >= box.right())
            continue;
        EXPECT_FALSE(QRegularExpression("^[a-z]+(_[a-z0-9]+)+$").match(shown).hasMatch())
            << where.toStdString() << ": a raw key " << shown.toStdString();
        EXPECT_LE(rect.right(), box.right() + 0.5) << where.toStdString() << ": " << shown.toStdString();
        EXPECT_LE(item->property("contentWidth").toDouble(), item->width() + 0.5)
            << where.toStdString() << ": clipped " << shown.toStdString();
    }
}

} // namespace

class SignInLooks : public testing::TestWithParam<Surroundings>
{
};

TEST_P(SignInLooks, EverySignInDialogShowsItsTextsWholeAndItsPictures)
{
    const QString device = std::get<0>(GetParam());
    const QString appId = std::get<1>(GetParam());
    const QString where = device + "-" + appId.section('.', -1);
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app(device, server.baseDomain(), appId);
    ASSERT_TRUE(waitUntil([&] { return app.topDialog() != nullptr; }, 10s));
    app.topDialog()->close();

    const std::vector<std::pair<QString, std::function<ADialog*()>>> dialogs{
        {"welcome", [] { return new WelcomeDialog; }},
        {"login", [] { return new LoginDialog; }},
        {"reset", [] { return new LoginForgottenDialog; }},
        {"register", [] { return DependencyService::getRegisterDialog(); }},
        {"pin", [] { return PinDialog::create(); }},
    };
    for (const auto& [name, make] : dialogs) {
        QPointer<ADialog> dialog = make();
        dialog->show();
        ASSERT_TRUE(waitUntil(
            [&] {
                return dialog->content() && dialog->content()->opacity() > 0.99 && dialog->box().width() > 0;
            },
            5s))
            << name.toStdString();
        expectShownWhole(dialog, where + " " + name);
        app.scene->keepScreenshot(QString("signin-%1-%2").arg(name, where));
        dialog->close();
        ASSERT_TRUE(waitUntil([&] { return dialog.isNull(); }, 5s));
    }
}

INSTANTIATE_TEST_SUITE_P(EditionsAndDevices, SignInLooks, everySurrounding(), nameOf);
