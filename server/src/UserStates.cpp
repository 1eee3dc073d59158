/*
 * Keeps one JSON object per user, read from disk on first use, held in memory from then on and
 * written back whole after a change. Uploads are folded into it by merge, and apply lays the
 * result over the library's contents for an answer. The public methods that touch a state take the
 * mutex, and the private helpers count on it being held. User names are compared in lower case
 * throughout, both in memory and for the file name.
 */
#include "UserStates.h"

#include "Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

// At this limit a new presentation is passed over and not counted as taken, but stored ones can
// still be replaced or deleted.
constexpr qsizetype maximumOwnPresentations = 1000;

// The app's truth value: false for false, 0, not-a-number, the empty text, null and a missing value.
bool truth(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble() != 0 && !std::isnan(value.toDouble());
    case QJsonValue::String:
        return !value.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object:
        return true;
    default:
        return false;
    }
}

// Brings text and number ids to one form, so that 12 and "12" match. The fixed format keeps
// 1234567 from turning into 1.23457e+06. Any other type gives an empty id, which merge skips.
QString idOf(const QJsonValue& item)
{
    const QJsonValue id = item["id"];
    if (id.isString())
        return id.toString();
    if (id.isDouble())
        return QString::number(id.toDouble(), 'f', 0);
    return {};
}

// When a presentation of the user's own was saved: the Unix seconds of its data's date, 0 without one.
double savedAt(const QJsonValue& presentation)
{
    const double date = presentation["data"]["date"].toDouble();
    return std::isfinite(date) ? date : 0;
}

} // namespace

UserStates::UserStates(QString folder)
    : _folder(std::move(folder))
{
    QDir().mkpath(_folder);
}

QString UserStates::pathOf(const QString& username) const
{
    // Hashing gives a name of fixed length in which no character of the user name, such as a
    // slash, can reach the path.
    const QByteArray name =
        QCryptographicHash::hash(username.toLower().toUtf8(), QCryptographicHash::Md5).toHex();
    return QDir(_folder).filePath(QString::fromLatin1(name) + ".json");
}

// The caller must hold the mutex. A file that is missing or does not parse gives an empty state.
// The reference points into the hash, so it must not be used after another user's state has been
// inserted.
QJsonObject& UserStates::stateOf(const QString& username)
{
    const QString key = username.toLower();
    auto found = _states.find(key);
    if (found == _states.end()) {
        QFile file(pathOf(key));
        QJsonObject state;
        if (file.open(QFile::ReadOnly))
            state = QJsonDocument::fromJson(file.readAll()).object();
        found = _states.insert(key, state);
    }
    return *found;
}

void UserStates::save(const QString& username)
{
    QJsonObject& state = stateOf(username);
    state["username"] = username.toLower();
    // QSaveFile replaces the old file only on commit, so a failed write leaves the last good state
    // on disk; the change then lives on in memory.
    QSaveFile file(pathOf(username));
    const QByteArray bytes = QJsonDocument(state).toJson(QJsonDocument::Compact);
    if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Log::line("error cannot write the state of " + Log::field(username));
}

// Works on copies of the three parts and puts them back at the end. Items are handled in order, so
// a later item with the same id sees what an earlier one did.
int UserStates::merge(const QString& username, const QJsonArray& uploaded,
                      const std::function<bool(const QString&)>& isLibraryContent)
{
    const std::lock_guard lock(_mutex);
    QJsonObject& state = stateOf(username);
    QJsonObject marks = state["marks"].toObject();
    QJsonArray own = state["own"].toArray();
    // The save date of each deleted presentation of the user's own, so that a save of it that arrives after
    // the deletion does not bring it back.
    QJsonObject gone = state["gone"].toObject();
    int taken = 0;
    for (const QJsonValue item : uploaded) {
        const QString id = idOf(item);
        if (!item.isObject() || id.isEmpty() || truth(item["virtual"]))
            continue;
        if (isLibraryContent(id)) {
            // Of a library content only the user's own marks are taken; its text stays the library's.
            const double history = item["history"].toDouble();
            // The marks are replaced as a whole: a field missing from the upload becomes 0 and
            // does not keep its earlier value.
            marks[id] = QJsonObject{{"favorite", truth(item["favorite"]) ? 1 : 0},
                                    {"history", std::isfinite(history) ? history : 0},
                                    {"deleted", truth(item["deleted"]) ? 1 : 0}};
            ++taken;
            continue;
        }
        if (item["pId"].toString() != "-2" || item["type"].toString() != "presentation")
            continue;
        qsizetype index = 0;
        while (index < own.size() && idOf(own[index]) != id)
            ++index;
        if (truth(item["deleted"])) {
            // The latest date known wins. If the stored copy is from 200 and the deletion carries
            // 150, 200 is noted; a save dated 200 is then refused and one dated 201 is taken. The
            // date is noted even when no copy is stored, since the save may still be on its way.
            double last = std::max(savedAt(item), gone[id].toDouble());
            if (index < own.size()) {
                last = std::max(last, savedAt(own[index]));
                own.removeAt(index);
            }
            gone[id] = last;
        } else if (gone.contains(id) && savedAt(item) <= gone[id].toDouble()) {
            continue;
        } else if (index < own.size() && savedAt(own[index]) > savedAt(item)) {
            // An older save that arrives late, from a request the device had given up on or from another
            // device, does not replace a newer one.
            continue;
        } else {
            QJsonObject presentation = item.toObject();
            presentation["id"] = id;
            presentation["synced"] = 1;
            if (index < own.size())
                own[index] = presentation;
            else if (own.size() < maximumOwnPresentations)
                own.append(presentation);
            else
                continue;
        }
        ++taken;
    }
    state["marks"] = marks;
    state["own"] = own;
    state["gone"] = gone;
    // Every path that changes one of the parts also raises the count, so at 0 there is nothing to
    // write.
    if (taken > 0)
        save(username);
    return taken;
}

QJsonArray UserStates::apply(const QString& username, const QJsonArray& contents)
{
    QJsonObject marks;
    QJsonArray own;
    {
        // The lock covers only the copying, so that building a long answer does not hold up other
        // users.
        const std::lock_guard lock(_mutex);
        const QJsonObject& state = stateOf(username);
        marks = state["marks"].toObject();
        own = state["own"].toArray();
    }
    if (marks.isEmpty() && own.isEmpty())
        return contents;
    QJsonArray result;
    for (const QJsonValue content : contents) {
        const auto mark = marks.constFind(idOf(content));
        if (mark == marks.constEnd()) {
            result.append(content);
            continue;
        }
        QJsonObject marked = content.toObject();
        const QJsonObject values = mark->toObject();
        // A mark overwrites the library's field of the same name. Marks whose content is no longer
        // in the library are never looked up and have no effect.
        for (auto value = values.begin(); value != values.end(); ++value)
            marked[value.key()] = value.value();
        result.append(marked);
    }
    for (const QJsonValue presentation : own)
        result.append(presentation);
    return result;
}

void UserStates::setPushToken(const QString& username, const QString& token)
{
    const std::lock_guard lock(_mutex);
    stateOf(username)["pushToken"] = token;
    save(username);
}

bool UserStates::signIn(const QString& username, const QString& deviceId)
{
    const std::lock_guard lock(_mutex);
    QJsonObject& state = stateOf(username);
    QJsonArray devices = state["devices"].toArray();
    // A known device changes nothing, so the file is written only at its first login.
    if (devices.contains(deviceId))
        return true;
    devices.append(deviceId);
    state["devices"] = devices;
    save(username);
    return false;
}

void UserStates::remove(const QString& username)
{
    const std::lock_guard lock(_mutex);
    // Both have to go: with the file left behind, the next stateOf would read the old state back
    // in.
    _states.remove(username.toLower());
    QFile::remove(pathOf(username));
}
