#pragma once

#include <QString>
#include <QVariant>

#include <optional>

/// The edition's configuration, read from its config.json: the server's domain, the analytics and push
/// ids, the default language and the feature switches. The server may turn six of the switches per user.
class Config
{
public:
    /// From the parsed file; anything but an object gives every text none and every switch off.
    explicit Config(const QVariant& object = {});

    /// Applies a user's `features` from the server for the rest of the run: each of "individual",
    /// "autoplay", "loop", "fx", "print" and "share" that is given and not null turns its switch on when
    /// its decimal value is 1, and off otherwise.
    void parseFeatures(const QVariant& features);

    std::optional<QString> baseDomain;
    std::optional<QString> gcmSenderId;
    std::optional<QString> analyticsId;
    std::optional<QString> defaultLang;

    bool defaultAutoLogin = false;
    bool useOfflineMode = false;
    bool useSSL = false;
    bool useExternalTracking = false;
    bool useRegistration = false;
    bool useIntro = false;
    bool useIndividual = false;
    bool useAccountDeletion = false;
    bool usePrint = false;
    bool useAutoplay = false;
    bool useFittedFillIn = false;
    bool useFillInImageAlways = false;
    bool useLoop = false;
    bool useFx = false;
    bool useShare = false;
    bool useRemote = false;
};
