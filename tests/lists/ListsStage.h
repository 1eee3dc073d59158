#pragma once

#include "menus/SignedInStage.h"
#include "ui/screens/navigators/ContentNavigator.h"

/// The sample library signed in on a device, with a content navigator filling the stage as the root's
/// main area does, and the list screens in the catalogue.
class ListsStage : public SignedInStage
{
public:
    explicit ListsStage(const QString& device = "desktop", const QString& appId = "com.kestrova");

    /// Shows the content in the navigator in that style, and lets the start delay and the pictures pass.
    template <typename T = AScreen>
    T* show(const QString& contentId, ContentNavigator::Style style = ContentNavigator::Style::Folder)
    {
        return show<T>(Content::withId(contentId), style);
    }
    template <typename T = AScreen>
    T* show(const ContentPtr& content, ContentNavigator::Style style = ContentNavigator::Style::Folder)
    {
        auto* screen = qobject_cast<T*>(navigator->setContent(content, style));
        EXPECT_TRUE(screen) << "no screen for " << (content ? content->id.toStdString() : "none");
        pass(1s);
        return screen;
    }
    /// Moves the clock on and lets the pictures decode.
    void pass(std::chrono::milliseconds duration);

    ContentNavigator* navigator;
};

/// A root whose main area is the stage's navigator.
class MainAreaRoot : public RecordingShellRoot
{
public:
    ContentNavigator* navigator() const override { return main; }
    ContentNavigator* main = nullptr;
};
