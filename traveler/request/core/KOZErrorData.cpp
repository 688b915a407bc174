/*
 * Turns a request's failure into one plain value that the request layer and the screens read
 * alike. Framework errors enter through from(), while urlNil() and unconfirmed() serve failures
 * the request layer raises itself. All of them pass through the one constructor, which drops blank
 * messages; KOZNetManager::process then branches on the status and code and may mark the value
 * common.
 */
#include "traveler/request/core/KOZErrorData.h"

#include "KOZNetworkManager/KOZNetworkModel.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/request/core/KOZNetworkError.h"

#include <utility>

namespace {

// An empty or blank text says nothing: the failure then has no message, and
// whoever shows it shows its own fixed text.
std::optional<std::string> sayingSomething(std::optional<std::string> message) {
    // Trimming serves the test alone: " \n" becomes no message, while " hi " keeps its spaces.
    if (message && ext::trimWhiteSpaceAndNewLine(*message).empty()) return std::nullopt;
    return message;
}

}  // namespace

KOZErrorData::KOZErrorData(std::int64_t statusCode, std::optional<std::string> message, std::int64_t code,
                           std::optional<std::string> failureURL, std::optional<JSON> json, bool isCommon)
    : statusCode(statusCode),
      code(code),
      message(sayingSomething(std::move(message))),
      failureURL(std::move(failureURL)),
      json(std::move(json)),
      isCommon(isCommon) {}

KOZErrorData KOZErrorData::from(const KOZError& error) {
    using Internal = KOZNetworkError::Internal;
    switch (error.kind()) {
        case KOZError::Kind::resultError:
            // errorCode() becomes the status and code() the envelope's code; both are integers, so
            // swapping them would still compile.
            return KOZErrorData(error.errorCode(), error.reason(), error.code(), error.failureURL(), error.json());
        // The -1 matters: process() spares a 401 only when its code is 0, so a bare HTTP 401
        // counts as the session's end.
        case KOZError::Kind::httpError:
            return KOZErrorData(error.errorCode(), error.reason(), -1, error.failureURL());
        case KOZError::Kind::resultIsNil:
            // The HTTP status that came without an envelope says nothing more.
            return KOZErrorData(Internal::resultNil, "응답 오류입니다.");
        case KOZError::Kind::notReachable:
            return KOZErrorData(Internal::notReachable, "네트워크가 원활하지 않습니다.");
        case KOZError::Kind::urlIsNil:
            return urlNil();
        case KOZError::Kind::cancelled:
            return KOZErrorData(Internal::cancelled, "요청이 취소되었습니다.");
        case KOZError::Kind::timedOut:
            return KOZErrorData(Internal::timeout, "요청시간이 오래되어 실패하였습니다.");
        case KOZError::Kind::unknown:
            break;
    }
    // showErrorAlertIfNeeded raises no alert for this status, nor for a time-out.
    return KOZErrorData(Internal::unknown, "알 수 없는 오류입니다.");
}

KOZErrorData KOZErrorData::urlNil() { return KOZErrorData(KOZNetworkError::Internal::urlNil, "요청이 잘못되었습니다."); }

KOZErrorData KOZErrorData::unconfirmed(std::optional<std::string> key) {
    KOZErrorData error(KOZNetworkError::Internal::unconfirmed, std::string(kUnconfirmedWriteMessage));
    error.writeKey = std::move(key);
    return error;
}

// Goes by status alone, so it holds without a writeKey too.
bool KOZErrorData::isUnconfirmed() const { return statusCode == KOZNetworkError::Internal::unconfirmed; }
