#pragma once

#include "controllers/AController.h"

/// Asks the server for the newest version of the app and the address to get it from.
class AppUpdateController : public AController
{
    Q_OBJECT

public:
    static constexpr auto URL = "api/appupdate";

    static AppUpdateController* instance();

    /// With `force`, the address opens in the system browser at once when the server names a version
    /// other than the app's own.
    void update(bool force = false);

    /// The address of the last answer; none when it named none.
    const std::optional<QString>& currentAppUrl() const { return _currentAppUrl; }
    /// The version of the last answer; the app's own when it named none.
    const QString& currentAppVersion() const { return _currentAppVersion; }

protected:
    std::optional<Refusal> parse(const QVariant& result) override;
    bool onCompleteHandled() override;

private:
    AppUpdateController();

    bool _force = false;
    std::optional<QString> _currentAppUrl;
    QString _currentAppVersion;
    QVariant _answer;
};
