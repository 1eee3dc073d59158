/*
 * Runs an httplib server on a thread of its own, notes each request before it is routed, and makes
 * the certificates for HTTPS tests. Handlers run on the server's threads and the test on another,
 * so the requests and the released step are guarded by one mutex. A handler that waits in hold()
 * goes on when release() reaches its step or the destructor sets `_stopping`.
 */
#include "LoopbackServer.h"

#include <QString>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& routes,
                               std::unique_ptr<httplib::Server> server)
    : _server(std::move(server))
{
    // Kept before the handler runs, so that a test sees a request that is held back; the body is read
    // later, by the same thread.
    static thread_local size_t current = 0;
    _server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        const std::lock_guard lock(_mutex);
        // The index is kept per thread, so requests that are handled at the same time do not fill
        // in each other's body. An index stays valid as `_requests` grows, where a reference might
        // not.
        current = _requests.size();
        _requests.push_back({request.method, request.path, request.get_header_value("Host"), {}});
        // Unhandled lets the request go on to the test's own routes.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    _server->set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        const std::lock_guard lock(_mutex);
        _requests.at(current).body = request.body;
    });
    routes(*_server);
    // Bound here rather than on the thread, so that port() and url() are right as soon as the
    // constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0)
        throw std::runtime_error("The test server found no port");
    _thread = std::thread([this] { _server->listen_after_bind(); });
}

LoopbackServer::~LoopbackServer()
{
    {
        const std::lock_guard lock(_mutex);
        // Set under the lock, so that a handler about to wait cannot miss the wake-up. Without
        // this step a held handler would keep its thread, and join() would not return.
        _stopping = true;
    }
    _released.notify_all();
    _server->stop();
    _thread.join();
}

QUrl LoopbackServer::url(const QString& path, const QString& host, const QString& scheme) const
{
    // The path is put in last, so a "%1" inside it is not taken for a place to fill.
    return QUrl(QString("%1://%2:%3%4").arg(scheme, host).arg(_port).arg(path));
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackServer::hold(int step)
{
    std::unique_lock lock(_mutex);
    // Steps add up: release(2) also lets hold(1) pass, and a step that was released earlier does
    // not wait at all.
    _released.wait(lock, [&] { return _stopping || _releasedStep >= step; });
}

void LoopbackServer::release(int step)
{
    {
        const std::lock_guard lock(_mutex);
        // The maximum keeps a late release(1) from taking back step 2.
        _releasedStep = std::max(_releasedStep, step);
    }
    _released.notify_all();
}

TestCertificate::TestCertificate(const std::string& hostName)
    : _certificate(X509_new())
    , _key(EVP_EC_gen("P-256"))
{
    // Versions are counted from zero, so 2 means version 3, the one that can carry extensions.
    X509_set_version(_certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(_certificate), 1);
    // Valid from an hour ago until a day ahead, which leaves room for small differences between
    // clocks.
    X509_gmtime_adj(X509_getm_notBefore(_certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(_certificate), 24L * 3600);
    X509_set_pubkey(_certificate, _key);
    X509_NAME* name = X509_get_subject_name(_certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(hostName.c_str()), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(_certificate, name);

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, _certificate, _certificate, nullptr, nullptr, 0);
    // Clients compare the host with this alternative name.
    const std::string alternativeName = "DNS:" + hostName;
    X509_EXTENSION* extension =
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, alternativeName.c_str());
    X509_add_ext(_certificate, extension, -1);
    // X509_add_ext() has stored a copy, so this one is freed here.
    X509_EXTENSION_free(extension);

    // Signed last, because the signature covers all that was set above.
    if (X509_sign(_certificate, _key, EVP_sha256()) == 0)
        throw std::runtime_error("The test certificate could not be signed");
}

TestCertificate::~TestCertificate()
{
    X509_free(_certificate);
    EVP_PKEY_free(_key);
}

std::unique_ptr<httplib::Server> TestCertificate::server() const
{
    return std::make_unique<httplib::SSLServer>(_certificate, _key);
}

QByteArray TestCertificate::pem() const
{
    BIO* memory = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(memory, _certificate);
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory, &data);
    // Copies the bytes, as `data` points into the BIO that is freed next.
    QByteArray pem(data, size);
    BIO_free(memory);
    return pem;
}
