#pragma once

#include "core/Cache.h"
#include "models/ChangeLogEntryModel.h"
#include "models/GenericModel.h"
#include "models/IReducible.h"
#include "models/PresentationModel.h"
#include "models/SourceModel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <variant>

class Content;
using ContentPtr = std::shared_ptr<Content>;
using ContentList = QList<ContentPtr>;

/// One node of the content library: a folder, a viewable content (presentation, PDF, movie, sound, web
/// link), a generic page, or an entry that runs a named action. The static part is the registry of all
/// nodes, built anew from the contents of each accepted structure answer, with the queries from which the
/// menus, navigators, lists and the editor build what they show, and `view`, by which the app opens a
/// content in its full-screen viewer.
///
/// Nodes are shared: a screen that holds one keeps it alive after the next build has replaced the
/// registry. Virtual nodes, made in memory for navigation, are never registered and never uploaded.
class Content final : public QObject, public IReducible
{
    Q_OBJECT

public:
    static constexpr auto TYPE_PRESENTATION = "presentation";
    static constexpr auto TYPE_PDF = "pdf";
    static constexpr auto TYPE_MOVIE = "movie";
    static constexpr auto TYPE_SOUND = "sound";
    static constexpr auto TYPE_URL = "url";
    static constexpr auto TYPE_GENERIC = "generic";
    static constexpr auto TYPE_ACTION = "action";
    static constexpr auto TYPE_SEARCH_RESULT = "searchResult";
    static constexpr auto TYPE_CHANGE_LOG_ENTRY = "changeLogEntry";

    /// The roots of the main menu.
    static constexpr auto MAIN_MENU_CONTENT_PARENT_ID = "0";
    /// The entries of the header menu; on phones those of the drawer menu.
    static constexpr auto HEADER_MENU_CONTENT_PARENT_ID = "-1";
    /// The folder of the custom presentations, which only the server's contents bring.
    static constexpr auto CUSTOM_PRESENTATION_CONTENT_PARENT_ID = "-2";

    static constexpr auto VIRTUAL_ID_PREFIX = "virtual_id@";
    static constexpr auto VIRTUAL_PARENT_ID_PREFIX = "virtual_pId@";

    /// What a node carries by its type: a record for the viewable types and generic pages, the hits of a
    /// search result, a change-log entry, or the item's value as it came (an action's name, and the data
    /// of a type that the app does not know).
    using Payload = std::variant<std::monostate, PresentationModel, PdfModel, MovieModel, SoundModel,
                                 UrlModel, GenericModel, ChangeLogEntryModel, ContentList, QVariant>;
    /// What a virtual action node is about, such as the content that a callout works on.
    using ActionData = std::variant<std::monostate, ContentPtr, QVariant>;

    ~Content() override;

    // Building and changing the registry.

    /// Rebuilds the registry from the contents of a structure answer; items that are no objects are
    /// skipped. Without `complete` at once, calling nothing; with it a slice at a time, reporting start-up
    /// progress, then `complete`. Without a node under the header menu the user's files are cleared
    /// instead (the reset in mode "clearFiles") and `complete` never runs. On phones the node "Home"
    /// (id "0", parent "-1") comes first.
    static void init(const QVariantList& source, std::function<void()> complete = {});
    /// Stops a sliced `init` and forgets its handler; the nodes built so far stay. A reset calls it.
    static void cancelInit();
    static bool isInitializing();

    /// A node from a plain item, registered unless `skip` (then it is stand-alone, not virtual). A later
    /// node of the same id takes the id over; both stay in the list.
    static ContentPtr create(const QVariant& item, bool skip = false);
    /// A virtual node, with every field empty; its ids are the prefixes followed by the milliseconds
    /// since start, so two made in the same millisecond share them.
    static ContentPtr create();
    /// A virtual node of type "action" whose payload is `action` and whose title is the text of
    /// `titleResKey`.
    static ContentPtr createAction(const QString& action, const std::optional<QString>& titleResKey = {},
                                   ActionData data = {});
    /// An id for a new custom presentation: MD5, in hexadecimal, of the user folder's native path
    /// followed by the time in milliseconds.
    static QString createUniqueContentId();

    /// Marks the node unsynced, puts it into the registry in place of the first node of its id (or
    /// appends it), and into the stored structure answer in place of the first item of its id (or appends
    /// it). True when the store write was started: there is a stored answer and the store took the value.
    /// `done` learns later whether the write reached the disk, unless `context` has ended.
    static bool update(const ContentPtr& content, QObject* context = nullptr, Cache::WriteDone done = {});

    /// Opens the content's viewer, stamps its history time and stores it. True when the type is one that
    /// has a viewer (the caller then shows no screen); false for folders, generic pages, actions, search
    /// results and anything else. A web link while offline shows the network alert instead, and answers
    /// true.
    static bool view(const ContentPtr& content);

    // The registry.

    /// The node of the id, deleted ones and those of other languages too; null when there is none.
    static ContentPtr withId(const QString& id);
    static const QHash<QString, ContentPtr>& idMap();
    /// In the order of the build, followed by the nodes that `update` appended.
    static const ContentList& contents();
    /// The number of nodes that the build registered.
    static qsizetype contentsLen();
    /// The picture keys of the items of the last build, whose files are downloaded first.
    static const QSet<QString>& imgResKeys();

    // Queries. A node is visible when it is not deleted and its language is supported; the list queries
    // skip invisible nodes and answer none, not an empty list, when nothing matches. The walks up the
    // parent chain see every registered node and stop where the chain would come back on itself.

    /// The visible children of `pId`: folders only with `includeNullType`, typed nodes only with
    /// `includeNonNullType`; with `filter`, only the types that the filter lists; sorted as the filter
    /// says only with both `sort` and `filter`.
    static std::optional<ContentList> withParentId(const QString& pId, bool includeNullType = true,
                                                   bool includeNonNullType = true, bool sort = false,
                                                   bool filter = false);
    /// How many nodes `withParentId` lists with these arguments and no filter.
    static int withParentIdCount(const QString& pId, bool includeNullType = true,
                                 bool includeNonNullType = true);
    /// Whether a visible node other than `id` itself has `id` as its parent and passes the two flags.
    static bool hasSubContents(const QString& id, bool includeNullType = true,
                               bool includeNonNullType = true);
    /// The visible nodes of `type`; none asks for the folders. Sorted by title with `sort`.
    static std::optional<ContentList> withType(const std::optional<QString>& type, bool sort = false);
    /// The visible viewable nodes whose tags hold the lower-cased terms: every term with `useAnd`, else
    /// one. Sorted by title with `sort`. No terms find nothing.
    static std::optional<ContentList> withTags(const QStringList& terms, bool useAnd = true,
                                               bool sort = true);
    /// The visible favourites, by title.
    static std::optional<ContentList> favorites();
    /// The visible nodes viewed at some time, the latest first, at most `maxCount`.
    static std::optional<ContentList> history(int maxCount = 10);
    /// The topmost registered ancestor, or the node itself.
    static ContentPtr rootOf(const ContentPtr& content);
    /// The number of registered ancestors.
    static int depthOf(const ContentPtr& content);
    /// The registered parent. Without `includeRootContents`, none for a parent id "0", "-1" or "-2".
    static ContentPtr parentOf(const ContentPtr& content, bool includeRootContents = true);
    /// The displayed titles of the ancestors from the topmost down, then the node's own.
    static QStringList pathOf(const ContentPtr& content);

    // The node.

    /// The plain form that the store keeps, the structure request uploads and the share request sends.
    QVariantMap reduce() const override;

    /// False without an active user, and when `languages` is a list without the user's language.
    bool isLanguageSupported() const;

    bool favorite() const { return _favorite; }
    /// Emits `change` when the value changes. Stores nothing: callers follow it with `update`.
    void setFavorite(bool favorite);

    bool isFolder() const { return !type; }
    bool isTyped() const { return type && !type->isEmpty(); }
    bool isType(const char* name) const { return type && *type == QLatin1String(name); }
    bool hasPayload() const { return !std::holds_alternative<std::monostate>(data); }
    /// The payload as that record, or null.
    template <typename Record>
    const Record* dataAs() const
    {
        return std::get_if<Record>(&data);
    }
    template <typename Record>
    Record* dataAs()
    {
        return std::get_if<Record>(&data);
    }
    /// The name that an action node runs; none for other nodes.
    std::optional<QString> actionName() const;
    /// The node that a virtual action node is about, or null.
    ContentPtr actionContent() const;
    /// The title as shown, through the string lookup; empty without a title.
    QString displayedTitle() const;

    QString id;
    QString pId;
    /// A resource key or a plain title; shown through the string lookup.
    std::optional<QString> title;
    /// The resource key of the thumbnail file.
    std::optional<QString> img;
    /// None for a folder.
    std::optional<QString> type;
    /// The content may be shared and printed.
    bool share = false;
    /// Milliseconds since 1970 of the last view; 0 or not-a-number for never.
    double historyTime = std::numeric_limits<double>::quiet_NaN();
    /// None only for a node made without an item.
    std::optional<QStringList> tags;
    /// The languages that the node is limited to; none for every language.
    std::optional<QStringList> languages;
    Payload data;
    /// The names of the files that accompany the content when it is shared.
    std::optional<QVariantList> attachment;
    /// A link address that the viewer's header offers.
    std::optional<QString> uri;
    /// In memory only.
    ActionData actionData;
    bool deleted = false;
    /// False from a local change until the next structure request uploads the node.
    bool synced = false;
    bool isVirtual = false;

signals:
    void change();

private:
    Content() = default;

    static ContentPtr createVirtual();
    static void registerNode(const ContentPtr& content);
    static void finishInit();

    bool _favorite = false;
};
