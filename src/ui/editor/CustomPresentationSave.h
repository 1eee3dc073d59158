#pragma once

#include "ui/editor/CustomPresentationRecord.h"

#include <QObject>

#include <functional>

/// The save of the presentation editor: refuses a presentation without a title or without slides,
/// stores the record in the user's contents, and tells the user how it went. The saved dialog shows only
/// once the record has reached the disk; a write that fails says so and changes nothing in the editor, so
/// that the user can save again. A saved record also goes to the server's sync at once.
namespace CustomPresentationSave {

enum class Outcome {
    /// No title or no slide: the user was told, nothing was stored.
    Refused,
    /// The write failed or could not start.
    NotSaved,
    /// Stored; the user chose to edit on.
    Saved,
    /// Stored; the user chose to see the custom presentations.
    SavedAndLeave,
};

/// Runs a save of `draft`. `finished` learns the outcome when the user has answered, unless `context`
/// has ended by then.
void start(const CustomPresentationRecord::Draft& draft, QObject* context,
           std::function<void(Outcome)> finished);

} // namespace CustomPresentationSave
