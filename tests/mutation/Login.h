#pragma once

#include "controllers/Session.h"

#include <QVariant>

#include <chrono>

/// How a login through the content controller ended.
enum class LoginEnd {
    Complete,
    Error,
    /// The app reset itself (a library without a header menu).
    Reset,
    /// It asked the user something first (too little space), which the test answered.
    Alert,
    /// Nothing within the time bound: a hang.
    None,
};

/// Logs in and waits at most `bound` for its end; `result` gets the answer of a complete one. A reset
/// that the login started has ended when this returns.
LoginEnd loginWithin(RecordingUserInterface& ui, const QString& name, const QString& password, bool fromCache,
                     std::chrono::milliseconds bound, QVariant* result = nullptr);

/// Waits until the downloads that a login started have ended.
bool downloadsEnd();
