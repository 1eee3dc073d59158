#pragma once

#include "core/Content.h"
#include "ui/kit/ViewItem.h"

class MenuListModel;
Q_MOC_INCLUDE("ui/renderers/MenuListModel.h")

/// The menu column at the left: on tablets and desktops it lists the main-menu contents beside the
/// content area, on phones it is the drawer and lists the header contents, headed by "Home". Under the
/// edition's logo it shows one entry per content; a tap shows that content through the application root,
/// and a tap on the logo shows the first screen again. The root tells it which content the app shows, and
/// the menu highlights that content's top entry.
class MainMenuScreen : public ViewItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MenuListModel* model READ model CONSTANT)
    Q_PROPERTY(bool phone READ isPhone CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor bandColor READ bandColor CONSTANT)
    Q_PROPERTY(QColor separatorColor READ separatorColor CONSTANT)
    Q_PROPERTY(QColor shadowStartColor READ shadowStartColor CONSTANT)
    Q_PROPERTY(QColor shadowEndColor READ shadowEndColor CONSTANT)
    Q_PROPERTY(QString logoSource READ logoSource CONSTANT)
    Q_PROPERTY(QSizeF logoSize READ logoSize CONSTANT)
    Q_PROPERTY(qreal logoX READ logoX CONSTANT)
    Q_PROPERTY(qreal logoY READ logoY CONSTANT)
    Q_PROPERTY(qreal bandHeight READ bandHeight CONSTANT)
    Q_PROPERTY(qreal separatorHeight READ separatorHeight CONSTANT)
    Q_PROPERTY(qreal shadowWidth READ shadowWidth CONSTANT)

public:
    static constexpr double BAND_HEIGHT = 100;
    static constexpr double SHADOW_WIDTH = 8;
    static constexpr double SHADOW_OPACITY = 0.25;

    explicit MainMenuScreen(QQuickItem* parent = nullptr);
    ~MainMenuScreen() override;

    /// The content the app shows now; none clears the menu's selection.
    const ContentPtr& selectedContent() const { return _selectedContent; }
    void setSelectedContent(const ContentPtr& content);

    MenuListModel* model() const { return _model; }
    bool isPhone() const { return _phone; }
    QColor backgroundColor() const;
    QColor bandColor() const { return Qt::white; }
    QColor separatorColor() const;
    /// The shadow fades from clear black at its left to a quarter black at its right.
    QColor shadowStartColor() const { return QColor(0, 0, 0, 0); }
    QColor shadowEndColor() const { return QColor::fromRgbF(0, 0, 0, SHADOW_OPACITY); }
    QString logoSource() const;
    QSizeF logoSize() const;
    qreal logoX() const;
    qreal logoY() const;
    qreal bandHeight() const;
    qreal separatorHeight() const;
    qreal shadowWidth() const;

    /// The touch on the logo ended there.
    Q_INVOKABLE void logoTapped();
    /// The view's list, to scroll an entry into sight.
    Q_INVOKABLE void attachList(QQuickItem* list);

protected:
    void updatePolish() override;
    void onReachedStage() override;

private:
    void onListSelection();
    void showSelection();

    MenuListModel* _model;
    QPointer<QQuickItem> _list;
    ContentPtr _selectedContent;
    bool _phone;
    bool _filled = false;
    bool _selectionChanged = false;
    /// Set while the menu selects an entry itself, so that the change is not taken for a tap.
    bool _selecting = false;
};
