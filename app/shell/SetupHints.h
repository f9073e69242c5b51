// A screen that needs a record a new shop does not have yet says where an administrator makes it: its
// own "not set up" text, then a sentence naming the System Administration button by its caption as the
// panel shows it (the captions of the buttons every edition places; an area's own are beside its screens).
#pragma once

#include "core/kelString.h"

inline constexpr const char16_t* productsMadeText = u"A product is set up under System Administration, \"Product "
                                                    u"Setup\".";
inline constexpr const char16_t* paymentMethodsMadeText = u"A payment method is set up under System Administration, "
                                                          u"\"Payment Methods\".";
inline constexpr const char16_t* cashDrawerMadeText = u"The cash drawer is set up under System Administration, "
                                                      u"\"Cash Drawer Setup\".";

// The screen's own text, then where the record is made, a paragraph apart.
inline kelString WithWhereMade(const kelString& notSetUp, const kelString& whereMade) {
    return notSetUp + u"\n\n" + whereMade;
}
