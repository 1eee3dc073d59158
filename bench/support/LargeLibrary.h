#pragma once

#include <QByteArray>

/// The structure answer of a large library, as JSON text: 20,000 contents in nested folders and 60,000
/// resources, a file, a title and a description for each content.
QByteArray largeLibraryAnswer(int contentCount = 20000);
