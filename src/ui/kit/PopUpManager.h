#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQmlIntegration>

class ModalOverlay;

/// Shows pop-ups above the stage's content, the one added last on top. A modal pop-up keeps the Tab key
/// within itself and, unless it covers the stage with a backdrop of its own, lies on an overlay that keeps
/// touches and clicks from what lies beneath; a centred one stays centred when the stage changes its size.
/// A pop-up takes the keyboard focus, and gives it back when it goes.
class PopUpManager : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each stage has its pop-up manager")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum class Modality {
        Modal,
        /// Modal, for a pop-up that covers the stage and takes every touch itself: no overlay beneath it.
        ModalOwnBackdrop,
        Modeless,
    };
    Q_ENUM(Modality)
    enum class Placement {
        Centred,
        /// Where the pop-up's position puts it.
        AsPlaced,
    };
    Q_ENUM(Placement)

    explicit PopUpManager(QQuickItem* stage);
    ~PopUpManager() override;

    /// The pop-up manager of the current stage; null when there is none.
    static PopUpManager* current();

    /// Puts `popUp` on top and gives it the focus. The manager owns it from now on, until it is removed.
    /// A pop-up added again stays where it is.
    Q_INVOKABLE void addPopUp(QQuickItem* popUp, PopUpManager::Modality modality = Modality::Modal,
                              PopUpManager::Placement placement = Placement::Centred);
    /// Takes the pop-up off the stage, with its overlay; `dispose` deletes it as well. Else its owner is
    /// whatever owned it before.
    Q_INVOKABLE void removePopUp(QQuickItem* popUp, bool dispose = false);
    Q_INVOKABLE bool isPopUp(QQuickItem* item) const;
    /// Not covered by a modal pop-up that was added after it.
    Q_INVOKABLE bool isTopLevelPopUp(QQuickItem* popUp) const;
    Q_INVOKABLE void centrePopUp(QQuickItem* popUp);

    int count() const { return int(_entries.size()); }
    /// Top first.
    QList<QQuickItem*> popUps() const;

signals:
    void countChanged();
    void popUpAdded(QQuickItem* popUp);
    void popUpRemoved(QQuickItem* popUp);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry
    {
        QPointer<QQuickItem> popUp;
        bool isModal = false;
        ModalOverlay* overlay = nullptr;
        Placement placement = Placement::Centred;
        QPointer<QObject> formerParent;
        QPointer<QQuickItem> focusBefore;
    };

    void fitStage();
    int indexOf(const QQuickItem* popUp) const;
    void forget(int index);
    void restack();
    /// The modal pop-up on top, if the top is one.
    QQuickItem* topModalPopUp() const;

    std::vector<Entry> _entries;
    QPointer<QQuickWindow> _window;
};
