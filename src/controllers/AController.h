#pragma once

#include "platform/net/FormFields.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class FormPost;
class User;
struct NetError;

/// The base of every request to the app's server: one form post to a path under the login address, with
/// the caller's fields followed by the common request fields, answered in JSON. A controller sends one
/// request at a time; a new one abandons the one before. One that has a store key keeps its last accepted
/// answer in the user's folder and falls back to it when the server cannot be used.
///
/// A kind of request says which answers it accepts (`parse`) and may take the completion or the failure
/// over; the outcome reaches everybody else through the signals.
class AController : public QObject
{
    Q_OBJECT

public:
    /// Why an answer is not accepted: the failure text that `error` carries, or none.
    struct Refusal
    {
        std::optional<QString> message;
    };

    /// Abandons the running request; no signal of it follows. The last result stays.
    virtual void cancel();

    /// The last accepted result.
    const QVariant& lastData() const { return _lastData; }
    /// The last accepted result came from the stored copy.
    bool isLastDataLocalData() const { return _isLastDataLocalData; }
    /// It came from the stored copy because the caller asked for it, not in place of the server.
    bool isLastDataLocalDataExplicit() const { return _isLastDataLocalDataExplicit; }
    bool isLoading() const { return _isLoading; }
    /// Bytes of the answer received, and those that the server announced, from the last progress.
    qint64 loaded() const { return _loaded; }
    qint64 total() const { return _total; }

    /// The fields that go with every request, after the caller's: the edition, the app, the device and
    /// the language.
    static FormFields commonRequestFields();
    /// The one trace line of a request: its address and fields, without the values of the secrets.
    static QString traceLine(const QUrl& url, const FormFields& fields);

signals:
    /// An answer was accepted.
    void complete(const QVariant& result);
    /// The request failed, or its answer was missing or refused: the failure text, or none.
    void error(const std::optional<QString>& message);
    /// Bytes of the answer arrived.
    void progress();
    /// The result about to be completed comes from the stored copy, because the caller asked for it or
    /// the server's answer could not be used; not when it stands in for a failed request.
    void offline();

protected:
    /// `key` names the stored copy in the user's folder; none keeps no copy.
    explicit AController(std::optional<QString> key = {});

    /// Posts `fields`, then the common fields, to `path` under the login address. With
    /// `useLocalDataIfAvailable` and a stored copy, that copy is the answer, handled before this returns.
    void load(const QString& path, const FormFields& fields, bool useLocalDataIfAvailable = false);

    /// Checks a result: none accepts it. Accepts everything.
    virtual std::optional<Refusal> parse(const QVariant& result);
    /// After an accepted result: true when the kind of request takes the completion over, and no
    /// `complete` follows.
    virtual bool onCompleteHandled() { return false; }
    /// On a failure: true when the kind of request has dealt with it, and no `error` follows.
    virtual bool onErrorHandled(const std::optional<QString>& /*message*/) { return false; }
    /// Bytes of the answer arrived: keeps the figures, then announces `progress`.
    virtual void onProgress(qint64 received, std::optional<qint64> expected);

    /// The stored copy; none without key, or when none is stored.
    std::optional<QVariant> restoreFromCache() const;
    void saveToCache(const QVariant& result) const;

    /// Every reset of the app cancels this controller's request.
    void cancelOnReset();

    /// The fields `username` and `password` of `user`, or of the active user; empty without one.
    static FormFields credentials(const User* user = nullptr);

    // Readers of answers.

    /// The entry `key` of an object as a text, when it is a text or number that is not empty.
    static std::optional<QString> nonEmptyText(const QVariant& answer, const QString& key);
    /// An object's `success` flag counts: present, true by the plain rule, and not the text "0".
    static bool isSuccess(const QVariant& answer);
    /// The stricter rule of the account requests: an object whose `success` reads as the text "1", so the
    /// number 1 or the text "1" but not true.
    static bool isSuccessOne(const QVariant& answer);
    static bool isObject(const QVariant& answer);

private:
    void onBody(const QByteArray& body);
    void onFailure(const QString& text);
    void handleUrlLoaderData(const std::optional<QVariant>& result, bool isLocalData,
                             bool isLocalDataExplicit = false);
    void stopListening();

    std::optional<QString> _key;
    FormPost* _post = nullptr;
    QVariant _lastData;
    bool _isLastDataLocalData = false;
    bool _isLastDataLocalDataExplicit = false;
    bool _isLoading = false;
    qint64 _loaded = 0;
    qint64 _total = 0;
};
