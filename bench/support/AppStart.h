#pragma once

/// Starts the app's environment on the runtime that the benchmark made, as the app's start does: the
/// edition's configuration, the secret store, the atlas and the default texts.
void startEnvironment();
