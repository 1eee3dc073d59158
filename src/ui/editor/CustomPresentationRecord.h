#pragma once

#include "core/Content.h"

#include <QList>
#include <QString>
#include <QStringList>

/// The custom presentation as the editor saves it: a presentation under the custom-presentations parent,
/// built afresh from what the editor holds at the moment of the save. The record owns copies of the slides
/// and of the placeholder values, so that typing on in the editor changes nothing that was saved.
class CustomPresentationRecord
{
public:
    /// What the editor holds when the user saves.
    struct Draft
    {
        /// The id under which every save of one editor screen stores the presentation.
        QString contentId;
        QString title;
        QString subTitle;
        /// In grid order.
        QList<SlideModel> slides;
        /// The rows of the placeholder list, then the in-page values, each sorted by name.
        QList<ReplacementModel> plainReplacements;
        QList<ReplacementModel> inPageReplacements;
    };

    /// `now` in milliseconds since 1970, kept to the second as the stored form keeps it; `share` is the
    /// user's sharing switch. `previous`, the stored presentation that the save replaces, passes on its
    /// favourite mark and the time it was last viewed.
    static CustomPresentationRecord build(const Draft& draft, qint64 now, bool share,
                                          const ContentPtr& previous = nullptr);

    /// The words of the title and the subtitle, lower-cased, each once: split at every run of white space
    /// and at every run of underscores, where the empty word counts too.
    static QStringList generateTags(const QString& title, const QString& subTitle);

    /// The node to store; not registered.
    const ContentPtr& content() const { return _content; }
    const PresentationModel& presentation() const;
    /// The placeholder values that are none or empty text.
    int missingCount() const { return _missingCount; }

private:
    CustomPresentationRecord() = default;

    ContentPtr _content;
    int _missingCount = 0;
};
