#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

class UIView;
class UILayoutGuide;
class NSLayoutAnchorBase;

// The priorities the constraint builder names.
struct ConstraintPriority {
    static constexpr float required = 1000;
    static constexpr float high = 750;
    static constexpr float medium = 500;
    static constexpr float low = 250;
};

// A set of layout attributes, combined by the builder's compound names.
using ConstraintAttributes = std::vector<NSLayoutAttribute>;

// What a builder line relates its attributes to.
// The item is held weakly: a line is kept by its view, and a view related to
// one of its ancestors (or a sibling's subtree) must not keep that ancestor
// alive through its own constraints.
struct ConstraintTarget {
    std::weak_ptr<Object> item;        // none: a constant, or the superview (resolved when made)
    NSLayoutAttribute attribute = NSLayoutAttribute::notAnAttribute;  // none: the same attribute
    bool superview = false;
    bool named = false;                // an item was given; once it is gone the line makes nothing
};

// One line of a builder block and, once the block has run, the handle that
// keeps its constraints: `make.top.equalTo(x).offset(8)` makes one, and
// `.constraint()` hands it out so the caller can change its offset later.
// A line over several attributes (edges, size, center) makes one layout
// constraint per attribute. Setters return the line for chaining; a later
// offset or inset replaces an earlier constant.
class Constraint : public std::enable_shared_from_this<Constraint> {
public:
    // A number or point is an offset; insets push edges inwards.
    using Constant = std::variant<CGFloat, CGSize, CGPoint, UIEdgeInsets>;

    Constraint(std::weak_ptr<UIView> view, ConstraintAttributes attributes, NSLayoutRelation relation,
               ConstraintTarget target, Constant constant);

    Constraint& offset(CGFloat amount);
    Constraint& offset(CGSize amount);
    Constraint& offset(CGPoint amount);
    // Insets push each edge inwards: leading sides grow, trailing sides
    // shrink, sizes lose both sides.
    Constraint& inset(CGFloat amount);
    Constraint& inset(const UIEdgeInsets& amount);
    Constraint& priority(UILayoutPriority priority);
    Constraint& multipliedBy(CGFloat amount);
    Constraint& dividedBy(CGFloat amount);
    // This line's handle, to keep.
    std::shared_ptr<Constraint> constraint();

    // --- the kept handle
    // Sets the constants of the layout constraints already made.
    void updateOffset(CGFloat amount);
    void updateInset(CGFloat amount);
    void updateInset(const UIEdgeInsets& amount);
    void updatePriority(UILayoutPriority priority);
    void activate();
    void deactivate();
    bool isActive() const;
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& layoutConstraints() const { return made_; }

    // Used by the builder: makes the layout constraints (without installing
    // them) from the current values; none when the target cannot be resolved.
    std::vector<std::shared_ptr<NSLayoutConstraint>> prepare() const;
    void adopt(std::vector<std::shared_ptr<NSLayoutConstraint>> made) { made_ = std::move(made); }

private:
    CGFloat constantFor(NSLayoutAttribute attribute) const;
    void applyConstants();

    std::weak_ptr<UIView> view_;
    ConstraintAttributes attributes_;
    NSLayoutRelation relation_;
    ConstraintTarget target_;
    Constant constant_;
    CGFloat multiplier_ = 1;
    UILayoutPriority priority_ = UILayoutPriority::required;
    std::vector<std::shared_ptr<NSLayoutConstraint>> made_;
};

class ConstraintMaker;

// An attribute set waiting for its relation: `make.left.top()` extends it.
class ConstraintMakerExtendable {
public:
    ConstraintMakerExtendable(ConstraintMaker& maker, ConstraintAttributes attributes)
        : maker_(&maker), attributes_(std::move(attributes)) {}

    ConstraintMakerExtendable left() const { return with({NSLayoutAttribute::left}); }
    ConstraintMakerExtendable right() const { return with({NSLayoutAttribute::right}); }
    ConstraintMakerExtendable top() const { return with({NSLayoutAttribute::top}); }
    ConstraintMakerExtendable bottom() const { return with({NSLayoutAttribute::bottom}); }
    ConstraintMakerExtendable leading() const { return with({NSLayoutAttribute::leading}); }
    ConstraintMakerExtendable trailing() const { return with({NSLayoutAttribute::trailing}); }
    ConstraintMakerExtendable width() const { return with({NSLayoutAttribute::width}); }
    ConstraintMakerExtendable height() const { return with({NSLayoutAttribute::height}); }
    ConstraintMakerExtendable centerX() const { return with({NSLayoutAttribute::centerX}); }
    ConstraintMakerExtendable centerY() const { return with({NSLayoutAttribute::centerY}); }

    // A number sets a size, or an offset from the superview's same attribute.
    Constraint& equalTo(CGFloat constant);
    Constraint& equalTo(CGSize size);
    Constraint& equalTo(const UIEdgeInsets& insets);
    // A view or guide means its same attribute; an anchor names one.
    Constraint& equalTo(const std::shared_ptr<UIView>& view);
    Constraint& equalTo(const std::shared_ptr<UILayoutGuide>& guide);
    Constraint& equalTo(const NSLayoutAnchorBase& anchor);
    Constraint& equalToSuperview();
    Constraint& greaterThanOrEqualTo(CGFloat constant);
    Constraint& greaterThanOrEqualTo(const std::shared_ptr<UIView>& view);
    Constraint& greaterThanOrEqualTo(const NSLayoutAnchorBase& anchor);
    Constraint& greaterThanOrEqualToSuperview();
    Constraint& lessThanOrEqualTo(CGFloat constant);
    Constraint& lessThanOrEqualTo(const std::shared_ptr<UIView>& view);
    Constraint& lessThanOrEqualTo(const NSLayoutAnchorBase& anchor);
    Constraint& lessThanOrEqualToSuperview();

private:
    ConstraintMakerExtendable with(ConstraintAttributes more) const;
    Constraint& relate(NSLayoutRelation relation, ConstraintTarget target, Constraint::Constant constant);

    ConstraintMaker* maker_;
    ConstraintAttributes attributes_;
};

// The object a builder block receives, naming the attributes of its view.
// Lines are collected while the block runs and made when it returns.
class ConstraintMaker {
public:
    explicit ConstraintMaker(const std::shared_ptr<UIView>& view);
    ConstraintMaker(const ConstraintMaker&) = delete;
    ConstraintMaker& operator=(const ConstraintMaker&) = delete;

    ConstraintMakerExtendable left{*this, {NSLayoutAttribute::left}};
    ConstraintMakerExtendable right{*this, {NSLayoutAttribute::right}};
    ConstraintMakerExtendable top{*this, {NSLayoutAttribute::top}};
    ConstraintMakerExtendable bottom{*this, {NSLayoutAttribute::bottom}};
    ConstraintMakerExtendable leading{*this, {NSLayoutAttribute::leading}};
    ConstraintMakerExtendable trailing{*this, {NSLayoutAttribute::trailing}};
    ConstraintMakerExtendable width{*this, {NSLayoutAttribute::width}};
    ConstraintMakerExtendable height{*this, {NSLayoutAttribute::height}};
    ConstraintMakerExtendable centerX{*this, {NSLayoutAttribute::centerX}};
    ConstraintMakerExtendable centerY{*this, {NSLayoutAttribute::centerY}};
    ConstraintMakerExtendable edges{*this, {NSLayoutAttribute::top, NSLayoutAttribute::left,
                                            NSLayoutAttribute::bottom, NSLayoutAttribute::right}};
    ConstraintMakerExtendable directionalEdges{*this, {NSLayoutAttribute::top, NSLayoutAttribute::leading,
                                                       NSLayoutAttribute::bottom, NSLayoutAttribute::trailing}};
    ConstraintMakerExtendable horizontalEdges{*this, {NSLayoutAttribute::left, NSLayoutAttribute::right}};
    ConstraintMakerExtendable verticalEdges{*this, {NSLayoutAttribute::top, NSLayoutAttribute::bottom}};
    ConstraintMakerExtendable size{*this, {NSLayoutAttribute::width, NSLayoutAttribute::height}};
    ConstraintMakerExtendable center{*this, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY}};

    using Block = std::function<void(ConstraintMaker&)>;

    // Makes and activates the block's constraints; the view stops
    // translating its autoresizing mask. Lines whose target cannot be found
    // (no superview, an item gone) make nothing.
    static void makeConstraints(const std::shared_ptr<UIView>& view, const Block& block);
    // Sets the constant (and nothing else) of each of the view's builder
    // constraints that a line matches (same items, attributes, relation,
    // multiplier and priority). A line matching nothing is dropped: update
    // never adds a constraint.
    static void updateConstraints(const std::shared_ptr<UIView>& view, const Block& block);
    // Deactivates and forgets every constraint the builder made for the
    // view, then makes the block's.
    static void remakeConstraints(const std::shared_ptr<UIView>& view, const Block& block);
    static void removeConstraints(const std::shared_ptr<UIView>& view);

private:
    friend class ConstraintMakerExtendable;
    std::weak_ptr<UIView> view_;
    std::vector<std::shared_ptr<Constraint>> lines_;
};

// The builder's entry points as free functions, as call sites read them.
inline void makeConstraints(const std::shared_ptr<UIView>& view, const ConstraintMaker::Block& block) {
    ConstraintMaker::makeConstraints(view, block);
}
inline void updateConstraints(const std::shared_ptr<UIView>& view, const ConstraintMaker::Block& block) {
    ConstraintMaker::updateConstraints(view, block);
}
inline void remakeConstraints(const std::shared_ptr<UIView>& view, const ConstraintMaker::Block& block) {
    ConstraintMaker::remakeConstraints(view, block);
}
