#pragma once

#include "models/PresentationModel.h"
#include "ui/popups/APresentationPagePopUp.h"
#include "ui/popups/PresentationPopUpHeader.h"

/// Shows an HTML presentation full screen and drives its page: builds the page of its slides, tells it
/// the slide to show and the settings of autoplay, shuffle and the transition effect, tracks the slides
/// viewed, and follows the page's reports of the slide it shows, of links and of the remote control. A
/// presentation displaced by another viewer opens again at the slide it showed.
class PresentationPopUp : public APresentationPagePopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use PresentationPopUp::show")

public:
    /// The page's link opens a moment after the page asked.
    static constexpr Clock::Duration LOCATION_DELAY = std::chrono::milliseconds(250);

    /// Opens a viewer for the presentation, in place of the current one.
    static PresentationPopUp* show(const PresentationModel& presentation);

    /// The slide at which the next presentation opens; -1 for the first. The next presentation takes it,
    /// and it goes when the slot gives up reopening the presentation that set it.
    static int launchPageIndex();
    static void setLaunchPageIndex(int index);

    const std::optional<PresentationModel>& presentation() const { return _presentation; }
    void setPresentation(const PresentationModel& presentation);
    int lastSlideIndex() const { return _lastSlideIndex; }
    const QString& trackingGroup() const { return _trackingGroup; }
    /// The settings that the page gets when the tool bar has gone: "autoPlayDelay", "shuffle", "fx".
    QVariantMap settings() const;
    PresentationPopUpHeader* presentationHeader() const;
    std::optional<QString> getRestoredContentId() override;

protected:
    explicit PresentationPopUp(QQuickItem* parent = nullptr);

    WebViewPopUpHeader* createHeader() override;
    void commitData() override;
    void handleCallback(const QString& function, const QString& parameter) override;
    void onDelegatedKeyboardKey(int keyCode) override;
    void onWebViewComplete() override;
    void onHideMenuComplete() override;
    void onWebViewCrash(bool reloading) override;
    void onWebViewPopUpHeaderEvent(WebViewPopUpHeader::Event event, int value) override;
    void onClose() override;

private:
    bool isCustom() const { return _presentation && _presentation->isCustom; }
    void load();
    void trackSlide(int index);
    void showSlide(int index);
    void startRemote();
    void stopRemote();
    void print();

    std::optional<PresentationModel> _presentation;
    ContentPtr _content;
    /// The launch slide that this viewer took, -1 for none.
    int _launchIndex = -1;
    QString _trackingGroup;
    int _lastSlideIndex = 0;
    int _autoPlayDelay = 0;
    bool _shuffleEnabled = false;
    QString _fx;
    std::optional<QString> _remoteToken;
    QList<QMetaObject::Connection> _remoteAnswer;
    Timer _location;
};
