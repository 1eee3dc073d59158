#pragma once

#include <QString>

/// Why a request or a download failed.
enum class NetFailure {
    /// No connection, or it broke off.
    Connection,
    /// The server sent nothing for the idle time-out.
    TimedOut,
    /// The server answered with a status other than success, or redirected too often.
    HttpStatus,
    /// The server's certificate is not trusted or does not name it.
    Certificate,
    /// The body ended before the length that the server announced or the caller expects.
    Incomplete,
    /// The downloaded bytes could not be written.
    Disk,
};

struct NetError
{
    NetFailure kind;
    /// For the trace and the caller's error event; it never holds the body or a form field.
    QString text;
};
