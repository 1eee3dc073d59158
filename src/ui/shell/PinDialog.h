#pragma once

#include "platform/Timer.h"
#include "ui/dialogs/ADialog.h"

#include <array>

/// The app's lock: when the app comes back to the foreground with a user who has a PIN, it hides the app
/// and asks for the PIN's four characters, one per field, masked. The right PIN closes it; the fifth wrong
/// entry in a row logs the user out. Nothing opens above it and nothing acts behind it until it is
/// answered.
class PinDialog : public ADialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use PinDialog::create")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(qreal fieldWidth READ fieldWidth CONSTANT)
    Q_PROPERTY(qreal fieldGap READ fieldGap CONSTANT)
    /// The fields take digits only: on iOS, where the system keyboard would offer more.
    Q_PROPERTY(bool digitsOnly READ digitsOnly CONSTANT)
    /// The soft keyboard is the numeric one where the system's text editors are used.
    Q_PROPERTY(bool numericKeyboard READ numericKeyboard CONSTANT)

public:
    static constexpr int FIELDS = 4;
    /// The fifth wrong entry in a row logs out.
    static constexpr int WRONG_ENTRIES_ALLOWED = 4;
    static constexpr Clock::Duration CHECK_DELAY = std::chrono::milliseconds(500);

    /// A new PIN dialog, not shown yet.
    static PinDialog* create();

    QString title() const;
    static qreal fieldWidth();
    static qreal fieldGap();
    static bool digitsOnly();
    static bool numericKeyboard();
    int wrongEntries() const { return _wrongEntries; }

    /// The focus entered field `index`: it and the fields after it are emptied.
    Q_INVOKABLE void fieldFocused(int index);
    /// The text of field `index` changed.
    Q_INVOKABLE void fieldChanged(int index, const QString& text);

signals:
    /// The fields from `index` on are to be emptied.
    void clearWanted(int index);
    void focusWanted(int index);

protected:
    void onContentAppeared() override;
    void onBackKeyPress(KeyEvent& event) override;

private:
    PinDialog();

    void check();
    void clearFrom(int index);

    std::array<QString, FIELDS> _entry;
    int _wrongEntries = 0;
    /// The dialog empties fields itself; those changes are no typing.
    bool _clearing = false;
    Timer _checkDelay;
};
