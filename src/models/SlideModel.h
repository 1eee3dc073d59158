#pragma once

#include "models/IReducible.h"

#include <QString>
#include <QStringList>

#include <optional>

/// One slide of a presentation: its thumbnail, its HTML file, a further file it shows, and the names of
/// the placeholders its HTML holds.
class SlideModel : public IReducible
{
public:
    static constexpr QStringView V2_PLACEHOLDER_PREFIX = u"replacev2_";

    static SlideModel create(const QVariant& object, const QString& presentationId);
    /// A copy of `slide` that belongs to another presentation.
    static SlideModel create(const SlideModel& slide, const QString& presentationId);

    QVariantMap reduce() const override;

    /// Whether a placeholder name begins with the second-generation prefix.
    bool hasV2Placeholders() const;

    std::optional<QString> thumb;
    std::optional<QString> html;
    std::optional<QString> asset;
    std::optional<QStringList> placeholders;
    bool hasMissingReplacements = false;
    QString presentationId;
};
