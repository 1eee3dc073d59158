#pragma once

#include "models/ReplacementModel.h"

#include <QMap>
#include <QString>

#include <memory>

/// One placeholder value of the edited presentation, shared by the editor, the placeholder list's row that
/// edits it and the grid's lookup, so that a value typed into a row is the value that everyone reads.
using ReplacementPtr = std::shared_ptr<ReplacementModel>;

/// Every placeholder name that a slide of the grid uses, with the replacement that holds its value; a null
/// replacement while there is none. Ordered by name.
using PlaceholderLookup = QMap<QString, ReplacementPtr>;
