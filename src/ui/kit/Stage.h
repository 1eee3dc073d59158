#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

class PopUpManager;
Q_MOC_INCLUDE("ui/kit/PopUpManager.h")

/// The root item that the app fills: it takes its window's size, which the platform's runtime gives it
/// for the device, tells the device's dpi and whether it stands upright, and holds the pop-ups above
/// everything else.
class Stage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double dpi READ dpi CONSTANT)
    Q_PROPERTY(bool portrait READ isPortrait NOTIFY portraitChanged)
    Q_PROPERTY(PopUpManager* popUps READ popUps CONSTANT)

public:
    explicit Stage(QQuickItem* parent = nullptr);
    ~Stage() override;

    /// The stage made last; null when there is none.
    static Stage* current();

    /// The device's dots per inch.
    double dpi() const { return _dpi; }
    /// Higher than wide.
    bool isPortrait() const { return height() > width(); }
    PopUpManager* popUps() const { return _popUps; }

    /// The menu bar of a window that carries its own menus, as desktops draw it: it stands across the top
    /// of the window and the stage takes the rest. None gives the stage the whole window again.
    void setMenuBar(QQuickItem* bar);
    QQuickItem* menuBar() const { return _menuBar; }

signals:
    void portraitChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void fitWindow();

    double _dpi;
    PopUpManager* _popUps;
    QPointer<QQuickWindow> _window;
    QPointer<QQuickItem> _menuBar;
};
