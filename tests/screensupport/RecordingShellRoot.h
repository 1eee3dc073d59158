#pragma once

#include "ui/screens/base/ShellRoot.h"

#include <QPointer>
#include <QQuickItem>

/// Stands in for the application root in tests of screens, menus and viewers: installs itself for its
/// lifetime and keeps each delegation, so that a test sees where a tap would have led.
class RecordingShellRoot : public ShellRoot
{
public:
    struct Call
    {
        ContentPtr content;
        Delegation how;
    };

    RecordingShellRoot();
    ~RecordingShellRoot() override;

    Callout* delegateContent(const ContentPtr& content, const Delegation& how) override;
    bool closeCallout() override;
    Callout* activeCallout() const override { return nullptr; }
    void resetHeaderSelection() override { ++headerSelectionResets; }
    void openMenu() override { ++menuOpenings; }
    ContentNavigator* navigator() const override { return nullptr; }
    PhoneHeader* phoneHeader() const override { return header; }
    QQuickItem* startScreen() const override { return nullptr; }
    void createStartScreen() override { ++startScreens; }
    void removeStartScreen() override { ++startScreenRemovals; }

    QList<Call> delegations;
    int calloutClosings = 0;
    int headerSelectionResets = 0;
    int menuOpenings = 0;
    int startScreens = 0;
    int startScreenRemovals = 0;
    PhoneHeader* header = nullptr;
};
