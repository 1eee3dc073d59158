#pragma once

#include "core/Edition.h"
#include "support/RecordingUserInterface.h"

#include <QJsonObject>
#include <QStringList>

class AController;

/// The sample library's users.
constexpr auto ANNA = "anna.lind";
constexpr auto ANNA_PASSWORD = "harbour-light";
constexpr auto JONAS = "jonas.keller";
constexpr auto JONAS_PASSWORD = "Nordwind-42";

/// The app's services started against a server at `baseDomain`, with a user interface that records what
/// it is asked.
struct Session
{
    explicit Session(const QString& baseDomain, const QJsonObject& config = {},
                     const std::optional<DeviceFacts>& facts = {}, DeviceServices services = {});

    /// Makes `name` the active user, as an accepted login would.
    static void signIn(const QString& name, const QString& password);

    Edition edition;
    RecordingUserInterface ui;
};

/// The signals of controllers as lines: "complete", "error", "error: TEXT", "offline", "progress" is left
/// out.
/// Takes the web addresses that the app hands to the system, for its lifetime.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser();
    ~Browser() override;

    QStringList opened;

public slots:
    void take(const QUrl& url) { opened.append(url.toString()); }
};

struct ControllerEvents : QObject
{
    void follow(AController* controller);
    /// Waits until `count` lines have come.
    [[nodiscard]] bool waitFor(qsizetype count = 1);

    QStringList lines;
    QVariant lastResult;
};
