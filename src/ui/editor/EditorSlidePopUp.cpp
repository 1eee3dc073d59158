/*
 * Shows one slide at a time as an editable page and carries the typed values back to the caller. A
 * value passes through three stages: handleCallback puts it into _edited, updateReplacements moves
 * it into _copies on a step or a save, and keep hands the merged list out with the save signal.
 * The setters and step store their change and call invalidateData, leaving it to commitData to
 * refresh the tool bar, refill _edited and build or load the page. Since commitData empties
 * _edited, typed values outlast their slide only through _copies.
 */
#include "ui/editor/EditorSlidePopUp.h"

#include "core/Environment.h"
#include "ui/webview/PageBridge.h"

EditorSlidePopUp* EditorSlidePopUp::show(const QList<ReplacementModel>& replacements,
                                         const QList<SlideModel>& slides, int slideIndex)
{
    auto* preview = new EditorSlidePopUp;
    preview->setReplacements(replacements);
    preview->setSlides(slides);
    preview->setSlideIndex(slideIndex);
    // The static show of this class hides the inherited one, so the base call has to be qualified.
    preview->AFullScreenPopUp::show();
    return preview;
}

std::optional<EditorSlidePopUp::PageValue> EditorSlidePopUp::readPageValue(const QString& parameter,
                                                                           bool encoded)
{
    // Names never hold a ";", values may: everything after the first one is the value.
    const qsizetype separator = parameter.indexOf(';');
    // Without a ";" the index is -1 and with a leading one it is 0, so a report without a name is
    // refused. "a;b;c" gives the name a and the value "b;c"; "a;" gives an empty value.
    if (separator <= 0)
        return std::nullopt;
    PageValue read{parameter.left(separator), parameter.mid(separator + 1)};
    if (encoded) {
        const std::optional<QString> decoded = PageBridge::decodeComponent(read.value);
        if (!decoded)
            return std::nullopt;
        read.value = *decoded;
    }
    return read;
}

EditorSlidePopUp::EditorSlidePopUp(QQuickItem* parent)
    : APresentationPagePopUp(parent)
{}

void EditorSlidePopUp::setReplacements(const QList<ReplacementModel>& replacements)
{
    // Compared with the list last handed over, not with the copies: handing in the same list again
    // keeps the values already typed.
    if (sameRecords(_replacements, replacements))
        return;
    _replacements = replacements;
    _copies = replacements;
    invalidateData();
}

void EditorSlidePopUp::setSlides(const QList<SlideModel>& slides)
{
    if (sameRecords(_slides, slides))
        return;
    _slides = slides;
    invalidateData();
}

void EditorSlidePopUp::setSlideIndex(int index)
{
    if (_slideIndex == index)
        return;
    _slideIndex = index;
    invalidateData();
}

std::optional<SlideModel> EditorSlidePopUp::currentSlide() const
{
    if (_slideIndex < 0 || _slideIndex >= _slides.size())
        return std::nullopt;
    return _slides.at(_slideIndex);
}

EditorSlidePopUpHeader* EditorSlidePopUp::slideHeader() const
{
    return qobject_cast<EditorSlidePopUpHeader*>(header());
}

WebViewPopUpHeader* EditorSlidePopUp::createHeader()
{
    return new EditorSlidePopUpHeader;
}

void EditorSlidePopUp::commitData()
{
    const std::optional<SlideModel> slide = currentSlide();
    if (EditorSlidePopUpHeader* bar = slideHeader()) {
        bar->setSlide(slide);
        // With 3 slides, index 0 gives "1 / 3" with only forward enabled, and index 2 gives "3 /
        // 3" with only back enabled.
        bar->setCanGoBack(_slideIndex > 0);
        bar->setCanGoForward(_slideIndex < _slides.size() - 1);
        bar->setTitle(QString("%1 / %2").arg(_slideIndex + 1).arg(_slides.size()));
    }

    // Names on the slide start without a value, then the copies write over them: placeholders a
    // and b with one copy a = x give a = x and b = none.
    _edited.clear();
    if (slide)
        for (const QString& placeholder : slide->placeholders.value_or(QStringList()))
            _edited.insert(placeholder, std::nullopt);
    for (const ReplacementModel& copy : std::as_const(_copies))
        if (copy.placeholder)
            _edited.insert(*copy.placeholder, copy.value);

    // A build under way is left to run, so repeated commits do not start a second one.
    if (pageBuilt()) {
        if (!pageLoaded())
            load();
    } else if (!isBuilding()) {
        build();
    }
}

void EditorSlidePopUp::build()
{
    const std::optional<SlideModel> slide = currentSlide();
    if (!slide) {
        endWithContentError();
        return;
    }
    buildPage({{*slide}, _copies, std::nullopt, true});
}

void EditorSlidePopUp::load()
{
    if (loadPage())
        hideMenu();
}

void EditorSlidePopUp::handleCallback(const QString& function, const QString& parameter)
{
    APresentationPagePopUp::handleCallback(function, parameter);
    if (function != FUNCTION_SET_REPLACEMENT_VALUE)
        return;
    // Android's web view hands the value over decoded already.
    const std::optional<PageValue> read = readPageValue(parameter, !Environment::isAndroid());
    if (read)
        _edited.insert(read->placeholder, read->value);
}

void EditorSlidePopUp::onWebViewComplete()
{
    focusPage();
}

void EditorSlidePopUp::onHideMenuComplete()
{
    APresentationPagePopUp::onHideMenuComplete();
    focusPage();
}

void EditorSlidePopUp::focusPage()
{
    // Each slide's page is a new document, and the picture that stands in for the page under the tool bar
    // takes the keyboard from it.
    if (WebView* page = webView())
        page->assignFocus();
}

void EditorSlidePopUp::onWebViewPopUpHeaderEvent(WebViewPopUpHeader::Event event, int value)
{
    switch (event) {
    case WebViewPopUpHeader::Event::Save:
        keep();
        return;
    case WebViewPopUpHeader::Event::Back:
        step(-1);
        return;
    case WebViewPopUpHeader::Event::Forward:
        step(1);
        return;
    default:
        APresentationPagePopUp::onWebViewPopUpHeaderEvent(event, value);
    }
}

void EditorSlidePopUp::onClose()
{
    clearTemporaryFile();
    APresentationPagePopUp::onClose();
}

void EditorSlidePopUp::updateReplacements()
{
    for (auto edit = _edited.cbegin(); edit != _edited.cend(); ++edit) {
        const auto copy = std::ranges::find_if(_copies, [&](const ReplacementModel& replacement) {
            return replacement.placeholder == edit.key();
        });
        // A name without a copy is passed over, not appended, so _copies keeps the length and
        // order by which keep pairs the two lists.
        if (copy != _copies.end())
            copy->value = edit.value();
    }
}

void EditorSlidePopUp::clearTemporaryFile()
{
    dropPage();
}

void EditorSlidePopUp::step(int delta)
{
    const int target = _slideIndex + delta;
    if (target < 0 || target >= _slides.size())
        return;
    // The old page goes first, or commitData could find it still built and not build the new
    // slide. updateReplacements has to come before invalidateData, because build hands the page
    // _copies, not _edited.
    clearTemporaryFile();
    updateReplacements();
    _slideIndex = target;
    invalidateData();
}

void EditorSlidePopUp::keep()
{
    updateReplacements();
    QList<ReplacementModel> kept = _replacements;
    for (qsizetype i = 0; i < kept.size() && i < _copies.size(); ++i)
        kept[i] = _copies.at(i);
    emit save(currentSlide().value_or(SlideModel()), kept);
    close();
}
