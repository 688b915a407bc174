/*
 * Gives the trip cards shared layout, shadow and date helpers. The constraint helpers activate
 * what they build, so callers keep the returned constraint only to change it later. The date
 * helpers share one formatter setup, which differs only in its pattern.
 */
#include "traveler/features/trips/internal/KOZTripCardSupport.h"

#include "platform/foundation/dates/DateFormatter.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"

namespace koz_trips {

std::shared_ptr<NSLayoutConstraint> pin(const std::shared_ptr<UIView>& first, NSLayoutAttribute firstAttribute,
                                        const std::shared_ptr<UIView>& second, NSLayoutAttribute secondAttribute,
                                        CGFloat constant) {
    auto constraint = std::make_shared<NSLayoutConstraint>(first, firstAttribute, NSLayoutRelation::equal, second,
                                                           secondAttribute, 1, constant);
    constraint->setActive(true);
    return constraint;
}

void pinSides(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& container, CGFloat inset) {
    pin(view, NSLayoutAttribute::leading, container, NSLayoutAttribute::leading, inset);
    // The container comes first so that a positive inset moves the view inwards: with a container
    // 320 wide and an inset of 16, the view ends at 304.
    pin(container, NSLayoutAttribute::trailing, view, NSLayoutAttribute::trailing, inset);
}

std::shared_ptr<NSLayoutConstraint> size(const std::shared_ptr<UIView>& view, NSLayoutAttribute attribute,
                                         NSLayoutRelation relation, CGFloat constant) {
    // There is no second view, so the constant alone is the width or height.
    auto constraint = std::make_shared<NSLayoutConstraint>(view, attribute, relation, nullptr,
                                                           NSLayoutAttribute::notAnAttribute, 1, constant);
    constraint->setActive(true);
    return constraint;
}

void cardShadow(UIView& view) {
    auto& layer = view.layer();
    layer.shadowColor = ext::alpha(ColorName::black.color(), 0.2);
    layer.shadowOffset = CGSize{0, 1};
    layer.shadowOpacity = 1.0f;
    layer.shadowRadius = 1;
}

namespace {
// Each call makes its own formatter, so one pattern cannot leak into another use.
DateFormatter tripDayFormatter(std::string pattern) {
    DateFormatter formatter;
    formatter.setLocale(Locale::enUSPOSIX());
    formatter.setDateFormat(std::move(pattern));
    return formatter;
}
}  // namespace

std::optional<Date> serverDay(std::string_view text) { return tripDayFormatter("yyyy-MM-dd").date(text); }

std::string cardDate(const std::optional<std::string>& text) {
    auto day = text ? serverDay(*text) : std::nullopt;
    // Parsing and formatting use the same locale and zone setup, so the day shown is the day
    // parsed.
    return day ? tripDayFormatter("yyyy년 MM월 dd일").string(*day) : std::string();
}

}  // namespace koz_trips
