#pragma once

#include "models/IReducible.h"

#include <QString>

#include <optional>

/// The payloads that name one file or address: a PDF, a movie, a sound and a web link share this shape
/// and differ in the key of their source.
template <typename Record>
class SourceModel : public IReducible
{
public:
    static Record create(const QVariant& object, const QString& contentId);

    QVariantMap reduce() const override;

    QString contentId;
    /// A resource key or a plain title.
    std::optional<QString> title;
    /// Milliseconds since 1970; not-a-number for an invalid date.
    double date = 0;

protected:
    std::optional<QString> _source;
};

/// A payload whose source is the resource key of a cached file.
template <typename Record>
class CachedFileModel : public SourceModel<Record>
{
public:
    static constexpr auto SOURCE_KEY = "resource";
    const std::optional<QString>& resource() const { return this->_source; }
    void setResource(const std::optional<QString>& key) { this->_source = key; }
};

/// A PDF document in the file cache.
class PdfModel : public CachedFileModel<PdfModel>
{
};

/// A movie in the file cache.
class MovieModel : public CachedFileModel<MovieModel>
{
};

/// A sound in the file cache.
class SoundModel : public CachedFileModel<SoundModel>
{
};

/// A web page, shown from its address.
class UrlModel : public SourceModel<UrlModel>
{
public:
    static constexpr auto SOURCE_KEY = "url";
    const std::optional<QString>& url() const { return _source; }
    void setUrl(const std::optional<QString>& address) { _source = address; }
};

extern template class SourceModel<PdfModel>;
extern template class SourceModel<MovieModel>;
extern template class SourceModel<SoundModel>;
extern template class SourceModel<UrlModel>;
