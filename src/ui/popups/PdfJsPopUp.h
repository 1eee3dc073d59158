#pragma once

#include "models/SourceModel.h"
#include "platform/net/FileDownload.h"
#include "ui/popups/ATemplatePagePopUp.h"

#include <variant>

/// The PDF viewer of desktops. Windows gives the web view the PDF file, or the address of a remote PDF,
/// and its engine shows it. Macs build a page of the server's PDF template, which shows the PDF with the
/// server's PDF scripts; a remote PDF is first downloaded as "pdftmp.pdf" into the user folder.
class PdfJsPopUp : public ATemplatePagePopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use PdfJsPopUp::showLocal or showUrl")

public:
    static constexpr auto WRAPPER_KEY = "PDFWRAPPER";
    static constexpr auto WORKER_KEY = "PDFWORKER";
    static constexpr auto VIEWER_KEY = "PDFVIEWER";
    /// The downloaded remote PDF, overwritten by the next.
    static constexpr auto DOWNLOADED_NAME = "pdftmp.pdf";

    static PdfJsPopUp* showLocal(const PdfModel& pdf);
    static PdfJsPopUp* showUrl(const UrlModel& url);

protected:
    explicit PdfJsPopUp(QQuickItem* parent = nullptr);

    void commitData() override;
    void onClose() override;
    QString contentId() const override;

private:
    void setDocument(std::variant<PdfModel, UrlModel> document);
    void buildPage();
    void fillTemplate(const QString& wrapper, const QString& pdfPath);

    std::optional<std::variant<PdfModel, UrlModel>> _document;
    FileDownload* _download = nullptr;
    bool _building = false;
};
