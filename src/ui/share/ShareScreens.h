#pragma once

#include <QString>

#include <functional>

class AScreen;

/// The share forms as the navigators know them, by their screen ids.
namespace ShareScreens {

using Factory = std::function<AScreen*()>;
using Adder = void (*)(const QString& id, Factory factory);

/// Hands each share form's id and factory to `add`, the screen catalogue's, once at the app's start:
///
///     ShareScreens::addTo(&ScreenCatalogue::add);
void addTo(Adder add);

} // namespace ShareScreens
