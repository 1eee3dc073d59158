/*
 * Drives a four-page pager whose scrolling happens in the view. previous() and next() only ask for
 * a page through scrollWanted; settled() is what changes the current page, and with it which step
 * buttons are visible. pageAfterDrag() and nearestPage() work out a target page without touching
 * that state, and toLogin() replaces this dialog with the login dialog.
 */
#include "ui/shell/WelcomeDialog.h"

#include "core/Environment.h"
#include "core/Resource.h"
#include "core/Units.h"
#include "platform/runtime/Runtime.h"
#include "ui/shell/LoginDialog.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeImages.h"

#include <algorithm>
#include <cmath>

namespace {

QUrl tintedIcon(const QString& texture, const QString& colour)
{
    return QUrl(ThemeImages::address(texture, QColor::fromRgb(Resource::color(colour))));
}

} // namespace

QUrl WelcomeDialog::contentFile()
{
    return moduleFile("Kestrova.Shell", "WelcomeDialogView.qml");
}

WelcomeDialog::WelcomeDialog()
    : ADialog(contentFile())
{
    setIcon({});
    setAlignForKeyboard(false);
}

bool WelcomeDialog::hasStepButtons()
{
    return Environment::isDesktop();
}

QUrl WelcomeDialog::previousIcon()
{
    return tintedIcon("popup_icon_back_up", "default_button_up");
}

QUrl WelcomeDialog::previousIconDown()
{
    return tintedIcon("popup_icon_back_up", "default_button_down");
}

QUrl WelcomeDialog::nextIcon()
{
    return tintedIcon("popup_icon_forward_up", "default_button_up");
}

QUrl WelcomeDialog::nextIconDown()
{
    return tintedIcon("popup_icon_forward_up", "default_button_down");
}

qreal WelcomeDialog::pageGap()
{
    return Theme::paddingDialogLess().vgap();
}

qreal WelcomeDialog::indicatorGap()
{
    return Theme::paddingDialogLess().bottom();
}

qreal WelcomeDialog::linkGap()
{
    return dip(16);
}

QUrl WelcomeDialog::pageImage(int index)
{
    return QUrl(ThemeImages::address(QString("welcome_%1").arg(index + 1)));
}

QString WelcomeDialog::pageTitle(int index)
{
    // Pages count from 0 but resource keys from 1, so page 0 takes welcome_title_1.
    return label(QString("welcome_title_%1").arg(index + 1));
}

QString WelcomeDialog::pageText(int index)
{
    // The first page speaks of the desk on desktops.
    if (index == 0 && Environment::isDesktop())
        return label("welcome_text_1_desktop");
    return label(QString("welcome_text_%1").arg(index + 1));
}

QString WelcomeDialog::label(const QString& key)
{
    return LoginDialog::text(key);
}

void WelcomeDialog::previous()
{
    // The current page stays the same until settled() runs, so a second press during the scroll
    // asks for the same page again.
    if (_currentPage >= 1)
        emit scrollWanted(_currentPage - 1);
}

void WelcomeDialog::next()
{
    if (_currentPage < PAGE_COUNT - 1)
        emit scrollWanted(_currentPage + 1);
}

int WelcomeDialog::pageAfterDrag(int startPage, qreal moved, qreal width)
{
    // With pages 800 wide the threshold is 100: a move of 101 goes one page on, exactly 100 stays,
    // and -300 still goes only one page back.
    const int step = moved > width / 8 ? 1 : moved < -width / 8 ? -1 : 0;
    return std::clamp(startPage + step, 0, PAGE_COUNT - 1);
}

int WelcomeDialog::nearestPage(qreal x, qreal width)
{
    // Without a width there is no page to work out, and the division below would fail.
    if (width <= 0)
        return 0;
    // At x 1250 and width 800 the quotient of about 1.56 rounds to page 2; positions beyond either
    // end give page 0 or 3.
    return std::clamp(int(std::lround(x / width)), 0, PAGE_COUNT - 1);
}

void WelcomeDialog::settled(int page)
{
    page = std::clamp(page, 0, PAGE_COUNT - 1);
    // Settling on the same page again, as after a drag that was too short, emits nothing.
    if (_currentPage == page)
        return;
    _currentPage = page;
    emit currentPageChanged();
}

void WelcomeDialog::toLogin()
{
    close();
    auto* login = new LoginDialog;
    login->showLoginDialog();
}

const Padding2& WelcomeDialog::boxPadding() const
{
    return Theme::paddingDialogLess();
}

void WelcomeDialog::onBackKeyPress(KeyEvent& event)
{
    // The event is consumed for every key that arrives here, also when the dialog then does
    // nothing with it.
    event.markHandled();
    event.stop();
    // Escape on a keyboard dismisses; it must not quit the app.
    if (event.key() != Qt::Key_Back)
        return;
    if (Runtime* runtime = Runtime::instance())
        runtime->lifecycle().exit();
}
