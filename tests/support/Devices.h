#pragma once

#include "platform/device/DeviceFacts.h"

/// A Linux desktop of 1920 by 1080 with a stage of 1024 by 768, its folders in the test's own folder: the
/// device the tests start an edition on unless they name another.
DeviceFacts desktopFacts();
