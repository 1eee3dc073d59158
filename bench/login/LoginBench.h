#pragma once

#include "platform/runtime/Runtime.h"

#include <QByteArray>
#include <QString>

#include <memory>

/// A device as a first login of the large library leaves it, in a folder: the structure answer stored,
/// the user stored with the password, and every file of the library in the user's folder and its map.
/// Beside it lies the answer's JSON text, "answer.json".
class StoredLibrary
{
public:
    /// Starts the app's services on the device in `folder`; `prepare` first lays the library there.
    StoredLibrary(const QString& folder, bool prepare);
    ~StoredLibrary();

    /// Signs the user in from the stored copy and waits for "complete"; aborts on anything else.
    void login();
    /// Back to the login dialog's state.
    void reset();

    /// The answer's JSON text, as the server sent it.
    QByteArray answer() const;

private:
    void prepare();

    QString _folder;
    std::unique_ptr<Runtime> _runtime;
};
