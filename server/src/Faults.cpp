#include "Faults.h"

std::optional<Fault::Kind> Fault::kindNamed(const QString& name)
{
    static const QHash<QString, Kind> kinds{{"refuse", Kind::Refuse},     {"404", Kind::NotFound},
                                            {"500", Kind::ServerError},   {"notjson", Kind::NotJson},
                                            {"cutshort", Kind::CutShort}, {"stall", Kind::Stall}};
    const auto found = kinds.find(name);
    return found == kinds.end() ? std::nullopt : std::optional(*found);
}

void Faults::set(const QString& path, const Fault& fault)
{
    const std::lock_guard lock(m_mutex);
    m_faults.insert(path, fault);
}

void Faults::clear()
{
    const std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::optional<Fault> Faults::take(const QString& path)
{
    const std::lock_guard lock(m_mutex);
    auto found = m_faults.find(path);
    if (found == m_faults.end())
        found = m_faults.find("*");
    if (found == m_faults.end())
        return std::nullopt;
    const Fault fault = *found;
    if (found->times > 0 && --found->times == 0)
        m_faults.erase(found);
    return fault;
}
