#pragma once

// Helpers shared by the account service's sources; not for other areas.

#include "platform/foundation/values/Variant.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/request/core/KOZErrorData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZAuthProtocol;
class UIViewController;

namespace koz_auth {

// Calls the completion, when there is one.
void complete(const KOZAuthManager::Completion& completion, bool success,
              const std::optional<KOZErrorData>& error = std::nullopt);

// The answer handling of the operations that store the record they get: a
// record is logged, stored and announced with `successName`; a success
// without one completes with false and posts nothing; a failure is logged,
// announced with `failureName` and handed back. `afterStore`, when given,
// replaces the success notification and completion once the record is stored.
KOZRequestCompletion<KOZAuthProtocol> storingAnswer(
    std::string operation, std::string_view successName, std::string_view failureName,
    KOZAuthManager::Completion completion,
    std::function<void(const KOZAuthManager::Completion&)> afterStore = nullptr);

// A sign-up's answer that the address is registered already (result status
// 202, code 4): its record is the existing account's, never stored.
bool alreadyRegistered(const KOZAuthProtocol& record);

// Posts `name` on the default centre with no object.
void post(std::string_view name, Variant::Map userInfo = {});

// A record for log lines: whether it holds a client (never its token) and
// which user, e.g. "client: yes, user: 7".
std::string summary(const std::shared_ptr<KOZAuthProtocol>& record);
// A failure for log lines: status, code and the server's message.
std::string summary(const KOZErrorData& error);

// A bottom toast with every other setting at its default.
void toast(std::optional<std::string> text);

// The message the failure handling shows: the server's message (or ""),
// with "[status | code] " in front while isShowErrorCode is on.
std::string displayMessage(const KOZErrorData& error);

// The parameter's text, when it holds one.
std::optional<std::string> text(const Variant::Map& param, std::string_view key);

// Presented modally: presented itself, or the root of a presented
// navigation controller.
bool isModal(const UIViewController& screen);

// Pushes `screen` animated on the navigation controller of the top-most
// screen; nothing when that screen has none.
void pushOnTop(const std::shared_ptr<UIViewController>& screen);

// Wraps `screen` as the root of a new navigation controller and presents it
// animated from `from`.
void presentWrapped(const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& screen);

// The two alerts of the failure handling: no title, `message`, "취소"
// (cancel style, nothing) then "확인" (default style, `confirm`).
void showConfirmAlert(const std::string& message, std::function<void()> confirm);

// The verification screen made for a failed login or sign-up: phone mode,
// the e-mail and password that were sent, the "data" / "verification_user_id"
// of the failure's answer and the kind; nullptr when no screen is handed in.
std::shared_ptr<UIViewController> verificationScreen(const KOZErrorData& error, const Variant::Map& param,
                                                     SignUpType type);

// The offer of the e-mail login: "확인" pushes the e-mail login screen with
// the e-mail that was sent.
void offerEmailLogin(const std::string& message, const Variant::Map& param);

// The second-generation account events ("sign_up", "login") with the
// screen they came from and the method.
void postAccountEvent(std::string_view event, std::string_view screen, std::string_view method);

}  // namespace koz_auth
