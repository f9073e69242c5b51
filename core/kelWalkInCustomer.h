// The key that stands for the walk-in customer, who buys without being registered: the same fixed
// key in every installation, so that records, screens and reports all tell the walk-in apart.
#pragma once

constexpr const char16_t* walkInCustomerKey = u"99999999";
