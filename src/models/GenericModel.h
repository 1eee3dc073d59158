#pragma once

#include "models/IReducible.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

/// A headline of a generic page: a resource key of HTML text.
struct GenericHeadlineModel : IReducible
{
    static GenericHeadlineModel create(const QVariant& object);
    QVariantMap reduce() const override;
    std::optional<QString> textResKey;
};

/// A paragraph of a generic page: a resource key of HTML text.
struct GenericParagraphModel : IReducible
{
    static GenericParagraphModel create(const QVariant& object);
    QVariantMap reduce() const override;
    std::optional<QString> textResKey;
};

/// An image of a generic page: the resource key of a cached picture.
struct GenericImageModel : IReducible
{
    static GenericImageModel create(const QVariant& object);
    QVariantMap reduce() const override;
    std::optional<QString> imageResKey;
};

/// A link button of a generic page: the resource keys of its address and of its label.
struct GenericLinkModel : IReducible
{
    static GenericLinkModel create(const QVariant& object);
    QVariantMap reduce() const override;
    std::optional<QString> linkResKey;
    std::optional<QString> labelResKey;
};

using GenericElement =
    std::variant<GenericHeadlineModel, GenericParagraphModel, GenericImageModel, GenericLinkModel>;

/// The payload of a generic page: its elements in the order in which the page shows them.
class GenericModel : public IReducible
{
public:
    static GenericModel create(const QVariant& object, const QString& contentId);

    QVariantMap reduce() const override;

    QString contentId;
    /// None when the item had no list of elements.
    std::optional<QList<GenericElement>> elements;
};
