#pragma once

#include "platform/foundation/dates/Date.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UIView;

// What the reservation cards share: their constraints written short, and
// the days the server sends as "yyyy-MM-dd".
namespace koz_trips {

// first.firstAttribute == second.secondAttribute + constant, activated.
std::shared_ptr<NSLayoutConstraint> pin(const std::shared_ptr<UIView>& first, NSLayoutAttribute firstAttribute,
                                        const std::shared_ptr<UIView>& second, NSLayoutAttribute secondAttribute,
                                        CGFloat constant);
// The view's leading and trailing edges `inset` inside the container's.
void pinSides(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& container, CGFloat inset);
// A constraint of the view's own size, activated.
std::shared_ptr<NSLayoutConstraint> size(const std::shared_ptr<UIView>& view, NSLayoutAttribute attribute,
                                         NSLayoutRelation relation, CGFloat constant);

// The cards' shadow: black at alpha 0.2, offset (0, 1), opacity 1, radius 1.
void cardShadow(UIView& view);

// The start of the day a "yyyy-MM-dd" text names in the device's zone
// (Gregorian, POSIX digits, so the server's day is read whatever the
// device's locale); none for anything else.
std::optional<Date> serverDay(std::string_view text);
// A server day as the cards show it, "yyyy년 MM월 dd일"; empty when absent
// or not a day.
std::string cardDate(const std::optional<std::string>& text);

}  // namespace koz_trips
