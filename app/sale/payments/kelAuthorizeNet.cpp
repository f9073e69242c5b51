/*
 * Turns each card operation into one form-encoded POST to the gateway, and the delimited reply
 * into a status and text fields. An operation builds its query on the shared base fields,
 * SendGatewayRequest posts it and fills the reply members, and sendAuthorization hands the two
 * identifiers to the caller. Those members describe one exchange at a time, so the status has to
 * be read before the next operation starts. A result of 1 means only that a reply was read, except
 * in CancelTransaction, which demands approval for the types it voids.
 */
#include "app/sale/payments/kelAuthorizeNet.h"

#include <string.h>

#include <memory>
#include <string>

#include "app/sale/payments/CardGatewaySettings.h"
#include "app/sale/payments/GatewayTransactionTypes.h"
#include "compat/http/CkHttp.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelMessageBox.h"

namespace {

// The value's UTF-8 bytes with everything but ASCII letters, digits and "." as "%XX".
kelString EncodeValue(const kelString& value) {
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    kelString out;
    // The byte must be unsigned: the shift below then gives an index from 0 to 15 even for bytes
    // above 0x7F. "A&B" becomes "A%26B", so a value cannot start a new field, and "é" becomes
    // "%C3%A9".
    for (unsigned char byte : value.toUtf8()) {
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '.';
        if (plain) {
            out.append(static_cast<char16_t>(byte));
        } else {
            out.append(u'%');
            out.append(hex[byte >> 4]);
            out.append(hex[byte & 0x0F]);
        }
    }
    return out;
}

// "&name=" and the encoded value; the head's first field has no "&" of its own.
void AppendField(kelString& query, const char16_t* nameWithEquals, const kelString& value) {
    query.append(nameWithEquals);
    query.append(EncodeValue(value));
}

// Overwrites the bytes before clearing, because clear alone only resets the length and would leave
// them in the buffer. explicit_bzero is used since a plain memset may be optimised away.
void Wipe(std::string& secret) {
    if (!secret.empty()) explicit_bzero(secret.data(), secret.size());
    secret.clear();
}

} // namespace

kelString AuthorizeNetGatewayCode() {
    return kelString(u"Authorize.Net");
}

// ---- Requests.

kelString kelAuthorizeNet::BuildBaseQuery() const {
    // The delimiter asked for here is the one SplitDelimited cuts at; change both together. These
    // literals skip EncodeValue, so they must already be in a form the request can carry.
    kelString query(u"x_version=3.1&x_delim_data=True&x_delim_char=|");
    AppendField(query, u"&x_login=", loginId);
    AppendField(query, u"&x_password=", transactionKey);
    return query;
}

// The builders only assemble text and send nothing. Each value goes through AppendField, while the
// type is a fixed literal that needs no encoding.
kelString kelAuthorizeNet::BuildAuthOnlyQuery(const kelString& amount, const kelString& cardNumber,
                                              const kelString& expirationDate, const kelString& firstName,
                                              const kelString& lastName) const {
    kelString query = BuildBaseQuery();
    query.append(u"&x_type=AUTH_ONLY");
    AppendField(query, u"&x_exp_date=", expirationDate);
    AppendField(query, u"&x_card_num=", cardNumber);
    AppendField(query, u"&x_amount=", amount);
    AppendField(query, u"&x_first_name=", firstName);
    AppendField(query, u"&x_last_name=", lastName);
    return query;
}

kelString kelAuthorizeNet::BuildAuthCaptureQuery(const kelString& amount, const kelString& cardNumber,
                                                 const kelString& expirationDate, const kelString& firstName,
                                                 const kelString& lastName) const {
    kelString query = BuildBaseQuery();
    query.append(u"&x_type=AUTH_CAPTURE");
    AppendField(query, u"&x_exp_date=", expirationDate);
    AppendField(query, u"&x_card_num=", cardNumber);
    AppendField(query, u"&x_amount=", amount);
    AppendField(query, u"&x_first_name=", firstName);
    AppendField(query, u"&x_last_name=", lastName);
    return query;
}

// Refers to an earlier authorization by its transaction id, so no card data is sent again.
kelString kelAuthorizeNet::BuildPriorAuthCaptureQuery(const kelString& amount,
                                                      const kelString& transactionId) const {
    kelString query = BuildBaseQuery();
    query.append(u"&x_type=PRIOR_AUTH_CAPTURE");
    AppendField(query, u"&x_trans_id=", transactionId);
    AppendField(query, u"&x_amount=", amount);
    return query;
}

// Needs both the id of the earlier transaction and the card number, unlike a void, which goes by
// the id alone.
kelString kelAuthorizeNet::BuildCreditQuery(const kelString& amount, const kelString& transactionId,
                                            const kelString& cardNumber) const {
    kelString query = BuildBaseQuery();
    query.append(u"&x_type=CREDIT");
    AppendField(query, u"&x_trans_id=", transactionId);
    AppendField(query, u"&x_card_num=", cardNumber);
    AppendField(query, u"&x_amount=", amount);
    return query;
}

kelString kelAuthorizeNet::BuildVoidQuery(const kelString& transactionId) const {
    kelString query = BuildBaseQuery();
    query.append(u"&x_type=VOID");
    AppendField(query, u"&x_trans_id=", transactionId);
    return query;
}

// ---- The exchange.

int32_t kelAuthorizeNet::SendGatewayRequest(const kelString& query) {
    // The state of the previous exchange is cleared first. Without this, a failed connection after
    // an approved payment would still answer IsApproved with 1 and show the old reason text.
    SetError();
    responseCode = kelString();
    responseReasonText = kelString();
    responseAuthorizationCode = kelString();
    responseTransactionId = kelString();

    // Read per request, so an edited host or timeout applies from the next exchange on without a
    // restart.
    const CardGatewaySettings settings = ReadCardGatewaySettings(getApplication().getSettingsFilePath());
    const std::string url = "https://" + (testFlag != 0 ? settings.testHost : settings.liveHost).toUtf8() +
                            "/gateway/transact.dll";
    CkHttp http;
    http.put_ConnectTimeout(settings.connectTimeoutSeconds);
    http.put_ExchangeTimeout(settings.exchangeTimeoutSeconds);
    CkHttpRequest request;
    std::string body = query.toUtf8();
    request.LoadBodyFromString(body.c_str());
    // The body holds the login, the transaction key and perhaps a card number, so this UTF-8 copy
    // is erased as soon as the request is loaded.
    Wipe(body);

    kelString failure;
    kelString reply;
    bool answered = false;
    // A null response means that the transport failed, and its error text is kept for the box
    // below. A response alone is not enough: its body must also be readable for the exchange to
    // count.
    if (std::unique_ptr<CkHttpResponse> response = http.PostUrlEncoded(url.c_str(), request)) {
        CkString text;
        answered = response->get_BodyStr(text);
        if (answered) reply = kelString::fromUtf8(text.getString());
    } else {
        failure = kelString::fromUtf8(http.lastErrorText());
    }
    if (!answered) {
        // This box tells the user why the exchange failed, so callers that get 0 with an empty
        // reason need not show the cause again.
        if (!failure.isEmpty()) showErrorMessage(nullptr, failure, kelString());
        return 0;
    }

    std::vector<kelString> fields;
    SplitDelimited(reply, fields);
    // Fields are taken by position, counted from 0, each behind its own size check so that a short
    // reply leaves the later ones empty. "1|1|1|Approved|A1B2C3|Y|77" gives code "1", reason
    // "Approved", authorization code "A1B2C3" and transaction id "77". An empty reply has no
    // fields and keeps the error status, yet still returns 1.
    if (fields.size() > 0) {
        responseCode = fields[0];
        // The status constants equal the gateway's response codes, so the code selects the status
        // directly: 1 approved, 2 declined, 4 held. Anything else, such as 3, counts as an error.
        switch (responseCode.toLong()) {
        case statusApproved:
            SetApproved();
            break;
        case statusDeclined:
            SetDeclined();
            break;
        case statusHeld:
            SetHeld();
            break;
        default:
            SetError();
            break;
        }
    }
    if (fields.size() > 3) responseReasonText = fields[3];
    if (fields.size() > 4) responseAuthorizationCode = fields[4];
    if (fields.size() > 6) responseTransactionId = fields[6];
    return 1;
}

// Copies the identifiers after any exchange that was read, a declined one included; the caller
// must check IsApproved before treating them as a payment. When no reply was read, both outputs
// keep their old values.
int32_t kelAuthorizeNet::sendAuthorization(kelString& authorizationCodeOut, kelString& transactionIdOut,
                                           const kelString& query) {
    if (SendGatewayRequest(query) == 0) return 0;
    authorizationCodeOut = responseAuthorizationCode;
    transactionIdOut = responseTransactionId;
    return 1;
}

// ---- Operations.

int32_t kelAuthorizeNet::CancelTransaction(const kelString&, const kelString& transactionId,
                                           const kelString& transactionType) {
    // A payment of another type has nothing to void, so it passes with 1 and no request is sent.
    // The status then still belongs to an earlier exchange, so go by the return value here.
    if (!IsReversibleTransactionType(transactionType)) return 1;
    // The payment may be deleted only when its money is released: an answer that declines or holds the
    // void leaves the payment standing.
    return VoidTransaction(transactionId) == 1 && IsApproved() == 1 ? 1 : 0;
}

void kelAuthorizeNet::GetGatewayName(kelString& out) {
    out = AuthorizeNetGatewayCode();
}

int32_t kelAuthorizeNet::AuthorizeOnly(kelString& authorizationCodeOut, kelString& transactionIdOut,
                                       const kelString& amount, const kelString& cardNumber,
                                       const kelString& expirationDate, const kelString&,
                                       const kelString& firstName, const kelString& lastName) {
    return sendAuthorization(authorizationCodeOut, transactionIdOut,
                             BuildAuthOnlyQuery(amount, cardNumber, expirationDate, firstName, lastName));
}

int32_t kelAuthorizeNet::AuthorizeAndCapture(kelString& authorizationCodeOut, kelString& transactionIdOut,
                                             const kelString& amount, const kelString& cardNumber,
                                             const kelString& expirationDate, const kelString&,
                                             const kelString& firstName, const kelString& lastName) {
    return sendAuthorization(authorizationCodeOut, transactionIdOut,
                             BuildAuthCaptureQuery(amount, cardNumber, expirationDate, firstName, lastName));
}

// The query is complete before the outputs are written, so a caller may pass the same string as
// transactionId and transactionIdOut.
int32_t kelAuthorizeNet::PriorAuthCapture(kelString& authorizationCodeOut, kelString& transactionIdOut,
                                          const kelString& amount, const kelString& transactionId) {
    return sendAuthorization(authorizationCodeOut, transactionIdOut,
                             BuildPriorAuthCaptureQuery(amount, transactionId));
}

// Returns 1 for a declined void too; CancelTransaction adds the approval check.
int32_t kelAuthorizeNet::VoidTransaction(const kelString& transactionId) {
    return SendGatewayRequest(BuildVoidQuery(transactionId));
}

// As with a void, 1 says only that the reply was read, and the outcome is in the status.
int32_t kelAuthorizeNet::Credit(const kelString& amount, const kelString& transactionId,
                                const kelString& cardNumber) {
    return SendGatewayRequest(BuildCreditQuery(amount, transactionId, cardNumber));
}

// Empty fields are kept, because SendGatewayRequest relies on fixed positions: "1||x" gives "1",
// "" and "x".
void SplitDelimited(const kelString& text, std::vector<kelString>& out) {
    out.clear();
    // Without this return, the last push below would turn an empty text into one empty field.
    if (text.isEmpty()) return;
    int32_t start = 0;
    for (int32_t i = 0; i < text.length(); ++i) {
        if (text.charAt(i) == u'|') {
            out.push_back(text.substring(start, i - start));
            start = i + 1;
        }
    }
    // The text after the last delimiter has no "|" to close it, so it is added here; "a|" gives
    // "a" and an empty field.
    out.push_back(text.substring(start, text.length() - start));
}
