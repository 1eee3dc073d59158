#pragma once

#include "Api.h"
#include "Faults.h"

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>

/// The server's one port on loopback. It plays the login host and the CDN host, told apart by the Host
/// header ("login.localhost:PORT", "cdn.localhost:PORT"), and answers the control paths through which tests
/// switch faults and libraries on any host.
class HttpServer
{
public:
    HttpServer(Api& api, std::shared_ptr<const Library> sample);

    /// Binds 127.0.0.1 at `port` (0: a free one); the port bound, or -1.
    int bind(int port);
    /// Serves until `stop`.
    bool run();
    /// Ends `run` soon, stalled answers included; callable from any thread.
    void stop();

private:
    struct Request
    {
        const httplib::Request& http;
        QString role; // "login", "cdn" or empty for any other host
        QString domain;
        QString path; // without its leading "/"
        std::string body;
    };

    void serve(Request& request, httplib::Response& response);
    Reply route(const Request& request);
    Reply control(const Request& request);
    void stall(const httplib::Request& request, std::chrono::seconds bound);
    /// Waits `time`, or less when the server stops.
    void waitFor(std::chrono::seconds time);

    Api& _api;
    std::shared_ptr<const Library> _sample;
    Faults _faults;
    httplib::Server _http;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
};
