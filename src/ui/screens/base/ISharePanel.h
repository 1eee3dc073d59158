#pragma once

#include <QMetaObject>

#include <functional>

class QObject;

/// A share form that stands as a panel beside a content list and has a close button of its own: its host
/// learns through this of the user's close, whichever module the form comes from.
class ISharePanel
{
public:
    virtual ~ISharePanel() = default;

    /// Calls `closed` each time the user closes the panel, until `context` goes.
    virtual QMetaObject::Connection onCloseRequested(QObject* context, std::function<void()> closed) = 0;
};
