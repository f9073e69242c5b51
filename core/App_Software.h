// The product identity: the application name (which names the data folder), the product's contact data,
// and the running edition, which start-up selects once and which the eight edition tests compare with,
// ignoring case. Before an edition is selected every test is false.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class App_Software {
public:
    App_Software();
    virtual ~App_Software() = default;

    kelString GetApplicationName() const { return applicationName; }
    void SetApplicationName(const kelString& name) { applicationName = name; }
    kelString GetProductName() const { return productName; }
    kelString GetEdition() const { return edition; }
    kelString GetWebAddress() const { return webAddress; }
    kelString GetSupportEmail() const { return supportEmail; }
    kelString GetAddressLine1() const { return addressLine1; }
    kelString GetAddressLine2() const { return addressLine2; }

    // What the shipped configuration runs.
    void SelectJewelryEdition();
    // Any edition name, for tests and for installations configured otherwise.
    void SetEdition(const kelString& name) { edition = name; }

    bool IsCellular() const;
    bool IsGasStation() const;
    bool IsRetail() const;
    bool IsJewelry() const;
    bool IsRestaurant() const;
    bool IsSalon() const;
    bool IsRental() const;
    bool IsWholesale() const;
    // The name of the first edition whose test passes, for window and caption titles; "Corvanta" when none.
    kelString GetEditionTitle() const;

    void SetOrderFulfillment(int32_t flag) { orderFulfillment = flag; }
    int32_t IsOrderFulfillment() const { return orderFulfillment; }

private:
    kelString applicationName;
    kelString productName;
    kelString edition;
    kelString webAddress;
    kelString supportEmail;
    kelString addressLine1;
    kelString addressLine2;
    int32_t orderFulfillment = 0;
};

// The one product identity, made on the first call and kept for the whole run.
App_Software* GetSoftware();
