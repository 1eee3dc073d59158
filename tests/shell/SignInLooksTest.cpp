/*
 * Opens each sign-in dialog in every surrounding, a device with an app id, in English and in
 * German, and walks through its items for clipped texts, raw keys and pictures that failed to
 * load. Items are judged by the properties they have, not by their type, so an item without the
 * property in question is passed over. Captions that wrap are laid out a second time to find their
 * line breaks. The language has to be set before a dialog is made, and each dialog has to be gone
 * before the next one opens.
 */
#include "core/Environment.h"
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
#include <QTextLayout>

namespace {

/// A required field's caption, where it wraps, breaks between its words and keeps its star after the last
/// one, as the text renderer lays it out in the caption's font and width.
void expectWrappedWithItsWords(const QQuickItem* caption, const QString& where)
{
    const QString text = caption->property("text").toString();
    QTextLayout layout(text, caption->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // The text has only the width between the paddings. A caption without such a property counts
    // as 0, since an invalid variant converts to 0.
    const qreal width = caption->width() - caption->property("leftPadding").toDouble()
                        - caption->property("rightPadding").toDouble();
    layout.beginLayout();
    // createLine() gives an invalid line once the text is used up, which ends the loop. The width
    // has to be set in each round, because it decides where the line ends and so where the next
    // one starts.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int start = line.textStart();
        // A line may start at 0 or after a space that allows a break. In "First name" a second
        // line at 6 is fine, as character 5 is the space; a start at 8 would split "name". A
        // no-break space does not count, so a star tied to its word by one must stay with it.
        EXPECT_TRUE(start == 0 || (text[start - 1].isSpace() && text[start - 1] != QChar::Nbsp))
            << where.toStdString() << ": \"" << text.toStdString() << "\" breaks inside a word";
        // The rest of the text from this line on is just the star only if the star has a line of
        // its own.
        EXPECT_NE(text.mid(start).trimmed(), QString("*"))
            << where.toStdString() << ": the star of \"" << text.toStdString() << "\" stands alone";
    }
    layout.endLayout();
}

/// Every text of the dialog shows whole within its box and none is a resource key; every picture came.
void expectShownWhole(const ADialog* dialog, const QString& where)
{
    const QRectF box = dialog->box();
    for (const QQuickItem* item : dialog->findChildren<QQuickItem*>()) {
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        // An item with both sourceSize and status is taken for a picture, and 1 is the status
        // Ready. Without a source nothing is loaded, so such items are left out.
        const QVariant status = item->property("status");
        if (item->property("sourceSize").isValid() && status.isValid()
            && !item->property("source").toString().isEmpty()) {
            EXPECT_EQ(status.toInt(), 1)
                << where.toStdString() << ": " << item->property("source").toString().toStdString();
        }
        // contentWidth tells items that draw their text from those, such as buttons, that merely
        // have a text property.
        const QVariant text = item->property("text");
        if (text.typeId() != QMetaType::QString || text.toString().isEmpty()
            || !item->property("contentWidth").isValid())
            continue;
        const QString shown = text.toString();
        // The pager's later pages lie to the right, outside the box, until swiped in.
        const QRectF rect = item->mapRectToItem(dialog, item->boundingRect());
        if (rect.left() >= box.right())
            continue;
        // Matches small-letter words joined by underscores, such as "form_error_missing_email". A
        // single word without an underscore passes.
        EXPECT_FALSE(QRegularExpression("^[a-z]+(_[a-z0-9]+)+$").match(shown).hasMatch())
            << where.toStdString() << ": a raw key " << shown.toStdString();
        // The half pixel allows for rounding in the layout.
        EXPECT_LE(rect.right(), box.right() + 0.5) << where.toStdString() << ": " << shown.toStdString();
        EXPECT_LE(item->property("contentWidth").toDouble(), item->width() + 0.5)
            << where.toStdString() << ": clipped " << shown.toStdString();
        // A wrapped caption that marks a required field.
        if (shown.endsWith('*') && item->property("wrapMode").toInt() != 0)
            expectWrappedWithItsWords(item, where);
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
    // The last part of the app id names the edition: "com.ondrix.velto" on "desktop" gives
    // "desktop-velto", and the German login shot becomes "login-desktop-velto-de".
    const QString where = device + "-" + appId.section('.', -1);
    LibraryServer server;
    ASSERT_TRUE(server.start());
    ShellApp app(device, server.baseDomain(), appId);
    // The dialog that the app opens by itself is closed first, so that it does not get into the
    // pictures.
    ASSERT_TRUE(waitUntil([&] { return app.topDialog() != nullptr; }, 10s));
    app.topDialog()->close();

    // Functions rather than dialogs, because each language needs a newly made one.
    const std::vector<std::pair<QString, std::function<ADialog*()>>> dialogs{
        {"welcome", [] { return new WelcomeDialog; }},
        {"login", [] { return new LoginDialog; }},
        {"reset", [] { return new LoginForgottenDialog; }},
        {"register", [] { return DependencyService::getRegisterDialog(); }},
        {"pin", [] { return PinDialog::create(); }},
    };
    // In the sign-in dialogs' language, which before any sign-in is the device's.
    for (const QString& language : {QString("en"), QString("de")}) {
        Environment::setOverriddenCapabilitiesLanguage(language);
        for (const auto& [name, make] : dialogs) {
            const QString shot = name + '-' + where + '-' + language;
            QPointer<ADialog> dialog = make();
            dialog->show();
            // A box without a width would let the check pass over texts as lying to its right, so
            // the wait covers the box as well as the fade.
            ASSERT_TRUE(waitUntil(
                [&] {
                    return dialog->content() && dialog->content()->opacity() > 0.99
                           && dialog->box().width() > 0;
                },
                5s))
                << shot.toStdString();
            expectShownWhole(dialog, shot);
            app.scene->keepScreenshot("signin-" + shot);
            dialog->close();
            // The QPointer turns null when the dialog is destroyed, which may come some time after
            // close().
            ASSERT_TRUE(waitUntil([&] { return dialog.isNull(); }, 5s));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EditionsAndDevices, SignInLooks, everySurrounding(), nameOf);
