#include "models/GenericModel.h"

#include "models/PlainValue.h"

namespace {

std::optional<QString> key(const QVariant& object, const QString& name)
{
    return plain::text(getKeyValue(object, name));
}

} // namespace

GenericHeadlineModel GenericHeadlineModel::create(const QVariant& object)
{
    GenericHeadlineModel element;
    element.textResKey = key(object, "headline");
    return element;
}

QVariantMap GenericHeadlineModel::reduce() const
{
    return {{"headline", plain::fromText(textResKey)}};
}

GenericParagraphModel GenericParagraphModel::create(const QVariant& object)
{
    GenericParagraphModel element;
    element.textResKey = key(object, "paragraph");
    return element;
}

QVariantMap GenericParagraphModel::reduce() const
{
    return {{"paragraph", plain::fromText(textResKey)}};
}

GenericImageModel GenericImageModel::create(const QVariant& object)
{
    GenericImageModel element;
    element.imageResKey = key(object, "image");
    return element;
}

QVariantMap GenericImageModel::reduce() const
{
    return {{"image", plain::fromText(imageResKey)}};
}

GenericLinkModel GenericLinkModel::create(const QVariant& object)
{
    GenericLinkModel element;
    element.linkResKey = key(object, "link");
    element.labelResKey = key(object, "label");
    return element;
}

QVariantMap GenericLinkModel::reduce() const
{
    return {{"link", plain::fromText(linkResKey)}, {"label", plain::fromText(labelResKey)}};
}

GenericModel GenericModel::create(const QVariant& object, const QString& contentId)
{
    GenericModel page;
    page.contentId = contentId;
    const QVariant items = getKeyValue(object, "elements");
    if (items.typeId() != QMetaType::QVariantList)
        return page;

    page.elements.emplace();
    for (const QVariant& item : items.toList()) {
        // The first key that the element holds, even as null, decides what it is.
        const QVariantMap map = item.toMap();
        if (map.contains("image"))
            page.elements->append(GenericImageModel::create(item));
        else if (map.contains("headline"))
            page.elements->append(GenericHeadlineModel::create(item));
        else if (map.contains("paragraph"))
            page.elements->append(GenericParagraphModel::create(item));
        else if (map.contains("link"))
            page.elements->append(GenericLinkModel::create(item));
    }
    return page;
}

QVariantMap GenericModel::reduce() const
{
    QVariantList reduced;
    for (const GenericElement& element : elements.value_or(QList<GenericElement>()))
        reduced.append(std::visit([](const auto& record) { return QVariant(record.reduce()); }, element));
    return {{"elements", reduced}};
}
