#include "models/FileModel.h"

#include "models/PlainValue.h"

FileModel FileModel::create(const QVariant& object, const QString& baseUrl)
{
    FileModel file;
    file.extension = plain::text(getKeyValue(object, "extension"));
    file.hash = plain::text(getKeyValue(object, "hash"));
    file.size = plain::toNumber(getKeyValue(object, "size", 0));
    file.type = plain::text(getKeyValue(object, "type"));
    file._baseUrl = baseUrl;
    file._relativeUrl = plain::text(getKeyValue(object, "url")).value_or(QString());
    return file;
}

QVariantMap FileModel::reduce() const
{
    return {
        {"extension", plain::fromText(extension)}, {"hash", plain::fromText(hash)}, {"size", size},
        {"type", plain::fromText(type)},           {"url", _relativeUrl},
    };
}
