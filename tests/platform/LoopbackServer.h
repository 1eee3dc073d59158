#pragma once

#include <QByteArray>
#include <QUrl>

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// An HTTP server on 127.0.0.1, run in a thread of the test, that keeps what it was sent. Its
/// handlers can hold an answer back until the test releases it.
class LoopbackServer
{
public:
    struct Request
    {
        std::string method;
        std::string path;
        std::string host;
        /// Filled in once the handler has answered.
        std::string body;
    };

    /// `routes` adds the handlers, before the server listens.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
    /// Releases every held handler, then stops.
    ~LoopbackServer();

    int port() const { return _port; }
    /// The address of `path` on this server, under the host name `host`.
    QUrl url(const QString& path, const QString& host = "127.0.0.1", const QString& scheme = "http") const;
    std::vector<Request> requests() const;

    /// In a handler: waits until the test has released step `step` (counted from 1).
    void hold(int step);
    void release(int step);

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    int _releasedStep = 0;
    bool _stopping = false;
    std::vector<Request> _requests;
};

/// A self-signed certificate for one host name and its key, made for the test.
class TestCertificate
{
public:
    explicit TestCertificate(const std::string& hostName);
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    /// An HTTPS server that shows this certificate.
    std::unique_ptr<httplib::Server> server() const;
    QByteArray pem() const;

private:
    X509* _certificate;
    EVP_PKEY* _key;
};
