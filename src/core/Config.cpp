/*
 * Turns a parsed JSON object into typed members in two steps: the constructor reads the texts and
 * switches, and `parseFeatures` may later overwrite some of the switches in place. A value that is
 * no map changes nothing in either step.
 */
#include "core/Config.h"

#include "models/PlainValue.h"

#include <QVariantMap>

namespace {

// A missing key reaches `plain::text` as an invalid QVariant, so absence is handled there and not
// here.
std::optional<QString> textOf(const QVariantMap& object, const char* key)
{
    return plain::text(object.value(key));
}

bool switchOf(const QVariantMap& object, const char* key)
{
    return plain::truth(object.value(key));
}

} // namespace

Config::Config(const QVariant& object)
{
    if (object.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap values = object.toMap();
    baseDomain = textOf(values, "baseDomain");
    gcmSenderId = textOf(values, "gcmSenderId");
    analyticsId = textOf(values, "analyticsId");
    defaultLang = textOf(values, "defaultLang");
    defaultAutoLogin = switchOf(values, "defaultAutoLogin");
    useOfflineMode = switchOf(values, "useOfflineMode");
    useSSL = switchOf(values, "useSSL");
    useExternalTracking = switchOf(values, "useExternalTracking");
    useRegistration = switchOf(values, "useRegistration");
    useIntro = switchOf(values, "useIntro");
    useIndividual = switchOf(values, "useIndividual");
    useAccountDeletion = switchOf(values, "useAccountDeletion");
    usePrint = switchOf(values, "usePrint");
    useAutoplay = switchOf(values, "useAutoplay");
    useFittedFillIn = switchOf(values, "useFittedFillIn");
    useFillInImageAlways = switchOf(values, "useFillInImageAlways");
    useLoop = switchOf(values, "useLoop");
    useFx = switchOf(values, "useFx");
    useShare = switchOf(values, "useShare");
    useRemote = switchOf(values, "useRemote");
}

void Config::parseFeatures(const QVariant& features)
{
    if (features.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap values = features.toMap();
    // The pointers lead to this object's own members, so the loop below writes straight into them.
    // The feature names lack the "use" of the member names.
    const std::pair<const char*, bool*> switches[] = {
        {"individual", &useIndividual}, {"autoplay", &useAutoplay}, {"loop", &useLoop}, {"fx", &useFx},
        {"print", &usePrint},           {"share", &useShare},
    };
    for (const auto& [key, value] : switches) {
        const QVariant feature = values.value(key);
        // An absent or null feature keeps the value from the constructor. With {"loop": 0} only
        // `useLoop` goes off, and the other five switches stay as they were.
        if (plain::isNothing(feature))
            continue;
        // The value's text read as a decimal integer: "1abc" counts as 1, true as no number at all.
        const bool isBool = feature.typeId() == QMetaType::Bool;
        *value = !isBool && plain::leadingInteger(feature) == 1;
    }
}
