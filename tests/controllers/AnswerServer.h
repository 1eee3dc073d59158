#pragma once

#include <QByteArray>
#include <QString>

#include <httplib.h>

#include <mutex>
#include <thread>
#include <vector>

/// A server on 127.0.0.1 that answers every form post with the body that the test gives it, for answers
/// that the library server never sends. It keeps the fields of each post.
class AnswerServer
{
public:
    AnswerServer();
    ~AnswerServer();
    AnswerServer(const AnswerServer&) = delete;
    AnswerServer& operator=(const AnswerServer&) = delete;

    /// "localhost:PORT", as an edition's configuration names its domain.
    QString baseDomain() const;
    void answer(const QByteArray& body, int status = 200);

    struct Post
    {
        QString path;
        httplib::Params fields;
    };
    std::vector<Post> posts() const;

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    QByteArray _body = "{}";
    int _status = 200;
    std::vector<Post> _posts;
};
