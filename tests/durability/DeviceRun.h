#pragma once

#include "controllers/Session.h"

#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

/// One run of the app on a device whose data folder outlives it: the edition pointed at the library
/// server, the user interface that the test answers, and the steps a user takes. The fault tests start
/// it as a child process, so that a run can be killed or can find its disk full, and the next run starts
/// on what the last one left.
struct DeviceRun
{
    /// The device of this run: its data folder and the server's domain come from the environment that
    /// `environment` made.
    DeviceRun();

    /// What a child run needs to know of the test that starts it.
    static QProcessEnvironment environment(const QString& storage, const QString& baseDomain,
                                           const QStringList& more = {});
    /// The value of a variable that `environment` set; empty when there is none.
    static QString setting(const QString& name);

    /// Signs in and waits for the first files: "complete", or how it ended ("error...", an alert).
    QString signIn(bool fromCache = false);
    /// Waits until the download run has ended.
    [[nodiscard]] bool waitForDownloads();
    /// Saves the custom presentation of this device under the title "Save N" and answers the saved
    /// dialog; what the user was told: "saved", "not saved", or nothing within the time.
    QString save(int number);

    /// The file resources of language "x" in the registry that have no cached file.
    QStringList uncachedFiles() const;

    Session session;
    bool downloadsEnded = false;
    int downloadRuns = 0;
};

/// The id of the custom presentation that every save replaces.
constexpr auto DURABLE_PRESENTATION_ID = "durable-presentation";

/// Appends a line to the journal file named by the run's setting "journal", where a test finds what a
/// killed run had asked for and what it had been told.
void journal(const QString& line);
