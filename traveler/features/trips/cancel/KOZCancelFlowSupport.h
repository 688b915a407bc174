#pragma once

#include <memory>
#include <string>

class KOZErrorData;
class NSLayoutConstraint;
class UIView;
struct Notification;

namespace cancel_flow {

// Moves the form's bottom to the keyboard's top (showing) or back to the
// screen's bottom, in the keyboard's own animation time. A notification
// without its duration (or, showing, without its end frame) changes nothing.
void followKeyboard(const Notification& notification, const std::weak_ptr<NSLayoutConstraint>& bottom,
                    const std::weak_ptr<UIView>& view, bool showing);

// The cancel screens' notice: no title, one "확인" that only closes it, over
// the top-most screen.
void showNotice(const std::string& message);

// A cancellation that failed: the request layer's alert where it gives one,
// else "서버요청에 실패하였습니다.", so a failure never passes unnoticed.
void reportFailure(const KOZErrorData& error);

// The text shown when the server did not confirm the cancellation.
inline constexpr const char* kFailureText = "서버요청에 실패하였습니다.";

}  // namespace cancel_flow
