#pragma once

// Helpers shared by the account service's sources; not for other areas.

#include "platform/foundation/Variant.h"
#include "traveler/request/KOZErrorData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class KOZAuthProtocol;
class UIViewController;

namespace koz_auth {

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

// The second-generation account events ("sign_up", "login") with the
// screen they came from and the method.
void postAccountEvent(std::string_view event, std::string_view screen, std::string_view method);

}  // namespace koz_auth
