#include "navigators/Library.h"
#include "support/Test.h"
#include "ui/kit/TypedListModel.h"

namespace {

class TitleModel : public TypedListModel<QString>
{
};

/// A list of as many rows as the test asks for, which counts the times its data was made.
class RowsScreen : public ChildListScreen
{
public:
    static inline int rowCount = 3;
    int made = 0;

protected:
    QAbstractItemModel* createDataProvider() override
    {
        ++made;
        auto* model = new TitleModel;
        QList<QString> titles;
        for (int row = 0; row < rowCount; ++row)
            titles.append(QString::number(row));
        model->setItems(titles);
        return model;
    }
};

} // namespace

TEST(AScreen, StandsForTheContentAnActionCarriesAndClosesOnlyInsideACallout)
{
    Library library;
    RecordingShellRoot root;
    RowsScreen screen;
    const ContentPtr folder = Library::node("f1");
    screen.setContent(Content::createAction("favorites", {}, folder));
    EXPECT_EQ(screen.content(), folder);
    const ContentPtr plainAction = Content::createAction("favorites");
    screen.setContent(plainAction);
    EXPECT_EQ(screen.content(), plainAction);

    // Not in a callout: closing does nothing.
    screen.close();
    EXPECT_EQ(root.calloutClosings, 0);
    EXPECT_EQ(root.headerSelectionResets, 0);
}
