#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

#include <memory>

// One attribute of one item (a view or a layout guide), from which
// constraints are made. The three kinds keep x positions, y positions and
// sizes apart at compile time, as the phone's typed anchors do. Making a
// constraint never activates it. An anchor holds its item weakly.
class NSLayoutAnchorBase {
public:
    NSLayoutAnchorBase(const AnyObject& item, NSLayoutAttribute attribute) : item_(item), attribute_(attribute) {}
    AnyObject item() const { return item_.lock(); }
    NSLayoutAttribute attribute() const { return attribute_; }

protected:
    std::shared_ptr<NSLayoutConstraint> make(NSLayoutRelation relation, const NSLayoutAnchorBase* other,
                                             CGFloat multiplier, CGFloat constant) const;

private:
    std::weak_ptr<Object> item_;
    NSLayoutAttribute attribute_;
};

// Position anchors of one axis: related only to anchors of the same axis.
template <class AnchorType>
class NSLayoutAnchor : public NSLayoutAnchorBase {
public:
    using NSLayoutAnchorBase::NSLayoutAnchorBase;
    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const AnchorType& anchor, CGFloat constant = 0) const {
        return make(NSLayoutRelation::equal, &anchor, 1, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const AnchorType& anchor,
                                                                       CGFloat constant = 0) const {
        return make(NSLayoutRelation::greaterThanOrEqual, &anchor, 1, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const AnchorType& anchor,
                                                                    CGFloat constant = 0) const {
        return make(NSLayoutRelation::lessThanOrEqual, &anchor, 1, constant);
    }
};

class NSLayoutXAxisAnchor : public NSLayoutAnchor<NSLayoutXAxisAnchor> {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
};

class NSLayoutYAxisAnchor : public NSLayoutAnchor<NSLayoutYAxisAnchor> {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
};

// Width and height: related to each other with a multiplier, or to a constant.
class NSLayoutDimension : public NSLayoutAnchor<NSLayoutDimension> {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
    using NSLayoutAnchor::constraintEqualTo;
    using NSLayoutAnchor::constraintGreaterThanOrEqualTo;
    using NSLayoutAnchor::constraintLessThanOrEqualTo;

    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutDimension& anchor, CGFloat multiplier,
                                                          CGFloat constant) const {
        return make(NSLayoutRelation::equal, &anchor, multiplier, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(CGFloat constant) const {
        return make(NSLayoutRelation::equal, nullptr, 1, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToConstant(CGFloat constant) const {
        return make(NSLayoutRelation::greaterThanOrEqual, nullptr, 1, constant);
    }
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToConstant(CGFloat constant) const {
        return make(NSLayoutRelation::lessThanOrEqual, nullptr, 1, constant);
    }
};
