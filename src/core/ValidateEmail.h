#pragma once

#include <QString>

#include <optional>

/// Whether a text holds an e-mail address, as the share forms and the sign-in dialogs check it: somewhere
/// in it, small letters, digits, ".", "_" or "-", then "@", a domain of the same signs but "_", a "." and
/// at least two small letters. Text around it is allowed. False for none and for the empty text.
bool validateEmail(const std::optional<QString>& email);
