/*
 * Checks the list of record classes on a plain worker object, then starts the worker's program on
 * a Thread and asks it for an operation that it does not offer.
 */
#include "app/BackgroundWorker.h"

#include "support/Test.h"
#include "threading/Thread.h"

TEST(BackgroundWorker, StartsUnderItsNameSharesTheNineRecordClassesAndHasNoOperations)
{
    BackgroundWorker::install();
    QStringList names;
    for (const QMetaType& type : BackgroundWorker().getSharedClasses()) {
        names.append(type.name());
        EXPECT_EQ(QMetaType::fromName(type.name()), type) << type.name() << " is registered under its name";
    }
    EXPECT_EQ(names, QStringList({"Content*", "GenericModel", "MovieModel", "PdfModel", "PresentationModel",
                                  "SoundModel", "UrlModel", "SlideModel", "ReplacementModel"}));

    Thread thread;
    bool ready = false;
    thread.create(BackgroundWorker::PROGRAM, [&] { ready = true; });
    ASSERT_SOON(ready);
    EXPECT_FALSE(thread.isTerminated());
    // The name is a method of the class, yet running it as an operation must end in an error that
    // names it.
    QString error;
    thread.run("getSharedClasses").onError([&](const QString& message) { error = message; });
    ASSERT_SOON(!error.isEmpty());
    EXPECT_TRUE(error.contains("getSharedClasses")) << error.toStdString();
}
