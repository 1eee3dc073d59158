#pragma once

#include <QObject>
#include <QRectF>
#include <QUrl>

/// The system's print dialog.
class PrintService : public QObject
{
    Q_OBJECT

public:
    /// Opens the print dialog for the document, placed at `anchor` in stage pixels. False when the
    /// document cannot be printed; nothing opens then.
    virtual bool print(const QUrl& document, const QRectF& anchor) = 0;

signals:
    /// The user closed the dialog, having printed or not.
    void finished(bool printed);

protected:
    using QObject::QObject;
};
