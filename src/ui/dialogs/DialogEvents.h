#pragma once

#include <QObject>

class ADialog;

/// Tells whoever must make way for dialogs, such as the full-screen viewer, that one shows.
class DialogEvents : public QObject
{
    Q_OBJECT

public:
    static DialogEvents* instance();

signals:
    /// Each time `show` is called, also for a dialog that shows already.
    void dialogShown(ADialog* dialog);
    /// A dialog that holds the app showed, where none did, or the last of them closed. While the app is
    /// held nothing is to act behind the dialog: invocations and menu commands wait.
    void appHeldChanged(bool held);

private:
    DialogEvents() = default;
};
