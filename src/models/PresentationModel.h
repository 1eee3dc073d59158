#pragma once

#include "models/ReplacementModel.h"
#include "models/SlideModel.h"

#include <QList>

/// The payload of a presentation: its slides and, for one made in the editor, its placeholder values.
class PresentationModel : public IReducible
{
public:
    static PresentationModel create(const QVariant& object, const QString& contentId);

    QVariantMap reduce() const override;

    /// Whether a slide had second-generation placeholders when the record was built.
    bool hasV2Placeholders() const { return _hasV2Placeholders; }

    /// The subtitle; the node's own title is the main one.
    std::optional<QString> title;
    /// Milliseconds since 1970; not-a-number for an invalid date.
    double date = 0;
    double modifiedDate = 0;
    /// Made by the user in the editor.
    bool isCustom = false;
    /// Resource key of the PDF used to print and share it.
    std::optional<QString> pdf;
    QList<SlideModel> slides;
    QList<ReplacementModel> replacements;
    bool hasMissingReplacements = false;
    QString contentId;

private:
    bool _hasV2Placeholders = false;
};
