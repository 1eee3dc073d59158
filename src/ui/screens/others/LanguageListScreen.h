#pragma once

#include "ui/screens/base/AListScreen.h"

#include <QStringList>

/// The screen of the action "language": the signed-in user's languages, the one in use checked. A tap on
/// another language switches the app to it, which rebuilds every screen in that language.
class LanguageListScreen : public AListScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ID = "languageListScreen";

    explicit LanguageListScreen(QQuickItem* parent = nullptr);

    /// The language codes of the rows, in their order.
    const QStringList& values() const { return _values; }

protected:
    void onReachedStage() override;
    QQmlComponent* createItemRenderer() override;
    QAbstractItemModel* createDataProvider() override;
    void dataProviderCreated() override;
    void onChange() override;

private:
    QStringList _values;
    /// The selection that the screen makes itself, which switches nothing.
    bool _selecting = false;
};
