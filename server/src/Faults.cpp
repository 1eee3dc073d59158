/*
 * Holds the faults that tests switch on, one at most for a path, and uses them up as requests take
 * them; one mutex guards the table.
 */
#include "Faults.h"

std::optional<Fault::Kind> Fault::kindNamed(const QString& name)
{
    static const QHash<QString, Kind> kinds{{"refuse", Kind::Refuse},     {"404", Kind::NotFound},
                                            {"500", Kind::ServerError},   {"notjson", Kind::NotJson},
                                            {"cutshort", Kind::CutShort}, {"stall", Kind::Stall},
                                            {"slow", Kind::Slow},         {"answer", Kind::Answer}};
    const auto found = kinds.find(name);
    return found == kinds.end() ? std::nullopt : std::optional(*found);
}

void Faults::set(const QString& path, const Fault& fault)
{
    const std::lock_guard lock(_mutex);
    _faults.insert(path, fault);
}

void Faults::clear()
{
    const std::lock_guard lock(_mutex);
    _faults.clear();
}

std::optional<Fault> Faults::take(const QString& path)
{
    const std::lock_guard lock(_mutex);
    // A fault set for the path itself wins over "*", whose count then stays as it is.
    auto found = _faults.find(path);
    if (found == _faults.end())
        found = _faults.find("*");
    if (found == _faults.end())
        return std::nullopt;
    // Copied first, since the erase below ends the entry. With times 2, the first take leaves 1
    // and the second removes it; 0 is never counted down.
    const Fault fault = *found;
    if (found->times > 0 && --found->times == 0)
        _faults.erase(found);
    return fault;
}
