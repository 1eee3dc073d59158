/*
 * Drives the app inside a child process and sums up each step in a word that a test can compare.
 * The parent packs the settings into environment variables with environment(), and the child reads
 * them back with setting(), first of all to build its session. The constructor also starts to
 * follow the download queue, so a run must exist before signIn() for waitForDownloads() to see the
 * downloads. Whatever must outlast a kill goes through journal().
 */
#include "DeviceRun.h"

#include "controllers/ContentController.h"
#include "core/Cache.h"
#include "core/Resource.h"
#include "net/DownloadQueue.h"
#include "support/Test.h"
#include "ui/editor/CustomPresentationSave.h"

#include <QFile>

namespace {

constexpr auto PREFIX = "KESTROVA_DURABILITY_";

DeviceFacts devicesFacts()
{
    DeviceFacts facts = desktopFacts();
    facts.storageFolder = DeviceRun::setting("storage");
    return facts;
}

} // namespace

DeviceRun::DeviceRun()
    : session(setting("domain"), {}, devicesFacts())
{
    DownloadQueue* queue = DownloadQueue::instance();
    // A new download run clears the flag again, so a wait after it does not end on the completion
    // of an earlier one.
    QObject::connect(queue, &DownloadQueue::loadStart, queue, [this] {
        downloadsEnded = false;
        ++downloadRuns;
    });
    QObject::connect(queue, &DownloadQueue::loadComplete, queue, [this] { downloadsEnded = true; });
}

QProcessEnvironment DeviceRun::environment(const QString& storage, const QString& baseDomain,
                                           const QStringList& more)
{
    QProcessEnvironment made = QProcessEnvironment::systemEnvironment();
    made.insert(QString(PREFIX) + "STORAGE", storage);
    made.insert(QString(PREFIX) + "DOMAIN", baseDomain);
    // Only the first "=" separates: "journal=/tmp/a=b" sets KESTROVA_DURABILITY_JOURNAL to
    // "/tmp/a=b". A name given twice keeps its last value.
    for (const QString& setting : more)
        made.insert(PREFIX + setting.section('=', 0, 0).toUpper(), setting.section('=', 1));
    return made;
}

QString DeviceRun::setting(const QString& name)
{
    return qEnvironmentVariable(qPrintable(PREFIX + name.toUpper()));
}

QString DeviceRun::signIn(bool fromCache)
{
    QString ended;
    // Declared after the string it guards, this object is destroyed first and cuts the
    // connections, so a late signal cannot write into a dead local.
    QObject context;
    ContentController* controller = ContentController::instance();
    QObject::connect(controller, &AController::complete, &context, [&] { ended = "complete"; });
    QObject::connect(controller, &AController::error, &context,
                     [&](const std::optional<QString>& text) { ended = "error " + text.value_or(""); });
    // Counted before the login starts, so that an alert from an earlier step is not taken for this
    // one's.
    const qsizetype calls = session.ui.calls.size();
    controller->login(ANNA, ANNA_PASSWORD, fromCache);
    // The insufficient-space alert ends the login too: no "complete" follows it.
    const auto alerted = [&] {
        return session.ui.calls.size() > calls && session.ui.calls.last().startsWith("alert");
    };
    if (!waitUntil([&] { return !ended.isEmpty() || alerted(); }))
        return "nothing";
    return ended.isEmpty() ? session.ui.calls.last() : ended;
}

bool DeviceRun::waitForDownloads()
{
    return waitUntil([this] { return downloadsEnded; });
}

QString DeviceRun::save(int number)
{
    CustomPresentationRecord::Draft draft;
    draft.contentId = DURABLE_PRESENTATION_ID;
    // KillTest reads the number back from behind the space: "Save 12" gives 12. Keep this form.
    draft.title = QString("Save %1").arg(number);
    SlideModel slide;
    slide.thumb = "durable_thumb";
    slide.html = "durable.html";
    slide.presentationId = "durable";
    draft.slides = {slide};

    std::optional<CustomPresentationSave::Outcome> outcome;
    QObject context;
    CustomPresentationSave::start(draft, &context,
                                  [&](CustomPresentationSave::Outcome told) { outcome = told; });
    // The saved dialog waits for the user; the not-saved alert only tells.
    if (!waitUntil([&] { return outcome || !session.ui.openQuestions.empty(); }, 20s))
        return {};
    // No outcome yet means that the saved dialog is open. Its answer has to bring the outcome
    // before answerConfirm returns, or the result is "unanswered".
    if (!outcome) {
        session.ui.answerConfirm(false);
        return outcome == CustomPresentationSave::Outcome::Saved ? "saved" : "unanswered";
    }
    session.ui.answerAlert();
    return *outcome == CustomPresentationSave::Outcome::NotSaved ? "not saved" : "refused";
}

QStringList DeviceRun::uncachedFiles() const
{
    QStringList missing;
    // Asks the running app's cache, unlike DataFolder::cachedFiles(), which reads the disk.
    // Resources without a key are passed over.
    for (const Resource& resource : Resource::resources()) {
        if (resource.type == Resource::Type::File && resource.lang == QString(Resource::NO_LANG)
            && resource.key && !Cache::getFileByResKey(*resource.key))
            missing.append(*resource.key);
    }
    return missing;
}

// KillTest parses these lines as a word, one space and a number, and takes "start" and "signed in"
// as marks. Appending keeps the lines of earlier runs, from which the next run continues its
// numbering.
void journal(const QString& line)
{
    QFile file(DeviceRun::setting("journal"));
    // Written through at once: a kill keeps what the system was given.
    if (file.open(QFile::Append | QFile::Text | QFile::Unbuffered))
        file.write((line + '\n').toUtf8());
}
