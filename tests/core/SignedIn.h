#pragma once

#include "Edition.h"

#include <QVariantList>
#include <QVariantMap>

/// An edition started on a device, with "anna" signed in (language "en") and the string resources of
/// `strings` (key to English text) in the registry.
struct SignedIn
{
    explicit SignedIn(const std::optional<DeviceFacts>& facts = {}, DeviceServices services = {},
                      const QList<std::pair<QString, QString>>& strings = {});

    Edition edition;
};

/// A content item as a structure answer gives it.
QVariantMap item(const QString& id, const QString& pId, const QVariantMap& more = {});

/// The items of a tree that a tablet accepts: a header entry, and `more`.
QVariantList withHeader(const QVariantList& more);

/// Stores a structure answer with these contents, as an accepted login leaves it.
void storeAnswer(const QVariantList& contents);
/// The items of the stored answer, once the store has written them; read back from the file.
QVariantList storedItems();
