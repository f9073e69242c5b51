// Where the card gateway is reached and how long one exchange may take: settings of section
// "CardGateway" in the program's settings file (LiveHost, TestHost, ConnectTimeout and ExchangeTimeout,
// in seconds, and SignUpPage, the merchant sign-up page that the gateway setup opens). The shipped
// values below are the gateway's published hosts and page; they stand here only.
#pragma once

#include <cstdint>

#include "core/kelString.h"

struct CardGatewaySettings {
    kelString liveHost = kelString(u"secure2.authorize.net");
    kelString testHost = kelString(u"test.authorize.net");
    int32_t connectTimeoutSeconds = 15;
    int32_t exchangeTimeoutSeconds = 60;
    kelString signUpPage = kelString(u"https://www.authorize.net/sign-up/");
};

// The values that the settings file holds; a missing or empty key, a time that is no whole number of
// at least one second and a file that cannot be read keep the shipped value.
CardGatewaySettings ReadCardGatewaySettings(const kelString& settingsPath);
