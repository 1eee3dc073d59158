#pragma once

#include <QString>

#include <functional>

class AScreen;

/// The screens that the navigators can show, by their screen id (a class's static `ID`). Each screen's
/// module adds its classes when the app starts, so that the navigators, which know only the ids, can make
/// them:
///
///     ScreenCatalogue::add(GenericScreen::ID, [] { return new GenericScreen; });
///
/// An id that no module has added yet is shown by the common fill-in screen, which the list screens add.
namespace ScreenCatalogue {

using Factory = std::function<AScreen*()>;

/// Adds or replaces the factory of `id`.
void add(const QString& id, Factory factory);
void remove(const QString& id);
bool contains(const QString& id);
/// A new screen of `id`; the common fill-in screen where none was added.
AScreen* make(const QString& id);

} // namespace ScreenCatalogue
