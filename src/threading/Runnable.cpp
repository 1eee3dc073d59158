/*
 * Answers commands on the worker side by calling the subclass's invokable method of the given
 * name. `start` connects the command channel to `onCommand`, which unpacks the message, lets
 * `call` find and run the method, and sends back a result or an error under the same id. While a
 * method runs, it can report through `postProgress`. A message for a channel that was not given is
 * dropped.
 */
#include "threading/Runnable.h"

#include "platform/Trace.h"

#include <QDebug>
#include <QMetaMethod>

#include <array>
#include <stdexcept>

namespace {

/// An invokable method takes the call id and at most nine params.
constexpr int MAX_PARAMS = 9;

QString describe(const QVariant& value)
{
    return QDebug::toString(value);
}

} // namespace

void Runnable::start(const Channels& channels)
{
    for (const QMetaType& type : getSharedClasses())
        QMetaType(type).id(); // registers the type under its class name
    _channels = channels;
    // The slot runs on the thread this object lives on, so commands sent from another thread are
    // queued there as events.
    if (MessageChannel* commands = _channels.value(COMMAND_CHANNEL))
        connect(commands, &MessageChannel::received, this, &Runnable::onCommand);
}

void Runnable::postProgress(quint32 id, double progress, double total)
{
    if (MessageChannel* channel = _channels.value(PROGRESS_CHANNEL))
        channel->send({{"id", id}, {"progress", progress}, {"total", total}});
}

void Runnable::onCommand(const QVariantMap& message)
{
    const quint32 id = message.value("id").toUInt();
    const QString method = message.value("method").toString();
    const QVariantList params = message.value("params").toList();
    trace(QString("Method %1 called, id %2, params %3").arg(method).arg(id).arg(describe(params)));
    try {
        const QVariant result = call(method, id, params);
        if (MessageChannel* channel = _channels.value(RESULT_CHANNEL))
            channel->send({{"id", id}, {"result", result}});
    } catch (const std::exception& failure) {
        trace(QString("Method %1 failed: %2").arg(method, failure.what()));
        if (MessageChannel* channel = _channels.value(ERROR_CHANNEL))
            channel->send({{"id", id}, {"error", QString(failure.what())}});
    }
}

QVariant Runnable::call(const QString& method, quint32 id, const QVariantList& params)
{
    const QMetaObject* meta = metaObject();
    const QByteArray name = method.toUtf8();
    QMetaMethod found;
    // Starting behind the methods of `Runnable` keeps inherited ones such as `deleteLater` out of
    // reach by name.
    for (int i = Runnable::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod candidate = meta->method(i);
        // The extra parameter is the id: two params match a method with three parameters. Signals
        // and slots have other method types and do not match.
        if (candidate.methodType() == QMetaMethod::Method && candidate.access() == QMetaMethod::Public
            && candidate.name() == name && candidate.parameterCount() == params.size() + 1) {
            found = candidate;
            break;
        }
    }
    if (!found.isValid() || params.size() > MAX_PARAMS)
        throw std::invalid_argument(
            QString("No operation %1 for %2 params").arg(method).arg(params.size()).toStdString());

    // Entries left empty end the argument list for `invoke`. The others point at elements of
    // `params`, which outlives the call.
    std::array<QGenericArgument, MAX_PARAMS> arguments;
    for (qsizetype i = 0; i < params.size(); ++i)
        arguments[i] = Q_ARG(QVariant, params[i]);
    QVariant result;
    // A direct call runs the method at once, so `result` is filled when `invoke` returns.
    const bool called =
        found.invoke(this, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), Q_ARG(quint32, id),
                     arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], arguments[5],
                     arguments[6], arguments[7], arguments[8]);
    if (!called)
        throw std::invalid_argument(
            QString("Operation %1 does not take its params as values").arg(method).toStdString());
    return result;
}
