/*
 * Holds the one shared sender of dialog signals, built on first use.
 */
#include "ui/dialogs/DialogEvents.h"

DialogEvents* DialogEvents::instance()
{
    static DialogEvents events;
    return &events;
}
