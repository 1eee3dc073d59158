// The floor of the startup benchmark: a bare Qt Quick window that tells its first frame and ends.

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(1024, 768);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &application,
        [] {
            std::fprintf(stderr, "The first frame is drawn\n");
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    window.show();
    return QGuiApplication::exec();
}
