#include "models/SlideModel.h"

#include "models/PlainValue.h"

namespace {

/// These keys are taken as they stand when present, a null included.
std::optional<QString> entry(const QVariantMap& object, const QString& key)
{
    return plain::text(object.value(key));
}

} // namespace

SlideModel SlideModel::create(const QVariant& object, const QString& presentationId)
{
    const QVariantMap map = object.toMap();
    SlideModel slide;
    slide.thumb = entry(map, "thumb");
    slide.html = entry(map, "html");
    slide.asset = entry(map, "asset");
    if (const QVariant names = map.value("placeholders"); names.typeId() == QMetaType::QVariantList)
        slide.placeholders = names.toStringList();
    slide.hasMissingReplacements = plain::truth(map.value("hasMissingReplacements"));
    slide.presentationId = presentationId;
    return slide;
}

SlideModel SlideModel::create(const SlideModel& slide, const QString& presentationId)
{
    SlideModel copy = slide;
    copy.presentationId = presentationId;
    return copy;
}

QVariantMap SlideModel::reduce() const
{
    return {
        {"thumb", plain::fromText(thumb)},
        {"html", plain::fromText(html)},
        {"asset", plain::fromText(asset)},
        // A list of plain values, as JSON and the store give them back, not a QStringList.
        {"placeholders",
         placeholders ? QVariant(QVariantList(placeholders->begin(), placeholders->end())) : plain::null()},
        {"hasMissingReplacements", hasMissingReplacements},
    };
}

bool SlideModel::hasV2Placeholders() const
{
    return placeholders && std::ranges::any_of(*placeholders, [](const QString& name) {
               return name.startsWith(V2_PLACEHOLDER_PREFIX);
           });
}
