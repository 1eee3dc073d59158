#pragma once

#include <QQuickWindow>

class Runtime;

/// The window that shows the app's stage at the device's size. It hands its key presses and its frames
/// to the runtime, and turns with the device.
class StageWindow : public QQuickWindow
{
    Q_OBJECT

public:
    explicit StageWindow(Runtime& runtime);
    ~StageWindow() override;

private:
    void fitStage();

    Runtime& _runtime;
};
