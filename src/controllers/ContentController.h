#pragma once

#include "controllers/AController.h"
#include "core/Tracker.h"

/// The login: one structure request that signs the user in and brings the library. It sends the typed
/// credentials with the contents changed on the device and the queued tracking entries, keeps the answer
/// as the stored copy for offline use, and then builds the app's state from it in order: the user, the
/// start screen's data, the content tree, the resources, the tracking queue and the file downloads. It
/// completes as soon as enough files are on the device, while the rest goes on downloading.
///
/// The stored copy stands in when the caller asks for it, when the server's answer is unusable and when
/// the request fails; then the login counts only for a stored user with the typed name and password.
class ContentController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/structure";
    static constexpr auto CACHE_KEY = "content";
    /// A library older than this, shown from the stored copy, is worth updating.
    static constexpr double TIME_BEFORE_UPDATE_RECOMMENDED = 432000000;

    static ContentController* instance();

    /// Signs in with the name and password as typed. With `fromCache` the stored copy is used, if there
    /// is one, and no request is sent.
    void login(const QString& username, const QString& password, bool fromCache = false);
    /// Also stops waiting for the first files.
    void cancel() override;

    /// The accepted answer came from the stored copy, and the user's library is more than five days old.
    bool updateRecommended() const { return _updateRecommended; }
    /// The start screen's data in the user's language, from the accepted answer; none when it has none.
    const std::optional<QVariant>& startScreenData() const { return _startScreen; }

signals:
    /// The user of the login is set up and active.
    void userInitialized();

protected:
    /// Refuses an answer with an `error` text, without contents, without resources or without a user.
    std::optional<Refusal> parse(const QVariant& result) override;
    bool onCompleteHandled() override;
    void onProgress(qint64 received, std::optional<qint64> expected) override;

private:
    ContentController();

    /// The request's fields before the common ones.
    FormFields structureFields(const QString& typedName, const QString& password);
    bool matchesStoredUser() const;
    void buildResources(quint64 run);
    void startDownloads(quint64 run);
    void stopWaitingForDownloads();
    void onInsufficientSpace(qint64 missingBytes);

    QString _username;
    QString _password;
    std::optional<Tracker::Batch> _tracks;
    bool _updateRecommended = false;
    std::optional<QVariant> _startScreen;
    /// Counts the logins, so that the steps of an abandoned one go no further.
    quint64 _run = 0;
    QList<QMetaObject::Connection> _downloads;
};
