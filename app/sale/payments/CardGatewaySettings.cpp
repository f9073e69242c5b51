/*
 * Reads the card gateway's settings over the built-in defaults. Each key goes through a helper
 * that overwrites its field only with a usable value, so one bad entry leaves the others working.
 * The file is read anew on each call, and SendGatewayRequest calls this for each exchange.
 */
#include "app/sale/payments/CardGatewaySettings.h"

#include "core/kelIniFile.h"

namespace {

constexpr const char16_t* section = u"CardGateway";

// Stores the trimmed text; a blank value leaves host as it was. The sign-up page passes through
// here too.
void readHost(const kelIniFile& file, const char16_t* key, kelString& host) {
    kelString value = file.getValue(section, key);
    if (!value.trim().isEmpty()) host = value;
}

void readSeconds(const kelIniFile& file, const char16_t* key, int32_t& seconds) {
    kelString value = file.getValue(section, key);
    value.trim();
    if (value.isEmpty() || value.length() > 6) return;
    // Signs, decimal points and inner spaces are refused before the conversion, and the
    // six-character cap limits the result to 999999. So " 30 " gives 30, while "-5", "1.5" and "0"
    // keep the default.
    for (int32_t i = 0; i < value.length(); ++i)
        if (value.charAt(i) < u'0' || value.charAt(i) > u'9') return;
    if (value.toLong() >= 1) seconds = value.toLong();
}

} // namespace

CardGatewaySettings ReadCardGatewaySettings(const kelString& settingsPath) {
    CardGatewaySettings settings;
    kelIniFile file;
    if (settingsPath.isEmpty() || !file.load(settingsPath)) return settings;
    readHost(file, u"LiveHost", settings.liveHost);
    readHost(file, u"TestHost", settings.testHost);
    readSeconds(file, u"ConnectTimeout", settings.connectTimeoutSeconds);
    readSeconds(file, u"ExchangeTimeout", settings.exchangeTimeoutSeconds);
    readHost(file, u"SignUpPage", settings.signUpPage);
    return settings;
}
