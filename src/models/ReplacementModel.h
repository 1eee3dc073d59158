#pragma once

#include "models/IReducible.h"

#include <QString>

#include <optional>

/// The value that the user gave one placeholder of a custom presentation.
class ReplacementModel : public IReducible
{
public:
    static ReplacementModel create(const QVariant& object, const QString& presentationId);

    QVariantMap reduce() const override;

    /// Spelled exactly as in the slide's HTML.
    std::optional<QString> placeholder;
    /// None while it is not filled in.
    std::optional<QString> value;
    QString presentationId;
};
