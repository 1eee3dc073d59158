#pragma once

#include <QString>

#include <functional>

class QQuickItem;

/// Where the screens that carry the sub header bar get it: the bar's own module installs its factory
/// when the app starts, and until one is installed those screens go without a bar. The bar announces
/// `back()` and `requestLayoutChange(QString)` and has the property `isBackButtonVisible`.
namespace SubHeaderSlot {

/// Makes a bar for a context such as "default" or "share"; the caller parents it.
using Factory = std::function<QQuickItem*(const QString& context)>;

void setFactory(Factory factory);
/// A new bar under `parent`, or null while no factory is installed.
QQuickItem* make(const QString& context, QQuickItem* parent);

} // namespace SubHeaderSlot
