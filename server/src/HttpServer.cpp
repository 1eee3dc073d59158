/*
 * Answers HTTP requests on loopback in the roles of two hosts, and lets tests disturb those
 * answers. The handlers set up in the constructor split the Host header into role and domain and
 * pass the request to serve. That runs control paths first, then takes a fault for the path, then
 * streams a made-up file or asks route, which turns to the Api and its library. bind must succeed
 * before run. waitFor and stall watch _stopping under _mutex, so that stop can end their waits
 * early.
 */
#include "HttpServer.h"

#include "Form.h"
#include "Log.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

// The largest post body, 64 MiB; a longer one is answered with 413.
constexpr size_t maximumBody = size_t(64) * 1024 * 1024;
constexpr int maximumGenerated = 1000000;

Reply notFound()
{
    return Reply{404, "text/plain; charset=utf-8", "Not found\n"};
}

// Looks the extension up in lower case, so "PNG" counts as "png"; one outside the table is sent as
// plain bytes.
QByteArray contentTypeOf(const QString& extension)
{
    static const QHash<QString, QByteArray> types{{"html", "text/html; charset=utf-8"},
                                                  {"htm", "text/html; charset=utf-8"},
                                                  {"css", "text/css"},
                                                  {"js", "text/javascript"},
                                                  {"png", "image/png"},
                                                  {"jpg", "image/jpeg"},
                                                  {"jpeg", "image/jpeg"},
                                                  {"svg", "image/svg+xml"},
                                                  {"pdf", "application/pdf"},
                                                  {"webm", "video/webm"},
                                                  {"mp4", "video/mp4"},
                                                  {"wav", "audio/wav"},
                                                  {"json", "application/json"}};
    return types.value(extension.toLower(), "application/octet-stream");
}

Reply fileReply(const std::optional<LibraryFile>& file)
{
    if (!file)
        return notFound();
    return Reply{200, contentTypeOf(file->extension), file->bytes};
}

// 8 GiB. The pattern in blobOf lets 11 digits through, which toLongLong can hold, and this bound
// then decides.
constexpr qint64 maximumBlob = qint64(8) << 30;
// Below 256, so that each value of the cycle fits one byte.
constexpr size_t blobPeriod = 251;
constexpr size_t blobChunk = size_t(1) << 20;

/// The size and number of a made-up file of the CDN host, "generated/blob-SIZE-N.bin", if `path` names
/// one. Its byte at offset i is (i + N) mod 251, so that clients can check what they got.
std::optional<std::pair<qint64, int>> blobOf(const QString& path)
{
    static const QRegularExpression blob("^generated/blob-([0-9]{1,11})-([0-9]{1,9})\\.bin$");
    const QRegularExpressionMatch match = blob.match(path);
    if (!match.hasMatch() || match.captured(1).toLongLong() > maximumBlob)
        return std::nullopt;
    return std::pair(match.captured(1).toLongLong(), match.captured(2).toInt());
}

/// Streams a made-up file without holding it, so that even a large one is served at once.
void serveBlob(httplib::Response& response, qint64 size, int number)
{
    // One period longer than a chunk, so that a full chunk can start at any phase from 0 to 250
    // and still end inside the pattern. Built once, at the first blob, and only read afterwards.
    static const std::string pattern = [] {
        std::string bytes(blobChunk + blobPeriod, '\0');
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i % blobPeriod);
        return bytes;
    }();
    response.set_content_provider(size_t(size), "application/octet-stream",
                                  [number](size_t offset, size_t length, httplib::DataSink& sink) {
                                      // For number 7 at offset 1000 the phase is 1007 mod 251 = 3,
                                      // so the bytes go on with 3, 4, 5. One call writes 1 MiB at
                                      // most; the library calls again with the next offset until
                                      // the size is reached.
                                      return sink.write(pattern.data()
                                                            + (offset + size_t(number)) % blobPeriod,
                                                        std::min(length, blobChunk));
                                  });
}

/// The socket of the connection that `request` came on. The library hides it, but a connection's two
/// addresses name it among the process's open files.
int socketOf(const httplib::Request& request)
{
    // The entries are named by descriptor number. QDir::System is needed because sockets are no
    // regular files.
    const QStringList descriptors = QDir("/proc/self/fd").entryList(QDir::Files | QDir::System);
    for (const QString& name : descriptors) {
        const int fd = name.toInt();
        struct stat status
        {
        };
        // Other threads may close their descriptors while the loop runs, so one that cannot be
        // examined is passed over.
        if (fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode))
            continue;
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t localLength = sizeof local;
        socklen_t peerLength = sizeof peer;
        // A listening socket has no peer, so getpeername fails on it and it is skipped.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0
            || getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0
            || local.sin_family != AF_INET)
            continue;
        // The order of the ports matters when the client lives in this process too: for local 8080
        // and remote 51000, the client's own socket has them the other way round.
        if (ntohs(local.sin_port) == request.local_port && ntohs(peer.sin_port) == request.remote_port)
            return fd;
    }
    return -1;
}

// Asks without waiting. No event means that the client is still there; readable with nothing to
// read means that it closed its side. MSG_PEEK leaves bytes that did arrive in place for the
// library.
bool clientHasClosed(int fd)
{
    pollfd watched{fd, POLLIN, 0};
    if (poll(&watched, 1, 0) <= 0)
        return false;
    char byte = 0;
    return (watched.revents & (POLLHUP | POLLERR)) || recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

/// Ends the connection at once; the library's own answer then goes nowhere.
void dropConnection(const httplib::Request& request)
{
    // Shut down, not closed: the descriptor belongs to the library, which closes it itself.
    if (const int fd = socketOf(request); fd >= 0)
        shutdown(fd, SHUT_RDWR);
}

} // namespace

HttpServer::HttpServer(Api& api, std::shared_ptr<const Library> sample)
    : _api(api)
    , _sample(std::move(sample))
{
    // Enough workers that a few stalled answers leave the others served.
    _http.new_task_queue = [] { return new httplib::ThreadPool(16); };
    _http.set_payload_max_length(maximumBody);
    _http.set_keep_alive_timeout(30);
    // An answer's head and body go out at once, not a delayed acknowledgement apart.
    _http.set_tcp_nodelay(true);

    // Copied into both handlers below. Request refers to the library's own request, so it must not
    // outlive this call.
    const auto handle = [this](const httplib::Request& http, httplib::Response& response, std::string body) {
        const std::string host = http.get_header_value("Host");
        // Cut at the first dot: "login.localhost:8080" gives the role "login" and the domain
        // "localhost:8080". Without a dot both stay empty.
        const size_t dot = host.find('.');
        Request request{http,
                        dot == std::string::npos ? QString() : QString::fromStdString(host.substr(0, dot)),
                        dot == std::string::npos ? QString() : QString::fromStdString(host.substr(dot + 1)),
                        QString::fromStdString(http.path).mid(1), std::move(body)};
        static const QRegularExpression domainName("^[A-Za-z0-9.-]+(:[0-9]{1,5})?$");
        // A host that does not fit is not refused here: with an empty role it still reaches the
        // control paths, while route has nothing for it.
        if ((request.role != "login" && request.role != "cdn")
            || !domainName.match(request.domain).hasMatch())
            request.role.clear();
        serve(request, response);
    };
    _http.Get(".*", [handle](const httplib::Request& http, httplib::Response& response) {
        handle(http, response, {});
    });
    // Read with a content reader, so that no form size limit of the library applies; this one does.
    _http.Post(".*", [handle](const httplib::Request& http, httplib::Response& response,
                              const httplib::ContentReader& reader) {
        std::string body;
        // Returning false stops the reading, so a body that announces no length is cut off too.
        // Exactly 64 MiB still passes.
        const bool complete = reader([&](const char* data, size_t length) {
            body.append(data, length);
            return body.size() <= maximumBody;
        });
        if (!complete || body.size() > maximumBody) {
            response.status = 413;
            return;
        }
        handle(http, response, std::move(body));
    });
}

// Binding is apart from run so that the caller knows the port before serving starts.
int HttpServer::bind(int port)
{
    if (port == 0)
        return _http.bind_to_any_port("127.0.0.1");
    return _http.bind_to_port("127.0.0.1", port) ? port : -1;
}

bool HttpServer::run()
{
    return _http.listen_after_bind();
}

void HttpServer::stop()
{
    {
        // Set under the mutex that the waits hold while testing it; otherwise a wait could test
        // the flag, miss the notify and sleep on. Nothing sets it back, so later waits end at
        // once.
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Workers held in a wait have to come free, since the library's listen call returns only after
    // its workers have finished.
    _wake.notify_all();
    _http.stop();
}

void HttpServer::serve(Request& request, httplib::Response& response)
{
    // Ahead of the faults, so that a fault on "*" can neither block the request that clears it nor
    // be used up by it.
    if (request.path.startsWith("control/")) {
        const Reply reply = control(request);
        response.status = reply.status;
        response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
        return;
    }

    // Taken once per request, which counts it as used even if the path names nothing.
    const std::optional<Fault> fault = _faults.take(request.path);
    if (fault) {
        Log::line(QString("fault %1 %2 %3")
                      .arg(QString::fromStdString(request.http.method), request.path)
                      .arg(int(fault->kind)));
        switch (fault->kind) {
        case Fault::Kind::Refuse:
            dropConnection(request.http);
            return;
        case Fault::Kind::Stall:
            stall(request.http, fault->stall);
            return;
        case Fault::Kind::NotFound:
            response.status = 404;
            response.set_content("Not found\n", "text/plain");
            return;
        case Fault::Kind::ServerError:
            response.status = 500;
            response.set_content("Internal server error\n", "text/plain");
            return;
        case Fault::Kind::NotJson:
            response.set_content("<html><body>Service temporarily unavailable</body></html>", "text/html");
            return;
        case Fault::Kind::Answer:
            response.set_content(fault->body.constData(), size_t(fault->body.size()), "application/json");
            return;
        // Slow and CutShort go on to the real answer: the first has only delayed it, the second
        // halves it further down.
        case Fault::Kind::Slow:
            waitFor(fault->stall);
            break;
        case Fault::Kind::CutShort:
            break;
        }
    }

    // Handled ahead of route, whose replies hold the whole body in memory. A blob leaves no line
    // in the log.
    if (const auto blob = blobOf(request.path); blob && request.role == "cdn" && request.http.method == "GET"
                                                && (!fault || fault->kind == Fault::Kind::Slow)) {
        serveBlob(response, blob->first, blob->second);
        return;
    }

    const Reply reply = route(request);
    // Files that were found go unlogged, which keeps the log to api requests and failures.
    if (reply.status != 200 || request.path.startsWith("api/"))
        Log::line(QString("%1 %2 %3 %4")
                      .arg(QString::fromStdString(request.http.method),
                           request.role.isEmpty() ? "-" : request.role, request.path)
                      .arg(reply.status));
    response.status = reply.status;
    if (fault && fault->kind == Fault::Kind::CutShort) {
        // Promise the whole answer, send half of it, and close.
        const auto body = std::make_shared<QByteArray>(reply.body);
        // The provider runs after serve has returned, so it shares ownership of the body. A body
        // of 100 bytes is announced as 100, 50 are written, and the false makes the library give
        // up the connection.
        response.set_content_provider(size_t(body->size()), reply.contentType.toStdString(),
                                      [body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body->constData(), size_t(body->size() / 2));
                                          return false;
                                      });
        return;
    }
    response.set_content(reply.body.constData(), size_t(reply.body.size()), reply.contentType.toStdString());
}

Reply HttpServer::route(const Request& request)
{
    const bool isPost = request.http.method == "POST";
    if (request.role == "login" && request.path.startsWith("api/")) {
        if (!isPost)
            return Reply{405, "text/plain", "Post a form\n"};
        if (auto reply = _api.handle(request.path, parseForm(request.body), request.domain))
            return *reply;
        return notFound();
    }
    // From here on only files are served, and they take no post.
    if (isPost)
        return notFound();
    // The pointer that library() returns lives to the end of the statement, so a control request
    // that swaps the library meanwhile cannot end it during the lookup.
    if (request.role == "login")
        return fileReply(_api.library()->loginFile(request.path));
    if (request.role == "cdn")
        return fileReply(_api.library()->cdnFile(request.path));
    return notFound();
}

// Commands come as form posts. The answer says in "success" whether the form was taken; a refused
// one has status 400 and the reason in "error".
Reply HttpServer::control(const Request& request)
{
    const auto answer = [](bool success, const QString& error = {}) {
        QJsonObject object{{"success", success}};
        if (!error.isEmpty())
            object["error"] = error;
        return Reply{success ? 200 : 400, "application/json",
                     QJsonDocument(object).toJson(QJsonDocument::Compact)};
    };
    if (request.http.method != "POST")
        return Reply{405, "text/plain", "Post a form\n"};
    const QHash<QString, QString> form = parseForm(request.body);

    if (request.path == "control/fault") {
        const std::optional<Fault::Kind> kind = Fault::kindNamed(form["kind"]);
        const QString path = form["path"];
        if (!kind || path.isEmpty())
            return answer(
                false, "give a path and a kind: refuse, 404, 500, notjson, cutshort, stall, slow or answer");
        // A missing field means 30. Text that is no number reads as 0 and is raised to 1, and 900
        // is cut to 600.
        const int seconds = std::clamp(form.value("seconds", "30").toInt(), 1, 600);
        // In base64, since the answer may be any bytes, which a form's text would not keep.
        const QByteArray body = QByteArray::fromBase64(form.value("body").toLatin1());
        // Replaces an earlier fault for the same path. A negative or unreadable "times" becomes 0,
        // which lasts until a reset; only a missing one gives a single use.
        _faults.set(path, Fault{*kind, std::max(0, form.value("times", "1").toInt()),
                                std::chrono::seconds(seconds), body});
        Log::line("control fault path=" + Log::field(path) + " kind=" + form["kind"]);
        return answer(true);
    }
    if (request.path == "control/reset") {
        // Clears the faults only: a generated library stays until contents=0 brings the sample
        // back.
        _faults.clear();
        Log::line("control reset");
        return answer(true);
    }
    if (request.path == "control/generate") {
        bool isNumber = false;
        const int count = form["contents"].toInt(&isNumber);
        // isNumber tells a missing or unreadable field from a real 0, which asks for the sample.
        if (!isNumber || count < 0 || count > maximumGenerated)
            return answer(false, "give the number of contents");
        _api.setLibrary(count == 0 ? _sample : Library::generate(count));
        Log::line(QString("control generate contents=%1").arg(count));
        return answer(true);
    }
    return notFound();
}

// The wait gives up _mutex meanwhile, so stop and other waiting workers can take it. The predicate
// sends a spurious wake-up back to sleep.
void HttpServer::waitFor(std::chrono::seconds time)
{
    const auto deadline = std::chrono::steady_clock::now() + time;
    std::unique_lock lock(_mutex);
    _wake.wait_until(lock, deadline, [this] { return _stopping; });
}

void HttpServer::stall(const httplib::Request& request, std::chrono::seconds bound)
{
    const int fd = socketOf(request);
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::unique_lock lock(_mutex);
    // Nothing signals a client that hangs up, so the loop looks every 50 ms. If no socket was
    // found, only the deadline or stop ends it.
    while (!_stopping && std::chrono::steady_clock::now() < deadline && (fd < 0 || !clientHasClosed(fd)))
        _wake.wait_for(lock, std::chrono::milliseconds(50));
    lock.unlock();
    // Otherwise the library would send an answer of its own once the handler returns.
    if (fd >= 0)
        shutdown(fd, SHUT_RDWR);
}
