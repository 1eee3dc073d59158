#pragma once

#include "ui/screens/base/AScreen.h"

#include <QVariantList>

class FillIn;
class SubHeader;

/// The page of a generic content: a column of headlines, paragraphs, pictures and link buttons that the
/// server describes in the content's data, under the sub header with the content's title. A content
/// without a usable page shows the fill-in. A link button opens its address through the system; the
/// app stays as it is.
class GenericScreen : public AScreen
{
    Q_OBJECT
    QML_ELEMENT
    /// The page's elements, in order: maps of "kind" ("headline", "paragraph", "image" or "link"),
    /// "text", "source" and "label".
    Q_PROPERTY(QVariantList elements READ elements NOTIFY pageChanged)
    Q_PROPERTY(int pageNumber READ pageNumber NOTIFY pageChanged)
    Q_PROPERTY(bool fillInVisible READ isFillInVisible NOTIFY pageChanged)
    Q_PROPERTY(qreal pageTop READ pageTop NOTIFY layoutChanged)
    Q_PROPERTY(qreal padding READ padding CONSTANT)
    Q_PROPERTY(qreal rightPadding READ rightPadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal gap READ gap CONSTANT)
    Q_PROPERTY(double imageScale READ imageScale CONSTANT)

public:
    static constexpr auto ID = "generic";
    static constexpr auto KIND_HEADLINE = "headline";
    static constexpr auto KIND_PARAGRAPH = "paragraph";
    static constexpr auto KIND_IMAGE = "image";
    static constexpr auto KIND_LINK = "link";
    // In design pixels.
    static constexpr double PADDING = 70;
    static constexpr double GAP = 30;

    explicit GenericScreen(QQuickItem* parent = nullptr);
    ~GenericScreen() override;

    const QVariantList& elements() const { return _elements; }
    /// Counts the pages built, so that a button of an earlier page opens nothing.
    int pageNumber() const { return _pageNumber; }
    bool isFillInVisible() const { return _fillInVisible; }
    qreal pageTop() const;
    qreal padding() const;
    qreal rightPadding() const { return _rightPadding; }
    qreal gap() const;
    double imageScale() const;
    SubHeader* subHeader() const { return _subHeader; }
    /// The address that the link of that element opens on the page of that number; none for another page.
    std::optional<QString> linkAddress(int pageNumber, int element) const;

    /// The link button of that element on that page was pressed.
    Q_INVOKABLE void openLink(int pageNumber, int element);

signals:
    void pageChanged();
    void layoutChanged();

protected:
    void onReachedStage() override;
    void draw() override;

private:
    void buildPage();

    SubHeader* _subHeader = nullptr;
    QVariantList _elements;
    /// The address of each link element, by its place on the page.
    QHash<int, QString> _links;
    int _pageNumber = 0;
    bool _fillInVisible = true;
    qreal _rightPadding = 0;
};
