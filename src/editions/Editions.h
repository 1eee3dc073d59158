#pragma once

/// The classes that single editions bring: installs each where the app asks for it by edition.
namespace Editions {

/// Once, before the application root starts.
void install();

} // namespace Editions
