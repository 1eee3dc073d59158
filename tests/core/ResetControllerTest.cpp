/*
 * Runs full resets through the ResetController singleton and checks the order of what the user
 * interface sees, the texts left in Resource, and what remains on disk and in the secret store.
 * Each test builds a Started edition, which loads the assets and then appends the controller's two
 * signals to the same call list that the recording user interface fills, so one list gives the
 * order across both. A clearing reset goes on after reset() has returned, so those tests wait for
 * the closing signal before they look at the result.
 */
#include "core/ResetController.h"

#include "Edition.h"
#include "core/Assets.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/Resource.h"
#include "core/User.h"
#include "platform/store/SecretStore.h"
#include "platform/store/StoreWriter.h"
#include "support/RecordingUserInterface.h"
#include "support/Test.h"

#include <QFileInfo>

namespace {

struct Started : Edition
{
    Started()
    {
        writeDefaultData(
            {QVariantMap{{"key", "title"}, {"lang", "en"}, {"type", "string"}, {"value", "Edition"}}});
        start();
        bool loaded = false;
        Assets::instance()->load(Environment::assetFolder(),
                                 [&](double progress) { loaded = progress == 1; });
        // A fatal assertion returns from its function with a void expression, which a constructor
        // may not do, hence the lambda. A failure leaves only the lambda, and the constructor goes
        // on.
        [&] { ASSERT_SOON(loaded); }();
        QObject::connect(
            ResetController::instance(), &ResetController::stopping, ResetController::instance(),
            [this](ResetMode mode) { ui.calls.append("stopping " + ResetController::modeName(mode)); });
        QObject::connect(
            ResetController::instance(), &ResetController::complete, ResetController::instance(),
            [this](ResetMode mode) { ui.calls.append("complete " + ResetController::modeName(mode)); });
    }

    RecordingUserInterface ui;
};

} // namespace

TEST(ResetController, StopsTheWorkClosesTheViewerAndBringsTheEditionsTextsBack)
{
    Started edition;
    // Replaces the edition's title with a server text, so that reading "Edition" after the reset
    // proves that the default texts came back.
    Resource::init({QVariantMap{{"key", "title"}, {"lang", "en"}, {"type", "string"}, {"value", "Server"}}});
    edition.ui.viewerOpen = true;
    ResetController::instance()->reset(ResetMode::UpdateFiles);
    EXPECT_EQ(edition.ui.calls, (QStringList{"menu bar cleared", "stopping updateFiles", "viewer closed",
                                             "complete updateFiles"}));
    EXPECT_EQ(Resource::string("title"), "Edition");
    EXPECT_EQ(ResetController::modeNamed("clearFiles"), ResetMode::ClearFiles);
    EXPECT_EQ(ResetController::modeNamed("other"), std::nullopt);
}

TEST(ResetController, ClearingDeletesTheActiveUsersFolderAndEveryStoredUserThenEndsAsKeepFiles)
{
    Started edition;
    User::init({{"username", "anna"}, {"password", "a-pw"}});
    User::init({{"username", "bert"}, {"password", "b-pw"}});
    Cache::init("bert");
    // The reset leaves no active user, so both paths are taken beforehand.
    const QString folder = Cache::userPath();
    const QString other = Cache::getUserPath("anna");
    writeFile(folder + "/file.png", "x");
    writeFile(other + "/file.png", "x");

    ResetController::instance()->reset(ResetMode::ClearFiles);
    EXPECT_TRUE(ResetController::instance()->isClearing());
    ASSERT_SOON(edition.ui.calls.contains("complete keepFiles"));
    // filter() matches substrings, so this counts the completions of every mode: clearing must not
    // report its own beside the one for keepFiles.
    EXPECT_EQ(edition.ui.calls.filter("complete").size(), 1);
    EXPECT_EQ(edition.ui.calls.filter("loading").size(), 2);
    EXPECT_EQ(edition.ui.loadingDialogs, 0);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(other + "/file.png")) << "Other users' folders stay";
    EXPECT_EQ(User::activeUser(), nullptr);
    // With the last record gone the answer is no value at all, not an empty list.
    EXPECT_EQ(User::loadUsers(), std::nullopt);
    EXPECT_TRUE(Environment::secrets()->names().filter(User::SECRET_ITEM_PREFIX).isEmpty());
}

TEST(ResetController, ClearingWithNobodySignedInStillEnds)
{
    Started edition;
    ResetController::instance()->reset(ResetMode::ClearFiles);
    ASSERT_SOON(edition.ui.calls.contains("complete keepFiles"));
    EXPECT_EQ(edition.ui.loadingDialogs, 0);
}
