/*
 * Picks languages in the settings list and checks what follows in memory, in the store and in the
 * app's texts. Choosing the language in use must do nothing, while another one is stored for the
 * active user and resets the app. The order counts, because that reset takes the screen down and
 * nothing can be read from it afterwards.
 */
#include "ui/screens/others/LanguageListScreen.h"

#include "core/Environment.h"
#include "core/ResetController.h"
#include "core/Resource.h"
#include "core/User.h"
#include "others/Settings.h"
#include "support/Test.h"
#include "ui/screens/others/SettingsListRenderer.h"

namespace {

// Reads the stored records instead of the user in memory, so it shows whether a change was saved.
// An unknown name gives an empty string.
QString storedLanguage(const QString& name)
{
    for (const QVariant& record : User::loadUsers().value_or(QVariantList()))
        if (record.toMap().value("username") == name)
            return record.toMap().value("language").toString();
    return {};
}

// False for a missing row, a row without a check item and a hidden check alike.
bool checked(QQuickItem* row)
{
    const QQuickItem* check = row ? row->findChild<QQuickItem*>("check") : nullptr;
    return check && check->isVisible();
}

} // namespace

TEST(LanguageListScreen, ChecksTheLanguageInUseAndAnotherOneIsStoredAndResetsTheAppInIt)
{
    Settings settings;
    auto* screen = qobject_cast<LanguageListScreen*>(settings.showInCallout("language"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->values(), QStringList({"en", "de"}));
    QStringList texts;
    for (const SettingsListRenderer* row : settings.rows())
        texts.append(row->text());
    EXPECT_EQ(texts, QStringList({"English", "Deutsch"}));
    EXPECT_TRUE(checked(settings.row("English")));
    EXPECT_FALSE(checked(settings.row("Deutsch")));

    // The reset takes the screen down, so the test listens for it.
    QObject listener;
    std::optional<ResetMode> reset;
    // The listener as context ends the connection with it, so no callback into this test's locals
    // stays behind.
    QObject::connect(ResetController::instance(), &ResetController::complete, &listener,
                     [&](ResetMode mode) { reset = mode; });
    // The language in use again changes nothing.
    settings.app.scene().click(settings.row("English"));
    settings.app.advance(100ms);
    EXPECT_FALSE(reset);
    EXPECT_EQ(User::activeUser()->language, QString("en"));
    EXPECT_TRUE(checked(settings.row("English")));

    // Kept before the switch, because the same call answers in German afterwards.
    const QString englishClose = Resource::string("popup_button_close");
    settings.app.scene().click(settings.row("Deutsch"));
    settings.app.advance(100ms);
    // An empty optional equals no mode, so this also fails when no reset came.
    ASSERT_EQ(reset, ResetMode::KeepFiles);
    EXPECT_EQ(User::activeUser()->language, QString("de"));
    EXPECT_EQ(storedLanguage("anna.lind"), "de");
    // The choice belongs to the active user; the other record keeps its language.
    EXPECT_EQ(storedLanguage("jonas.keller"), "en");
    EXPECT_EQ(Environment::language(), QString("de"));
    EXPECT_NE(Resource::string("popup_button_close"), englishClose);
    EXPECT_EQ(Resource::string("popup_button_close"), Resource::string("popup_button_close", QString("de")));
}
