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

private:
    DialogEvents() = default;
};
