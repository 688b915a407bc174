/*
 * Reads a payment and its virtual-account deposit details straight from the wrapped JSON, one key
 * per getter, with nothing kept between calls. Text getters go through optString, so a caller can
 * tell a missing text from an empty one, while the two integers fall back to 0 and cannot show
 * absence.
 */
#include "traveler/models/trips/KOZPayment.h"

#include "traveler/models/common/KOZPrice.h"

std::optional<std::string> KOZBankInfoProtocol::accountNumber() const { return json()["account_number"].optString(); }
std::optional<std::string> KOZBankInfoProtocol::holderName() const { return json()["holder_name"].optString(); }
std::optional<std::string> KOZBankInfoProtocol::senderName() const { return json()["sender_name"].optString(); }
std::optional<std::string> KOZBankInfoProtocol::dueDate() const { return json()["due_date"].optString(); }
// Looks in the "vbank_info" object, because that is this record's own json(); the payment's getter
// uses the same key one level up.
std::optional<std::string> KOZBankInfoProtocol::bankName() const { return json()["bank_name"].optString(); }

std::optional<std::string> KOZPaymentProtocol::tID() const { return json()["tid"].optString(); }
std::optional<std::string> KOZPaymentProtocol::orderName() const { return json()["order_name"].optString(); }
std::int64_t KOZPaymentProtocol::reservationID() const { return json()["reservation_id"].intValue(); }
std::optional<std::string> KOZPaymentProtocol::paymentMethod() const { return json()["payment_method"].optString(); }
std::optional<std::string> KOZPaymentProtocol::status() const { return json()["status"].optString(); }
std::optional<std::string> KOZPaymentProtocol::vendor() const { return json()["vendor"].optString(); }
std::int64_t KOZPaymentProtocol::paidAt() const { return json()["paid_at"].intValue(); }
std::optional<std::string> KOZPaymentProtocol::resultMessage() const { return json()["result_message"].optString(); }
std::optional<std::string> KOZPaymentProtocol::paymentMethodName() const {
    return json()["payment_method_name"].optString();
}
std::optional<std::string> KOZPaymentProtocol::cardName() const { return json()["card_name"].optString(); }
std::optional<std::string> KOZPaymentProtocol::bankName() const { return json()["bank_name"].optString(); }

// The pointer can be null, so test it before asking for an account number.
std::shared_ptr<KOZBankInfoProtocol> KOZPaymentProtocol::vbankInfo() const {
    return makeModel<KOZBankInfo>(json()["vbank_info"]);
}

// Building a KOZPrice needs its full type, which the header only forward-declares through its
// protocol; hence the extra include above.
std::shared_ptr<KOZPriceProtocol> KOZPaymentProtocol::price() const { return makeModel<KOZPrice>(json()["price"]); }
