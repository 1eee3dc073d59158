#pragma once

#include "core/UserInterface.h"

/// The services' way to the viewers: opens the viewer that a request names in the one viewer slot, and
/// answers for the slot.
namespace Viewers {

void open(const ViewerRequest& request);
bool isOpen();
/// Closes the current viewer, which opens what it had displaced.
void close();

} // namespace Viewers
