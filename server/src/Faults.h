#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <chrono>
#include <mutex>
#include <optional>

/// Misbehaviour that tests switch on for a path, to see how the app copes with a failing server.
struct Fault
{
    enum class Kind {
        Refuse,      // close the connection without an answer
        NotFound,    // 404
        ServerError, // 500
        NotJson,     // 200 with a body that no JSON reader takes
        CutShort,    // Content-Length larger than the bytes that follow
        Stall,       // send nothing until the client gives up, at most for `stall`
        Slow,        // take the request and answer it as usual, but only after `stall`
        Answer       // 200 with `body` in place of the real answer
    };

    static std::optional<Kind> kindNamed(const QString& name);

    Kind kind = Kind::NotFound;
    int times = 1;                  // answers that it spoils; 0: every one until it is cleared
    std::chrono::seconds stall{30}; // how long a stall or a slow request lasts
    QByteArray body;                // what `Answer` sends
};

/// The faults in force, by path ("api/structure", "sample/x.png"; "*" for every path).
class Faults
{
public:
    void set(const QString& path, const Fault& fault);
    void clear();
    /// The fault for `path`, counting it as used.
    std::optional<Fault> take(const QString& path);

private:
    std::mutex _mutex;
    QHash<QString, Fault> _faults;
};
