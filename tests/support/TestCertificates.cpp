/*
 * Builds a two-certificate chain in memory with OpenSSL: a self-signed authority, then a server
 * certificate signed with the authority's key. The constructor does the whole job, and its order
 * matters: keys first, then names and extensions, and the signature last, because it covers
 * everything set before it. Only the authority's certificate becomes PEM text; the server's
 * certificate and key stay OpenSSL objects until the destructor. A failed check throws
 * std::runtime_error.
 */
#include "support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace corvanta::test {
namespace {

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

// The context carries both certificates because some values are computed: "hash" comes from the
// subject's public key, "keyid" from the issuer's key identifier. X509_add_ext stores a copy, so
// the local extension is freed here.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Require(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

X509* NewCertificate(EVP_PKEY* key, const char* commonName, long serial) {
    X509* cert = X509_new();
    Require(cert != nullptr, "certificate");
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Starting an hour back tolerates a clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    // This pointer belongs to the certificate, so the entry added through it lands there and
    // nothing is freed.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return cert;
}

} // namespace

TestCertificates::TestCertificates(const std::string& commonName, const std::string& serverNames) {
    caKey = EVP_EC_gen("P-256");
    serverPrivateKey = EVP_EC_gen("P-256");
    Require(caKey && serverPrivateKey, "keys");

    caCert = NewCertificate(caKey, commonName.c_str(), 1);
    X509_set_issuer_name(caCert, X509_get_subject_name(caCert));
    AddExtension(caCert, caCert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(caCert, caCert, NID_key_usage, "critical,keyCertSign,cRLSign");
    // The server's authority key identifier is read from this extension, so it must exist before
    // serverCert gets its own.
    AddExtension(caCert, caCert, NID_subject_key_identifier, "hash");
    Require(X509_sign(caCert, caKey, EVP_sha256()) > 0, "CA signature");

    serverCert = NewCertificate(serverPrivateKey, "127.0.0.1", 2);
    X509_set_issuer_name(serverCert, X509_get_subject_name(caCert));
    AddExtension(serverCert, caCert, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(serverCert, caCert, NID_key_usage, "critical,digitalSignature");
    AddExtension(serverCert, caCert, NID_ext_key_usage, "serverAuth");
    AddExtension(serverCert, caCert, NID_subject_alt_name, serverNames.c_str());
    AddExtension(serverCert, caCert, NID_authority_key_identifier, "keyid:always");
    Require(X509_sign(serverCert, caKey, EVP_sha256()) > 0, "server signature");

    BIO* bio = BIO_new(BIO_s_mem());
    Require(bio && PEM_write_bio_X509(bio, caCert) == 1, "PEM");
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, without a terminating zero: copy by length,
    // before BIO_free.
    long length = BIO_get_mem_data(bio, &data);
    caText.assign(data, static_cast<size_t>(length));
    BIO_free(bio);
}

TestCertificates::~TestCertificates() {
    X509_free(serverCert);
    X509_free(caCert);
    EVP_PKEY_free(serverPrivateKey);
    EVP_PKEY_free(caKey);
}

} // namespace corvanta::test
