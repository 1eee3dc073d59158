/*
 * Gives the recipient row the button style, text formats and paddings of the phone lists; the
 * final false keeps the address unwrapped.
 */
#include "ui/share/PhoneRecipientListRenderer.h"

#include "ui/theme/Theme.h"

PhoneRecipientListRenderer::PhoneRecipientListRenderer(QQuickItem* parent)
    : RecipientListRenderer(Row::of(Theme::STYLE_MIXED_CONTENT_LIST_BUTTON, "mixed_content_list_button_up",
                                    "mixed_content_list_button_down",
                                    Theme::paddingMixedContentListRenderer(), false),
                            parent)
{}
