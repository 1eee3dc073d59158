/*
 * Builds the content tree from the server's items, answers queries on it and writes changed nodes
 * back to the store. `init` creates and registers the nodes, at once or in steps through an
 * `AsyncIterator`, in one process-wide registry that the queries scan in list order. The tree
 * exists only through parent ids, so parents and children are looked up and not linked. What the
 * list queries return depends on the active user and that user's language. `update` changes the
 * registry first and the stored "content" answer second.
 */
#include "core/Content.h"

#include "core/AsyncIterator.h"
#include "core/Environment.h"
#include "core/Filter.h"
#include "core/ProgressWatcher.h"
#include "core/ResetController.h"
#include "core/Resource.h"
#include "core/Sorter.h"
#include "core/Tracker.h"
#include "core/User.h"
#include "core/UserInterface.h"
#include "models/PlainValue.h"
#include "platform/Clock.h"
#include "platform/Trace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>

#include <cmath>

namespace {

// The list holds each registered node, also several with one id, while `idMap` holds the latest of
// them. With the id "a" at positions 0 and 3, `withId` gives the node at 3 and `firstIndex` says
// 0.
struct Registry
{
    ContentList contents;
    QHash<QString, ContentPtr> idMap;
    /// The list position of the first node of each id, which `update` replaces.
    QHash<QString, qsizetype> firstIndex;
    qsizetype contentsLen = 0;
    // Filled by `init` alone, from the source items that have an image; nodes made through
    // `create` elsewhere add nothing.
    QSet<QString> imgResKeys;
    /// Registered nodes under the header menu, deleted ones and those of other languages included.
    int headerCount = 0;
};

// The registry is replaced by each `init`. The iterator and `complete` belong to an init in steps,
// and `listensToResets` holds for the rest of the run.
struct State
{
    Registry registry;
    std::unique_ptr<AsyncIterator> iterator;
    std::function<void()> complete;
    QElapsedTimer started;
    bool listensToResets = false;
};

State& state()
{
    static State theState;
    return theState;
}

// The types that a tag search may return. `view` tests the same five on its own, so a further
// viewable type has to be added in both places.
const QStringList VIEWABLE_TYPES{Content::TYPE_PRESENTATION, Content::TYPE_MOVIE, Content::TYPE_PDF,
                                 Content::TYPE_SOUND, Content::TYPE_URL};

/// The texts of an array's elements; none when the value is no array.
std::optional<QStringList> textList(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QStringList texts;
    // An element without a text becomes an empty one, so the count and the positions stay those of
    // the array.
    for (const QVariant& element : value.toList())
        texts.append(plain::text(element).value_or(QString()));
    return texts;
}

// Keeps none apart from an empty list: a node without `languages` is visible in every language,
// one with an empty list in none.
QVariant plainList(const std::optional<QStringList>& list)
{
    return list ? QVariant(QVariantList(list->cbegin(), list->cend())) : plain::null();
}

bool flag(const QVariant& item, const char* key)
{
    return plain::truth(getKeyValue(item, key, 0));
}

// The type decides which record is built from "data". Data that counts as false gives no payload,
// whatever the type, and a type without a record of its own keeps the raw value, which is how an
// action holds its name.
Content::Payload payloadOf(const QVariant& item, const std::optional<QString>& type, const QString& id)
{
    const QVariant data = item.toMap().value("data");
    if (!plain::truth(data))
        return std::monostate();
    const QString name = type.value_or(QString());
    if (name == Content::TYPE_PRESENTATION)
        return PresentationModel::create(data, id);
    if (name == Content::TYPE_PDF)
        return PdfModel::create(data, id);
    if (name == Content::TYPE_MOVIE)
        return MovieModel::create(data, id);
    if (name == Content::TYPE_SOUND)
        return SoundModel::create(data, id);
    if (name == Content::TYPE_URL)
        return UrlModel::create(data, id);
    if (name == Content::TYPE_GENERIC)
        return GenericModel::create(data, id);
    return data;
}

QVariant reducedPayload(const Content::Payload& payload)
{
    return std::visit(
        [](const auto& value) -> QVariant {
            using Value = std::decay_t<decltype(value)>;
            // Chosen at compile time for each alternative of the payload. A new record that
            // derives from `IReducible` is stored without a change here; one that does not would
            // fall through to the last branch and be left out.
            if constexpr (std::is_base_of_v<IReducible, Value>) {
                return value.reduce();
            } else if constexpr (std::is_same_v<Value, ContentList>) {
                // The hits by id: a search result is never stored, and a hit may hold the result again.
                QVariantList ids;
                for (const ContentPtr& hit : value)
                    ids.append(hit ? QVariant(hit->id) : plain::null());
                return ids;
            } else if constexpr (std::is_same_v<Value, QVariant>) {
                return value;
            } else {
                // The invalid value tells `reduce` to write no "data" key.
                return {};
            }
        },
        payload);
}

/// The visibility rule, with the active user's language read once per query.
class Visibility
{
public:
    // Holds a plain pointer to the active user, so an instance must not outlive the query that
    // made it.
    Visibility()
        : _user(User::activeUser())
        , _language(_user ? _user->language : std::nullopt)
    {}

    bool operator()(const Content& content) const
    {
        // Without an active user nothing is visible. For a user with the language "en", a node
        // listing only "de" is hidden and one without a list is shown; a user without a language
        // sees only the latter kind.
        if (content.deleted || !_user)
            return false;
        return !content.languages || (_language && content.languages->contains(*_language));
    }

    bool anyone() const { return _user != nullptr; }

private:
    const User* _user;
    std::optional<QString> _language;
};

/// The type flags of the children queries: a folder only with `folders`, a typed node only with `typed`.
bool passesTypeFlags(const Content& content, bool folders, bool typed)
{
    return (folders || !content.isFolder()) && (typed || !content.isTyped());
}

// Lets the queries return none in place of an empty list.
std::optional<ContentList> answer(ContentList&& found)
{
    if (found.isEmpty())
        return std::nullopt;
    return std::move(found);
}

/// The registered ancestors, nearest first, up to where the chain would come back on itself.
ContentList ancestorsOf(const Content& content)
{
    const QHash<QString, ContentPtr>& ids = state().registry.idMap;
    ContentList ancestors;
    // Starting with the node's own id means that a node that is its own parent has no ancestors.
    // For a chain a, b, c, b the ancestors of a are b and c, and the walk stops when b comes up
    // again.
    QSet<QString> seen{content.id};
    QString parent = content.pId;
    while (!seen.contains(parent)) {
        // The chain also ends at a parent id without a node, which is how it normally ends at the
        // top. On a phone the home node that `init` makes is found here too, which adds one level.
        const ContentPtr node = ids.value(parent);
        if (!node)
            break;
        seen.insert(parent);
        ancestors.append(node);
        parent = node->pId;
    }
    return ancestors;
}

/// The first item of `items` whose "id", as text, is `id`; -1 when there is none.
qsizetype indexOfItem(const QVariantList& items, const QString& id)
{
    const QString key = QStringLiteral("id");
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QVariant& item = items.at(i);
        if (item.typeId() != QMetaType::QVariantMap)
            continue;
        // Read in place: copying 20,000 maps to look at one key each would cost more than the write.
        const auto& fields = *static_cast<const QVariantMap*>(item.constData());
        const auto found = fields.constFind(key);
        if (found == fields.cend())
            continue;
        // An id that is a string is compared in place; one of another kind, such as a number, is
        // converted to text first.
        if (found->typeId() == QMetaType::QString ? *static_cast<const QString*>(found->constData()) == id
                                                  : plain::text(*found) == id)
            return i;
    }
    return -1;
}

} // namespace

Content::~Content() = default;

// Building and changing the registry.

void Content::init(const QVariantList& source, std::function<void()> complete)
{
    State& s = state();
    // `init` may run many times in one run, but the connection is made once, so a reset calls
    // `cancelInit` a single time.
    if (!s.listensToResets) {
        s.listensToResets = true;
        QObject::connect(ResetController::instance(), &ResetController::stopping, ResetController::instance(),
                         [] { cancelInit(); });
    }
    // Must come before the registry is replaced: an iterator still running would go on adding
    // nodes of the old source to the new registry.
    cancelInit();
    s.registry = Registry();
    // The home node gives the main menu a parent that can be found. It lies under the header menu,
    // so it also counts in `headerCount`.
    if (Environment::isPhone()) {
        create(QVariantMap{{"id", MAIN_MENU_CONTENT_PARENT_ID},
                           {"pId", HEADER_MENU_CONTENT_PARENT_ID},
                           {"title", "Home"},
                           {"synced", 1}});
    }

    // Items that are no map are skipped before `create`, which would make a virtual node of a null
    // one. The lambda captures nothing and fetches the registry for each item, so it can be kept
    // by the iterator after `init` has returned.
    const auto build = [](const QVariant& item) {
        if (item.typeId() != QMetaType::QVariantMap)
            return;
        const ContentPtr content = create(item);
        if (content->img)
            state().registry.imgResKeys.insert(*content->img);
    };

    // Without a callback the whole source is built before `init` returns, with no progress told.
    if (!complete) {
        for (const QVariant& item : source)
            build(item);
        if (s.registry.headerCount < 1)
            ResetController::instance()->reset(ResetMode::ClearFiles);
        return;
    }

    trace("Initialize Contents");
    // Set only after `cancelInit`, which clears it.
    s.complete = std::move(complete);
    s.started.start();
    // The iterator is stored before it runs, so that `isInitializing` and `cancelInit` can reach
    // it while it works.
    s.iterator =
        AsyncIterator::create(source, build, &Content::finishInit, [](qsizetype done, qsizetype count) {
            ProgressWatcher::setProgress(ProgressWatcher::Phase::ParseContent, double(done), double(count));
        });
    s.iterator->run();
}

void Content::finishInit()
{
    State& s = state();
    // Taken out of the state before the call, since `complete` may itself start another `init`,
    // which sets this member anew.
    const auto complete = std::exchange(s.complete, {});
    // With nothing under the header menu the files are reset and `complete` is dropped without
    // being called, so a caller cannot count on it.
    if (s.registry.headerCount < 1) {
        trace("No content under the header menu");
        ResetController::instance()->reset(ResetMode::ClearFiles);
        return;
    }
    trace(QString("Contents initialized in %1ms").arg(s.started.elapsed()));
    if (complete)
        complete();
}

// The dropped `complete` is never called. Nodes registered so far stay in the registry until the
// next `init`.
void Content::cancelInit()
{
    State& s = state();
    s.complete = {};
    AsyncIterator::dispose(s.iterator);
}

bool Content::isInitializing()
{
    return state().iterator && state().iterator->isRunning();
}

// A null item gives a virtual node, which is not registered even when `skip` is false. For other
// items `skip` decides whether the node enters the registry or only goes to the caller.
ContentPtr Content::create(const QVariant& item, bool skip)
{
    if (plain::isNothing(item))
        return createVirtual();

    ContentPtr content(new Content);
    // A missing id or parent id becomes the empty text, so nodes without an id share one entry in
    // `idMap`.
    content->id = plain::text(getKeyValue(item, "id")).value_or(QString());
    content->pId = plain::text(getKeyValue(item, "pId")).value_or(QString());
    content->title = plain::text(getKeyValue(item, "title"));
    content->img = plain::text(getKeyValue(item, "img"));
    content->type = plain::text(getKeyValue(item, "type"));
    content->share = flag(item, "share");
    content->historyTime = plain::toNumber(getKeyValue(item, "history", 0));
    const QVariantMap fields = item.toMap();
    content->tags = textList(fields.value("tags")).value_or(QStringList());
    // Unlike `tags`, which becomes an empty list when missing, `languages` stays none, because
    // none means visible in every language.
    content->languages = textList(fields.value("languages"));
    // Needs the type and the id set above: the first picks the record, the second is handed to it.
    content->data = payloadOf(item, content->type, content->id);
    if (const QVariant attachment = fields.value("attachment");
        attachment.typeId() == QMetaType::QVariantList)
        content->attachment = attachment.toList();
    content->uri = plain::text(getKeyValue(item, "uri"));
    content->deleted = flag(item, "deleted");
    // A missing key counts as synced. `update` has 0 written for a changed node, so a change that
    // still awaits its upload is known again when the stored item is read back.
    const auto synced = fields.constFind("synced");
    content->synced = synced == fields.cend() || plain::truth(*synced);
    // Set directly and not through `setFavorite`, so building a node emits no `change`.
    content->_favorite = flag(item, "favorite");

    if (!skip)
        registerNode(content);
    return content;
}

ContentPtr Content::create()
{
    return createVirtual();
}

// Both ids carry the same stamp behind different prefixes. The node is not registered, so `withId`
// does not find it unless it is later passed to `update`.
ContentPtr Content::createVirtual()
{
    ContentPtr content(new Content);
    const QString stamp = QString::number(Clock::instance()->sinceStart().count());
    content->id = VIRTUAL_ID_PREFIX + stamp;
    content->pId = VIRTUAL_PARENT_ID_PREFIX + stamp;
    content->synced = true;
    content->isVirtual = true;
    return content;
}

void Content::registerNode(const ContentPtr& content)
{
    Registry& registry = state().registry;
    // A later node replaces an earlier one of the same id here, while the position below stays
    // that of the first; both nodes remain in the list.
    registry.idMap.insert(content->id, content);
    if (!registry.firstIndex.contains(content->id))
        registry.firstIndex.insert(content->id, registry.contents.size());
    registry.contents.append(content);
    ++registry.contentsLen;
    if (content->pId == HEADER_MENU_CONTENT_PARENT_ID)
        ++registry.headerCount;
}

// The name goes into `data` as a plain value, which is the form that `actionName` reads back. The
// title keeps the text that its key gives now, not the key.
ContentPtr Content::createAction(const QString& action, const std::optional<QString>& titleResKey,
                                 ActionData data)
{
    ContentPtr content = createVirtual();
    content->type = QString(TYPE_ACTION);
    content->data = QVariant(action);
    content->actionData = std::move(data);
    if (titleResKey)
        content->title = Resource::string(*titleResKey);
    return content;
}

// The same user folder and the same clock value give the same id, always 32 hexadecimal digits;
// either one differing gives another.
QString Content::createUniqueContentId()
{
    const QString seed =
        QDir::toNativeSeparators(Cache::userPath()) + QString::number(Clock::instance()->now());
    return QString::fromLatin1(QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5).toHex());
}

// The registry changes even when the result is false, which means only that no write was started.
// When false comes from missing stored contents, `done` is never called.
bool Content::update(const ContentPtr& content, QObject* context, Cache::WriteDone done)
{
    if (!content)
        return false;
    // Cleared before `reduce` runs below, so that the stored item carries "synced" as 0.
    content->synced = false;

    Registry& registry = state().registry;
    // Replaces the first node of the id in place, which keeps its position in unsorted queries. An
    // id not seen before goes to the end.
    if (const auto first = registry.firstIndex.constFind(content->id); first != registry.firstIndex.cend()) {
        registry.contents[*first] = content;
    } else {
        registry.firstIndex.insert(content->id, registry.contents.size());
        registry.contents.append(content);
    }
    registry.idMap.insert(content->id, content);

    // The store gives the value last stored even while its write is queued, so several updates in
    // a row build on one another and none is lost.
    const std::optional<QVariant> stored = Cache::getObject(Cache::KEY_CONTENT);
    if (!stored || stored->typeId() != QMetaType::QVariantMap) {
        // Without the stored answer there is nothing that the next login would upload.
        trace("No stored contents to update " + content->id);
        return false;
    }
    QVariantMap answer = stored->toMap();
    QVariantList items = answer.value("contents").toList();
    const qsizetype index = indexOfItem(items, content->id);
    if (index >= 0)
        items[index] = content->reduce();
    else
        items.append(content->reduce());
    // `items` is a copy of the list in the map, so the change has to be put back before the answer
    // is stored.
    answer.insert("contents", items);
    return Cache::addObject(answer, Cache::KEY_CONTENT, Cache::Folder::User, context, std::move(done));
}

// True means that the type is viewable, not that a viewer has opened: it is also the answer after
// the offline alert, for a missing record and while a question is still open.
bool Content::view(const ContentPtr& content)
{
    if (!content)
        return false;
    trace("View content " + content->id);
    UserInterface& ui = UserInterface::instance();
    const auto open = [&](ViewerKind kind, const auto& record) {
        ui.openViewer(ViewerRequest{kind, content->id, record});
    };
    const auto track = [&] { Tracker::track(Tracker::Event::View, content->id); };

    if (!content->isType(TYPE_MOVIE) && !content->isType(TYPE_SOUND) && !content->isType(TYPE_PDF)
        && !content->isType(TYPE_PRESENTATION) && !content->isType(TYPE_URL))
        return false;

    // Of the viewable types only a web address is stopped here when offline. Returning now leaves
    // the history and the view event untouched.
    if (content->isType(TYPE_URL) && Environment::networkState() == Environment::NETWORK_STATE_OFFLINE) {
        ui.showAlert(
            {"alert_title_network_not_reachable", "alert_description_network_not_reachable", {}, false});
        return true;
    }

    // From here the payload decides and not the type. A movie whose data was missing has no
    // record, passes all the branches and ends at the trace below.
    if (const auto* movie = content->dataAs<MovieModel>()) {
        track();
        open(ViewerKind::Media, *movie);
    } else if (const auto* sound = content->dataAs<SoundModel>()) {
        track();
        open(ViewerKind::Media, *sound);
    } else if (const auto* pdf = content->dataAs<PdfModel>()) {
        track();
        if (Environment::isIos())
            open(ViewerKind::Pdf, *pdf);
        else if (Environment::isAndroid())
            open(ViewerKind::ExternalPdf, *pdf);
        else
            open(ViewerKind::WebPdf, *pdf);
    } else if (const auto* url = content->dataAs<UrlModel>()) {
        track();
        // Looks for ".pdf" anywhere in the lower-case address, so "Report.PDF?v=2" counts as a
        // PDF. A platform that is neither Android nor desktop opens such an address as a web page
        // as well.
        if (!url->url().value_or(QString()).toLower().contains(".pdf"))
            open(ViewerKind::WebPage, *url);
        else if (Environment::isAndroid())
            open(ViewerKind::ExternalRemotePdf, *url);
        else if (Environment::isDesktop())
            open(ViewerKind::WebRemotePdf, *url);
        else
            open(ViewerKind::WebPage, *url);
    } else if (const auto* presentation = content->dataAs<PresentationModel>()) {
        // Only presentations that are not custom send a view event; custom ones open without one.
        if (!presentation->isCustom) {
            track();
            open(ViewerKind::Presentation, *presentation);
        } else if (presentation->date < presentation->modifiedDate) {
            // Both answers open the presentation. The node is captured by value, because the
            // caller's reference may have ended when the answer comes, and its record is fetched
            // again then for the same reason.
            ui.showConfirm(
                {"dialog_title_content_modified", "dialog_description_content_modified", {}, false},
                "dialog_button_ok", "dialog_button_show_no_more", [content](bool ok) {
                    auto* record = content->dataAs<PresentationModel>();
                    if (!record)
                        return;
                    // Making the dates equal switches the question off: with `date` 100 and
                    // `modifiedDate` 200 it is asked, with 100 and 100 it is not. `update` stores
                    // this, so it also holds in later runs.
                    if (!ok) {
                        // Not asked again for this presentation.
                        record->modifiedDate = record->date;
                        update(content);
                    }
                    UserInterface::instance().openViewer(
                        ViewerRequest{ViewerKind::Presentation, content->id, *record});
                });
        } else {
            open(ViewerKind::Presentation, *presentation);
        }
    } else {
        // A viewable type without its record has nothing to show.
        trace("No viewer data for the content " + content->id);
        return true;
    }

    // For a presentation with an open question this runs before the answer, so the view enters the
    // history either way. The result of `update` is ignored: failing to store the history does not
    // undo the view.
    content->historyTime = double(Clock::instance()->now());
    update(content);
    return true;
}

// The registry.

ContentPtr Content::withId(const QString& id)
{
    // Null for an unknown id. Deleted nodes and those of other languages are found too, since
    // visibility is a matter of the queries.
    return state().registry.idMap.value(id);
}

const QHash<QString, ContentPtr>& Content::idMap()
{
    return state().registry.idMap;
}

const ContentList& Content::contents()
{
    return state().registry.contents;
}

qsizetype Content::contentsLen()
{
    return state().registry.contentsLen;
}

const QSet<QString>& Content::imgResKeys()
{
    return state().registry.imgResKeys;
}

// Queries.

std::optional<ContentList> Content::withParentId(const QString& pId, bool includeNullType,
                                                 bool includeNonNullType, bool sort, bool filter)
{
    const Visibility visible;
    if (!visible.anyone())
        return std::nullopt;
    // Once the filter names types, a node without a type is dropped below, so folders vanish even
    // with `includeNullType`.
    const std::optional<QStringList> types = filter ? Filter::instance()->types() : std::nullopt;
    ContentList found;
    for (const ContentPtr& content : contents()) {
        if (content->pId != pId || !passesTypeFlags(*content, includeNullType, includeNonNullType)
            || !visible(*content))
            continue;
        if (types && !(content->type && types->contains(*content->type)))
            continue;
        found.append(content);
    }
    // Sorting takes its order from the filter, so `sort` has no effect without `filter`. The
    // result then keeps the list order, as it does when the filter sorts by neither title nor
    // date.
    if (sort && filter && !found.isEmpty()) {
        const Filter* state = Filter::instance();
        const bool descending = state->sortDir() == Filter::SortDir::Desc;
        if (state->sortBy() == Filter::SortBy::Title)
            Sorter::sort(found, descending ? &Sorter::contentByTitleDesc : &Sorter::contentByTitle);
        else if (state->sortBy() == Filter::SortBy::Date)
            Sorter::sort(found, descending ? &Sorter::contentByDateDesc : &Sorter::contentByDate);
    }
    return answer(std::move(found));
}

// Does not ask the filter, so the count can exceed what `withParentId` returns while a filter is
// set.
int Content::withParentIdCount(const QString& pId, bool includeNullType, bool includeNonNullType)
{
    const Visibility visible;
    int count = 0;
    for (const ContentPtr& content : contents()) {
        if (content->pId == pId && passesTypeFlags(*content, includeNullType, includeNonNullType)
            && visible(*content))
            ++count;
    }
    return count;
}

bool Content::hasSubContents(const QString& id, bool includeNullType, bool includeNonNullType)
{
    const Visibility visible;
    // Stops at the first match. A node that is its own parent is not its own child here, though
    // `withParentIdCount` counts it.
    return std::ranges::any_of(contents(), [&](const ContentPtr& content) {
        return content->pId == id && content->id != id
               && passesTypeFlags(*content, includeNullType, includeNonNullType) && visible(*content);
    });
}

std::optional<ContentList> Content::withType(const std::optional<QString>& type, bool sort)
{
    const Visibility visible;
    ContentList found;
    for (const ContentPtr& content : contents()) {
        // Two optionals are compared, so a `type` of none finds the visible nodes without a type.
        if (content->type == type && visible(*content))
            found.append(content);
    }
    if (sort)
        Sorter::sort(found, &Sorter::contentByTitle);
    return answer(std::move(found));
}

std::optional<ContentList> Content::withTags(const QStringList& terms, bool useAnd, bool sort)
{
    if (terms.isEmpty())
        return std::nullopt;
    QStringList lowered;
    for (const QString& term : terms)
        lowered.append(term.toLower());

    const Visibility visible;
    ContentList found;
    for (const ContentPtr& content : contents()) {
        // `isTyped` has to come before `*content->type`, which needs a type to be there.
        if (!content->isTyped() || !content->tags || !VIEWABLE_TYPES.contains(*content->type)
            || !visible(*content))
            continue;
        // Counts terms and not tags, each term once at most. A term matches as a part of a tag:
        // with the tag "smart", the terms "art" and "car" give 1, enough for any of the terms but
        // not for `useAnd`, which needs 2.
        qsizetype matches = 0;
        for (const QString& term : lowered) {
            const bool match =
                std::ranges::any_of(*content->tags, [&](const QString& tag) { return tag.contains(term); });
            if (!match)
                continue;
            ++matches;
            if (!useAnd)
                break;
        }
        if (useAnd ? matches == lowered.size() : matches > 0)
            found.append(content);
    }
    if (sort)
        Sorter::sort(found, &Sorter::contentByTitle);
    return answer(std::move(found));
}

std::optional<ContentList> Content::favorites()
{
    const Visibility visible;
    ContentList found;
    for (const ContentPtr& content : contents()) {
        if (content->favorite() && visible(*content))
            found.append(content);
    }
    Sorter::sort(found, &Sorter::contentByTitle);
    return answer(std::move(found));
}

std::optional<ContentList> Content::history(int maxCount)
{
    const Visibility visible;
    ContentList found;
    for (const ContentPtr& content : contents()) {
        if (content->historyTime > 0 && visible(*content))
            found.append(content);
    }
    if (found.isEmpty())
        return std::nullopt;
    // Sorted before the cut, because `resize` keeps the first nodes of that order.
    Sorter::sort(found, &Sorter::contentByHistory);
    // The clamp keeps the size from growing beyond what was found and turns a negative `maxCount`
    // into 0. With 0 the result is an empty list and not none.
    found.resize(std::clamp<qsizetype>(maxCount, 0, found.size()));
    return found;
}

// A node without registered ancestors is its own root.
ContentPtr Content::rootOf(const ContentPtr& content)
{
    if (!content)
        return nullptr;
    const ContentList ancestors = ancestorsOf(*content);
    return ancestors.isEmpty() ? content : ancestors.last();
}

int Content::depthOf(const ContentPtr& content)
{
    return content ? int(ancestorsOf(*content).size()) : 0;
}

ContentPtr Content::parentOf(const ContentPtr& content, bool includeRootContents)
{
    if (!content)
        return nullptr;
    // By default nodes directly under one of the three fixed parents count as having no parent,
    // even where a node with that id is registered, as the home node is on a phone.
    if (!includeRootContents
        && (content->pId == MAIN_MENU_CONTENT_PARENT_ID || content->pId == HEADER_MENU_CONTENT_PARENT_ID
            || content->pId == CUSTOM_PRESENTATION_CONTENT_PARENT_ID))
        return nullptr;
    return withId(content->pId);
}

QStringList Content::pathOf(const ContentPtr& content)
{
    if (!content)
        return {};
    QStringList path;
    const ContentList ancestors = ancestorsOf(*content);
    // The ancestors come nearest first, so they are read backwards: for C in B in A the path is A,
    // B, C.
    for (auto it = ancestors.crbegin(); it != ancestors.crend(); ++it)
        path.append((*it)->displayedTitle());
    path.append(content->displayedTitle());
    return path;
}

// The node.

QVariantMap Content::reduce() const
{
    // Uses the keys that `create` reads, so a stored node can be built again from this map.
    // Switches are written as 0 or 1 and missing texts as null.
    QVariantMap reduced{
        {"id", id},
        {"pId", pId},
        {"title", plain::fromText(title)},
        {"img", plain::fromText(img)},
        {"type", plain::fromText(type)},
        {"favorite", _favorite ? 1 : 0},
        {"share", share ? 1 : 0},
        {"history", historyTime},
        {"tags", plainList(tags)},
        {"languages", plainList(languages)},
        {"attachment", attachment ? QVariant(*attachment) : plain::null()},
        {"uri", plain::fromText(uri)},
        {"deleted", deleted ? 1 : 0},
        {"synced", synced ? 1 : 0},
        {"virtual", isVirtual ? 1 : 0},
    };
    if (const QVariant payload = reducedPayload(data); payload.isValid())
        reduced.insert("data", payload);
    return reduced;
}

bool Content::isLanguageSupported() const
{
    const User* user = User::activeUser();
    // The same language rule as in the queries, but without regard to `deleted`.
    if (!user)
        return false;
    return !languages || (user->language && languages->contains(*user->language));
}

// Emits `change` only for a real change, after the new value is set, so that a receiver reads the
// new one. The value is not stored here; `update` does that.
void Content::setFavorite(bool favorite)
{
    if (favorite == _favorite)
        return;
    _favorite = favorite;
    emit change();
}

std::optional<QString> Content::actionName() const
{
    if (!isType(TYPE_ACTION))
        return std::nullopt;
    // The name is there only while the payload is a plain value; with another payload the result
    // is none.
    const QVariant* name = std::get_if<QVariant>(&data);
    return name ? plain::text(*name) : std::nullopt;
}

ContentPtr Content::actionContent() const
{
    // Null also when the action carries data of another kind or none.
    const ContentPtr* node = std::get_if<ContentPtr>(&actionData);
    return node ? *node : nullptr;
}

QString Content::displayedTitle() const
{
    return title ? Resource::string(*title) : QString();
}
