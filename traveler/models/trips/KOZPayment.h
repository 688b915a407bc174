#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class KOZPriceProtocol;

// The deposit details of a payment into a virtual account ("vbank_info").
// Every field is the server's text, none when missing or null; the due date
// is kept as written, never parsed. Built with the base rules (an empty value
// builds none). Main thread only.
class KOZBankInfoProtocol : public virtual KOZResponseProtocol {
public:
    virtual std::optional<std::string> accountNumber() const;  // "account_number"
    virtual std::optional<std::string> holderName() const;     // "holder_name"
    virtual std::optional<std::string> senderName() const;     // "sender_name": name to deposit under
    virtual std::optional<std::string> dueDate() const;        // "due_date", as the server writes it
    virtual std::optional<std::string> bankName() const;       // "bank_name" of the account
};

class KOZBankInfo final : public KOZResponse, public virtual KOZBankInfoProtocol {};

// A reservation's payment as the API reports it ("payment" of a
// reservation). Texts are none when missing or null (only JSON strings count);
// integers 0. Nested records are built anew at each read and are none for a
// missing or empty object. Built with the base rules. Main thread only.
class KOZPaymentProtocol : public virtual UseID {
public:
    virtual std::optional<std::string> tID() const;            // "tid": the transaction id
    virtual std::optional<std::string> orderName() const;      // "order_name"
    virtual std::int64_t reservationID() const;                // "reservation_id" (0)
    virtual std::optional<std::string> paymentMethod() const;  // "payment_method": the method code
    virtual std::optional<std::string> status() const;         // "status"
    virtual std::optional<std::string> vendor() const;         // "vendor"
    // "paid_at": whole seconds since 1970-01-01 00:00 UTC; 0 (the epoch,
    // never none) when missing.
    virtual std::int64_t paidAt() const;
    virtual std::optional<std::string> resultMessage() const;      // "result_message"
    virtual std::optional<std::string> paymentMethodName() const;  // "payment_method_name": display name
    virtual std::optional<std::string> cardName() const;           // "card_name"
    // "bank_name" of the payment itself (the virtual account's bank is
    // vbankInfo()->bankName()).
    virtual std::optional<std::string> bankName() const;
    virtual std::shared_ptr<KOZBankInfoProtocol> vbankInfo() const;  // "vbank_info", a KOZBankInfo
    virtual std::shared_ptr<KOZPriceProtocol> price() const;         // "price", a KOZPrice
};

class KOZPayment final : public KOZResponse, public virtual KOZPaymentProtocol, public virtual UseID {};
