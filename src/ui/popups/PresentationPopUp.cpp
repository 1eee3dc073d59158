/*
 * Keeps the tool bar's strip, the HTML page and the tracker on the same slide. A tap in the strip
 * is passed to the page, while a report from the page arrives in handleCallback() and only marks
 * the strip. setPresentation() starts building the page at once, and commitData() loads it when it
 * is built. A launch index shared by all viewers carries the slide from a displaced viewer to its
 * successor.
 */
#include "ui/popups/PresentationPopUp.h"

#include "controllers/RemoteController.h"
#include "core/Environment.h"
#include "core/Tracker.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "platform/Trace.h"
#include "ui/popups/FxListScreen.h"
#include "ui/popups/PdfPopUp.h"

#include <QCryptographicHash>
#include <QDateTime>

namespace {

// One value for all viewers, so it survives the viewer that set it; -1 stands for no slide.
int& launchIndex()
{
    static int index = -1;
    return index;
}

} // namespace

PresentationPopUp* PresentationPopUp::show(const PresentationModel& presentation)
{
    auto* viewer = new PresentationPopUp;
    viewer->setPresentation(presentation);
    viewer->AFullScreenPopUp::show();
    return viewer;
}

int PresentationPopUp::launchPageIndex()
{
    return launchIndex();
}

void PresentationPopUp::setLaunchPageIndex(int index)
{
    launchIndex() = index;
}

PresentationPopUp::PresentationPopUp(QQuickItem* parent)
    : APresentationPagePopUp(parent)
    , _trackingGroup(QString::number(QDateTime::currentMSecsSinceEpoch()))
    , _fx(FxListScreen::FX_SLIDE)
{
    // A slide kept for a reopen that never comes must not open the next presentation, perhaps another
    // user's, at that slide.
    static bool listening = false;
    // Connected once for the whole run. The slot is both sender and receiver, so the connection
    // does not end with the viewer that happened to make it.
    if (!listening) {
        listening = true;
        ViewerSlotEvents* slot = ViewerSlotEvents::instance();
        connect(slot, &ViewerSlotEvents::reopenDropped, slot, [] { setLaunchPageIndex(-1); });
    }
}

void PresentationPopUp::setPresentation(const PresentationModel& presentation)
{
    _presentation = presentation;
    _content = Content::withId(presentation.contentId);
    // Taken, so that it is not left behind for another presentation when this one fails to open.
    _launchIndex = launchPageIndex();
    setLaunchPageIndex(-1);
    // At once: the files are read while the viewer makes its page and its tool bar.
    buildPage({presentation.slides, presentation.replacements,
               _launchIndex > -1 ? std::optional<int>(_launchIndex) : std::nullopt, false});
    invalidateData();
}

QVariantMap PresentationPopUp::settings() const
{
    return {{"autoPlayDelay", _autoPlayDelay}, {"shuffle", _shuffleEnabled}, {"fx", _fx}};
}

PresentationPopUpHeader* PresentationPopUp::presentationHeader() const
{
    return qobject_cast<PresentationPopUpHeader*>(header());
}

// Besides giving the id, this stores the marked slide for the reopening. With slide 4 marked, the
// next setPresentation() takes 4 and resets the shared value to -1, builds the page with 4, and
// load() marks 4 in the strip.
std::optional<QString> PresentationPopUp::getRestoredContentId()
{
    if (const PresentationPopUpHeader* bar = presentationHeader())
        setLaunchPageIndex(bar->selectedIndex());
    if (!_presentation)
        return std::nullopt;
    return _presentation->contentId;
}

WebViewPopUpHeader* PresentationPopUp::createHeader()
{
    auto* bar = new PresentationPopUpHeader;
    connect(bar, &PresentationPopUpHeader::slideIndexChange, this, [this](int index) {
        // A tap on the slide that already counts as shown only closes the menu: nothing is tracked
        // again and the page is not called.
        if (index == _lastSlideIndex) {
            hideMenu();
            return;
        }
        _lastSlideIndex = index;
        trackSlide(index);
        if (WebView* page = webView())
            page->callJs("qyv.setJsPageIndex", index);
        hideMenu();
    });
    return bar;
}

void PresentationPopUp::commitData()
{
    PresentationPopUpHeader* bar = presentationHeader();
    if (!bar)
        return;
    // Passed on even when there is no presentation, which empties the strip; everything below
    // needs one.
    bar->setPresentation(_presentation);
    if (!_presentation)
        return;
    describeContent(_content, _content && _content->share);
    bar->setPrintable(_content && _content->share);
    // The build began in setPresentation() and may still be running; such a pass only refreshes
    // the bar. Once the page is loaded, later passes do not load it again.
    if (pageBuilt() && !pageLoaded())
        load();
}

void PresentationPopUp::load()
{
    if (!loadPage())
        return;
    if (!isCustom() && !_presentation->slides.isEmpty())
        trackSlide(0);
    // The page got the launch slide when it was built; this brings the strip and _lastSlideIndex
    // into line with it.
    if (_launchIndex > -1)
        showSlide(_launchIndex);
}

void PresentationPopUp::handleCallback(const QString& function, const QString& parameter)
{
    APresentationPagePopUp::handleCallback(function, parameter);
    if (function == "setpageindex") {
        bool number = false;
        int index = parameter.toInt(&number);
        // A report that is no number counts as the first slide: "3" gives 3, "abc" gives 0.
        if (!number)
            index = 0;
        trackSlide(index);
        showSlide(index);
    } else if (function == "setlocation") {
        // The address is copied into the timer's action, as the parameter may not outlive this
        // call. onClose() stops the timer, so a link asked for just before closing does not open.
        _location.start(LOCATION_DELAY,
                        [address = parameter] { UserInterface::instance().runAction("url#" + address); });
    } else if (function == "setconnectionstatus") {
        // Ends the indicator that startRemote() left running. The bar shows the remote control as
        // active for "1" and as inactive for any other value.
        hideLoadingIndicator();
        if (WebViewPopUpHeader* bar = header())
            bar->setRemoteActive(parameter == "1");
    }
}

void PresentationPopUp::onDelegatedKeyboardKey(int keyCode)
{
    APresentationPagePopUp::onDelegatedKeyboardKey(keyCode);
    const PresentationPopUpHeader* bar = presentationHeader();
    if (!bar || !_presentation)
        return;
    const int selected = bar->selectedIndex();
    // Ten slides give 9, so a step forward from the last slide stays there; an empty presentation
    // gives 0 instead of -1.
    const int last = std::max(0, int(_presentation->slides.size()) - 1);
    if (keyCode == 37 || keyCode == 27 || keyCode == 100)
        showSlide(std::max(0, selected - 1));
    else if (keyCode == 39 || keyCode == 102)
        showSlide(std::min(last, selected + 1));
}

// A page loaded again after a crash does not know which slide was shown, so it is told here. On a
// first load this sends 0, or the launch slide that load() has stored.
void PresentationPopUp::onWebViewComplete()
{
    if (_lastSlideIndex > -1) {
        if (WebView* page = webView())
            page->callJs("qyv.setJsPageIndex", _lastSlideIndex);
    }
}

void PresentationPopUp::onWebViewCrash(bool reloading)
{
    // The page that held the subscription is gone; the user may switch the remote control on again.
    for (const QMetaObject::Connection& connection : std::as_const(_remoteAnswer))
        disconnect(connection);
    // With the connections gone, a late answer cannot subscribe the reloaded page with the old
    // token.
    _remoteAnswer.clear();
    if (_remoteToken)
        RemoteController::instance()->setPresentation(*_remoteToken, std::nullopt);
    _remoteToken.reset();
    if (WebViewPopUpHeader* bar = header())
        bar->setRemoteActive(false);
    APresentationPagePopUp::onWebViewCrash(reloading);
}

void PresentationPopUp::onHideMenuComplete()
{
    APresentationPagePopUp::onHideMenuComplete();
    if (WebView* page = webView())
        page->callJs("qyv.setPresentationSettings", settings(), !Environment::isIos());
}

// Autoplay, shuffle and effect only change fields here. The page gets them together from
// onHideMenuComplete(), so several changes in one visit to the menu cost one call.
void PresentationPopUp::onWebViewPopUpHeaderEvent(WebViewPopUpHeader::Event event, int value)
{
    using Event = WebViewPopUpHeader::Event;
    switch (event) {
    case Event::AutoPlayOn:
    case Event::AutoPlayOff:
        // Both events store their value, so the one that comes with AutoPlayOff also reaches the
        // page as the delay.
        _autoPlayDelay = value;
        return;
    case Event::ShuffleOn:
    case Event::ShuffleOff:
        _shuffleEnabled = event == Event::ShuffleOn;
        return;
    case Event::FxSelection:
        _fx = FxListScreen::selectedFx();
        return;
    case Event::RemoteOn:
        startRemote();
        return;
    case Event::RemoteOff:
        stopRemote();
        return;
    case Event::Print:
        print();
        return;
    default:
        APresentationPagePopUp::onWebViewPopUpHeaderEvent(event, value);
    }
}

void PresentationPopUp::onClose()
{
    _location.stop();
    dropPage();
    for (const QMetaObject::Connection& connection : std::as_const(_remoteAnswer))
        disconnect(connection);
    _remoteAnswer.clear();
    // The group, made from the time at which the viewer was created, ties this entry to the
    // ViewSlide entries of the same viewing.
    if (_presentation && !isCustom())
        Tracker::track(Tracker::Event::ViewEnd, _presentation->contentId, _trackingGroup);
    APresentationPagePopUp::onClose();
}

void PresentationPopUp::trackSlide(int index)
{
    // The index can come from the page, so it is checked against the slides before at() is used,
    // which requires a valid one.
    if (!_presentation || isCustom() || index < 0 || index >= _presentation->slides.size())
        return;
    if (const std::optional<QString>& html = _presentation->slides.at(index).html)
        Tracker::track(Tracker::Event::ViewSlide, *html, _trackingGroup);
}

// Marks without telling the page: setSelectedIndex() does not emit slideIndexChange, so a slide
// reported by the page is not sent back to it.
void PresentationPopUp::showSlide(int index)
{
    _lastSlideIndex = index;
    if (PresentationPopUpHeader* bar = presentationHeader())
        bar->setSelectedIndex(index);
}

// Pairs a fresh token with the content at the controller. Only when that succeeds does the page
// subscribe with the token, and the bar turns active only when the page then reports its
// connection.
void PresentationPopUp::startRemote()
{
    if (!_presentation)
        return;
    const User* user = User::activeUser();
    const QString seed = (user ? user->username.value_or(QString()) : QString())
                         + QString::number(QDateTime::currentMSecsSinceEpoch());
    // The user name and the time in milliseconds make the seed: "ann" at 1700000000000 hashes
    // "ann1700000000000" into 32 hexadecimal digits. Without a user the time stands alone.
    const QString token = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5).toHex();
    _remoteToken = token;
    RemoteController* remote = RemoteController::instance();
    // Whichever answer comes first ends both connections. The controller is shared, so an answer
    // to a later request would otherwise run these handlers again with an old token.
    const auto stopListening = [this] {
        for (const QMetaObject::Connection& connection : std::as_const(_remoteAnswer))
            disconnect(connection);
        _remoteAnswer.clear();
    };
    _remoteAnswer.append(connect(remote, &RemoteController::complete, this, [this, token, stopListening] {
        stopListening();
        if (WebView* page = webView())
            page->callJs("qyv.subscribe", token);
    }));
    _remoteAnswer.append(connect(remote, &RemoteController::error, this, [this, stopListening] {
        stopListening();
        hideLoadingIndicator();
        _remoteToken.reset();
        if (WebViewPopUpHeader* bar = header())
            bar->setRemoteActive(false);
    }));
    // Asked only after both handlers are connected, so that even an immediate answer is heard.
    remote->setPresentation(token, _presentation->contentId);
    showLoadingIndicator();
}

void PresentationPopUp::stopRemote()
{
    if (WebView* page = webView())
        page->callJs("qyv.subscribe");
    if (WebViewPopUpHeader* bar = header())
        bar->setRemoteActive(false);
    if (_remoteToken)
        RemoteController::instance()->setPresentation(*_remoteToken, std::nullopt);
}

// Prints the presentation's PDF, not its HTML page, by opening a PDF viewer in print mode. The PDF
// carries the presentation's content id, so that viewer takes its share setting from the same
// content.
void PresentationPopUp::print()
{
    if (!_presentation || !_presentation->pdf)
        return;
    PdfModel pdf;
    pdf.contentId = _presentation->contentId;
    pdf.title = _content ? _content->title : std::nullopt;
    pdf.setResource(_presentation->pdf);
    PdfPopUp::show(pdf, true);
}
