/*
 * Runs an HTTP server on a thread of its own that records each post and replies with the body and
 * status last set by the test. Both threads use the body, the status and the list of posts, so one
 * mutex guards all three.
 */
#include "AnswerServer.h"

#include <stdexcept>

AnswerServer::AnswerServer()
{
    _server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(_mutex);
        // Drops the leading slash, so "/api/share" is kept as "api/share".
        _posts.push_back({QString::fromStdString(request.path).mid(1), request.params});
        response.status = _status;
        response.set_content(_body.toStdString(), "application/json");
    });
    // One request a connection, so that stopping waits for no idle connection.
    _server.set_keep_alive_max_count(1);
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0)
        throw std::runtime_error("The answer server found no port");
    _thread = std::thread([this] { _server.listen_after_bind(); });
}

AnswerServer::~AnswerServer()
{
    // Has to come before the join, which waits until listening ends.
    _server.stop();
    _thread.join();
}

QString AnswerServer::baseDomain() const
{
    return QString("localhost:%1").arg(_port);
}

void AnswerServer::answer(const QByteArray& body, int status)
{
    const std::lock_guard lock(_mutex);
    _body = body;
    _status = status;
}

std::vector<AnswerServer::Post> AnswerServer::posts() const
{
    const std::lock_guard lock(_mutex);
    return _posts;
}
