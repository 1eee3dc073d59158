/*
 * Derives a local server name from the storage folder and settles which process owns it. `start`
 * takes a lock file, offers its arguments to a server of that name and, when it reaches none,
 * listens there itself. In the owner, `receive` reads each connection, answers it and emits
 * `invoked`. Connections are served from the event loop, so the owner must run one for other
 * starts to get their answer.
 */
#include "platform/runtime/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QLockFile>

namespace {

// A message is one line: a JSON array of the argument texts. The answer is one line too.
constexpr qint64 MAX_MESSAGE = 1 << 20;
const QByteArray ANSWER = "ok\n";
constexpr int CONNECT_MS = 1000;
constexpr int ANSWER_MS = 10000;

QString serverName(const QString& folder)
{
    const QFileInfo info(folder);
    // A canonical path gives a folder and a link to it the same name; it is empty for a folder
    // that does not exist, hence the other branch.
    const QString path = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex();
    return "kestrova-" + QString::fromLatin1(hash.left(24));
}

} // namespace

SingleInstance::SingleInstance(const QString& storageFolder, QObject* parent)
    : QObject(parent)
    , _name(serverName(storageFolder))
{
    // Only this user's processes may hand invocations over.
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = _server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { receive(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // Bytes may have arrived before `readyRead` was connected, and no signal would come
            // for those.
            receive(socket);
        }
    });
}

SingleInstance::Start SingleInstance::start(const QStringList& arguments)
{
    // Two starts at once must not both take the name; the lock file outlives no crash.
    QLockFile lock(QDir::temp().filePath(_name + ".lock"));
    if (!lock.tryLock(ANSWER_MS)) {
        _error = "Another start of the app does not end";
        return Start::Failed;
    }
    if (handOver(arguments))
        return Start::HandedOver;
    // `handOver` leaves the error empty when it could not connect. With an error set, a process
    // did accept the connection, so its name must not be removed.
    if (!_error.isEmpty())
        return Start::Failed;

    // Nobody answers, so a name still there was left by a crash.
    QLocalServer::removeServer(_name);
    if (!_server.listen(_name)) {
        _error = "Cannot wait for other starts: " + _server.errorString();
        return Start::Failed;
    }
    return Start::Running;
}

bool SingleInstance::handOver(const QStringList& arguments)
{
    QLocalSocket socket;
    socket.connectToServer(_name);
    if (!socket.waitForConnected(CONNECT_MS))
        return false;

    socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n');
    QByteArray answer;
    // The time limit holds for each wait, not for the whole answer; a closed connection ends the
    // loop too.
    while (!answer.contains('\n') && socket.waitForReadyRead(ANSWER_MS))
        answer += socket.readAll();
    if (answer != ANSWER) {
        _error = "The running app did not take the invocation";
        return false;
    }
    return true;
}

void SingleInstance::receive(QLocalSocket* socket)
{
    // An unfinished line stays in the socket's buffer until more arrives; beyond 1048576 bytes the
    // connection is dropped.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MAX_MESSAGE)
            socket->abort();
        return;
    }
    const QJsonDocument message = QJsonDocument::fromJson(socket->readLine(MAX_MESSAGE));
    if (!message.isArray()) {
        socket->abort();
        return;
    }
    QStringList arguments;
    for (const QJsonValue argument : message.array())
        arguments.append(argument.toString());
    socket->write(ANSWER);
    socket->disconnectFromServer();
    emit invoked(arguments);
}
