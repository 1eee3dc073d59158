#include "models/SourceModel.h"

#include "models/PlainValue.h"

template <typename Record>
Record SourceModel<Record>::create(const QVariant& object, const QString& contentId)
{
    Record record;
    record.contentId = contentId;
    record.title = plain::text(getKeyValue(object, "title"));
    // These dates are whole seconds: "12.9" and "12 May" are both 12.
    record.date = plain::leadingInteger(getKeyValue(object, "date", 0)) * 1000;
    record._source = plain::text(getKeyValue(object, Record::SOURCE_KEY));
    return record;
}

template <typename Record>
QVariantMap SourceModel<Record>::reduce() const
{
    return {
        {"title", plain::fromText(title)},
        {"date", plain::toSeconds(date)},
        {Record::SOURCE_KEY, plain::fromText(_source)},
    };
}

template class SourceModel<PdfModel>;
template class SourceModel<MovieModel>;
template class SourceModel<SoundModel>;
template class SourceModel<UrlModel>;
