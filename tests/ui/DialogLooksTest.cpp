#include "support/Test.h"
#include "ui/AppStage.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/LoadingIndicatorDialog.h"
#include "ui/dialogs/PromptDialog.h"

#include <QQuickItem>

namespace {

/// Every text of the dialog shows whole: none runs past its box, and none is a resource key.
void expectTextsWhole(const ADialog* dialog, const QString& where)
{
    const QRectF box = dialog->box();
    for (const QQuickItem* item : dialog->findChildren<QQuickItem*>()) {
        const QVariant text = item->property("text");
        if (!item->isVisible() || text.typeId() != QMetaType::QString || text.toString().isEmpty())
            continue;
        const QString shown = text.toString();
        EXPECT_FALSE(shown.contains('_')) << where.toStdString() << ": a raw key " << shown.toStdString();
        const QRectF rect = item->mapRectToItem(dialog, item->boundingRect());
        EXPECT_GE(rect.left(), box.left()) << where.toStdString() << ": " << shown.toStdString();
        EXPECT_LE(rect.right(), box.right()) << where.toStdString() << ": " << shown.toStdString();
        if (const QVariant contentWidth = item->property("contentWidth"); contentWidth.isValid()) {
            EXPECT_LE(contentWidth.toDouble(), item->width() + 0.5)
                << where.toStdString() << ": clipped " << shown.toStdString();
        }
    }
}

} // namespace

class DialogLooks : public testing::TestWithParam<const char*>
{
};

// One device a process: the environment keeps the device class it found first.
INSTANTIATE_TEST_SUITE_P(Devices, DialogLooks, testing::Values("desktop", "android-tablet", "android-phone"));

TEST_P(DialogLooks, EveryDialogShowsItsTextsWhole)
{
    const std::vector<std::pair<QString, std::function<ADialog*()>>> dialogs{
        {"alert",
         [] {
             return AlertDialog::create("dialog_title_insufficient_space",
                                        "dialog_description_update_running");
         }},
        {"confirm",
         [] {
             return ConfirmDialog::create("dialog_title_delete_account", "dialog_description_delete_account");
         }},
        {"prompt",
         [] {
             auto* prompt = PromptDialog::create("dialog_title_verify_delete_user");
             prompt->setDescription(
                 MessageDialog::resolve("dialog_description_verify_delete_user").replace("{0}", "anna.lind"),
                 Qt::PlainText);
             prompt->setIsPassword(true);
             return prompt;
         }},
        {"loading",
         [] { return LoadingIndicatorDialog::create("dialog_title_loading", "dialog_description_loading"); }},
    };
    const QString device = GetParam();
    {
        for (const auto& [name, make] : dialogs) {
            AppStage app(device);
            ADialog* dialog = make();
            dialog->show();
            app.settle();
            app.advance(ADialog::CONTENT_FADE + 50ms);
            app.settle();
            expectTextsWhole(dialog, device + ' ' + name);
            app.scene().keepScreenshot(QString("dialog-%1-%2").arg(name, device));
        }
    }
}
