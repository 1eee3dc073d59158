#pragma once

#include <QObject>

/// The system's own PDF viewer, which shows a file apart from the app.
class ExternalPdfViewer : public QObject
{
    Q_OBJECT

public:
    /// Shows the file in place of one shown before. `closed` or `failed` follows.
    virtual void open(const QString& path) = 0;
    /// Ends the viewer's use at once; no report follows.
    virtual void dispose() = 0;

signals:
    /// The user left the viewer.
    void closed();
    void failed(const QString& reason);

protected:
    using QObject::QObject;
};
