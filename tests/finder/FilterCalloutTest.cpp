#include "core/Filter.h"
#include "finder/SignedIn.h"
#include "support/Test.h"
#include "ui/screens/finder/CalloutFilterScreen.h"
#include "ui/screens/navigators/CalloutNavigator.h"

#include <QSignalSpy>

namespace {

using Choices =
    std::tuple<std::optional<Filter::SortBy>, std::optional<Filter::SortDir>, std::optional<QStringList>>;

Choices filterNow()
{
    const Filter* filter = Filter::instance();
    return {filter->sortBy(), filter->sortDir(), filter->types()};
}

bool isChecked(SignedIn& app, const QString& name)
{
    const QQuickItem* item = app.find(name, app.holder);
    return item && item->property("checked").toBool();
}

const QStringList ALL_TYPES{"presentation", "movie", "pdf", "url"};

} // namespace

TEST(FilterCallout, WritesTheWholeFilterOnEveryChangeAndShowsItWhenOpenedAgain)
{
    SignedIn app;
    Filter::instance()->reset();
    QSignalSpy changes(Filter::instance(), &Filter::change);

    auto* screen = qobject_cast<CalloutFilterScreen*>(app.openCallout("filter", "callout_header_filter"));
    ASSERT_NE(screen, nullptr);
    // An untouched filter shows date and ascending, every type checked, and writes nothing yet.
    EXPECT_TRUE(isChecked(app, "sortByDate"));
    EXPECT_TRUE(isChecked(app, "sortAsc"));
    for (const QString& type : ALL_TYPES)
        EXPECT_TRUE(isChecked(app, type + "Check")) << type.toStdString();
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(filterNow(), Choices());

    // The first change writes the shown sort along with it: three announcements.
    app.click("sortDesc", app.holder);
    EXPECT_EQ(filterNow(), Choices(Filter::SortBy::Date, Filter::SortDir::Desc, ALL_TYPES));
    EXPECT_EQ(changes.size(), 3);
    EXPECT_FALSE(isChecked(app, "sortAsc"));

    // Later ones announce what changed, and the types every time.
    changes.clear();
    app.click("sortByTitle", app.holder);
    EXPECT_EQ(filterNow(), Choices(Filter::SortBy::Title, Filter::SortDir::Desc, ALL_TYPES));
    EXPECT_EQ(changes.size(), 2);
    EXPECT_FALSE(isChecked(app, "sortByDate"));

    changes.clear();
    app.click("movieCheck", app.holder);
    EXPECT_EQ(filterNow(), Choices(Filter::SortBy::Title, Filter::SortDir::Desc,
                                   QStringList({"presentation", "pdf", "url"})));
    EXPECT_EQ(changes.size(), 1);

    // Unchecking every box keeps nothing: an empty list, not "every type".
    for (const char* type : {"presentation", "pdf", "url"})
        app.click(QString(type) + "Check", app.holder);
    EXPECT_EQ(std::get<2>(filterNow()), QStringList());
    app.click("pdfCheck", app.holder);
    EXPECT_EQ(std::get<2>(filterNow()), QStringList{"pdf"});

    // A new callout shows the filter as it stands, and opening it writes nothing.
    changes.clear();
    app.openCallout("filter", "callout_header_filter");
    EXPECT_TRUE(isChecked(app, "sortByTitle"));
    EXPECT_TRUE(isChecked(app, "sortDesc"));
    EXPECT_TRUE(isChecked(app, "pdfCheck"));
    for (const char* type : {"presentation", "movie", "url"})
        EXPECT_FALSE(isChecked(app, QString(type) + "Check")) << type;
    EXPECT_EQ(changes.size(), 0);
    Filter::instance()->reset();
}

TEST(FilterCallout, ResetClearsTheFilterOnceAndClosesTheCallout)
{
    SignedIn app("android-tablet");
    Filter::instance()->setSortBy(Filter::SortBy::Title);
    Filter::instance()->setTypes(QStringList{"movie"});
    QSignalSpy changes(Filter::instance(), &Filter::change);

    app.openCallout("filter", "callout_header_filter");
    app.click("resetButton", app.holder);
    EXPECT_EQ(filterNow(), Choices());
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(app.root.calloutClosings, 1);
    EXPECT_EQ(app.root.headerSelectionResets, 1);

    // With the filter cleared, the next callout starts from the first choices again.
    app.openCallout("filter", "callout_header_filter");
    EXPECT_TRUE(isChecked(app, "sortByDate"));
    EXPECT_TRUE(isChecked(app, "sortAsc"));
    EXPECT_TRUE(isChecked(app, "movieCheck"));
}
