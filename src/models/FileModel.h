#pragma once

#include "models/IReducible.h"

#include <QString>

#include <optional>

/// The value of a file resource: which file the cache keeps for it, and where the server has it.
class FileModel : public IReducible
{
public:
    static constexpr auto TYPE_HTML = "html";
    static constexpr auto TYPE_IMAGE = "image";
    static constexpr auto TYPE_MOVIE = "movie";
    static constexpr auto TYPE_PDF = "pdf";

    /// `baseUrl` is the login base URL, which the record's relative "url" follows.
    static FileModel create(const QVariant& object, const QString& baseUrl);

    QVariantMap reduce() const override;

    /// The file's remote address.
    QString url() const { return _baseUrl + _relativeUrl; }

    std::optional<QString> extension;
    /// The server's name for the cached file, which is called hash, ".", extension.
    std::optional<QString> hash;
    /// In bytes.
    double size = 0;
    std::optional<QString> type;

private:
    QString _baseUrl;
    QString _relativeUrl;
};
