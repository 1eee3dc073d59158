#pragma once

#include "platform/Timer.h"
#include "ui/screens/base/IHeaderActionHandler.h"
#include "ui/share/AShareScreen.h"

/// The compact share form of the viewers' share button, in a callout: the fields alone, as high as they
/// are. The callout header's Back and Close first return from the suggestions to the form. Sent, the
/// callout closes at once; the outcome comes as the root's alert.
class CalloutShareScreen : public AShareScreen, public IHeaderActionHandler
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "calloutShareScreen";
    /// After each change of size, the focus moves to the recipient field this much later.
    static constexpr Clock::Duration FOCUS_DELAY = std::chrono::milliseconds(500);

    explicit CalloutShareScreen(QQuickItem* parent = nullptr);

    bool handleBackButton() override;
    bool handleCloseButton() override;

protected:
    void fill() override;
    void onSent() override;
    void onReachedStage() override;
    void draw() override;

private:
    /// Back from the suggestions, if they are shown.
    bool leaveRecipientList();

    Timer _focus;
};
