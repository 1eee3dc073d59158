#pragma once

#include <QString>
#include <QVariant>

#include <functional>

/// The answers to one call of a background worker. Each setter replaces the callback before it and gives
/// the same object back, so that a caller chains them behind `Thread::run`.
class ThreadCallbacks final
{
public:
    using Result = std::function<void(const QVariant& result)>;
    using Error = std::function<void(const QString& message)>;
    using Progress = std::function<void(double progress, double total)>;

    ThreadCallbacks& onResult(Result callback)
    {
        _result = std::move(callback);
        return *this;
    }
    ThreadCallbacks& onError(Error callback)
    {
        _error = std::move(callback);
        return *this;
    }
    ThreadCallbacks& onProgress(Progress callback)
    {
        _progress = std::move(callback);
        return *this;
    }

    const Result& result() const { return _result; }
    const Error& error() const { return _error; }
    const Progress& progress() const { return _progress; }

    void clear() { *this = {}; }

private:
    Result _result;
    Error _error;
    Progress _progress;
};
