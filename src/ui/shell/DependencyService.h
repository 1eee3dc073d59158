#pragma once

#include <QHash>
#include <QString>

#include <functional>

class ADialog;

/// The factories whose product depends on the edition. An edition with classes of its own installs its
/// factories at start, under its application id; every other edition gets the common ones.
class DependencyService
{
public:
    using DialogFactory = std::function<ADialog*()>;

    /// A new registration dialog for this edition, not shown yet.
    static ADialog* getRegisterDialog();
    /// From now on the edition of `appId` registers with the dialogs that `factory` makes.
    static void setRegisterDialog(const QString& appId, const DialogFactory& factory);

private:
    DependencyService() = default;
};
