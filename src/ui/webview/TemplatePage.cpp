/*
 * Reads a template on the thread pool, lets the caller's Fill turn its text into the page on this
 * object's thread, and writes the page, ending in finished or failed. clear raises _round, and
 * build begins with clear; both callbacks compare _round with the number they were made with and
 * stop when it has moved on, so a dropped build sends no signal.
 */
#include "ui/webview/TemplatePage.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "models/PlainValue.h"
#include "platform/Trace.h"
#include "ui/webview/PageFiles.h"

#include <QFileInfo>

#include <cmath>

TemplatePage::TemplatePage(QObject* parent)
    : QObject(parent)
{}

TemplatePage::~TemplatePage()
{
    clear();
}

void TemplatePage::build(const QString& templatePath, Fill fill)
{
    clear();
    _running = true;
    // Taken after clear, which raises _round; a number taken before it would be out of date, and
    // the build would drop its own result.
    const quint64 round = _round;
    PageFiles::offThread<std::optional<QByteArray>>(
        this, [templatePath] { return PageFiles::readWhole(templatePath); },
        [this, round, templatePath, fill = std::move(fill)](const std::optional<QByteArray>& bytes) {
            if (round != _round)
                return;
            if (!bytes) {
                trace("Cannot read the page template " + templatePath);
                fail(Failure::Read);
                return;
            }
            const std::optional<QString> text = fill(QString::fromUtf8(*bytes));
            if (!text) {
                fail(Failure::Fill);
                return;
            }
            _write = std::make_unique<PageFiles::PageWrite>(
                this, Cache::userPath(), text->toUtf8(), [this, round](const std::optional<QString>& path) {
                    if (round != _round)
                        return;
                    // Already handed over, so destroying the write keeps the file, which clear
                    // later deletes through _pagePath.
                    _write.reset();
                    if (!path) {
                        trace("Cannot write the page");
                        fail(Failure::Write);
                        return;
                    }
                    _pagePath = path;
                    _running = false;
                    emit finished(QUrl::fromLocalFile(*path));
                });
        });
}

void TemplatePage::clear()
{
    ++_round;
    _running = false;
    _write.reset();
    if (_pagePath) {
        PageFiles::removeOffThread(*_pagePath);
        _pagePath.reset();
    }
}

std::optional<QUrl> TemplatePage::pageUrl() const
{
    if (!_pagePath || !QFileInfo::exists(*_pagePath))
        return std::nullopt;
    return QUrl::fromLocalFile(*_pagePath);
}

QString TemplatePage::platformToken()
{
    return Environment::isIos() ? "ios" : Environment::isDesktop() ? "win/mac" : "android";
}

QString TemplatePage::majorVersionToken()
{
    return majorVersionToken(Environment::appVersion());
}

QString TemplatePage::majorVersionToken(const QString& version)
{
    const double major = plain::leadingInteger(version);
    // NaN means no leading number and is caught before the cast, since casting it to an integer is
    // undefined; 2.1.3 gives 2.
    return QString::number(std::isnan(major) ? 0 : qint64(major));
}

void TemplatePage::fail(Failure failure)
{
    // _pagePath is still empty wherever this is called, so there is no page to delete.
    _running = false;
    emit failed(failure);
}
