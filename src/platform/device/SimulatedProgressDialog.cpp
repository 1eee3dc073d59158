/*
 * Maps each dialog id to its texts and signals the id when an entry is set or removed.
 */
#include "platform/device/SimulatedProgressDialog.h"

void SimulatedProgressDialog::show(int id, const QString& title, const QString& message)
{
    // Replaces the texts of an id already shown.
    _shown.insert(id, {title, message});
    emit changed(id);
}

void SimulatedProgressDialog::dismiss(int id)
{
    if (_shown.remove(id) > 0)
        emit changed(id);
}

std::optional<SimulatedProgressDialog::Texts> SimulatedProgressDialog::shown(int id) const
{
    const auto found = _shown.find(id);
    return found == _shown.end() ? std::nullopt : std::optional(*found);
}
