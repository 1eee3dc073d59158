/*
 * Gives both sides of the background worker one shared list of record types and adds the worker's
 * program to `Thread` under its name.
 */
#include "app/BackgroundWorker.h"

#include "core/Content.h"
#include "models/GenericModel.h"
#include "models/PresentationModel.h"
#include "models/ReplacementModel.h"
#include "models/SlideModel.h"
#include "models/SourceModel.h"
#include "threading/Thread.h"

QList<QMetaType> BackgroundWorker::sharedClasses()
{
    return {QMetaType::fromType<Content*>(),          QMetaType::fromType<GenericModel>(),
            QMetaType::fromType<MovieModel>(),        QMetaType::fromType<PdfModel>(),
            QMetaType::fromType<PresentationModel>(), QMetaType::fromType<SoundModel>(),
            QMetaType::fromType<UrlModel>(),          QMetaType::fromType<SlideModel>(),
            QMetaType::fromType<ReplacementModel>()};
}

void BackgroundWorker::install()
{
    Thread::setSharedClasses(sharedClasses());
    // What is registered is a factory, so no worker exists yet; each call makes a new root that
    // the caller owns.
    Thread::addProgram(PROGRAM, [] { return std::make_unique<BackgroundWorker>(); });
}
