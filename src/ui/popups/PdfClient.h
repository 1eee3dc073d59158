#pragma once

#include "models/SourceModel.h"

#include <QString>

/// The PDF path of Android: the PDF, downloaded or fetched from its address, is copied into the
/// device's documents folder and handed to the system's own PDF viewer, which shows it apart from the
/// app. The copy goes when that viewer closes or fails, when the next PDF opens and whenever the app
/// comes back to the front.
class PdfClient
{
public:
    PdfClient() = delete;

    /// Shows a downloaded PDF; one that is not downloaded ends in the pending-content alert.
    static void open(const PdfModel& pdf);
    /// Fetches the PDF at the address and shows it; a failed download ends in an alert.
    static void openUrl(const QString& address);
    /// Stops a download, closes the system's viewer and deletes the copy. The entry calls it each time the
    /// app comes back to the front, when the user has left that viewer.
    static void dispose();

    /// The copy handed to the system's viewer: the MD5 of the application id, in hexadecimal, and
    /// ".pdf", in the documents folder.
    static QString copyPath();
};
