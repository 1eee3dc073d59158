/*
 * Gives the catalogue an id and a factory for each share form; no form is built until its factory
 * is called.
 */
#include "ui/share/ShareScreens.h"

#include "ui/share/CalloutShareScreen.h"
#include "ui/share/PhoneShareScreen.h"
#include "ui/share/ShareScreen.h"

void ShareScreens::addTo(Adder add)
{
    add(ShareScreen::ID, [] { return new ShareScreen; });
    add(PhoneShareScreen::ID, [] { return new PhoneShareScreen; });
    add(CalloutShareScreen::ID, [] { return new CalloutShareScreen; });
}
