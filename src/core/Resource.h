#pragma once

#include "core/Assets.h"
#include "models/FileModel.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

/// A text format of the edition, as a format resource describes it.
struct TextFormat
{
    QString font;
    /// In screen pixels.
    double size = 0;
    /// 0xRRGGBB.
    quint32 color = 0;
    /// In lower case: "normal", "bold".
    QString weight;
    /// In lower case: "regular", "italic".
    QString style;
    /// In lower case; empty for none.
    QString decoration;
    /// As the resource gives it, such as "left" or "Center".
    QString align;

    bool bold() const { return weight == "bold"; }
    bool italic() const { return style == "italic"; }
    bool underline() const { return decoration == "underline"; }
};

/// A resource record: a text, number, colour, text format, size, symbol, list or downloadable file of the
/// edition, found by key, language and type. The static part is the registry of the records of the last
/// `init`, from the edition's default data at start and at each reset, from the server's at each login.
class Resource
{
public:
    enum class Type {
        String,
        Number,
        Color,
        Format,
        Dimension,
        Symbol,
        Collection,
        File,
        /// A type that no lookup reads; such a record is only listed.
        Other,
    };

    static constexpr auto NO_LANG = "x";
    static constexpr auto TYPE_STRING = "string";
    static constexpr auto TYPE_NUMBER = "number";
    static constexpr auto TYPE_COLOR = "color";
    static constexpr auto TYPE_FORMAT = "format";
    static constexpr auto TYPE_DIMENSION = "dimension";
    static constexpr auto TYPE_SYMBOL = "symbol";
    static constexpr auto TYPE_COLLECTION = "collection";
    static constexpr auto TYPE_FILE = "file";
    static constexpr auto DEFAULT_FONT = "KRVFont";

    std::optional<QString> key;
    std::optional<QString> lang;
    std::optional<QString> typeName;
    Type type = Type::Other;
    QVariant value;
    int downloadPriorityRating = 0;

    /// The plain form: key, lang, type, value and downloadPriorityRating.
    QVariantMap reduce() const;
    /// For a file record whose value is an object: the name of its cached file, the value's hash, a point
    /// and its extension, when that name is safe in the user folder.
    std::optional<QString> cachedFileName() const;

    /// Replaces the registry with records of the objects in `source` (other items are skipped). Without
    /// `complete` at once; with it a slice at a time, keeping the map of cached file names: when a user
    /// is active, the files that the previous map named and the new one does not are deleted, and the new
    /// map is stored. Then `complete` runs.
    static void init(const QVariantList& source, std::function<void()> complete = {});
    /// Stops a sliced `init`; its handler never runs.
    static void cancelInit();
    /// Makes a record of `object` and adds it to the registry.
    static const Resource& create(const QVariant& object);

    /// The text of the key in `lang`, else the current language, else the edition's default language,
    /// whichever has records first; when that language lacks the key, `fallback`, else the key itself.
    static QString string(const QString& key, const std::optional<QString>& lang = {},
                          const std::optional<QString>& fallback = {});
    /// The leading number of the value's text; 0 when missing.
    static double number(const QString& key);
    /// 0xRRGGBB; white when missing.
    static quint32 color(const QString& key);
    /// The number times the dpi scale; 0 when missing.
    static double dimension(const QString& key);
    static std::optional<TextFormat> format(const QString& key);
    /// The atlas picture that the symbol names for its up or its down state.
    static std::optional<AtlasTexture> symbol(const QString& key, bool down = false);
    static std::optional<QVariantList> collection(const QString& key,
                                                  const std::optional<QString>& lang = {});
    static std::optional<FileModel> file(const QString& key);
    /// The record itself, read in the languages as the typed lookups do.
    static const Resource* find(const QString& key, Type type, const std::optional<QString>& lang = {});

    static const QList<Resource>& resources();
    static qsizetype resourcesLen();
    /// The file names of the last sliced `init`, by key.
    static const QList<std::pair<QString, QString>>& fileNames();

    /// "#F8AE00" as 0xF8AE00: the hexadecimal digits after the first "#", up to the first other sign.
    static quint32 parseColor(const QVariant& value);

private:
    Resource() = default;
};
