#pragma once

#include "models/ReplacementModel.h"
#include "models/SlideModel.h"
#include "ui/editor/EditorSlidePopUpHeader.h"
#include "ui/popups/APresentationPagePopUp.h"

#include <QMap>

/// The editor's full-screen preview of a slide, in which the user types the values of the slide's in-page
/// placeholders into the page itself. The slide is built into a page in editing mode; the page reports
/// each value as the user types it. The tool bar steps back and forward through the slides that the
/// editor handed over, keeping what was typed, saves the values back to the editor, or discards them.
///
/// The preview works on copies of the editor's values, so that a discard leaves the editor's list as it
/// was; only `save` hands them back. It names no content, so a newer viewer that displaces it does not
/// bring it back, and it tracks nothing.
class EditorSlidePopUp : public APresentationPagePopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use EditorSlidePopUp::show")

public:
    static constexpr auto EVENT_SAVE = "save";
    /// What the page calls with "placeholder;value" whenever the user typed into a placeholder.
    static constexpr auto FUNCTION_SET_REPLACEMENT_VALUE = "setreplacementvalue";

    /// Placeholder names and their values, none while a value is not filled in.
    using Values = QMap<QString, std::optional<QString>>;

    /// Opens a preview on `slides` at `slideIndex` with the editor's in-page placeholder values
    /// `replacements`, in place of the current viewer.
    static EditorSlidePopUp* show(const QList<ReplacementModel>& replacements,
                                  const QList<SlideModel>& slides, int slideIndex);

    /// A value that the page reported: the placeholder before the first ";", the value after it, decoded
    /// from its percent-encoding where `encoded`. None without a ";" or for a value that does not decode.
    struct PageValue
    {
        QString placeholder;
        QString value;
    };
    static std::optional<PageValue> readPageValue(const QString& parameter, bool encoded);

    /// The editor's values as they were handed over.
    const QList<ReplacementModel>& replacements() const { return _replacements; }
    /// Another list makes fresh working copies of it.
    void setReplacements(const QList<ReplacementModel>& replacements);
    /// The values as the preview holds them, one per entry of `replacements`, at the same index.
    const QList<ReplacementModel>& workingCopies() const { return _copies; }
    const QList<SlideModel>& slides() const { return _slides; }
    void setSlides(const QList<SlideModel>& slides);
    int slideIndex() const { return _slideIndex; }
    void setSlideIndex(int index);
    /// `slides` at `slideIndex`; none when there is no such slide.
    std::optional<SlideModel> currentSlide() const;
    /// The values of the slide shown, as the page reported them, not yet in the working copies.
    const Values& editedReplacements() const { return _edited; }
    EditorSlidePopUpHeader* slideHeader() const;
signals:
    /// The user kept the values. `slide` is the one shown at that moment; `replacements` is the editor's
    /// list with the working copies in place of its entries, for the editor to take over.
    void save(const SlideModel& slide, const QList<ReplacementModel>& replacements);

protected:
    explicit EditorSlidePopUp(QQuickItem* parent = nullptr);

    WebViewPopUpHeader* createHeader() override;
    void commitData() override;
    void handleCallback(const QString& function, const QString& parameter) override;
    /// The page takes the keyboard, for the user to type into its placeholders.
    void onWebViewComplete() override;
    void onHideMenuComplete() override;
    void onWebViewPopUpHeaderEvent(WebViewPopUpHeader::Event event, int value) override;
    void onClose() override;

private:
    void build();
    void load();
    /// Gives each edited value to the first working copy of its placeholder.
    void updateReplacements();
    /// Drops the page of the slide shown, and a build under way.
    void clearTemporaryFile();
    void step(int delta);
    void keep();
    /// Gives the keyboard to the page.
    void focusPage();

    QList<ReplacementModel> _replacements;
    QList<ReplacementModel> _copies;
    QList<SlideModel> _slides;
    int _slideIndex = 0;
    Values _edited;
};
