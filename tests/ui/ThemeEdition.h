#pragma once

#include "platform/device/DeviceFacts.h"
#include "platform/runtime/Runtime.h"

#include <memory>

/// One of the editions as the build laid it into the application folder, started on a device of the
/// test's choice: the environment, the atlas and the default resources loaded, and the first theme built.
struct ThemeEdition
{
    static constexpr auto KESTROVA = "com.kestrova";
    static constexpr auto VELTO = "com.ondrix.velto";

    /// A desktop when no facts are given.
    explicit ThemeEdition(const QString& appId, const std::optional<DeviceFacts>& facts = {});

    std::unique_ptr<Runtime> runtime;
};

DeviceFacts themePhoneFacts();
