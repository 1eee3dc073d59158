#pragma once

#include "models/ReplacementModel.h"
#include "models/SlideModel.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

/// Keeps the placeholder values of a custom presentation in step with the slides of the editor's grid.
/// Each run gathers the placeholder names that the slides use, finds the value of each among the rows of
/// the placeholder list and the in-page values, marks the slides whose in-page placeholders still lack a
/// value, and gives both lists back rebuilt: one entry per name in use, sorted by name.
///
/// It remembers every value that it has seen, so that a placeholder whose last slide left the grid gets
/// its value back when a slide that uses it returns. One instance serves one editor screen.
class PlaceholderBookkeeping
{
public:
    /// One key for each placeholder name that a slide uses, in ascending code-unit order; the value is
    /// the replacement that holds the name's value, or none while there is none.
    using Lookup = QMap<QString, std::optional<ReplacementModel>>;

    struct Result
    {
        Lookup lookup;
        /// The plain placeholders, for the placeholder list.
        QList<ReplacementModel> plain;
        /// The in-page placeholders, for the slide preview.
        QList<ReplacementModel> inPage;
        /// The rows of `slides` whose missing-value flag changed.
        QList<int> changedSlides;
        /// The placeholder list gets rows for the first time on this screen: the hint that more can be
        /// filled in is due. It is due once per instance.
        bool showRequestMoreAvailable = false;
    };

    /// `ownerId` is the presentation that new entries belong to.
    explicit PlaceholderBookkeeping(QString ownerId = {});

    /// One run over the grid's `slides`, whose flags it updates, the list's current `rows` and the
    /// current in-page values.
    Result run(QList<SlideModel>& slides, const QList<ReplacementModel>& rows,
               const QList<ReplacementModel>& inPage);

    const QHash<QString, std::optional<QString>>& restoredValues() const { return _restored; }
    void setOwnerId(const QString& ownerId) { _ownerId = ownerId; }

    static bool isInPage(const QString& placeholder)
    {
        return placeholder.startsWith(SlideModel::V2_PLACEHOLDER_PREFIX);
    }

private:
    QString _ownerId;
    QHash<QString, std::optional<QString>> _restored;
    bool _requestMoreAvailableShown = false;
};
