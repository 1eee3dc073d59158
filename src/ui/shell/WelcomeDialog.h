#pragma once

#include "ui/dialogs/ADialog.h"

/// The introduction pager shown at the first start of an edition with an intro: four pages of a
/// picture, a title and a text, which the user swipes or, on desktops, steps through; the button of
/// every page leads to the login dialog.
class WelcomeDialog : public ADialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root makes the welcome dialog")
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    /// The page that the pager has settled on.
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool hasStepButtons READ hasStepButtons CONSTANT)
    Q_PROPERTY(bool previousVisible READ previousVisible NOTIFY currentPageChanged)
    Q_PROPERTY(bool nextVisible READ nextVisible NOTIFY currentPageChanged)
    Q_PROPERTY(QUrl previousIcon READ previousIcon CONSTANT)
    Q_PROPERTY(QUrl previousIconDown READ previousIconDown CONSTANT)
    Q_PROPERTY(QUrl nextIcon READ nextIcon CONSTANT)
    Q_PROPERTY(QUrl nextIconDown READ nextIconDown CONSTANT)
    Q_PROPERTY(qreal pageGap READ pageGap CONSTANT)
    Q_PROPERTY(qreal indicatorGap READ indicatorGap CONSTANT)
    Q_PROPERTY(qreal buttonGap READ linkGap CONSTANT)

public:
    static constexpr int PAGE_COUNT = 4;

    WelcomeDialog();

    /// The QML file of the dialog's content.
    static QUrl contentFile();

    int pageCount() const { return PAGE_COUNT; }
    int currentPage() const { return _currentPage; }
    /// Desktops step through the pages with buttons too.
    static bool hasStepButtons();
    bool previousVisible() const { return hasStepButtons() && _currentPage > 0; }
    bool nextVisible() const { return hasStepButtons() && _currentPage < PAGE_COUNT - 1; }
    static QUrl previousIcon();
    static QUrl previousIconDown();
    static QUrl nextIcon();
    static QUrl nextIconDown();
    static qreal pageGap();
    static qreal indicatorGap();
    static qreal linkGap();

    /// The picture, title and text of page `index` from 0, in the language of the sign-in dialogs.
    Q_INVOKABLE static QUrl pageImage(int index);
    Q_INVOKABLE static QString pageTitle(int index);
    Q_INVOKABLE static QString pageText(int index);
    Q_INVOKABLE static QString label(const QString& key);

    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    /// The pager's scroll has ended on this page.
    Q_INVOKABLE void settled(int page);
    /// Where a drag that began on `startPage` and moved the pages by `moved` (of pages `width` wide) ends:
    /// one page on at most, and only past an eighth of the width, however fast the swipe went.
    Q_INVOKABLE static int pageAfterDrag(int startPage, qreal moved, qreal width);
    /// The page nearest to the scroll position `x`, where a wheel or a touchpad left the pages.
    Q_INVOKABLE static int nearestPage(qreal x, qreal width);
    /// The button of a page: the login dialog instead of this one.
    Q_INVOKABLE void toLogin();

signals:
    void currentPageChanged();
    /// The pager is to scroll to this page with its own animation.
    void scrollWanted(int page);

protected:
    const Padding2& boxPadding() const override;
    void onBackKeyPress(KeyEvent& event) override;

private:
    int _currentPage = 0;
};
