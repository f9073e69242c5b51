/*
 * Holds the one hook table of the process and turns its card-gateway hook into a facade that
 * callers can use without a null check. The installed maker is tried first; a helper that does
 * nothing takes over when there is no maker or the maker returns null.
 */
#include "gui/platform/PlatformHooks.h"

#include "gui/platform/IPaymentGatewayHelper.h"

PlatformHooks& platformHooks() {
    // Built on the first call, so code that runs during static initialisation also finds a
    // constructed table.
    static PlatformHooks hooks;
    return hooks;
}

namespace {

// A program built without the sale layer: no card can be authorised and no payment reversed.
class NoPaymentGatewayHelper : public IPaymentGatewayHelper {
public:
    void SetPaymentGateway(const kelString&) override {}
    void SetTestMode(int32_t) override {}
    void SetCredentials(const kelString&, const kelString&) override {}
    void GetGatewayName(kelString& out) override { out = kelString(); }
    // The authorisation code and transaction id stay as the caller passed them.
    int32_t Authorize(kelString&, kelString&, const kelString&, const kelString&, const kelString&,
                      const kelString&, const kelString&, const kelString&) override {
        return 0;
    }
    int32_t IsApproved() override { return 0; }
    void GetResponseCode(kelString& out) override { out = kelString(); }
    void GetResponseReasonText(kelString& out) override { out = kelString(); }
    int32_t CancelTransaction(const kelString&, const kelString&, const kelString&) override { return 0; }
};

} // namespace

std::unique_ptr<IPaymentGatewayHelper> makePaymentGatewayHelper() {
    if (platformHooks().paymentGatewayHelper) {
        if (std::unique_ptr<IPaymentGatewayHelper> made = platformHooks().paymentGatewayHelper()) return made;
    }
    return std::make_unique<NoPaymentGatewayHelper>();
}
