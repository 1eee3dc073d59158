#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

/// A device profile and an application id: where the looks tests show the app's screens.
using Surroundings = std::tuple<const char*, const char*>;

/// A desktop, a tablet and a phone, in both editions.
inline auto everySurrounding()
{
    return testing::Combine(testing::Values("desktop", "android-tablet", "android-phone"),
                            testing::Values("com.kestrova", "com.ondrix.velto"));
}

/// "desktop-kestrova": for messages and screenshot names.
QString whereOf(const Surroundings& surroundings);

/// The test's name for them: letters, digits and "_" only.
std::string nameOf(const testing::TestParamInfo<Surroundings>& info);
