// The company profile as the company-profile screens and receipts hold it: one text per field of the
// one row of the system location table.
#pragma once

#include "core/kelString.h"

class LocationRecord {
public:
    LocationRecord() = default;
    LocationRecord(const LocationRecord&) = default;
    LocationRecord& operator=(const LocationRecord&) = default;
    virtual ~LocationRecord() = default;

    // "1" once a row was read, else empty.
    kelString locationId;
    kelString locationName;
    kelString companyName;
    kelString companyAddress;
    kelString companyAddress2;
    kelString companyCity;
    kelString companyState;
    kelString companyZipCode;
    kelString companyTelephone;
    kelString companyFax;
    kelString companyEmail;
    kelString companyWebsite;
};
