#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

/// The picture of a menu entry as the display engine may show it: the address of its file in the user
/// folder, never a server's. While the file is still on its way, each step of the downloads asks the
/// entry to look again, so that the picture shows once it has come.
class ArrivingPicture
{
public:
    /// `lookAgain` is called, on `context`, while a picture is awaited.
    ArrivingPicture(QObject* context, std::function<void()> lookAgain);
    ~ArrivingPicture();
    Q_DISABLE_COPY_MOVE(ArrivingPicture)

    /// The address of the file of the resource `key`; none while it has not come. An absent or empty key
    /// has no picture and awaits none.
    std::optional<QString> address(const std::optional<QString>& key);
    /// No picture is wanted for now.
    void forget() { await(false); }

private:
    void await(bool await);

    QObject* _context;
    std::function<void()> _lookAgain;
    QMetaObject::Connection _progress;
};
