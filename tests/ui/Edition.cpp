#include "ui/Edition.h"

#include "core/Assets.h"
#include "core/Resource.h"
#include "support/Test.h"

#include <QDir>

void loadEdition(const QString& edition)
{
    bool loaded = false;
    Assets::instance()->load(QDir(KESTROVA_APP_FOLDER).filePath("assets/" + edition),
                             [&](double progress) { loaded = progress >= 1; });
    ASSERT_TRUE(waitUntil([&] { return loaded; }, 10s));
    const QVariantMap data = Assets::instance()->getObject(Assets::DEFAULT_DATA_NAME).toMap();
    Resource::init(data.value("resources").toList());
    ASSERT_GT(Resource::resourcesLen(), 0);
}
