#pragma once

#include <QObject>
#include <QString>

#include <optional>

enum class ResetMode {
    /// Back to the login dialog, which signs the active user in again only where that user signs in
    /// automatically.
    KeepFiles,
    /// Back to the login dialog, which signs the active user in again and asks the server.
    UpdateFiles,
    /// Deletes the active user's folder and every stored user, then as `KeepFiles`.
    ClearFiles,
};

/// Stops everything that runs and takes the app back to the state before sign-in: at a logout, a switch
/// of user or language, an update, a clearing of the device. The root then shows the login dialog anew.
///
/// What runs in the background takes part through `stopping`: the download queue, the building of the
/// content tree and every request controller cancel their work there, and report nothing afterwards.
/// The menu bar, the viewer and the search callout are reached through the user interface.
class ResetController : public QObject
{
    Q_OBJECT

public:
    static constexpr auto MODE_KEEP_FILES = "keepFiles";
    static constexpr auto MODE_UPDATE_FILES = "updateFiles";
    static constexpr auto MODE_CLEAR_FILES = "clearFiles";

    static ResetController* instance();

    static QString modeName(ResetMode mode);
    /// None for a text that names no mode.
    static std::optional<ResetMode> modeNamed(const QString& name);

    void reset(ResetMode mode = ResetMode::KeepFiles);
    /// The mode of the last reset.
    ResetMode mode() const { return _mode; }
    /// A reset that clears the files waits for the folder's deletion.
    bool isClearing() const { return _clearing; }

signals:
    /// Work of the signed-in user stops now.
    void stopping(ResetMode mode);
    /// The reset has ended; the mode is never `ClearFiles`, which ends as `KeepFiles`.
    void complete(ResetMode mode);

private:
    ResetController() = default;

    void finishClearing();

    ResetMode _mode = ResetMode::KeepFiles;
    bool _clearing = false;
};
