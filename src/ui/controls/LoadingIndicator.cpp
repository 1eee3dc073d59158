/*
 * Turns the progress reported by ProgressWatcher into the label beside the spinner. The prefixes
 * are read at construction and looked up again for each label off phones, with the first reading
 * as fallback. The offline state selects both the prefix and the spinner's tint.
 */
#include "ui/controls/LoadingIndicator.h"

#include "core/Environment.h"
#include "core/ProgressWatcher.h"
#include "core/Resource.h"
#include "core/Units.h"

#include <cmath>

namespace {

QString interfaceText(const QString& key, const QString& fallback)
{
    return Resource::string(key, Environment::overriddenCapabilitiesLanguage(), fallback);
}

} // namespace

LoadingIndicator::LoadingIndicator(QQuickItem* parent)
    : AutoSizingControl("LoadingIndicator", moduleFile("Kestrova.Controls", "LoadingIndicatorView.qml"),
                        parent)
    , _offlinePrefix(interfaceText("loading_indicator_offline", ""))
    , _onlinePrefix(interfaceText("loading_indicator_online", ""))
    , _cancelLabel(interfaceText("dialog_button_cancel", "dialog_button_cancel"))
    , _progressText("0 %")
    , _gap(dip(40))
{
    // With this object as receiver, Qt drops the connection when the indicator is destroyed.
    connect(ProgressWatcher::instance(), &ProgressWatcher::progress, this, &LoadingIndicator::showProgress);
}

void LoadingIndicator::setIsOffline(bool isOffline)
{
    if (_isOffline == isOffline)
        return;
    _isOffline = isOffline;
    emit isOfflineChanged();
}

QColor LoadingIndicator::spinnerTint() const
{
    return _isOffline ? QColor(Qt::white) : QColor::fromRgb(Resource::color("default_button_up"));
}

QString LoadingIndicator::describe(double progress) const
{
    // Rounds to the nearest whole per cent: 0.426 gives "43 %".
    QString amount = QString("%1 %").arg(std::lround(progress * 100));
    if (Environment::isPhone())
        return amount;
    // The prefix read at the start stands in where the language has none.
    const QString prefix = _isOffline ? interfaceText("loading_indicator_offline", _offlinePrefix)
                                      : interfaceText("loading_indicator_online", _onlinePrefix);
    return prefix + ' ' + amount;
}

void LoadingIndicator::showProgress(double progress)
{
    const QString text = describe(progress);
    // Reports that round to the same per cent, such as 0.421 and 0.424, give the same text and
    // notify once.
    if (text == _progressText)
        return;
    _progressText = text;
    emit progressTextChanged();
}
