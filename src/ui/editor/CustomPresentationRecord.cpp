/*
 * Copies an editor draft into a `Content` node that carries a `PresentationModel`. `build` puts
 * the draft's id on the presentation and its replacements, counts the empty values on the way,
 * then wraps the model in the node. Storing the node is left to the caller.
 */
#include "ui/editor/CustomPresentationRecord.h"

#include <QRegularExpression>

#include <cmath>

CustomPresentationRecord CustomPresentationRecord::build(const Draft& draft, qint64 now, bool share,
                                                         const ContentPtr& previous)
{
    CustomPresentationRecord record;
    const QString& id = draft.contentId;

    PresentationModel presentation;
    presentation.contentId = id;
    presentation.title = draft.subTitle;
    // The stored form keeps seconds; in memory the record reads as it will read back.
    presentation.date = std::round(double(now) / 1000) * 1000;
    // Both dates hold the same rounded value: a `now` of 1499 gives 1000, one of 1500 gives 2000.
    presentation.modifiedDate = presentation.date;
    presentation.isCustom = true;
    for (const SlideModel& slide : draft.slides)
        presentation.slides.append(SlideModel::create(slide, id));
    for (const QList<ReplacementModel>* list : {&draft.plainReplacements, &draft.inPageReplacements}) {
        // Taken by value, since the id is written into it and the draft must stay as it is.
        for (ReplacementModel replacement : *list) {
            replacement.presentationId = id;
            // A value that is absent and one that is empty text count alike; the replacement is
            // still added.
            if (!replacement.value || replacement.value->isEmpty())
                ++record._missingCount;
            presentation.replacements.append(std::move(replacement));
        }
    }
    presentation.hasMissingReplacements = record._missingCount > 0;

    ContentPtr content = Content::create();
    content->id = id;
    content->pId = Content::CUSTOM_PRESENTATION_CONTENT_PARENT_ID;
    content->title = draft.title;
    // `first` needs a list that is not empty.
    if (!presentation.slides.isEmpty())
        content->img = presentation.slides.first().thumb;
    content->type = QString(Content::TYPE_PRESENTATION);
    content->share = share;
    content->tags = generateTags(draft.title, draft.subTitle);
    content->deleted = false;
    content->synced = false;
    content->isVirtual = false;
    if (previous) {
        content->setFavorite(previous->favorite());
        content->historyTime = previous->historyTime;
    }
    // The move comes after the last read of `presentation`, which is the thumb above.
    content->data = std::move(presentation);
    record._content = std::move(content);
    return record;
}

const PresentationModel& CustomPresentationRecord::presentation() const
{
    return *_content->dataAs<PresentationModel>();
}

QStringList CustomPresentationRecord::generateTags(const QString& title, const QString& subTitle)
{
    // Matches a run of one kind at a time: "a _b" splits at the blank and again at the underscore,
    // which gives "a", an empty word and "b".
    static const QRegularExpression separator(R"(\s+|_+)", QRegularExpression::UseUnicodePropertiesOption);
    QStringList tags;
    for (const QString& text : {title, subTitle}) {
        if (text.isEmpty())
            continue;
        for (const QString& word : text.toLower().split(separator))
            if (!tags.contains(word))
                tags.append(word);
    }
    return tags;
}
