#pragma once

#include "ui/screens/base/AListScreen.h"

class ContentListModel;

/// The base of the content lists shown in callouts: a list of one kind of row over contents, sized by
/// its rows up to the callout's cap, whose tap on a row, also on the one selected already, announces
/// that content with `contentChange` to the callout's navigator. A subclass names its rows and their
/// contents; with a hint key it shows that text in place of an empty list.
class CalloutListScreen : public AListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract class")

public:
    static constexpr auto EVENT_CONTENT_CHANGE = "contentChange";

    /// The contents listed.
    ContentListModel* rows() const;
    /// The text shown while the list is empty; none for a screen without one.
    QQuickItem* hint() const { return _hint; }

protected:
    /// `rendererType`: the QML type of the rows; `hintKey`: the text resource of the hint, or none.
    CalloutListScreen(QByteArray rendererType, std::optional<QString> hintKey, QQuickItem* parent);

    void onReachedStage() override;
    QQmlComponent* createItemRenderer() override;
    QAbstractItemModel* createDataProvider() override;
    void commitData() override;
    void commitLayout() override;
    void onChange() override;

    /// The contents of the list; none gives no rows.
    virtual std::optional<ContentList> listContents() const = 0;

private:
    QByteArray _rendererType;
    std::optional<QString> _hintKey;
    QQuickItem* _hint = nullptr;
};
