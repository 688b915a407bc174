#pragma once

#include "platform/json/JSON.h"

#include <cstdint>
#include <optional>
#include <string>

class KOZError;

// The one failure value of every request: the server's status (envelope or
// HTTP) or a client-side code of KOZNetworkError, the envelope's code (-1
// when none), the text to show (none for an empty or blank one; any other
// is kept as given), the failed address and the error answer's JSON.
// `isCommon` is set once the request layer's shared handling has dealt with
// the failure, so callers show nothing more. A plain value.
class KOZErrorData {
public:
    KOZErrorData(std::int64_t statusCode, std::optional<std::string> message, std::int64_t code = -1,
                 std::optional<std::string> failureURL = std::nullopt, std::optional<JSON> json = std::nullopt,
                 bool isCommon = false);

    // The framework's failure in this form: its status or client-side code,
    // and the server's reason or a fixed Korean text. Never fails.
    static KOZErrorData from(const KOZError& error);
    // The failure of a request whose address cannot be formed (status -1,
    // "요청이 잘못되었습니다."), before anything is sent.
    static KOZErrorData urlNil();
    // A write whose answer was lost on every try (status
    // KOZNetworkError::Internal::unconfirmed, kUnconfirmedWriteMessage):
    // it is not known yet whether the server did it. `key` is the write's
    // Idempotency-Key: the request layer settles the write under it
    // (ext::NotificationName::writeSettled names it), so a screen that keeps
    // what the write carried (a chat message) finds it again.
    static KOZErrorData unconfirmed(std::optional<std::string> key = std::nullopt);

    // Whether this is unconfirmed(): a screen says it does not know yet and
    // reads back what the write changes, never that the write failed.
    bool isUnconfirmed() const;

    std::int64_t statusCode;
    std::int64_t code;
    std::optional<std::string> message;
    std::optional<std::string> failureURL;
    std::optional<JSON> json;
    bool isCommon;
    // The key of an unconfirmed write, else none.
    std::optional<std::string> writeKey;

    void setCommon(bool common) { isCommon = common; }
};
