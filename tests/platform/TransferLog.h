/*
 * Records the signals of one HTTP transfer as a list of short texts, so that a test can compare
 * their whole order at once. The constructor connects to the transfer, each signal appends an
 * event and updates the latest values, and ended() tells from the last event when a test may stop
 * waiting.
 */
#pragma once

#include "platform/net/FileDownload.h"
#include "platform/net/FormPost.h"

#include <QStringList>

/// What a transfer reported, in order: "status 200", "progress", "completed" or "failed" and the kind.
struct TransferLog
{
    QStringList events;
    qint64 received = 0;
    std::optional<qint64> expected;
    QByteArray body;
    std::optional<NetError> error;

    // The connections hold this log's address and last as long as the transfer, so the log must
    // neither move nor die while the transfer can still signal.
    template <typename Transfer>
    explicit TransferLog(Transfer* transfer)
    {
        QObject::connect(transfer, &HttpTransfer::httpStatus, transfer,
                         [this](int status) { events.append(QString("status %1").arg(status)); });
        QObject::connect(transfer, &HttpTransfer::progress, transfer,
                         [this](qint64 bytes, std::optional<qint64> total) {
                             // Reports in a row become one entry, since their number depends on
                             // timing: a status, three reports and the end give "status 200",
                             // "progress", "completed". The byte counts still follow each report.
                             if (events.isEmpty() || events.last() != "progress")
                                 events.append("progress");
                             received = bytes;
                             expected = total;
                         });
        QObject::connect(transfer, &HttpTransfer::failed, transfer, [this](const NetError& failure) {
            events.append(QString("failed %1").arg(kindName(failure.kind)));
            error = failure;
        });
        // The two completed signals differ in their arguments, so only the matching branch may be
        // compiled. A type other than FormPost is taken for a FileDownload.
        if constexpr (std::is_same_v<Transfer, FormPost>)
            QObject::connect(transfer, &FormPost::completed, transfer, [this](const QByteArray& bytes) {
                events.append("completed");
                body = bytes;
            });
        else
            QObject::connect(transfer, &FileDownload::completed, transfer,
                             [this] { events.append("completed"); });
    }

    bool ended() const
    {
        return !events.isEmpty() && (events.last() == "completed" || events.last().startsWith("failed"));
    }

    static QString kindName(NetFailure kind)
    {
        switch (kind) {
        case NetFailure::Connection:
            return "Connection";
        case NetFailure::TimedOut:
            return "TimedOut";
        case NetFailure::HttpStatus:
            return "HttpStatus";
        case NetFailure::Certificate:
            return "Certificate";
        case NetFailure::Incomplete:
            return "Incomplete";
        case NetFailure::Disk:
            return "Disk";
        }
        return "?";
    }
};
