#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class UIView;

enum class NSLayoutAttribute {
    notAnAttribute = 0,
    left, right, top, bottom, leading, trailing, width, height, centerX, centerY,
    lastBaseline, firstBaseline,
    leftMargin, rightMargin, topMargin, bottomMargin, leadingMargin, trailingMargin,
    centerXWithinMargins, centerYWithinMargins,
};

// Options of the visual format; recorded nowhere, accepted for the
// phone's signature (0 is the only value the application passes).
using NSLayoutFormatOptions = unsigned;

enum class NSLayoutRelation { lessThanOrEqual = -1, equal = 0, greaterThanOrEqual = 1 };

// How strongly a constraint wants to hold, from 1 to 1000 (required).
// Made implicitly from a number, as the phone code writes `priority = 750`;
// a value outside 1...1000 is clamped into it and NaN means required.
class UILayoutPriority {
public:
    constexpr UILayoutPriority(float rawValue = 1000)  // NOLINT: implicit on purpose
        : raw_(rawValue != rawValue ? 1000.0f : rawValue < 1 ? 1.0f : rawValue > 1000 ? 1000.0f : rawValue) {}
    constexpr float rawValue() const { return raw_; }
    friend constexpr auto operator<=>(const UILayoutPriority&, const UILayoutPriority&) = default;

    static const UILayoutPriority required;
    static const UILayoutPriority defaultHigh;
    static const UILayoutPriority defaultLow;
    static const UILayoutPriority fittingSizeLevel;

private:
    float raw_;
};

inline constexpr UILayoutPriority UILayoutPriority::required{1000};
inline constexpr UILayoutPriority UILayoutPriority::defaultHigh{750};
inline constexpr UILayoutPriority UILayoutPriority::defaultLow{250};
inline constexpr UILayoutPriority UILayoutPriority::fittingSizeLevel{50};

// One recorded layout relation: firstItem.firstAttribute (relation)
// secondItem.secondAttribute × multiplier + constant. The application and
// its tests read and change its values; where views lay out by their
// constraints, the solver of layout/ConstraintLayout.h solves it.
//
// Items are views or layout guides (UILayoutGuide), held weakly so that a
// view keeping its constraints never keeps itself alive; an item that is
// gone reads as null. A constraint without a second item relates a size to
// its constant alone.
//
// Activation installs the constraint on the nearest common ancestor of its
// items (a guide counts as its owning view; one item alone means that view)
// and deactivation takes it out of that view's list. When the items share no
// ancestor or one is gone, activation leaves the constraint inactive rather
// than failing. Views must be owned by std::shared_ptr, as every UIView is.
//
// Everything runs on the main thread.
class NSLayoutConstraint : public Object {
public:
    NSLayoutConstraint(const AnyObject& firstItem, NSLayoutAttribute firstAttribute, NSLayoutRelation relation,
                       const AnyObject& secondItem, NSLayoutAttribute secondAttribute, CGFloat multiplier,
                       CGFloat constant);

    AnyObject firstItem() const { return firstItem_.lock(); }
    AnyObject secondItem() const { return secondItem_.lock(); }
    NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
    NSLayoutAttribute secondAttribute() const { return secondAttribute_; }
    NSLayoutRelation relation() const { return relation_; }
    CGFloat multiplier() const { return multiplier_; }

    CGFloat constant() const { return constant_; }
    // A changed constant or priority marks the view holding the constraint
    // and its superview for layout, as the phone lays them out again.
    void setConstant(CGFloat constant);
    UILayoutPriority priority() const { return priority_; }
    void setPriority(UILayoutPriority priority);
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    // True while some view's constraints() holds it.
    bool isActive() const { return !holder_.expired(); }
    void setActive(bool active);
    // The view whose constraints() holds it, if any.
    std::shared_ptr<UIView> holder() const { return holder_.lock(); }
    // When it was last installed, against every other: a later one is the
    // one a conflict with a container's given size breaks.
    std::uint64_t installedOrder() const { return installedOrder_; }

    // The view a constraint on these items is installed on: the nearest
    // common ancestor, or null when there is none.
    static std::shared_ptr<UIView> installationView(const AnyObject& firstItem, const AnyObject& secondItem);

    // The constraints a visual format describes, not yet installed (the
    // caller adds or activates them). The subset understood:
    //   [H:|V:] [| connection] [item] (connection [item])* [connection |]
    //   item:       [name] or [name(predicates)], name a key of `views`
    //   connection: nothing (0 apart), "-" (8 between items, 20 from the
    //               superview), "-n-", "-name-" (a metric) or
    //               "-(predicates)-"
    //   predicate:  [== | >= | <=] (number | metric | item name) [@priority]
    // H: relates leading and trailing edges, V: top and bottom; "|" is the
    // superview of the item beside it. A predicate naming an item inside an
    // item relates their sizes. A format outside the subset, an unknown name
    // or a "|" beside an item with no superview is a programming error:
    // std::invalid_argument naming the format.
    static std::vector<std::shared_ptr<NSLayoutConstraint>> constraints(
        std::string_view visualFormat, NSLayoutFormatOptions options,
        const std::map<std::string, CGFloat, std::less<>>& metrics,
        const std::map<std::string, AnyObject, std::less<>>& views);

    static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list);
    static void deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& list);

    // Same items, attributes, relation, multiplier and priority: the
    // constraint the other would replace. The constant is not compared.
    bool matches(const NSLayoutConstraint& other) const;

private:
    friend class UIView;

    std::weak_ptr<Object> firstItem_;
    std::weak_ptr<Object> secondItem_;
    NSLayoutAttribute firstAttribute_;
    NSLayoutAttribute secondAttribute_;
    NSLayoutRelation relation_;
    CGFloat multiplier_;
    CGFloat constant_;
    UILayoutPriority priority_ = UILayoutPriority::required;
    std::string identifier_;
    std::weak_ptr<UIView> holder_;
    std::uint64_t installedOrder_ = 0;
};
