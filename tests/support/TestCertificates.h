// Test TLS material made in memory for each run: a certificate authority and a server certificate for
// 127.0.0.1 and localhost signed by it, so that clients verify the server for real against the test CA.
#pragma once

#include <string>

struct evp_pkey_st;
struct x509_st;

namespace corvanta::test {

class TestCertificates {
public:
    // commonName names the authority, so that two sets never trust each other. serverNames are the
    // subject alternative names of the server certificate, in OpenSSL's notation.
    explicit TestCertificates(const std::string& commonName = "Corvanta Test CA",
                              const std::string& serverNames = "IP:127.0.0.1,DNS:localhost");
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    // The authority's certificate as PEM text, for a client's CA file.
    const std::string& caPem() const { return caText; }
    x509_st* serverCertificate() const { return serverCert; }
    evp_pkey_st* serverKey() const { return serverPrivateKey; }

private:
    evp_pkey_st* caKey = nullptr;
    x509_st* caCert = nullptr;
    evp_pkey_st* serverPrivateKey = nullptr;
    x509_st* serverCert = nullptr;
    std::string caText;
};

} // namespace corvanta::test
