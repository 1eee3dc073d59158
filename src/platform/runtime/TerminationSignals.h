#pragma once

#include <QObject>

class AppLifecycle;

/// Turns the system's requests to end the process (an interrupt from the terminal, a termination) into the
/// app's ordinary exit, so that what it keeps is written before it ends.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    /// One at a time.
    explicit TerminationSignals(AppLifecycle& lifecycle);
    ~TerminationSignals() override;
};
