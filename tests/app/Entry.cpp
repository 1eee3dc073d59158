/*
 * Prepares an application folder and starts the app in it for the entry's tests. The folder is
 * laid out first, then the runtime and the entry are built on it, and signing in drives the login
 * dialog as a user would.
 */
#include "Entry.h"

#include "support/AppFolder.h"
#include "support/Test.h"
#include "ui/shell/KRV.h"
#include "ui/shell/LoginDialog.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

QString layOutApp(const QString& baseDomain)
{
    QString folder = layOutEdition(baseDomain);
    const QString config = folder + "/assets/kestrova/config.json";
    QJsonObject values = QJsonDocument::fromJson(readFile(config)).object();
    // The entry's tests begin at the login dialog; the introduction has tests of its own.
    values["useIntro"] = false;
    writeFile(config, QJsonDocument(values).toJson());
    return folder;
}

QString storageFolder()
{
    QString folder = scratchPath("storage");
    QDir().mkpath(folder);
    return folder;
}

// The runtime is declared before `main`, so it is built first and outlives the entry when the
// struct is destroyed.
Entry::Entry(std::unique_ptr<DeviceProfile> device, const QString& appFolder)
    : runtime(AppDescriptor{"com.kestrova", "2.4.1"}, appFolder, std::move(device))
    , main(std::make_unique<Main>())
{}

Entry::Entry(const QString& deviceName, const QString& appFolder)
    : Entry(SimulatedDevice::create(deviceName, storageFolder()), appFolder)
{}

LoginDialog* Entry::loginDialog() const
{
    return KRV::instance() ? KRV::instance()->loginDialog() : nullptr;
}

bool Entry::signIn(const QString& username, const QString& password)
{
    // The dialog may not exist yet, so the null check is repeated at each poll.
    if (!waitUntil([&] { return loginDialog() && loginDialog()->screen() == LoginDialog::Screen::Form; },
                   10s))
        return false;
    loginDialog()->setUsername(username);
    loginDialog()->setPassword(password);
    loginDialog()->submit();
    return waitUntil([] { return KRV::instance()->contentReady(); }, 30s);
}
