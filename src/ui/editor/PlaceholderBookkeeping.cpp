#include "ui/editor/PlaceholderBookkeeping.h"

PlaceholderBookkeeping::PlaceholderBookkeeping(QString ownerId)
    : _ownerId(std::move(ownerId))
{}

PlaceholderBookkeeping::Result PlaceholderBookkeeping::run(QList<SlideModel>& slides,
                                                           const QList<ReplacementModel>& rows,
                                                           const QList<ReplacementModel>& inPage)
{
    Result result;
    Lookup& lookup = result.lookup;
    for (const SlideModel& slide : std::as_const(slides)) {
        if (slide.placeholders)
            for (const QString& name : *slide.placeholders)
                lookup.insert(name, std::nullopt);
    }

    // Rows first, then the in-page values: a name that stands in both takes the later one.
    const auto take = [&](const ReplacementModel& replacement) {
        if (!replacement.placeholder)
            return;
        const QString& name = *replacement.placeholder;
        _restored.insert(name, replacement.value);
        if (const auto key = lookup.find(name); key != lookup.end())
            *key = replacement;
    };
    for (const ReplacementModel& row : rows)
        take(row);
    for (const ReplacementModel& value : inPage)
        take(value);

    // A name whose value is gone takes the last one seen back, before the slides are judged by it.
    for (auto key = lookup.begin(); key != lookup.end(); ++key) {
        std::optional<ReplacementModel>& entry = *key;
        if (entry && entry->value && !entry->value->isEmpty())
            continue;
        const auto restored = _restored.constFind(key.key());
        if (restored == _restored.cend() || (entry && !*restored))
            continue;
        if (!entry) {
            entry.emplace();
            entry->placeholder = key.key();
            entry->presentationId = _ownerId;
        }
        entry->value = *restored;
    }

    for (qsizetype index = 0; index < slides.size(); ++index) {
        SlideModel& slide = slides[index];
        if (!slide.hasV2Placeholders())
            continue;
        // Only none is missing here; an empty text was typed.
        const bool missing = std::ranges::any_of(*slide.placeholders, [&](const QString& name) {
            const std::optional<ReplacementModel>& found = lookup.value(name);
            return !found || !found->value;
        });
        if (missing != slide.hasMissingReplacements) {
            slide.hasMissingReplacements = missing;
            result.changedSlides.append(int(index));
        }
    }

    // The lookup is ordered by name, so both lists come out sorted.
    for (auto key = lookup.cbegin(); key != lookup.cend(); ++key) {
        ReplacementModel entry;
        if (*key) {
            entry = **key;
        } else {
            entry.placeholder = key.key();
            entry.presentationId = _ownerId;
        }
        (isInPage(key.key()) ? result.inPage : result.plain).append(std::move(entry));
    }

    if (!_requestMoreAvailableShown && !result.plain.isEmpty() && rows.isEmpty()) {
        result.showRequestMoreAvailable = true;
        _requestMoreAvailableShown = true;
    }
    return result;
}
