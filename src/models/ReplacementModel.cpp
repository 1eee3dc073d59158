#include "models/ReplacementModel.h"

#include "models/PlainValue.h"

ReplacementModel ReplacementModel::create(const QVariant& object, const QString& presentationId)
{
    const QVariantMap map = object.toMap();
    ReplacementModel replacement;
    replacement.placeholder = plain::text(map.value("placeholder"));
    replacement.value = plain::text(map.value("value"));
    replacement.presentationId = presentationId;
    return replacement;
}

QVariantMap ReplacementModel::reduce() const
{
    return {{"placeholder", plain::fromText(placeholder)}, {"value", plain::fromText(value)}};
}
