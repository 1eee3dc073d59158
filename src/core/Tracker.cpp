/*
 * Sends user events straight to the analytics client, or gathers them in a queue held in one state
 * for the whole process, as the configuration decides. For the queue, loadStored() puts the
 * entries of the user folder in front, batch() takes a snapshot for a request, and confirm()
 * removes what that snapshot covered. Serial numbers tie these steps together, so events may be
 * recorded while a request is under way. putAway() has to run while the loaded folder is still the
 * current one, because it writes the queue only then and drops it from memory in either case.
 */
#include "core/Tracker.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "core/ResetController.h"
#include "core/User.h"
#include "models/PlainValue.h"
#include "platform/Clock.h"
#include "platform/Trace.h"
#include "platform/net/AnalyticsClient.h"
#include "platform/runtime/Runtime.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

struct State
{
    // None and empty differ: batch() answers nothing for the first, but a batch with an empty
    // array for the second.
    std::optional<QList<Tracker::Entry>> queue;
    // The last serial handed out. It is not set back when the queue is dropped, so a batch
    // confirmed late cannot match entries recorded after it was taken.
    quint64 serials = 0;
    /// The user folder whose stored queue the run's queue holds, and the serials of its entries.
    std::optional<QString> loadedFolder;
    // First and last serial, both inclusive. {1, 0} is an empty range, which no serial can fall
    // into.
    std::pair<quint64, quint64> loadedSerials{1, 0};
    bool analyticsConfigured = false;
};

State& state()
{
    static State theState;
    return theState;
}

QJsonValue jsonText(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QByteArray toJson(const QList<Tracker::Entry>& entries)
{
    QJsonArray array;
    for (const Tracker::Entry& entry : entries)
        array.append(
            QJsonArray{entry.code, entry.time, entry.value, jsonText(entry.group), jsonText(entry.language)});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QVariantList toPlain(const QList<Tracker::Entry>& entries)
{
    QVariantList list;
    list.reserve(entries.size());
    // Each entry is wrapped in a variant so that it is appended as one nested list; appending the
    // bare list would join its five fields to the outer one.
    for (const Tracker::Entry& entry : entries)
        list.append(QVariant(entry.toPlain()));
    return list;
}

/// Writes the queue into the user's folder, or removes the stored one when nothing is left.
void store(const QList<Tracker::Entry>& entries)
{
    if (entries.isEmpty())
        Cache::removeObject(Cache::KEY_TRACKING);
    else if (!Cache::addObject(toPlain(entries), Cache::KEY_TRACKING))
        trace("The tracking entries could not be stored");
}

std::optional<QString> textOrNone(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

QVariantList Tracker::Entry::toPlain() const
{
    return {code, double(time), value, plain::fromText(group), plain::fromText(language)};
}

std::optional<Tracker::Entry> Tracker::Entry::fromPlain(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    const QVariantList fields = value.toList();
    // value() gives an invalid variant for a missing index, so a short list can be read here
    // before its length is tested below.
    const double code = plain::toNumber(fields.value(0));
    const double time = plain::toNumber(fields.value(1));
    if (fields.size() != 5 || !std::isfinite(code) || !std::isfinite(time))
        return std::nullopt;
    // The serial stays 0 here; loadStored() numbers the entries when they join the queue.
    return Entry{int(code), qint64(time), plain::text(fields.at(2)).value_or(QString()),
                 textOrNone(fields.at(3)), textOrNone(fields.at(4))};
}

Tracker* Tracker::instance()
{
    static auto* tracker = new Tracker;
    return tracker;
}

Tracker::Tracker()
{
    // The reset signal is connected only once the tracker exists, which is why the static methods
    // that fill the queue call instance() first.
    connect(ResetController::instance(), &ResetController::stopping, this,
            [this](ResetMode mode) { onStopping(mode == ResetMode::ClearFiles); });
}

QString Tracker::eventName(Event event)
{
    switch (event) {
    case Event::Login:
        return "login";
    case Event::View:
        return "view";
    case Event::ViewSlide:
        return "viewSlide";
    case Event::ViewEnd:
        return "viewEnd";
    case Event::Share:
        return "share";
    case Event::AppActivate:
        return "appActivate";
    case Event::AppDeactivate:
        return "appDeactivate";
    case Event::AppNavigate:
        break;
    }
    return "appNavigate";
}

bool Tracker::usesOwnServer()
{
    return !Environment::config().useExternalTracking;
}

void Tracker::track(Event event, const QVariant& value, const std::optional<QString>& group)
{
    Tracker* self = instance();
    const QString text = plain::text(value).value_or(QString());
    if (!usesOwnServer()) {
        trackExternally(event, text);
        return;
    }
    State& s = state();
    if (!s.queue)
        s.queue.emplace();
    // Trimming comes before appending, so the queue can hold one entry more than the cap: 10001
    // entries are cut to 10000, and the new one makes 10001 again.
    if (s.queue->size() > MAX_ENTRIES)
        s.queue->remove(0, s.queue->size() - MAX_ENTRIES);
    const User* user = User::activeUser();
    // The language is fixed when the event happens, so a later switch of user or language does not
    // change entries that are already waiting.
    s.queue->append({int(event), qint64(plain::toSeconds(double(Clock::instance()->now()))), text, group,
                     user ? user->language : std::nullopt, ++s.serials});
    // The signal comes with every entry from the sixteenth on while the queue stays that long, not
    // just once on reaching the limit. A receiver must therefore cope with repeated signals during
    // an upload.
    if (s.queue->size() >= MIN_ENTRIES_FOR_SYNC)
        emit self->syncWanted();
}

void Tracker::trackExternally(Event event, const QString& value)
{
    State& s = state();
    AnalyticsClient* analytics = AnalyticsClient::instance();
    const bool desktop = Environment::isDesktop();
    // The client is configured once per run, at the first external event; later events reuse those
    // settings.
    if (!s.analyticsConfigured) {
        s.analyticsConfigured = true;
        // The endpoint is the app's to set; the edition gives the property and the device the rest.
        AnalyticsSettings settings = analytics->settings();
        settings.trackingId = Environment::config().analyticsId.value_or(QString());
        if (!desktop) {
            settings.appId = Environment::appId();
            settings.appVersion = Environment::appVersion();
            settings.language = Environment::deviceLanguage();
            settings.clientId = Environment::deviceId();
            settings.screenSize = Runtime::instance()->device().facts().screenResolution;
        }
        analytics->configure(settings);
    }
    const QString name = eventName(event);
    // A desktop event goes out twice, as a page view and as an event. A `View` with the value 12
    // gives the path "/krv/view/12". Both texts are filled in by one arg() call, so a "%1" inside
    // the value is not replaced.
    if (desktop)
        analytics->sendPageView(QString("/krv/%1/%2").arg(name, value));
    analytics->sendEvent({"app", name, value, std::nullopt});
    if (!desktop)
        trace("Tracking " + name + " " + value);
}

const std::optional<QList<Tracker::Entry>>& Tracker::tracks()
{
    return state().queue;
}

void Tracker::loadStored()
{
    instance();
    State& s = state();
    const QString folder = Cache::userPath();
    if (s.loadedFolder == folder)
        return;
    // Entries of another folder's store still lie there.
    if (s.queue && s.loadedFolder) {
        // Only the entries loaded from the earlier folder leave the queue. Those recorded during
        // the run have serials outside this range and stay.
        const auto [first, last] = s.loadedSerials;
        s.queue->removeIf([first = first, last = last](const Entry& entry) {
            return entry.serial >= first && entry.serial <= last;
        });
    }
    s.loadedFolder = folder;
    QList<Entry> stored;
    if (const std::optional<QVariant> value = Cache::getObject(Cache::KEY_TRACKING);
        value && value->typeId() == QMetaType::QVariantList) {
        for (const QVariant& item : value->toList()) {
            if (std::optional<Entry> entry = Entry::fromPlain(item))
                stored.append(*entry);
        }
    }
    // The folder already counts as loaded here, while the queue remains absent and not merely
    // empty.
    if (stored.isEmpty() && !s.queue)
        return;
    // Worked out before the loop moves the counter: with the counter at 7 and three stored entries
    // the range is 8 to 10, and with none it is 8 to 7, which is empty.
    s.loadedSerials = {s.serials + 1, s.serials + quint64(stored.size())};
    for (Entry& entry : stored)
        entry.serial = ++s.serials;
    if (!s.queue)
        s.queue.emplace();
    // After the swap `stored` holds the entries of the run, so appending it puts them behind the
    // older ones from the folder. These older entries have the higher serials, so position in the
    // queue does not follow serial order.
    s.queue->swap(stored);
    s.queue->append(stored);
    // Allows the same length as track(), the cap plus one, and drops from the front, where the
    // oldest are.
    if (s.queue->size() > MAX_ENTRIES + 1)
        s.queue->remove(0, s.queue->size() - MAX_ENTRIES - 1);
}

std::optional<Tracker::Batch> Tracker::batch()
{
    const State& s = state();
    if (!s.queue)
        return std::nullopt;
    // The counter is used and not the serial of the last entry, which need not be the highest in
    // the queue.
    return Batch{toJson(*s.queue), s.serials, s.queue->size()};
}

void Tracker::confirm(const Batch& batch)
{
    State& s = state();
    if (!s.queue)
        return;
    // If the batch was taken at serial 20, an entry recorded during the request has 21 or more and
    // stays for the next one.
    s.queue->removeIf([&](const Entry& entry) { return entry.serial <= batch.lastSerial; });
    // Without a loaded folder nothing is written, since the queue has not taken in what is stored
    // there and would replace it.
    if (usesOwnServer() && s.loadedFolder)
        store(*s.queue);
}

void Tracker::save()
{
    const State& s = state();
    if (usesOwnServer() && s.queue && User::activeUser())
        store(*s.queue);
}

void Tracker::putAway()
{
    State& s = state();
    if (!s.loadedFolder)
        return;
    // store() names no folder, so the queue may be written only while the current folder is the
    // one it was loaded from.
    if (s.loadedFolder == Cache::userPath() && usesOwnServer() && s.queue)
        store(*s.queue);
    s.queue.reset();
    // Forgetting the folder lets loadStored() read it again when the same user returns.
    s.loadedFolder.reset();
}

void Tracker::onStopping(bool clearing)
{
    // Writing is skipped here because it would put the queue into a folder that is about to go.
    if (clearing) {
        state().queue.reset();
        state().loadedFolder.reset();
        return;
    }
    putAway();
}
