#include "models/PresentationModel.h"

#include "models/PlainValue.h"
#include "platform/Clock.h"

namespace {

/// Present, even as null, the value is seconds with their fraction; absent, `absent`.
double readDate(const QVariantMap& object, const QString& key, double absent)
{
    const auto entry = object.constFind(key);
    return entry == object.constEnd() ? absent : plain::toNumber(*entry) * 1000;
}

} // namespace

PresentationModel PresentationModel::create(const QVariant& object, const QString& contentId)
{
    const QVariantMap map = object.toMap();
    PresentationModel presentation;
    presentation.title = plain::text(getKeyValue(object, "title"));
    presentation.date = readDate(map, "date", double(Clock::instance()->now()));
    presentation.modifiedDate = readDate(map, "modifiedDate", 0);
    presentation.isCustom = plain::isOne(map.value("isCustom"));
    presentation.pdf = plain::text(getKeyValue(object, "pdf"));
    if (const QVariant slides = map.value("slides"); slides.typeId() == QMetaType::QVariantList) {
        for (const QVariant& slide : slides.toList())
            presentation.slides.append(SlideModel::create(slide, contentId));
    }
    if (const QVariant values = map.value("replacements"); values.typeId() == QMetaType::QVariantList) {
        for (const QVariant& value : values.toList())
            presentation.replacements.append(ReplacementModel::create(value, contentId));
    }
    presentation.hasMissingReplacements = plain::truth(getKeyValue(object, "hasMissingReplacements", false));
    presentation.contentId = contentId;
    presentation._hasV2Placeholders =
        std::ranges::any_of(presentation.slides, &SlideModel::hasV2Placeholders);
    return presentation;
}

QVariantMap PresentationModel::reduce() const
{
    return {
        {"title", plain::fromText(title)},
        {"date", plain::toSeconds(date)},
        {"modifiedDate", plain::toSeconds(modifiedDate)},
        {"isCustom", isCustom ? 1 : 0},
        {"pdf", plain::fromText(pdf)},
        {"slides", reduceAll(slides)},
        {"replacements", reduceAll(replacements)},
        {"hasMissingReplacements", hasMissingReplacements},
    };
}
