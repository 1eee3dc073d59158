#pragma once

#include "models/SlideModel.h"
#include "ui/popups/WebViewPopUpHeader.h"

#include <optional>

/// The tool bar of the editor's slide preview: back and forward step through the slides that the editor
/// handed over, save keeps the values typed into the page, and the close button discards them, which its
/// pictures say.
class EditorSlidePopUpHeader : public WebViewPopUpHeader
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its viewer")

public:
    explicit EditorSlidePopUpHeader(QQuickItem* parent = nullptr);

    /// The slide shown; none before the preview has one.
    const std::optional<SlideModel>& slide() const { return _slide; }
    /// Another slide draws the bar again; the same one does nothing.
    void setSlide(const std::optional<SlideModel>& slide);

    QString closeUpIcon() const override { return "popup_icon_discard_up"; }
    QString closeDownIcon() const override { return "popup_icon_discard_down"; }
    QString closeNameKey() const override { return "popup_button_discard"; }

private:
    std::optional<SlideModel> _slide;
};
