/*
 * Sends a form post and turns its outcome into a result, a stored copy or a failure. `load` joins
 * the fields and posts them; the body goes through `onBody` to `handleUrlLoaderData`, which asks
 * `parse` before it keeps, stores or announces anything. A transport error or an unexpected
 * success status goes to `onFailure`, which tries the stored copy before it reports. The hooks
 * `onCompleteHandled` and `onErrorHandled` run ahead of `complete` and `error` and can hold them
 * back. The result and its local-data flags are set before these completion steps, so hooks and
 * listeners can read them.
 */
#include "controllers/AController.h"

#include "controllers/PushController.h"
#include "core/Cache.h"
#include "core/Environment.h"
#include "core/ResetController.h"
#include "core/User.h"
#include "models/PlainValue.h"
#include "platform/Trace.h"
#include "platform/net/FormPost.h"
#include "platform/net/NetworkAccessManager.h"
#include "platform/runtime/Runtime.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// The fields whose values no trace line shows.
const QStringList SECRET_FIELDS{"password", "newPassword"};

QString flag(bool on)
{
    return on ? "1" : "0";
}

/// The value of a JSON text of any kind, objects, arrays and single values alike; none when it is not
/// JSON.
std::optional<QVariant> parseJson(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError)
        return document.toVariant();
    // A bare value such as 5 may be refused as a document, so it is read again as the one element
    // of [5]. The size check turns away an empty body, which gives [], and a body such as 1,2,
    // which gives two elements.
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + body + ']', &error);
    if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
        return std::nullopt;
    return wrapped.array().first().toVariant();
}

} // namespace

AController::AController(std::optional<QString> key)
    : _key(std::move(key))
{}

void AController::cancel()
{
    stopListening();
    _isLoading = false;
    _isLastDataLocalData = false;
    _isLastDataLocalDataExplicit = false;
}

void AController::cancelOnReset()
{
    connect(ResetController::instance(), &ResetController::stopping, this, [this] { cancel(); });
}

FormFields AController::commonRequestFields()
{
    const DeviceFacts& device = Runtime::instance()->device().facts();
    const bool desktop = Environment::isDesktop();
    const bool ios = Environment::isIos();
    const User* user = User::activeUser();
    // The active user's language wins when it is set and not empty; otherwise the environment's
    // language goes out.
    const QString language = user && user->language && !user->language->isEmpty()
                                 ? *user->language
                                 : Environment::overriddenCapabilitiesLanguage();
    const QString deviceLanguage = Environment::deviceLanguage();
    // Android is derived as neither iOS nor desktop. A desktop sends an empty push token without
    // asking the push controller for one.
    return {
        {"id", Environment::appId()},
        {"isIos", flag(ios)},
        {"isAndroid", flag(!ios && !desktop)},
        {"isDesktop", flag(desktop)},
        {"version", Environment::appVersion()},
        {"deviceId", Environment::deviceId()},
        {"deviceLang", deviceLanguage},
        {"pushToken", desktop ? QString() : PushController::instance()->pushToken().value_or(QString())},
        {"os", device.os},
        {"manufacturer", device.manufacturer},
        {"cpu", device.processor},
        {"lang", language},
        {"screenDpi", QString::number(device.dpi)},
        {"screenWidth", QString::number(device.screenResolution.width())},
        {"screenHeight", QString::number(device.screenResolution.height())},
    };
}

QString AController::traceLine(const QUrl& url, const FormFields& fields)
{
    FormFields shown;
    // A secret keeps its name with an empty value, so the trace still shows that the field was
    // sent.
    for (const auto& [name, value] : fields.fields())
        shown.set(name, SECRET_FIELDS.contains(name) ? QString() : value);
    return "Loading " + url.toString() + "?" + QString::fromLatin1(shown.encoded());
}

void AController::load(const QString& path, const FormFields& fields, bool useLocalDataIfAvailable)
{
    cancel();
    if (useLocalDataIfAvailable) {
        if (const std::optional<QVariant> stored = restoreFromCache()) {
            trace("Using offline data " + _key.value_or(QString()));
            handleUrlLoaderData(stored, true, true);
            return;
        }
    }

    FormFields all = fields;
    const FormFields common = commonRequestFields();
    for (const auto& [name, value] : common.fields())
        all.set(name, value);
    const QUrl url(Environment::baseUrl() + path);

    // The post is made at the first request and reused, so its signals are connected once;
    // connecting at every load would handle one answer several times.
    if (!_post) {
        _post = new FormPost(NetworkAccessManager::instance(), this);
        connect(_post, &FormPost::completed, this, &AController::onBody);
        connect(_post, &FormPost::failed, this, [this](const NetError& error) { onFailure(error.text); });
        connect(_post, &FormPost::progress, this, &AController::onProgress);
        connect(_post, &FormPost::httpStatus, this, [this](int status) {
            // Any success but 200 fails too; the transport fails the others itself.
            if (status != 200 && status / 100 == 2) {
                // A status of 204 ends here, as 204 / 100 is 2, with the text "HTTP status 204".
                // Cancelling comes first so that its body does not arrive as an answer as well.
                _post->cancel();
                onFailure(QString("HTTP status %1").arg(status));
            }
        });
    }
    // The state is reset before sending, so that a signal raised during `send` finds the request
    // marked as loading and the counts at zero.
    _isLoading = true;
    _loaded = 0;
    _total = 0;
    trace(traceLine(url, all));
    _post->send(url, all);
}

void AController::stopListening()
{
    if (_post)
        _post->cancel();
}

void AController::onProgress(qint64 received, std::optional<qint64> expected)
{
    _loaded = received;
    // A total of 0 also stands for a length that the server did not announce, so it must not be
    // used as a divisor unchecked.
    _total = expected.value_or(0);
    emit progress();
}

void AController::onBody(const QByteArray& body)
{
    // Cleared before any signal, so a listener finds the controller idle.
    _isLoading = false;
    std::optional<QVariant> result = parseJson(body);
    // A readable answer that is false by the plain rule is treated like an unreadable one: the
    // stored copy takes its place, and without a copy the request fails with no text.
    if (result && !plain::truth(*result))
        result.reset();
    if (!result) {
        handleUrlLoaderData(restoreFromCache(), true);
        return;
    }
    handleUrlLoaderData(result, false);
}

void AController::handleUrlLoaderData(const std::optional<QVariant>& result, bool isLocalData,
                                      bool isLocalDataExplicit)
{
    if (!result) {
        if (!onErrorHandled(std::nullopt))
            emit error(std::nullopt);
        return;
    }
    // Stored copies are checked here too. A refusal returns before anything is assigned, so the
    // previous result and the stored copy stay as they were.
    if (const std::optional<Refusal> refusal = parse(*result)) {
        if (!onErrorHandled(refusal->message))
            emit error(refusal->message);
        return;
    }
    _lastData = *result;
    _isLastDataLocalData = isLocalData;
    _isLastDataLocalDataExplicit = isLocalData && isLocalDataExplicit;
    // Only a server's answer is written to the store; a result that came from there is not written
    // back.
    if (isLocalData)
        emit offline();
    else
        saveToCache(*result);
    if (!onCompleteHandled())
        emit complete(_lastData);
}

void AController::onFailure(const QString& text)
{
    _isLoading = false;
    stopListening();
    // An empty return from `parse` means accepted, hence the negation. A usable copy turns the
    // failure into a completion and the failure text is dropped; a missing or refused copy lets
    // the text through.
    if (const std::optional<QVariant> stored = restoreFromCache(); stored && !parse(*stored)) {
        _lastData = *stored;
        _isLastDataLocalData = true;
        _isLastDataLocalDataExplicit = false;
        if (!onCompleteHandled())
            emit complete(_lastData);
        return;
    }
    if (!onErrorHandled(text))
        emit error(text);
}

std::optional<AController::Refusal> AController::parse(const QVariant&)
{
    return std::nullopt;
}

std::optional<QVariant> AController::restoreFromCache() const
{
    if (!_key)
        return std::nullopt;
    return Cache::getObject(*_key);
}

void AController::saveToCache(const QVariant& result) const
{
    // A failed write is only traced, and the answer still completes. Without a key nothing is
    // attempted.
    if (_key && !Cache::addObject(result, *_key))
        trace("The answer could not be stored: " + *_key);
}

FormFields AController::credentials(const User* user)
{
    if (!user)
        user = User::activeUser();
    return {{"username", user ? user->username.value_or(QString()) : QString()},
            {"password", user ? user->password.value_or(QString()) : QString()}};
}

std::optional<QString> AController::nonEmptyText(const QVariant& answer, const QString& key)
{
    if (!isObject(answer))
        return std::nullopt;
    const QVariant value = answer.toMap().value(key);
    // The type is checked before the conversion, so a boolean, list or object gives none whatever
    // text it might convert to. A missing entry is an invalid value and ends here too.
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::Double
        && value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Int)
        return std::nullopt;
    const std::optional<QString> text = plain::text(value);
    return text && !text->isEmpty() ? text : std::nullopt;
}

bool AController::isSuccess(const QVariant& answer)
{
    if (!isObject(answer))
        return false;
    const QVariant success = answer.toMap().value("success");
    // The text "0" is excluded by name, so {"success": "0"} is no success whatever the plain rule
    // says of that text.
    return plain::truth(success) && !(success.typeId() == QMetaType::QString && success.toString() == "0");
}

bool AController::isSuccessOne(const QVariant& answer)
{
    // An optional without a value is unequal to "1", so a flag that yields no text counts as no
    // success.
    return isObject(answer) && plain::text(answer.toMap().value("success")) == "1";
}

bool AController::isObject(const QVariant& answer)
{
    return answer.typeId() == QMetaType::QVariantMap;
}
