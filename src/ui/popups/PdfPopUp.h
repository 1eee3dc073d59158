#pragma once

#include "models/SourceModel.h"
#include "ui/popups/AWebViewPopUp.h"

/// The PDF viewer of iOS: the page is the downloaded PDF itself, which the device's engine shows and can
/// print. In print mode the tool bar stays at the top over the document and the print dialog opens by
/// itself.
class PdfPopUp : public AWebViewPopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use PdfPopUp::show")

public:
    /// Between the page's address and the print dialog, in print mode.
    static constexpr Clock::Duration PRINT_DELAY = std::chrono::milliseconds(500);

    static PdfPopUp* show(const PdfModel& pdf, bool printMode = false);

    const std::optional<PdfModel>& pdf() const { return _pdf; }
    bool printMode() const { return _printMode; }

    std::optional<QString> getRestoredContentId() override;

protected:
    explicit PdfPopUp(QQuickItem* parent = nullptr);

    void setPrintMode(bool printMode);
    void setPdf(const PdfModel& pdf);

    void commitData() override;
    void layout() override;
    /// In print mode the bar stands at the top; no key, tap or dialog moves it.
    bool menuMoves() const override { return !_printMode; }
    void onWebViewPopUpHeaderEvent(WebViewPopUpHeader::Event event, int value) override;
    void onClose() override;

private:
    void print();

    std::optional<PdfModel> _pdf;
    bool _printMode = false;
    Timer _print;
};
