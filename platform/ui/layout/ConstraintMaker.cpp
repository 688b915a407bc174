/*
 * Turns the lines of a builder block into layout constraints and keeps them on the view for later
 * changes. Each relation call records a line in the maker, and the chained setters then alter that
 * line. Nothing is resolved until the block returns, when `prepare` looks up the target and makes
 * one layout constraint per attribute. A line that yields constraints adopts and activates them,
 * then joins the view's `builderConstraints()`, the list that updating and removing work from. A
 * view must therefore have its superview before a block that relates to it is run.
 */
#include "platform/ui/layout/ConstraintMaker.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>

namespace {

bool isSize(NSLayoutAttribute a) { return a == NSLayoutAttribute::width || a == NSLayoutAttribute::height; }

// Width counts as horizontal here, so a caller that treats sizes apart has to test `isSize` first,
// as `constantFor` does.
bool isHorizontal(NSLayoutAttribute a) {
    switch (a) {
    case NSLayoutAttribute::left: case NSLayoutAttribute::right: case NSLayoutAttribute::leading:
    case NSLayoutAttribute::trailing: case NSLayoutAttribute::centerX: case NSLayoutAttribute::width:
        return true;
    default:
        return false;
    }
}

// The constant insets give one attribute: leading sides move in by their
// inset, trailing sides by minus theirs, sizes lose both, centres the half difference.
CGFloat insetFor(NSLayoutAttribute a, const UIEdgeInsets& i) {
    // With insets top 10, left 20, bottom 30, right 40, the width gets -60, the height -40, and
    // both centres -10: the inset span runs from 20 to W - 40, whose middle is W/2 - 10.
    switch (a) {
    case NSLayoutAttribute::top: return i.top;
    case NSLayoutAttribute::left: case NSLayoutAttribute::leading: return i.left;
    case NSLayoutAttribute::bottom: return -i.bottom;
    case NSLayoutAttribute::right: case NSLayoutAttribute::trailing: return -i.right;
    case NSLayoutAttribute::width: return -(i.left + i.right);
    case NSLayoutAttribute::height: return -(i.top + i.bottom);
    case NSLayoutAttribute::centerX: return (i.left - i.right) / 2;
    case NSLayoutAttribute::centerY: return (i.top - i.bottom) / 2;
    default: return 0;
    }
}

}  // namespace

// --- Constraint

Constraint::Constraint(std::weak_ptr<UIView> view, ConstraintAttributes attributes, NSLayoutRelation relation,
                       ConstraintTarget target, Constant constant)
    : view_(std::move(view)), attributes_(std::move(attributes)), relation_(relation), target_(std::move(target)),
      constant_(constant) {}

// The setters change only the stored values that `prepare` reads. Layout constraints already made
// keep theirs until one of the update methods passes the new value on.
Constraint& Constraint::offset(CGFloat amount) { constant_ = amount; return *this; }
Constraint& Constraint::offset(CGSize amount) { constant_ = amount; return *this; }
Constraint& Constraint::offset(CGPoint amount) { constant_ = amount; return *this; }
// Stored as insets rather than a number so that the sign follows the side: on `edges`, `inset(8)`
// gives right -8, where `offset(8)` gives right +8.
Constraint& Constraint::inset(CGFloat amount) { constant_ = UIEdgeInsets{amount, amount, amount, amount}; return *this; }
Constraint& Constraint::inset(const UIEdgeInsets& amount) { constant_ = amount; return *this; }
Constraint& Constraint::priority(UILayoutPriority priority) { priority_ = priority; return *this; }
Constraint& Constraint::multipliedBy(CGFloat amount) { multiplier_ = amount; return *this; }

// Sets the same field as `multipliedBy`, so the later call wins and the two do not compound:
// `dividedBy(4)` leaves 0.25 whatever came before.
Constraint& Constraint::dividedBy(CGFloat amount) {
    // Dividing by zero would make an infinite multiplier; it is ignored.
    if (amount != 0) multiplier_ = 1 / amount;
    return *this;
}

// Needs the line to be owned by a shared pointer already, which holds because `relate` creates it
// with `make_shared`.
std::shared_ptr<Constraint> Constraint::constraint() { return shared_from_this(); }

// One stored constant serves every attribute of the line. A size of 40 by 20 gives 40 to width, 20
// to height and 0 to a position; a point of (5, 7) gives 5 to left, 7 to top and 0 to a size.
CGFloat Constraint::constantFor(NSLayoutAttribute a) const {
    if (auto v = std::get_if<CGFloat>(&constant_)) return *v;
    if (auto s = std::get_if<CGSize>(&constant_)) {
        return a == NSLayoutAttribute::width ? s->width : a == NSLayoutAttribute::height ? s->height : 0;
    }
    if (auto p = std::get_if<CGPoint>(&constant_)) return isSize(a) ? 0 : isHorizontal(a) ? p->x : p->y;
    return insetFor(a, std::get<UIEdgeInsets>(constant_));
}

std::vector<std::shared_ptr<NSLayoutConstraint>> Constraint::prepare() const {
    std::vector<std::shared_ptr<NSLayoutConstraint>> out;
    auto view = view_.lock();
    if (!view) return out;
    AnyObject second = target_.item.lock();
    // `named` separates an item that has since gone from one never given. Without it, a line whose
    // item died would be taken for a plain number and pinned to the superview.
    if (target_.named && !second) return out;
    if (target_.superview) {
        second = view->superview();
        if (!second) return out;
    } else if (!second && target_.attribute == NSLayoutAttribute::notAnAttribute) {
        // A number on a position means the superview's same attribute.
        const bool anyPosition = std::any_of(attributes_.begin(), attributes_.end(), [](auto a) { return !isSize(a); });
        // One position among the attributes drops the whole line, sizes included, so a line is
        // never half made.
        if (anyPosition && !view->superview()) return out;
    }
    for (NSLayoutAttribute a : attributes_) {
        AnyObject item = second;
        // An anchor's attribute is used for every attribute of the line; otherwise each attribute
        // is paired with its own kind.
        NSLayoutAttribute toAttribute = target_.attribute != NSLayoutAttribute::notAnAttribute ? target_.attribute : a;
        // `top.equalTo(8)` becomes the superview's top plus 8, while `width.equalTo(100)` keeps no
        // second item and is a plain size of 100.
        if (!item && !target_.superview && !isSize(a)) item = view->superview();
        if (!item) toAttribute = NSLayoutAttribute::notAnAttribute;
        auto c = std::make_shared<NSLayoutConstraint>(view, a, relation_, item, toAttribute, multiplier_, constantFor(a));
        c->setPriority(priority_);
        out.push_back(std::move(c));
    }
    return out;
}

// Recomputed per constraint from its own first attribute, so `updateInset(12)` on `edges` gives 12
// to top and left and -12 to bottom and right.
void Constraint::applyConstants() {
    for (const auto& c : made_) c->setConstant(constantFor(c->firstAttribute()));
}

void Constraint::updateOffset(CGFloat amount) { offset(amount); applyConstants(); }
void Constraint::updateInset(CGFloat amount) { inset(amount); applyConstants(); }
void Constraint::updateInset(const UIEdgeInsets& amount) { inset(amount); applyConstants(); }

// Stored as well as passed on, so the line and its constraints agree.
void Constraint::updatePriority(UILayoutPriority priority) {
    priority_ = priority;
    for (const auto& c : made_) c->setPriority(priority);
}

void Constraint::activate() { NSLayoutConstraint::activate(made_); }
void Constraint::deactivate() { NSLayoutConstraint::deactivate(made_); }

bool Constraint::isActive() const {
    // `all_of` is true for an empty list, so a line that made nothing has to be ruled out first.
    return !made_.empty() && std::all_of(made_.begin(), made_.end(), [](const auto& c) { return c->isActive(); });
}

// --- ConstraintMakerExtendable

ConstraintMakerExtendable ConstraintMakerExtendable::with(ConstraintAttributes more) const {
    // Works on a copy, leaving the maker's own members reusable. A repeated attribute is skipped,
    // since it would make the same constraint twice: `edges.top()` still has four.
    ConstraintAttributes all = attributes_;
    for (auto a : more) {
        if (std::find(all.begin(), all.end(), a) == all.end()) all.push_back(a);
    }
    return {*maker_, std::move(all)};
}

Constraint& ConstraintMakerExtendable::relate(NSLayoutRelation relation, ConstraintTarget target,
                                              Constraint::Constant constant) {
    // Lines are held by shared pointer, so the returned reference stays good for chaining when
    // later lines make the vector grow.
    auto line = std::make_shared<Constraint>(maker_->view_, attributes_, relation, std::move(target), constant);
    maker_->lines_.push_back(line);
    return *line;
}

namespace {
ConstraintTarget itemTarget(const AnyObject& item) {
    return {item, NSLayoutAttribute::notAnAttribute, false, item != nullptr};
}
ConstraintTarget anchorTarget(const NSLayoutAnchorBase& anchor) {
    auto item = anchor.item();
    return {item, anchor.attribute(), false, item != nullptr};
}
ConstraintTarget superviewTarget() { return {{}, NSLayoutAttribute::notAnAttribute, true, false}; }
}  // namespace

Constraint& ConstraintMakerExtendable::equalTo(CGFloat constant) {
    return relate(NSLayoutRelation::equal, {}, constant);
}
Constraint& ConstraintMakerExtendable::equalTo(CGSize size) { return relate(NSLayoutRelation::equal, {}, size); }
// Insets are related to the superview at once, even for sizes: `size.equalTo(insets)` is the
// superview's size less the insets, not a constant.
Constraint& ConstraintMakerExtendable::equalTo(const UIEdgeInsets& insets) {
    return relate(NSLayoutRelation::equal, superviewTarget(), insets);
}
Constraint& ConstraintMakerExtendable::equalTo(const std::shared_ptr<UIView>& view) {
    return relate(NSLayoutRelation::equal, itemTarget(view), CGFloat{0});
}
Constraint& ConstraintMakerExtendable::equalTo(const std::shared_ptr<UILayoutGuide>& guide) {
    return relate(NSLayoutRelation::equal, itemTarget(guide), CGFloat{0});
}
Constraint& ConstraintMakerExtendable::equalTo(const NSLayoutAnchorBase& anchor) {
    return relate(NSLayoutRelation::equal, anchorTarget(anchor), CGFloat{0});
}
Constraint& ConstraintMakerExtendable::equalToSuperview() {
    return relate(NSLayoutRelation::equal, superviewTarget(), CGFloat{0});
}
Constraint& ConstraintMakerExtendable::greaterThanOrEqualTo(CGFloat constant) {
    return relate(NSLayoutRelation::greaterThanOrEqual, {}, constant);
}
Constraint& ConstraintMakerExtendable::greaterThanOrEqualTo(const std::shared_ptr<UIView>& view) {
    return relate(NSLayoutRelation::greaterThanOrEqual, itemTarget(view), CGFloat{0});
}
Constraint& ConstraintMakerExtendable::greaterThanOrEqualTo(const NSLayoutAnchorBase& anchor) {
    return relate(NSLayoutRelation::greaterThanOrEqual, anchorTarget(anchor), CGFloat{0});
}
Constraint& ConstraintMakerExtendable::greaterThanOrEqualToSuperview() {
    return relate(NSLayoutRelation::greaterThanOrEqual, superviewTarget(), CGFloat{0});
}
Constraint& ConstraintMakerExtendable::lessThanOrEqualTo(CGFloat constant) {
    return relate(NSLayoutRelation::lessThanOrEqual, {}, constant);
}
Constraint& ConstraintMakerExtendable::lessThanOrEqualTo(const std::shared_ptr<UIView>& view) {
    return relate(NSLayoutRelation::lessThanOrEqual, itemTarget(view), CGFloat{0});
}
Constraint& ConstraintMakerExtendable::lessThanOrEqualTo(const NSLayoutAnchorBase& anchor) {
    return relate(NSLayoutRelation::lessThanOrEqual, anchorTarget(anchor), CGFloat{0});
}
// The inset's sign suits this relation on far sides:
// `right.lessThanOrEqualToSuperview().inset(16)` keeps right at or below the superview's right
// minus 16.
Constraint& ConstraintMakerExtendable::lessThanOrEqualToSuperview() {
    return relate(NSLayoutRelation::lessThanOrEqual, superviewTarget(), CGFloat{0});
}

// --- ConstraintMaker

ConstraintMaker::ConstraintMaker(const std::shared_ptr<UIView>& view) : view_(view) {}

void ConstraintMaker::makeConstraints(const std::shared_ptr<UIView>& view, const Block& block) {
    if (!view || !block) return;
    // The maker lives only for this call and its attribute sets point back to it, so a block must
    // not store them. A line's handle may be kept.
    ConstraintMaker maker(view);
    block(maker);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto& line : maker.lines_) {
        auto made = line->prepare();
        // A line that made nothing is not kept by the view, so a later update cannot find it.
        if (made.empty()) continue;
        line->adopt(std::move(made));
        line->activate();
        view->builderConstraints().push_back(line);
    }
}

void ConstraintMaker::updateConstraints(const std::shared_ptr<UIView>& view, const Block& block) {
    if (!view || !block) return;
    ConstraintMaker maker(view);
    block(maker);
    auto& existing = view->builderConstraints();
    for (const auto& line : maker.lines_) {
        // The wanted constraints are never activated; they serve only for comparison. Priority and
        // multiplier must be repeated in the block: a line made at priority 750 is not matched by
        // one left at the default.
        for (const auto& wanted : line->prepare()) {
            for (const auto& kept : existing) {
                for (const auto& c : kept->layoutConstraints()) {
                    if (c->matches(*wanted)) c->setConstant(wanted->constant());
                }
            }
        }
    }
}

void ConstraintMaker::removeConstraints(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    // The list is emptied before anything is deactivated, so the view no longer lists these lines
    // while their constraints come off. A handle the caller kept survives and can be activated
    // again, but updates and removals no longer reach it.
    auto kept = std::move(view->builderConstraints());
    view->builderConstraints().clear();
    for (const auto& line : kept) line->deactivate();
}

void ConstraintMaker::remakeConstraints(const std::shared_ptr<UIView>& view, const Block& block) {
    // Removal comes first, as it takes every line in the view's list and would take the new ones
    // too. With an empty block the old constraints still go and nothing replaces them.
    removeConstraints(view);
    makeConstraints(view, block);
}
