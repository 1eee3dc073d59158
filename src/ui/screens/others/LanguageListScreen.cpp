#include "ui/screens/others/LanguageListScreen.h"

#include "core/ResetController.h"
#include "core/User.h"
#include "ui/kit/TypedListModel.h"
#include "ui/theme/DesktopScrollBar.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

/// The languages' names.
class LanguageListModel : public TypedListModel<QString>
{
};

} // namespace

LanguageListScreen::LanguageListScreen(QQuickItem* parent)
    : AListScreen({}, parent)
{
    setObjectName(ID);
}

void LanguageListScreen::onReachedStage()
{
    AListScreen::onReachedStage();
    DesktopScrollBar::addVerticalScrollbars(list());
}

QQmlComponent* LanguageListScreen::createItemRenderer()
{
    auto* component = new QQmlComponent(qmlEngine(list()), this);
    component->setData("import QtQuick\nimport Kestrova.Screens.Others\n"
                       "LanguageListRenderer { width: ListView.view ? ListView.view.width : 0 }\n",
                       QUrl());
    return component;
}

QAbstractItemModel* LanguageListScreen::createDataProvider()
{
    _values.clear();
    QList<QString> labels;
    if (const User* user = User::activeUser()) {
        for (const User::Language& language : user->languages.value_or(QList<User::Language>())) {
            labels.append(language.label);
            _values.append(language.value);
        }
    }
    auto* model = new LanguageListModel;
    model->setItems(labels);
    return model;
}

void LanguageListScreen::dataProviderCreated()
{
    auto* model = qobject_cast<ItemListModel*>(dataProvider());
    const User* user = User::activeUser();
    if (!model)
        return;
    _selecting = true;
    model->setSelectedIndex(user && user->language ? int(_values.indexOf(*user->language)) : -1);
    _selecting = false;
}

void LanguageListScreen::onChange()
{
    const auto* model = qobject_cast<ItemListModel*>(dataProvider());
    if (_selecting || !model)
        return;
    const int row = model->selectedIndex();
    if (row < 0 || row >= _values.size())
        return;
    const QString language = _values.at(row);
    const User* user = User::activeUser();
    if (user && user->language == language)
        return;
    // Another language resets the app, which takes this screen down: not during the tap.
    Clock::instance()->callLater(0ms, ResetController::instance(),
                                 [language] { User::switchLanguage(language); });
}
