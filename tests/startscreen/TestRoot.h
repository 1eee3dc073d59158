#pragma once

#include "screensupport/RecordingShellRoot.h"
#include "ui/kit/Callout.h"
#include "ui/startscreen/StartScreen.h"

#include <memory>

/// A root that places the start screen as the application root does, as a modeless pop-up where it
/// stands, above everything, and answers a callout where one is asked for.
class TestRoot : public RecordingShellRoot
{
public:
    ~TestRoot() override;

    Callout* delegateContent(const ContentPtr& content, const Delegation& how) override;
    QQuickItem* startScreen() const override { return screen; }
    void createStartScreen() override;
    void removeStartScreen() override;

    /// The folders that the start screen asked the next folder column to select.
    QList<ContentPtr> forcedSelections;
    QPointer<StartScreen> screen;
    std::unique_ptr<Callout> callout;
};
