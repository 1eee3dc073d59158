#include "ui/theme/Pictures.h"

#include "platform/Trace.h"
#include "platform/net/NetworkAccessManager.h"
#include "ui/kit/ViewItem.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace {

// The id is the source in base64url, then "/" and the attempt: no character of it needs escaping in an
// image address.
QString encodedSource(const QString& source)
{
    return QString::fromLatin1(
        source.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString decodedSource(const QString& id)
{
    const QString encoded = id.section('/', 0, 0);
    return QString::fromUtf8(QByteArray::fromBase64(
        encoded.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

/// The threads that decode local pictures. Not the global pool: the raster paint engine splits its large
/// fills and blends into tasks on the global pool and waits for them, so that a frame painted while the
/// pool decodes a list's thumbnails would wait for their decoding.
QThreadPool& decoders()
{
    struct Decoders : QThreadPool
    {
        Decoders() { setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2)); }
    };
    static Decoders pool;
    return pool;
}

QImage decode(QIODevice& device, const QSize& requestedSize)
{
    QImageReader reader(&device);
    const QSize natural = reader.size();
    if (natural.isValid() && requestedSize.isValid())
        reader.setScaledSize(Pictures::decodedSize(natural, requestedSize));
    return reader.read();
}

/// One picture on its way, which the engine deletes on its own thread once it has finished.
class Response : public QQuickImageResponse
{
public:
    QQuickTextureFactory* textureFactory() const override
    {
        // No picture is no texture: the image is ready and empty, without a warning.
        return _image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(_image);
    }

    void finish(QImage image, const QString& source, bool cancelled = false)
    {
        if (image.isNull() && !cancelled)
            trace("Cannot load the picture " + source);
        _image = std::move(image);
        emit finished();
    }

private:
    QImage _image;
};

class LocalResponse : public Response
{
public:
    LocalResponse(QString path, QSize requestedSize)
        : _link(std::make_shared<Link>())
    {
        _link->response = this;
        decoders().start([link = _link, path = std::move(path), requestedSize] {
            // A picture scrolled out of view before its turn is not decoded.
            const bool cancelled = link->cancelled;
            QImage image;
            if (QFile file(path); !cancelled && file.open(QFile::ReadOnly))
                image = decode(file, requestedSize);
            const QMutexLocker lock(&link->mutex);
            if (link->response)
                link->response->finish(std::move(image), path, cancelled);
        });
    }

    void cancel() override { _link->cancelled = true; }

    ~LocalResponse() override
    {
        const QMutexLocker lock(&_link->mutex);
        _link->response = nullptr;
    }

private:
    /// How the worker reaches the response: the engine may delete a response that has not finished, as it
    /// ends.
    struct Link
    {
        QMutex mutex;
        LocalResponse* response = nullptr;
        std::atomic<bool> cancelled = false;
    };

    std::shared_ptr<Link> _link;
};

class RemoteResponse : public Response
{
public:
    RemoteResponse(const QUrl& url, QSize requestedSize)
        : _requestedSize(requestedSize)
    {
        QNetworkRequest request(url);
        request.setTransferTimeout(Pictures::TIMEOUT_MS);
        _reply = network().get(request);
        _reply->setParent(this);
        QObject::connect(_reply, &QNetworkReply::finished, this, [this] { received(); });
    }

    void cancel() override
    {
        _cancelled = true;
        if (_reply)
            _reply->abort();
    }

private:
    /// The manager of the thread that asks for pictures; the engine's loading thread has one of its own.
    static QNetworkAccessManager& network()
    {
        thread_local NetworkAccessManager manager;
        return manager;
    }

    void received()
    {
        QImage image;
        const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (_reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
            QByteArray bytes = _reply->readAll();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            image = decode(buffer, _requestedSize);
        }
        const QString source = _reply->url().toString();
        _reply->deleteLater();
        finish(std::move(image), source, _cancelled);
    }

    QSize _requestedSize;
    bool _cancelled = false;
    QPointer<QNetworkReply> _reply;
};

} // namespace

void Pictures::install(QQmlEngine& engine)
{
    if (!engine.imageProvider(PROVIDER_ID))
        engine.addImageProvider(PROVIDER_ID, new Pictures);
}

void Pictures::installFor(const QQuickItem* item)
{
    if (QQmlEngine* engine = ViewItem::engineOf(item))
        install(*engine);
}

QString Pictures::address(const QString& source, int attempt)
{
    return QString("image://%1/%2/%3").arg(PROVIDER_ID, encodedSource(source)).arg(attempt);
}

bool Pictures::serves(const QString& source)
{
    const QUrl url(source);
    return url.isLocalFile() || url.scheme() == QLatin1String("http")
           || url.scheme() == QLatin1String("https");
}

QSize Pictures::decodedSize(QSize natural, QSize requested)
{
    if (natural.isEmpty())
        return natural;
    const double across = requested.width() > 0 ? double(requested.width()) / natural.width() : 0;
    const double down = requested.height() > 0 ? double(requested.height()) / natural.height() : 0;
    const double scale = std::max(across, down);
    if (scale <= 0 || scale >= 1)
        return natural;
    return {std::max(1, int(std::ceil(natural.width() * scale))),
            std::max(1, int(std::ceil(natural.height() * scale)))};
}

QQuickImageResponse* Pictures::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    const QUrl url(decodedSource(id));
    if (url.isLocalFile())
        return new LocalResponse(url.toLocalFile(), requestedSize);
    return new RemoteResponse(url, requestedSize);
}
