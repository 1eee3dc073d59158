/*
 * Runs a LibraryServer and checks it from outside, through its HTTP answers, its log lines and its
 * files on disk. Two ways lead in: the Http class sends ordinary requests with httplib, while
 * exchange() writes raw bytes to a socket and hands back whatever arrives, for broken answers and
 * odd paths. Answers to api/structure are JSON objects, which small helpers index by resource key
 * or content id so that the tests can follow references between contents, texts and files. Each
 * test starts a server of its own and signs in with accounts read from the library folder. Several
 * tests stop and start the same server object to show that a user's state outlives the process
 * that took it.
 */
#include "support/LibraryServer.h"

#include "support/Test.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpSocket>

#include <httplib.h>

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

struct SampleAccount
{
    QString username;
    QString password;
    QString email;
};

// The credentials come from the accounts.json in the server's library folder, so the tests hold no
// copy of them. The order of the file is kept, and tests pick accounts by position, so the file
// needs at least two entries and swapping them changes which user a test acts as.
QList<SampleAccount> sampleAccounts()
{
    const QJsonObject data =
        QJsonDocument::fromJson(readFile(LibraryServer::libraryFolder() + "/accounts.json")).object();
    QList<SampleAccount> accounts;
    // A missing file or key gives no error here: QJson turns it into an empty array or an empty
    // string. The size check in the first test is what notices an empty list.
    for (const QJsonValue account : data["accounts"].toArray())
        accounts.append(
            {account["username"].toString(), account["password"].toString(), account["email"].toString()});
    return accounts;
}

/// Requests as the app sends them: to 127.0.0.1, naming the host it means in the Host header.
class Http
{
public:
    // Keeps only a reference, so the server must outlive this object. Nothing is sent until a
    // request is made.
    explicit Http(const LibraryServer& server)
        : _server(server)
    {}

    httplib::Result post(const QString& path, const QList<std::pair<QString, QString>>& fields,
                         const QString& host = "login") const
    {
        // These fields go with every post, as a default device. A test that needs another device
        // or language passes the same name in its own fields.
        httplib::Params params{{"id", "com.kestrova"}, {"isDesktop", "1"},   {"isIos", "0"},
                               {"isAndroid", "0"},     {"version", "1.0.0"}, {"deviceId", "d1"},
                               {"deviceLang", "en"},   {"lang", "en"}};
        for (const auto& [name, value] : fields) {
            // Params is a multimap, so emplace alone would send a name twice. Erasing first makes
            // the given field replace the default: a passed "lang" of "de" removes "en" and goes
            // out as the only "lang". For the same reason the last of two equal names in the list
            // wins.
            params.erase(name.toStdString());
            params.emplace(name.toStdString(), value.toStdString());
        }
        return client().Post(("/" + path).toStdString().c_str(), headers(host), params);
    }

    // The path comes without its leading slash, which is added here; rawGet() in contrast takes it
    // with the slash. The host is just the first label, so "cdn" becomes "cdn." plus the server's
    // base domain.
    httplib::Result get(const QString& path, const QString& host = "cdn") const
    {
        return client().Get(("/" + path).toStdString().c_str(), headers(host));
    }

    // Parses the body whatever the status is, so an error answer can be read like any other. A
    // failed connection is recorded as a test failure and gives an empty object, as does a body
    // that is no JSON object; a caller that expects a missing key should therefore also check for
    // something that is present.
    QJsonObject postJson(const QString& path, const QList<std::pair<QString, QString>>& fields) const
    {
        const httplib::Result result = post(path, fields);
        EXPECT_TRUE(result) << path.toStdString();
        return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object()
                      : QJsonObject();
    }

    // The whole library comes back as the answer to a login, and changes made on the device travel
    // in the same request through the extra fields, such as "contents" or "tracks".
    QJsonObject login(const QString& username, const QString& password,
                      const QList<std::pair<QString, QString>>& more = {}) const
    {
        return postJson("api/structure",
                        QList<std::pair<QString, QString>>{{"username", username}, {"password", password}}
                            + more);
    }

private:
    // A new client for each request asks the server for its port each time, so an Http object made
    // before a stop and start can still be used after it. The read timeout of 20 seconds bounds
    // how long a silent server can hold up a test.
    httplib::Client client() const
    {
        httplib::Client client("127.0.0.1", _server.port());
        client.set_read_timeout(20, 0);
        return client;
    }

    httplib::Headers headers(const QString& host) const
    {
        return {{"Host", (host + "." + _server.baseDomain()).toStdString()}};
    }

    const LibraryServer& _server;
};

/// One exchange on a plain socket, for answers that no HTTP client would report as they are.
struct RawAnswer
{
    QByteArray bytes;
    bool closed = false; // the server closed the connection
};

// Sends the bytes as they are and collects the answer until the server closes the connection or
// the wait is over. A request that should end early must therefore ask for "Connection: close";
// with a connection kept open the call lasts the full wait, and closed stays false.
RawAnswer exchange(int port, const QByteArray& request, std::chrono::milliseconds wait)
{
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", quint16(port));
    EXPECT_TRUE(socket.waitForConnected(5000));
    socket.write(request);
    socket.waitForBytesWritten(5000);
    RawAnswer answer;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        // Waits in steps of 20 ms, so that the deadline is looked at often even when nothing
        // arrives. The call also lets the socket notice that the other side has closed.
        socket.waitForReadyRead(20);
        answer.bytes += socket.readAll();
        if (socket.state() != QAbstractSocket::ConnectedState) {
            // Bytes can arrive between the read above and the check of the state, so the rest is
            // fetched once more before the loop ends.
            answer.bytes += socket.readAll();
            answer.closed = true;
            break;
        }
    }
    return answer;
}

// Puts the path into the request line untouched. That matters for paths with ".." or percent
// escapes, which have to reach the server exactly as a test wrote them.
QByteArray rawGet(const LibraryServer& server, const QByteArray& path, const QString& host = "cdn")
{
    return "GET " + path + " HTTP/1.1\r\nHost: " + (host + "." + server.baseDomain()).toUtf8()
           + "\r\nConnection: close\r\n\r\n";
}

// Resources of all types share one array in the answer; this picks the files. If a key occurs
// twice, the later entry replaces the earlier one.
QHash<QString, QJsonObject> filesByKey(const QJsonObject& answer)
{
    QHash<QString, QJsonObject> files;
    for (const QJsonValue resource : answer["resources"].toArray())
        if (resource["type"] == "file")
            files.insert(resource["key"].toString(), resource["value"].toObject());
    return files;
}

// A text has one resource per language under the same key, so the languages are gathered in a set:
// entries for "en" and "de" under one key give {"en", "de"}. A key without texts yields an empty
// set when looked up with value().
QHash<QString, QSet<QString>> languagesByTextKey(const QJsonObject& answer)
{
    QHash<QString, QSet<QString>> texts;
    for (const QJsonValue resource : answer["resources"].toArray())
        if (resource["type"] == "string")
            texts[resource["key"].toString()].insert(resource["lang"].toString());
    return texts;
}

// Gives an empty object when no content has the id. Tests use isEmpty() on the result to show that
// a content is gone or was never taken.
QJsonObject contentWithId(const QJsonObject& answer, const QString& id)
{
    for (const QJsonValue content : answer["contents"].toArray())
        if (content["id"] == id)
            return content.toObject();
    return {};
}

/// The resource keys of the files that a content needs.
QStringList fileKeysOf(const QJsonObject& content)
{
    // The image key is added even when it is missing, then as an empty string. The caller looks up
    // every key among the files, so a content without an image makes the test fail.
    QStringList keys{content["img"].toString()};
    // For an action, data is a string and not an object. toObject() then gives an empty object,
    // and the lookups below find nothing to add.
    const QJsonObject data = content["data"].toObject();
    const QString type = content["type"].toString();
    if (type == "pdf" || type == "movie" || type == "sound")
        keys << data["resource"].toString();
    // A slide need not have all three keys, so only those that hold a string count as references.
    for (const QJsonValue slide : data["slides"].toArray())
        for (const char* key : {"thumb", "html", "asset"})
            if (slide[key].isString())
                keys << slide[key].toString();
    if (data["pdf"].isString())
        keys << data["pdf"].toString();
    for (const QJsonValue element : data["elements"].toArray())
        if (element["image"].isString())
            keys << element["image"].toString();
    return keys;
}

} // namespace

// Works in two passes for each account. The first walks the contents and the start screens and
// collects every file key they name; the second downloads the files that the answer lists and
// compares them with their stated size and hash. The two meet where each needed key has to be
// among the listed files.
TEST(LibraryServer, EachSampleUserGetsAWholeLibraryWhoseFilesAllDownloadByteForByte)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    const Http http(server);
    const QStringList actions{"update",        "editor",         "reset",
                              "favorites",     "history",        "user",
                              "filter",        "search",         "language",
                              "logout",        "diskUsage",      "shareSimple",
                              "shareComplex",  "version",        "url",
                              "close",         "changePassword", "fxSelection",
                              "deleteAccount", "changelog",      "customPresentations"};
    const QList<SampleAccount> accounts = sampleAccounts();
    ASSERT_EQ(accounts.size(), 2);

    for (const SampleAccount& account : accounts) {
        SCOPED_TRACE(account.username.toStdString());
        // The user name is sent in capitals and has to come back in lower case, which shows that
        // its case doesn't matter at login. The password goes as it is.
        const QJsonObject answer = http.login(account.username.toUpper(), account.password);
        ASSERT_FALSE(answer.contains("error")) << answer["error"].toString().toStdString();
        EXPECT_EQ(answer["user"]["username"].toString(), account.username.toLower());
        EXPECT_EQ(answer["user"]["email"].toString(), account.email);
        EXPECT_THAT(answer["user"]["languages"].toArray(), Not(IsEmpty()));
        EXPECT_THAT(answer["user"]["changelog"].toArray(), Not(IsEmpty()));

        const QHash<QString, QJsonObject> files = filesByKey(answer);
        const QHash<QString, QSet<QString>> texts = languagesByTextKey(answer);
        // "0" and "-1" are parents that contents may name although no content has these ids.
        QSet<QString> ids{"0", "-1"};
        QSet<QString> types;
        QStringList actionsFound;
        QStringList neededFiles{"AVATAR"};
        // All ids are gathered before any parent is checked, because a child may stand before its
        // parent in the array.
        for (const QJsonValue value : answer["contents"].toArray())
            ids.insert(value["id"].toString());
        for (const QJsonValue value : answer["contents"].toArray()) {
            const QJsonObject content = value.toObject();
            const QString id = content["id"].toString();
            EXPECT_TRUE(ids.contains(content["pId"].toString())) << id.toStdString() << " has no parent";
            // Compares for equality, so a title that lacks one language fails, and so does one
            // with a third.
            EXPECT_EQ(texts.value(content["title"].toString()), (QSet<QString>{"en", "de"}))
                << id.toStdString();
            // A content without a type counts as a folder, which is why "folder" is in the
            // expected set below.
            types.insert(content["type"].toString("folder"));
            if (content["type"] == "action")
                actionsFound.append(content["data"].toString().section('#', 0, 0));
            neededFiles += fileKeysOf(content);
        }
        // The sets must be equal: a type missing from the sample library fails the test, and so
        // does a new one that isn't listed here.
        EXPECT_EQ(types, (QSet<QString>{"folder", "presentation", "pdf", "movie", "sound", "url", "generic",
                                        "action"}));
        for (const QString& action : actions)
            EXPECT_THAT(actionsFound, Contains(action));

        for (const char* language : {"en", "de"}) {
            const QJsonObject startScreen = answer["startscreen"][language].toObject();
            EXPECT_THAT(startScreen["tiles"].toArray(), Not(IsEmpty()));
            EXPECT_THAT(startScreen["actionTiles"].toArray(), Not(IsEmpty()));
            // The header image and the tiles' pictures are named outside the contents, so they are
            // added to the list by hand for both languages.
            neededFiles << startScreen["layout"]["headerimage"].toString();
            for (const QJsonValue tile : startScreen["tiles"].toArray())
                neededFiles << tile["image"].toString() << tile["icon"].toString();
        }
        for (const QString& key : neededFiles)
            EXPECT_TRUE(files.contains(key)) << key.toStdString() << " is no file";

        // Both kinds of placeholder stand in the slides that name them.
        bool plain = false;
        bool inPage = false;
        qint64 librarySize = 0;
        for (auto file = files.begin(); file != files.end(); ++file) {
            // The page templates come from the login host, as they are, and weigh nothing against the
            // library.
            const bool isTemplate = file->value("url").toString().startsWith("templates/");
            // The cdn host serves files without the "filestorage/" prefix:
            // "filestorage/sample/avatar.png" is fetched there as "sample/avatar.png". A
            // template's address doesn't start with that prefix and passes through unchanged.
            const QString path =
                file->value("url").toString().replace(QRegularExpression("^filestorage/"), "");
            const httplib::Result result = http.get(path, isTemplate ? "login" : "cdn");
            ASSERT_TRUE(result && result->status == 200) << path.toStdString();
            const QByteArray bytes = QByteArray::fromStdString(result->body);
            // Before a file is downloaded the app shows it from the login host, at the address as given.
            const httplib::Result shown = http.get(file->value("url").toString(), "login");
            ASSERT_TRUE(shown && shown->status == 200) << path.toStdString();
            EXPECT_EQ(QByteArray::fromStdString(shown->body), bytes) << path.toStdString();
            EXPECT_EQ(bytes.size(), file->value("size").toInteger()) << path.toStdString();
            // toHex() writes lower-case digits, so the hash in the answer has to be in lower case
            // too.
            EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex(),
                      file->value("hash").toString().toLatin1());
            if (file->value("type") == "image") {
                EXPECT_FALSE(QImage::fromData(bytes).isNull()) << path.toStdString();
            }
            if (!isTemplate)
                librarySize += bytes.size();
            if (file->value("type") == "html") {
                // Every picture that a slide refers to is a file of the library.
                static const QRegularExpression reference("(src=\"|url\\(')[^@]*@(\\w+)@(\"|')");
                for (const QRegularExpressionMatch& match : reference.globalMatch(QString::fromUtf8(bytes)))
                    EXPECT_TRUE(files.contains(match.captured(2))) << match.captured(2).toStdString();
            }
        }
        // Keeps the sample library below two million bytes in total; the templates were left out
        // of the sum.
        EXPECT_LT(librarySize, 2'000'000);
        for (const QJsonValue value : answer["contents"].toArray()) {
            for (const QJsonValue slide : value["data"].toObject()["slides"].toArray()) {
                // The page's address is built from its key, in lower case and with ".html", and
                // not looked up among the files. A page stored under a name that doesn't follow
                // its key would not be found here.
                const QString html = QString::fromStdString(
                    http.get("sample/" + QString(slide["html"].toString()).toLower() + ".html")->body);
                for (const QJsonValue placeholder : slide["placeholders"].toArray()) {
                    EXPECT_TRUE(html.contains(placeholder.toString()))
                        << placeholder.toString().toStdString();
                    (placeholder.toString().startsWith("replacev2_") ? inPage : plain) = true;
                }
            }
        }
        EXPECT_TRUE(plain);
        EXPECT_TRUE(inPage);

        // Web addresses in the library point at this server's own hosts.
        const QString url = contentWithId(answer, "url_website")["data"].toObject()["url"].toString();
        EXPECT_TRUE(url.startsWith("http://cdn." + server.baseDomain() + "/")) << url.toStdString();
        // path() starts with a slash, which mid(1) drops because get() adds its own.
        EXPECT_EQ(http.get(QUrl(url).path().mid(1))->status, 200);
    }
    EXPECT_TRUE(server.stop());
}

// Each wrong pair is tried on the login, which answers with an error in its JSON, and on the other
// requests, which answer with status 403. The checks after the loop then look for traces of what
// those requests carried.
TEST(LibraryServer, RefusesWrongCredentialsOnEveryRequestForAUser)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    const Http http(server);
    const SampleAccount anna = sampleAccounts().first();
    // The pairs differ from a right login in one way at a time: a longer password, the same
    // password in capitals, none at all, a name that doesn't exist. The last one has neither name
    // nor password.
    const struct
    {
        QString username;
        QString password;
    } wrong[] = {{anna.username, anna.password + "x"},
                 {anna.username, anna.password.toUpper()},
                 {anna.username, ""},
                 {"nobody", anna.password},
                 {"", ""}};

    for (const auto& [username, password] : wrong) {
        SCOPED_TRACE((username + " / " + password).toStdString());
        const QJsonObject answer = http.login(username, password);
        EXPECT_EQ(answer["error"].toString(), "be_error_user_not_found");
        EXPECT_FALSE(answer.contains("contents"));
        for (const char* path :
             {"api/track", "api/share", "api/changepassword", "api/deleteUser", "api/pushregister",
              "api/appupdate", "api/remoteControl/setPresentation", "api/sync"}) {
            // One set of fields serves all the paths. The new password and the track's content id
            // are markers: the first is tried as a login afterwards, the second is searched for in
            // the log.
            const httplib::Result result =
                http.post(path, {{"username", username},
                                 {"password", password},
                                 {"newPassword", "taken-over"},
                                 {"tracks", "[[200,1700000000,\"pdf_gale_sheet\",null,\"en\"]]"},
                                 {"token", "t1"}});
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 403) << path;
        }
    }
    // Nothing that a refused request carried was taken.
    EXPECT_FALSE(http.login(anna.username, anna.password).contains("error"));
    EXPECT_EQ(http.login(anna.username, "taken-over")["error"], "be_error_user_not_found");
    EXPECT_FALSE(server.logLines().join('\n').contains("pdf_gale_sheet"));
}

// The first account uploads a mix of changes, some of which must be kept and some dropped. The
// same expectations are then checked on a new login and again after a restart, while the second
// account must see none of them.
TEST(LibraryServer, KeepsEachUsersChangesAcrossLoginsAndRestarts)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    const QList<SampleAccount> accounts = sampleAccounts();
    const SampleAccount& anna = accounts[0];
    const SampleAccount& jonas = accounts[1];
    // A presentation that the user made and that is no part of the shipped library. It has to come
    // back with every field as sent, apart from "synced".
    const QJsonObject own{
        {"id", "3f2a9c"},
        {"pId", "-2"},
        {"title", "Pitch for Brightfield Farms"},
        {"img", "thumb_slide_pitch_1"},
        {"type", "presentation"},
        {"favorite", 0},
        {"share", 1},
        {"history", QJsonValue::Null},
        {"tags", QJsonArray{"pitch", "brightfield"}},
        {"deleted", 0},
        {"synced", 0},
        {"virtual", 0},
        {"data", QJsonObject{{"title", "Spring visit"},
                             {"isCustom", 1},
                             {"date", 1740000000},
                             {"modifiedDate", 1740000000},
                             {"slides", QJsonArray{QJsonObject{{"thumb", "thumb_slide_pitch_1"},
                                                               {"html", "slide_pitch_1"}}}},
                             {"replacements", QJsonArray{QJsonObject{{"placeholder", "PLACEHOLDER_CUSTOMER"},
                                                                     {"value", "Brightfield Farms"}}}}}}};
    // Of a library content only the user's own marks are taken, so the favourite stays and the
    // title "changed" does not. "stray" has an id unknown to the library and is dropped.
    // "virtual_id@12" has the same parent and type as the kept presentation but is marked virtual,
    // and is dropped as well.
    const QJsonArray upload{
        QJsonObject{{"id", "pdf_breeze_sheet"},
                    {"pId", "turbines"},
                    {"title", "changed"},
                    {"favorite", 1},
                    {"synced", 0}},
        QJsonObject{{"id", "movie_turbine"}, {"history", 1740000123456.0}, {"synced", 0}},
        QJsonObject{{"id", "pdf_gale_sheet"}, {"deleted", 1}, {"synced", 0}},
        QJsonObject{{"id", "stray"}, {"pId", "0"}, {"type", "pdf"}, {"synced", 0}},
        QJsonObject{{"id", "virtual_id@12"}, {"pId", "-2"}, {"type", "presentation"}, {"virtual", 1}},
        own};
    {
        const Http http(server);
        http.login(anna.username, anna.password,
                   {{"contents", QString::fromUtf8(QJsonDocument(upload).toJson(QJsonDocument::Compact))}});
    }

    const auto expectAnnasChanges = [&](const QJsonObject& answer) {
        EXPECT_EQ(contentWithId(answer, "pdf_breeze_sheet")["favorite"].toInt(), 1);
        EXPECT_EQ(contentWithId(answer, "pdf_breeze_sheet")["title"], "title_breeze_sheet");
        EXPECT_EQ(contentWithId(answer, "movie_turbine")["history"].toDouble(), 1740000123456.0);
        EXPECT_EQ(contentWithId(answer, "pdf_gale_sheet")["deleted"].toInt(), 1);
        EXPECT_TRUE(contentWithId(answer, "stray").isEmpty());
        EXPECT_TRUE(contentWithId(answer, "virtual_id@12").isEmpty());
        QJsonObject stored = contentWithId(answer, "3f2a9c");
        // The device sends 0 and gets 1 back once the server has the content. take() removes the
        // field from the copy, so that the rest can be compared as a whole.
        EXPECT_EQ(stored.take("synced").toInt(), 1);
        QJsonObject sent = own;
        sent.remove("synced");
        EXPECT_EQ(stored, sent);
    };
    expectAnnasChanges(Http(server).login(anna.username, anna.password));
    const QJsonObject jonasAnswer = Http(server).login(jonas.username, jonas.password);
    // The mark belongs to one user: the other account's content must not even have the field.
    EXPECT_FALSE(contentWithId(jonasAnswer, "pdf_breeze_sheet").contains("favorite"));
    EXPECT_TRUE(contentWithId(jonasAnswer, "3f2a9c").isEmpty());

    ASSERT_TRUE(server.stop());
    ASSERT_TRUE(server.start());
    const Http http(server);
    expectAnnasChanges(http.login(anna.username, anna.password));

    // Of two saves of a presentation of the user's own, the later one stays, in whichever order they come.
    const auto saved = [&](const QString& title, int date) {
        QJsonObject save = own;
        save["title"] = title;
        QJsonObject data = save["data"].toObject();
        data["date"] = date;
        data["modifiedDate"] = date;
        save["data"] = data;
        const QJsonObject answer =
            http.login(anna.username, anna.password,
                       {{"contents",
                         QString::fromUtf8(QJsonDocument(QJsonArray{save}).toJson(QJsonDocument::Compact))}});
        return contentWithId(answer, "3f2a9c")["title"].toString();
    };
    // The stored version has the date 1740000000. A save from 1739999999 is one second older and
    // changes nothing, 1740000100 replaces it, and a second save with that same date replaces it
    // again: with equal dates the one that arrives last wins.
    EXPECT_EQ(saved("Older", 1739999999), own["title"].toString());
    EXPECT_EQ(saved("Later", 1740000100), "Later");
    EXPECT_EQ(saved("Same second", 1740000100), "Same second");

    // A deleted presentation of the user's own goes; a library content only takes the mark.
    QJsonObject deleted = own;
    deleted["deleted"] = 1;
    const QJsonArray second{deleted, QJsonObject{{"id", "pdf_gale_sheet"}, {"deleted", 0}, {"synced", 0}}};
    const QJsonObject answer = http.login(anna.username, anna.password,
                                          {{"contents", QString::fromUtf8(QJsonDocument(second).toJson())}});
    EXPECT_TRUE(contentWithId(answer, "3f2a9c").isEmpty());
    EXPECT_EQ(contentWithId(answer, "pdf_gale_sheet")["deleted"].toInt(), 0);
    // This content wasn't in the second upload. An upload lists changes and isn't a full state, so
    // whatever it leaves out must stay as it was.
    EXPECT_EQ(contentWithId(answer, "pdf_breeze_sheet")["favorite"].toInt(), 1);

    // A save that arrives after the deletion, from a request the device had given up on, stays deleted; a
    // save made later than the deletion's version brings the presentation back.
    EXPECT_EQ(saved("Late upload", 1740000100), "");
    ASSERT_TRUE(server.stop());
    ASSERT_TRUE(server.start());
    // Shows that the deletion itself is remembered over a restart. Without that record the server
    // would take this save for a new presentation.
    EXPECT_EQ(saved("Late upload after a restart", 1740000050), "");
    EXPECT_EQ(saved("Made again", 1740000200), "Made again");
}

// Uses raw exchanges throughout, because a closed connection, a short body or silence has to be
// seen as it is. For each kind of fault two spoiled answers are followed by a whole one, which
// proves that the count runs out by itself.
TEST(LibraryServer, EachFaultSpoilsAsManyAnswersAsAskedAndThenServesAgain)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    const SampleAccount anna = sampleAccounts().first();
    // The values are put into the form unescaped, so this works for credentials without characters
    // that form encoding would change, such as "&", "+" or "%".
    const QByteArray form = "username=" + anna.username.toUtf8() + "&password=" + anna.password.toUtf8();
    const QByteArray login = "POST /api/structure HTTP/1.1\r\nHost: login." + server.baseDomain().toUtf8()
                             + "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                             + QByteArray::number(form.size()) + "\r\nConnection: close\r\n\r\n" + form;
    // The body starts after the first blank line; the 4 skips the two line ends that make it. An
    // answer without a blank line has no meaningful result here, so the callers check the status
    // line or the length as well.
    const auto bodyOf = [](const QByteArray& bytes) { return bytes.mid(bytes.indexOf("\r\n\r\n") + 4); };
    const auto isWholeJson = [&](const RawAnswer& answer) {
        return answer.bytes.startsWith("HTTP/1.1 200")
               && QJsonDocument::fromJson(bodyOf(answer.bytes)).object().contains("contents");
    };
    // A first exchange without any fault. If it fails, the spoiled answers below would prove
    // nothing.
    ASSERT_TRUE(isWholeJson(exchange(server.port(), login, 10s)));

    const struct
    {
        LibraryServer::Fault fault;
        std::function<bool(const RawAnswer&)> spoiled;
    } cases[] = {
        {LibraryServer::Fault::Refuse, [](const RawAnswer& a) { return a.closed && a.bytes.isEmpty(); }},
        {LibraryServer::Fault::NotFound,
         [](const RawAnswer& a) { return a.bytes.startsWith("HTTP/1.1 404"); }},
        {LibraryServer::Fault::ServerError,
         [](const RawAnswer& a) { return a.bytes.startsWith("HTTP/1.1 500"); }},
        {LibraryServer::Fault::NotJson,
         [&](const RawAnswer& a) {
             return a.bytes.startsWith("HTTP/1.1 200") && QJsonDocument::fromJson(bodyOf(a.bytes)).isNull();
         }},
        {LibraryServer::Fault::CutShort,
         [&](const RawAnswer& a) {
             // Header names may be written in any case. If the header is missing, the capture is
             // empty and converts to 0, and the check for a positive length then fails.
             static const QRegularExpression length("Content-Length: (\\d+)",
                                                    QRegularExpression::CaseInsensitiveOption);
             const qsizetype promised = length.match(QString::fromLatin1(a.bytes)).captured(1).toLongLong();
             // A cut answer needs all of this at once: the connection closed, some of the body
             // there, and less of it than the header promised. An empty body would be a different
             // fault.
             return a.closed && promised > 0 && bodyOf(a.bytes).size() < promised
                    && !bodyOf(a.bytes).isEmpty();
         }},
    };
    for (const auto& [fault, spoiled] : cases) {
        SCOPED_TRACE(int(fault));
        ASSERT_TRUE(server.setFault("api/structure", fault, 2));
        EXPECT_TRUE(spoiled(exchange(server.port(), login, 10s)));
        EXPECT_TRUE(spoiled(exchange(server.port(), login, 10s)));
        EXPECT_TRUE(isWholeJson(exchange(server.port(), login, 10s)));
    }

    // A served answer stands in for the real one, byte for byte, also where it is no text.
    const QByteArray spoiled("{\"contents\":[\xff\x00]}", 17);
    ASSERT_TRUE(server.serveAnswer("api/structure", spoiled));
    EXPECT_EQ(bodyOf(exchange(server.port(), login, 10s).bytes), spoiled);
    // The served answer is used up by one request, and the next gets the real one.
    EXPECT_TRUE(isWholeJson(exchange(server.port(), login, 10s)));

    // A stall sends nothing while the client waits, and ends by itself.
    ASSERT_TRUE(server.setFault("api/structure", LibraryServer::Fault::Stall, 1, 2s));
    // Waits for 500 ms of a stall that lasts 2 s, so the connection must still be open and silent
    // when the exchange gives up.
    const RawAnswer early = exchange(server.port(), login, 500ms);
    EXPECT_TRUE(early.bytes.isEmpty());
    EXPECT_FALSE(early.closed);
    // The first stall was set for one request and the exchange above has used it, so it is set
    // again. This time the wait of 10 s is longer than the stall and sees it end: the connection
    // closes without a byte.
    ASSERT_TRUE(server.setFault("api/structure", LibraryServer::Fault::Stall, 1, 2s));
    const RawAnswer late = exchange(server.port(), login, 10s);
    EXPECT_TRUE(late.closed && late.bytes.isEmpty());

    // A slow request is answered whole, only once its time is over.
    ASSERT_TRUE(server.setFault("api/structure", LibraryServer::Fault::Slow, 1, 1s));
    // The timer starts before the connection is made, so the measured time covers the whole delay
    // and can't fall short of it by a late start.
    QElapsedTimer slow;
    slow.start();
    EXPECT_TRUE(isWholeJson(exchange(server.port(), login, 10s)));
    EXPECT_GE(slow.elapsed(), 1000);

    // "*" spoils files as well, until the faults are cleared.
    ASSERT_TRUE(server.setFault("*", LibraryServer::Fault::NotFound, 0));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(exchange(server.port(), rawGet(server, "/sample/avatar.png"), 10s)
                        .bytes.startsWith("HTTP/1.1 404"));
    ASSERT_TRUE(server.clearFaults());
    EXPECT_TRUE(
        exchange(server.port(), rawGet(server, "/sample/avatar.png"), 10s).bytes.startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(isWholeJson(exchange(server.port(), login, 10s)));
    EXPECT_TRUE(server.stop());
}

// Runs once with the smallest library and once with 5000 documents. The documents are the contents
// of type "pdf"; folders and other contents come on top and aren't counted in the size.
TEST(LibraryServer, GeneratesALibraryOfTheAskedSizeInNestedFolders)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    const Http http(server);
    const SampleAccount anna = sampleAccounts().first();

    for (const int size : {1, 5000}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(server.generateLibrary(size));
        const QJsonObject answer = http.login(anna.username, anna.password);
        const QHash<QString, QJsonObject> files = filesByKey(answer);
        QHash<QString, QString> parents;
        QStringList leaves;
        bool hasHeader = false;
        for (const QJsonValue content : answer["contents"].toArray()) {
            parents.insert(content["id"].toString(), content["pId"].toString());
            hasHeader = hasHeader || content["pId"] == "-1";
            if (content["type"] == "pdf") {
                leaves.append(content["id"].toString());
                EXPECT_TRUE(files.contains(content["img"].toString()));
                EXPECT_TRUE(files.contains(content["data"]["resource"].toString()));
            }
        }
        EXPECT_EQ(leaves.size(), size);
        EXPECT_TRUE(hasHeader);
        // Every content hangs under the main menu, through at least one folder.
        int deepest = 0;
        for (const QString& leaf : leaves) {
            int depth = 0;
            // Climbs from the document to the main menu "0" and counts the steps. A document in
            // one folder gives 2: to the folder, then to the menu. The limit of 10 ends the walk
            // if the parents form a circle; the depth is then 11 and the check below fails.
            for (QString id = leaf; id != "0" && depth <= 10; id = parents.value(id, "0"))
                ++depth;
            EXPECT_LE(depth, 10);
            EXPECT_EQ(parents.value(leaf) == "0", false);
            deepest = std::max(deepest, depth);
        }
        // One document needs just a folder around it. With 5000 at least one has to lie two
        // folders deep, which gives 3 steps.
        EXPECT_GE(deepest, size > 1000 ? 3 : 2);

        QSet<QByteArray> thumbnails;
        // The first and the last document must have different pictures. With a size of 1 both are
        // the same document, so the set holds one entry.
        for (const QString& leaf : {leaves.first(), leaves.last()}) {
            const QJsonObject file = files[contentWithId(answer, leaf)["img"].toString()];
            const httplib::Result result =
                http.get(file["url"].toString().mid(QString("filestorage/").size()));
            ASSERT_TRUE(result && result->status == 200);
            const QByteArray bytes = QByteArray::fromStdString(result->body);
            EXPECT_EQ(bytes.size(), file["size"].toInteger());
            EXPECT_FALSE(QImage::fromData(bytes, "PNG").isNull());
            thumbnails.insert(bytes);
        }
        EXPECT_EQ(thumbnails.size(), size > 1 ? 2 : 1);
        // The number equal to the size is already past the end: with one document thumb_1 must not
        // exist, with 5000 thumb_5000 must not.
        EXPECT_EQ(http.get(QString("generated/thumb_%1.png").arg(size))->status, 404);
    }
    // A size of 0 brings the sample library back, which is recognised by one of its own contents.
    ASSERT_TRUE(server.generateLibrary(0));
    EXPECT_FALSE(contentWithId(http.login(anna.username, anna.password), "pres_breeze").isEmpty());
}

// Sends each path byte for byte and expects an error status. The pairs cover steps up the folder
// tree, plain and percent-encoded, absolute paths, files that exist but are asked for at the wrong
// address or host, and a GET for a request that is answered to a POST.
TEST(LibraryServer, ServesNothingOutsideTheLibrary)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    const struct
    {
        QByteArray path;
        QString host;
    } outside[] = {
        {"/sample/../library.json", "cdn"},
        {"/sample/%2e%2e/library.json", "cdn"},
        {"/sample/..%2Faccounts.json", "cdn"},
        {"/sample/%2E%2E%2F%2E%2E%2Flibrary%2Faccounts.json", "cdn"},
        {"/sample/../../library/accounts.json", "cdn"},
        {"//etc/passwd", "cdn"},
        {"/%2Fetc%2Fpasswd", "cdn"},
        {"/sample//etc/passwd", "cdn"},
        {"/library.json", "cdn"},
        {"/files/avatar.png", "cdn"},
        {"/generated/thumb_0.png", "cdn"},
        {"/generated/thumb_-1.png", "cdn"},
        {"/templates/../accounts.json", "login"},
        {"/sample/avatar.png", "login"},
        {"/sample/avatar.png", "www"},
        {"/sample/avatar.png", "cdn.\"quoted"},
        {"/api/structure", "login"},
    };
    for (const auto& [path, host] : outside) {
        SCOPED_TRACE((host + " " + path).toStdString());
        const RawAnswer answer = exchange(server.port(), rawGet(server, path, host), 10s);
        // Which of the three codes comes depends on where the request is turned away, and the test
        // accepts each of them.
        EXPECT_TRUE(answer.bytes.startsWith("HTTP/1.1 404") || answer.bytes.startsWith("HTTP/1.1 405")
                    || answer.bytes.startsWith("HTTP/1.1 400"))
            << answer.bytes.left(40).toStdString();
        EXPECT_FALSE(answer.bytes.contains("password"));
    }
    // The counterpart to the table: the same picture on the right host is served. It shows that
    // the refusals above come from the path or the host and not from a server that refuses
    // everything.
    EXPECT_TRUE(
        exchange(server.port(), rawGet(server, "/sample/avatar.png"), 10s).bytes.startsWith("HTTP/1.1 200"));
}

// The server has to remember which devices each user has signed in with. The first login of a
// device gets the account's language whatever it asks for; later ones get the language asked for
// if it is offered, and otherwise the account's.
TEST(LibraryServer, SpeaksTheAccountsLanguageToANewDeviceAndThenTheLanguageThatTheDeviceAsksFor)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    const QList<SampleAccount> accounts = sampleAccounts();
    const SampleAccount& anna = accounts[0];
    const SampleAccount& jonas = accounts[1];
    // Device and language replace the defaults that post() sends, so each call looks like a login
    // from the named device.
    const auto languageOf = [&](const SampleAccount& account, const QString& device, const QString& asked) {
        const QJsonObject answer =
            Http(server).login(account.username, account.password, {{"deviceId", device}, {"lang", asked}});
        return answer["user"].toObject()["language"].toString();
    };
    struct Login
    {
        SampleAccount account;
        QString device;
        QString asked;
        QString answered;
    };
    // The order matters, as each row builds on the devices that earlier rows made known. The first
    // two send the same request and get "en", then "de", because the tablet is known the second
    // time. The second account's tablet starts anew with "de" although a device of that name has
    // been used by the first account.
    const QList<Login> logins{
        {anna, "tablet", "de", "en"}, // the device's first login: the account's language
        {anna, "tablet", "de", "de"}, // chosen on the device
        {anna, "tablet", "fr", "en"}, // not offered
        {anna, "tablet", "", "en"},    {anna, "phone", "de", "en"}, // another device starts anew
        {jonas, "tablet", "en", "de"},                              // each user's devices are their own
        {jonas, "tablet", "en", "en"},
    };
    for (const Login& login : logins)
        EXPECT_EQ(languageOf(login.account, login.device, login.asked), login.answered)
            << login.account.username.toStdString() << " " << login.device.toStdString() << " "
            << login.asked.toStdString();
    // The devices are kept with the rest of the user's state.
    ASSERT_TRUE(server.stop());
    ASSERT_TRUE(server.start());
    // A server that had forgotten the tablet would treat this as a first login and answer "en".
    EXPECT_EQ(languageOf(anna, "tablet", "de"), "de");
}

// Changes one account's password and deletes the other account, then restarts. The results must
// hold for the logins afterwards, while the accounts.json in the library folder stays byte for
// byte as it was; the changes go to the file in the state folder.
TEST(LibraryServer, ChangesAndDeletesAccountsInItsStateAlone)
{
    // Read before the server starts, to have something to compare with at the end.
    const QByteArray shipped = readFile(LibraryServer::libraryFolder() + "/accounts.json");
    LibraryServer server;
    ASSERT_TRUE(server.start());
    const QList<SampleAccount> accounts = sampleAccounts();
    const SampleAccount& anna = accounts[0];
    const SampleAccount& jonas = accounts[1];
    // Has characters that mean something in a form: a space, "&", "+" and a percent escape,
    // besides a letter outside ASCII. Decoding it once too often would turn "+%41" into " A", and
    // the later login would fail.
    const QString newPassword = "Sturm & Drang+%41 ü";
    {
        const Http http(server);
        const QJsonObject changed = http.postJson(
            "api/changepassword",
            {{"username", jonas.username}, {"password", jonas.password}, {"newPassword", newPassword}});
        EXPECT_EQ(changed["username"], jonas.username);
        EXPECT_EQ(changed["password"], newPassword);
        // Signs in with the new password, so the refusal is about the empty replacement and not
        // the credentials. The login after the restart shows that the password stayed as it was.
        EXPECT_EQ(http.postJson("api/changepassword", {{"username", jonas.username},
                                                       {"password", newPassword},
                                                       {"newPassword", ""}})["error"],
                  "be_error_password_invalid");
        EXPECT_EQ(http.postJson("api/deleteUser",
                                {{"username", anna.username}, {"password", anna.password}})["success"],
                  1);
    }
    ASSERT_TRUE(server.stop());
    ASSERT_TRUE(server.start());
    const Http http(server);
    EXPECT_EQ(http.login(jonas.username, jonas.password)["error"], "be_error_user_not_found");
    EXPECT_FALSE(http.login(jonas.username, newPassword).contains("error"));
    EXPECT_EQ(http.login(anna.username, anna.password)["error"], "be_error_user_not_found");

    EXPECT_EQ(readFile(LibraryServer::libraryFolder() + "/accounts.json"), shipped);
    // The state has to name the user but must not contain a password in plain text, whether old,
    // new or of the deleted account.
    const QByteArray state = readFile(server.stateFolder() + "/accounts.json");
    EXPECT_TRUE(state.contains(jonas.username.toUtf8()));
    for (const QString& password : {jonas.password, newPassword, anna.password})
        EXPECT_FALSE(state.contains(password.toUtf8())) << password.toStdString();
}

// Sends one request of each kind, then stops the server and reads its log. The mails and tracks
// are checked there, as the answers themselves say little more than whether the request succeeded.
TEST(LibraryServer, AnswersTheAppsRequestsAndLogsMailsAndTracksWithoutPasswords)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    const Http http(server);
    const SampleAccount anna = sampleAccounts().first();
    const QList<std::pair<QString, QString>> credentials{{"username", anna.username},
                                                         {"password", anna.password}};

    // Tracks may come along with a login as well as through api/track. By the log lines checked
    // below, an entry holds a code, a time, a value, a group and a language, in this order.
    http.login(
        anna.username, anna.password,
        {{"tracks",
          "[[100,1740000000,\"anna.lind\",null,\"en\"],[200,1740000010,\"pres_breeze\",null,\"en\"]]"}});
    EXPECT_EQ(
        http.postJson(
            "api/track",
            credentials
                + QList<std::pair<QString, QString>>{{"tracks",
                                                      "[[290,1740000020,\"pres_breeze\",\"17\",\"en\"]]"}})
            ["success"],
        true);
    const QJsonObject shared = http.postJson(
        "api/share",
        credentials
            + QList<std::pair<QString, QString>>{{"userLang", "en"},
                                                 {"recipient", "[\"m.osei@brightfield-farms.example\"]"},
                                                 {"subject", "Breeze 3 for your farm"},
                                                 {"message", "As promised,\nthe overview."},
                                                 {"copySelf", "true"},
                                                 {"content", "{\"id\":\"pres_breeze\"}"}});
    EXPECT_FALSE(shared.isEmpty());
    EXPECT_EQ(http.postJson("api/resetpassword", {{"email", anna.email}})["success"], true);
    // An address without an account gets the same answer as a known one. The difference shows only
    // in the log, where no mail to it may appear.
    EXPECT_EQ(http.postJson("api/resetpassword", {{"email", "someone@else.example"}})["success"], true);
    // This request and the next answer with the numbers 1 and 0, while most others here answer
    // with true and false. A QJsonValue compares by type too, so the two can't be swapped in these
    // checks.
    EXPECT_EQ(http.postJson("api/register", {{"forename", "Mara"},
                                             {"surname", "Osei"},
                                             {"email", "m.osei@brightfield-farms.example"},
                                             {"password", "fields-of-wind"},
                                             {"newsletter", "false"}})["success"],
              1);
    // The same address with other capitals counts as taken, so the second registration fails. The
    // login that follows uses the address as the user name and the first password.
    EXPECT_EQ(http.postJson("api/register", {{"email", "M.Osei@brightfield-farms.example"},
                                             {"password", "again"}})["success"],
              0);
    EXPECT_FALSE(http.login("m.osei@brightfield-farms.example", "fields-of-wind").contains("error"));
    EXPECT_EQ(
        http.postJson("api/pushregister",
                      credentials + QList<std::pair<QString, QString>>{{"pushToken", "abc"}})["success"],
        true);
    EXPECT_FALSE(http.postJson("api/appupdate", credentials)["url"].toString().isEmpty());
    EXPECT_EQ(http.postJson(
                  "api/remoteControl/setPresentation",
                  credentials
                      + QList<std::pair<QString, QString>>{{"token", "r1"},
                                                           {"presentation_id", "pres_breeze"}})["success"],
              true);
    // Without a token and a presentation the request is refused in its answer, although the
    // credentials are right.
    EXPECT_EQ(http.postJson("api/remoteControl/setPresentation", credentials)["success"], false);
    EXPECT_EQ(
        http.postJson(
            "api/sync",
            credentials
                + QList<
                    std::pair<QString, QString>>{{"content",
                                                  "{\"id\":\"pdf_mounting\",\"favorite\":1}"}})["success"],
        true);
    // What api/sync took has to show up in the next login, as if it had been uploaded there.
    EXPECT_EQ(contentWithId(http.login(anna.username, anna.password), "pdf_mounting")["favorite"].toInt(), 1);
    EXPECT_TRUE(server.stop());

    const QStringList lines = server.logLines();
    // Each line is matched by itself, so "^" stands for the start of a log line. The patterns are
    // regular expressions, and a dot in an address matches any character.
    const auto logged = [&](const QString& pattern) {
        const QRegularExpression expression(pattern);
        return std::ranges::any_of(lines,
                                   [&](const QString& line) { return expression.match(line).hasMatch(); });
    };
    EXPECT_TRUE(logged("^track user=anna.lind code=100 time=1740000000 value=anna.lind"));
    EXPECT_TRUE(logged("^track user=anna.lind code=200 .* value=pres_breeze"));
    EXPECT_TRUE(logged("^track user=anna.lind code=290 .* group=17 lang=en"));
    EXPECT_TRUE(logged("^share mail from=anna.lind@valdoro.example to=m.osei@brightfield-farms.example "
                       ".*content=pres_breeze"));
    EXPECT_TRUE(logged("^resetpassword mail to=anna.lind@valdoro.example user=anna.lind"));
    // Left without "^", so that the mail would be found anywhere in a line.
    EXPECT_FALSE(logged("resetpassword mail to=someone@else.example"));
    EXPECT_TRUE(logged("^register mail to=m.osei@brightfield-farms.example"));
    for (const QString& password : {anna.password, QString("fields-of-wind")})
        EXPECT_FALSE(lines.join('\n').contains(password));
}
