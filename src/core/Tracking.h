#pragma once

#include <QString>

#include <functional>
#include <optional>

/// The one point at which the services record what the user does. The usage tracker installs its
/// recorder at start-up; until then an entry is only traced.
class Tracking
{
public:
    /// A content was opened in its viewer; the value is its id.
    static constexpr int CONTENT_VIEWED = 200;

    using Recorder = std::function<void(int code, const QString& value, const std::optional<QString>& group)>;

    static void track(int code, const QString& value, const std::optional<QString>& group = {});
    /// An empty recorder puts the tracing back.
    static void setRecorder(Recorder recorder);

private:
    Tracking() = default;
};
