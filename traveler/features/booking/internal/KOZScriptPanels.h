#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UIViewController;

namespace koz_booking {

// A web page's script panels as native alerts that `screen` presents: no
// title, the page's text, the alert style. A panel asked for while the
// screen already presents something is not shown and answers at once as if
// it had gone away unanswered. Each panel answers its page at most once: by
// the button tapped, or, when the alert goes away without a tap (its screen
// closed under it, dismissed by someone else), the negative answer once the
// alert is released, so the page's script never waits for ever: an alert is
// done, a confirm says no, a prompt gives no text. Main thread only.

// "확인" answers.
void runAlertPanel(UIViewController& screen, const std::string& message, std::function<void()> completion);
// "확인" answers true, "취소" false.
void runConfirmPanel(UIViewController& screen, const std::string& message, std::function<void(bool)> completion);
// One text field holding the default text (empty without one). "확인"
// answers the field's text, `cancelTitle` none.
void runPromptPanel(UIViewController& screen, const std::string& prompt, const std::optional<std::string>& defaultText,
                    std::string_view cancelTitle, std::function<void(std::optional<std::string>)> completion);

}  // namespace koz_booking
