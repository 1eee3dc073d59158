/*
 * Keeps one log for the whole process, which `init` replaces as a whole and the other methods only
 * read. Before the first `init` there are no entries, the latest time is 0 and the owner is empty.
 */
#include "core/ChangeLog.h"

namespace {

struct State
{
    std::optional<QList<ChangeLogEntryModel>> entries;
    double latest = 0;
    QString owner;
};

State& state()
{
    static State theState;
    return theState;
}

} // namespace

void ChangeLog::init(const QVariant& entries, const QString& owner)
{
    State& s = state();
    s.latest = 0;
    s.entries.reset();
    s.owner = owner.toLower();
    // A value that is no list ends like an empty one: no entries and time 0, yet already with the
    // new owner.
    if (entries.typeId() != QMetaType::QVariantList || entries.toList().isEmpty())
        return;
    QList<ChangeLogEntryModel> log;
    for (const QVariant& element : entries.toList()) {
        log.append(ChangeLogEntryModel::create(element));
        // Not-a-number compares as never greater.
        if (log.last().timestamp > s.latest)
            s.latest = log.last().timestamp;
    }
    // Reached only with at least one entry, so a list that is present is never empty.
    s.entries = log;
}

const std::optional<QList<ChangeLogEntryModel>>& ChangeLog::entries()
{
    return state().entries;
}

std::optional<QList<ChangeLogEntryModel>> ChangeLog::getEntriesByLanguage(const QString& language)
{
    if (!state().entries)
        return std::nullopt;
    QList<ChangeLogEntryModel> found;
    for (const ChangeLogEntryModel& entry : *state().entries) {
        if (entry.language == language)
            found.append(entry);
    }
    return found.isEmpty() ? std::nullopt : std::optional(found);
}

double ChangeLog::latestEntryTimeStamp()
{
    return state().latest;
}

const QString& ChangeLog::owner()
{
    return state().owner;
}
