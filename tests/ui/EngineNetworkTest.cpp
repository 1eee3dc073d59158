#include "ui/kit/EngineNetwork.h"

#include "support/LibraryServer.h"
#include "support/Test.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

TEST(EngineNetwork, LoadsAnImagesRemoteSourceUnderLocalhostFromLoopback)
{
    LibraryServer server;
    ASSERT_TRUE(server.start());
    // An engine as the app makes one: its image loader asks for a network on a thread of its own.
    QQmlEngine engine;
    EngineNetwork::install(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { asynchronous: true }", QUrl("qrc:/remote.qml"));
    std::unique_ptr<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();

    const QString url = "http://cdn." + server.baseDomain() + "/sample/avatar.png";
    image->setProperty("source", url);
    // Ready (1) or Error (3), the latter when the name went to the system's resolver.
    ASSERT_SOON(image->property("status").toInt() == 1 || image->property("status").toInt() == 3);
    EXPECT_EQ(image->property("status").toInt(), 1) << url.toStdString();
    EXPECT_EQ(image->property("sourceSize").toSize(), QSize(256, 256));
}
