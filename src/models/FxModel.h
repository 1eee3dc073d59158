#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

/// One row of the list of slide transition effects.
struct FxModel
{
    /// The effect's name, as the presentation page knows it.
    QString fx;
    /// The atlas picture of the row; none for none.
    std::optional<QString> icon;
    /// The effect's name as the user reads it.
    QString label;

    bool operator==(const FxModel&) const = default;
};

Q_DECLARE_METATYPE(FxModel)
