/*
 * Puts the top item's title view and the custom views of its bar buttons into the bar and lays
 * them out, while buttons without a custom view only take up measured width. A new item list or a
 * change in an item leads to hostTopItemViews, which swaps subviews and asks for layout;
 * layoutSubviews then works inwards from both margins and gives the title what remains. Views are
 * placed by frame or by constraints, as their autoresizing flag says: hosted_ remembers frames for
 * the first kind, pins_ the constraints for the second.
 */
#include "platform/ui/controllers/UINavigationBar.h"

#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"

#include <algorithm>

namespace {

using A = NSLayoutAttribute;
using R = NSLayoutRelation;

// The title view's room, which its own required constraints outweigh.
constexpr UILayoutPriority kRoomPriority{999};

bool placedByConstraints(const UIView& view) { return !view.translatesAutoresizingMaskIntoConstraints(); }

// The size a view placed by constraints takes: as the solution sizes it, by
// its own constraints, else its content, else what its subviews' fit (as
// narrow as they let it), else its frame.
CGSize constrainedSize(const UIView& view) {
    // A negative intrinsic width means the view has none. Only then, and only if some subview is
    // placed by constraints, is the width taken from the subviews' fit.
    CGFloat width = view.intrinsicContentSize().width;
    const auto& subs = view.subviews();
    if (width < 0 && std::any_of(subs.begin(), subs.end(), [](const auto& sub) { return sub && placedByConstraints(*sub); }))
        width = fittedSubviewSize(view, std::nullopt).width;
    const CGSize size = view.systemLayoutSizeFitting({std::max<CGFloat>(0, width), 0});
    return {std::max<CGFloat>(0, size.width), std::max<CGFloat>(0, size.height)};
}

// The size a view placed by frame with no size of its own fits in.
CGSize fittingSize(const UIView& view, CGSize room) {
    CGSize size = view.sizeThatFits(room);
    if (size.width <= 0 || size.height <= 0) size = view.systemLayoutSizeFitting(UIView::layoutFittingCompressedSize);
    return {std::max<CGFloat>(0, size.width), std::max<CGFloat>(0, size.height)};
}

CGFloat textWidth(const std::string& text) {
    if (text.empty()) return 0;
    UILabel label;
    label.setText(text);
    return label.intrinsicContentSize().width;
}

// The width an item without a view takes in the bar, its title's or image's.
CGFloat itemWidth(const UIBarButtonItem& item) {
    // An explicit width wins over the content, and an image over the title; an item with none of
    // them takes 0 but still costs its spacing in layoutSubviews.
    if (item.width > 0) return item.width;
    if (item.image) return item.image->size().width;
    return textWidth(item.title.value_or(""));
}

// The back button's chevron and the title of the screen it goes back to.
CGFloat backButtonWidth(const UINavigationItem& back, const UIImage* indicator) {
    constexpr CGFloat chevron = 13, gap = 6;
    const CGFloat mark = indicator ? indicator->size().width : chevron;
    // A back item with its own backBarButtonItem uses that button's title even when it is unset,
    // which leaves the mark alone. With the built-in chevron a 40 point text gives 13 + 6 + 40 =
    // 59.
    const auto& title = back.backBarButtonItem ? back.backBarButtonItem->title : back.title;
    const CGFloat text = textWidth(title.value_or(""));
    return text > 0 ? mark + gap + text : mark;
}

CGRect centredInHeight(CGFloat x, CGSize size, CGFloat height) {
    return {x, (height - size.height) / 2, size.width, size.height};
}

// One constraint of a view's place: view.attribute (relation) bar.barAttribute + constant.
struct Term {
    A attribute;
    R relation;
    A barAttribute;
    CGFloat constant;
    UILayoutPriority priority = UILayoutPriority::required;
};

}  // namespace

void UINavigationBar::setItems(std::vector<std::shared_ptr<UINavigationItem>> items) {
    items_ = std::move(items);
    for (const auto& item : items_) {
        if (!item) continue;
        // The bar holds its items and each item holds this observer, so a strong reference to the
        // bar here would make a cycle.
        std::weak_ptr<UIView> weakSelf = sharedView();
        item->setChangeObserver([weakSelf] {
            if (auto self = std::static_pointer_cast<UINavigationBar>(weakSelf.lock())) self->hostTopItemViews();
        });
    }
    hostTopItemViews();
}

void UINavigationBar::hostTopItemViews() {
    std::vector<std::shared_ptr<UIView>> shown;
    if (auto top = topItem()) {
        for (const auto* list : {&top->leftBarButtonItems(), &top->rightBarButtonItems()})
            for (const auto& item : *list)
                if (item && item->customView) shown.push_back(item->customView);
        if (top->titleView()) shown.push_back(top->titleView());
    }
    std::vector<Hosted> kept;
    for (auto& hosted : hosted_) {
        auto view = hosted.view.lock();
        // A view that has died or that other code moved to another parent is only forgotten, so
        // its new parent keeps it.
        if (!view || view->superview().get() != this) continue;
        if (std::find(shown.begin(), shown.end(), view) == shown.end()) view->removeFromSuperview();
        else kept.push_back(std::move(hosted));
    }
    hosted_.clear();
    for (const auto& view : shown) {
        if (view->superview().get() != this) addSubview(view);
        // A view that stays keeps its record. With a fresh one, sizeOf would take the frame the
        // bar gave last time for a size chosen by the code.
        auto was = std::find_if(kept.begin(), kept.end(), [&](const Hosted& h) { return h.view.lock() == view; });
        hosted_.push_back(was != kept.end() ? *was : Hosted{view, std::nullopt, std::nullopt});
    }
    releasePins();
    setNeedsLayout();
}

void UINavigationBar::releasePins() {
    // A pin survives only while its view is alive, in the bar, hosted and still placed by
    // constraints. The predicate itself deactivates the others, so that no constraint stays in
    // force after its pin is erased.
    std::erase_if(pins_, [&](Pin& pin) {
        const auto view = pin.view.lock();
        const bool hosted = view && view->superview().get() == this && placedByConstraints(*view) &&
                            std::any_of(hosted_.begin(), hosted_.end(),
                                        [&](const Hosted& h) { return h.view.lock() == view; });
        if (hosted) return false;
        NSLayoutConstraint::deactivate(pin.constraints);
        return true;
    });
}

CGSize UINavigationBar::sizeOf(const std::shared_ptr<UIView>& view, CGSize room) {
    if (placedByConstraints(*view)) return constrainedSize(*view);
    auto hosted = std::find_if(hosted_.begin(), hosted_.end(), [&](const Hosted& h) { return h.view.lock() == view; });
    if (hosted == hosted_.end()) return fittingSize(*view, room);
    // A frame the bar did not give is the code's.
    if (!hosted->given || view->frame() != *hosted->given) {
        const CGSize size = view->frame().size;
        // Example: code sets 44 by 44, which becomes `own`; once the bar has placed the view its
        // frame equals `given`, so later passes keep 44 by 44. A frame with an empty side clears
        // `own`, and the view is then fitted to the room instead.
        hosted->own = size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
    }
    return hosted->own ? *hosted->own : fittingSize(*view, room);
}

// Returns true only when constraints were made or a constant changed, which tells layoutSubviews
// to solve them again. A frame takes effect at once and returns false.
bool UINavigationBar::place(const std::shared_ptr<UIView>& view, const CGRect& frame, const Place& place) {
    if (!placedByConstraints(*view)) {
        view->setFrame(frame);
        for (auto& hosted : hosted_)
            if (hosted.view.lock() == view) hosted.given = view->frame();
        return false;
    }
    using Kind = Place::Kind;
    // The order and number of terms must depend on the kind alone, since the reuse below matches
    // them to the pin's constraints by index.
    std::vector<Term> terms{{A::centerY, R::equal, A::centerY, 0}};
    switch (place.kind) {
        case Kind::leading: terms.push_back({A::leading, R::equal, A::leading, place.offset}); break;
        case Kind::trailing: terms.push_back({A::trailing, R::equal, A::trailing, -place.offset}); break;
        case Kind::centred:
            terms.push_back({A::centerX, R::equal, A::centerX, place.offset});
            // Both ends of the room are measured from the bar's leading edge. They rank just under
            // required, so a title whose own required width exceeds the room overflows it instead
            // of causing a conflict.
            terms.push_back({A::leading, R::greaterThanOrEqual, A::leading, place.roomStart, kRoomPriority});
            terms.push_back({A::trailing, R::lessThanOrEqual, A::leading, place.roomEnd, kRoomPriority});
            break;
        case Kind::across:
            terms.push_back({A::leading, R::equal, A::leading, place.roomStart});
            terms.push_back({A::trailing, R::equal, A::leading, place.roomEnd, kRoomPriority});
            break;
    }
    if (place.kind == Kind::centred || place.kind == Kind::across) {
        terms.push_back({A::top, R::greaterThanOrEqual, A::top, 0, kRoomPriority});
        terms.push_back({A::bottom, R::lessThanOrEqual, A::bottom, 0, kRoomPriority});
    }
    auto pin = std::find_if(pins_.begin(), pins_.end(), [&](const Pin& p) { return p.view.lock() == view; });
    // The same kind has the same terms, so moving the constants is enough. Another kind needs a
    // new set, and the old one is deactivated first so the two do not compete.
    if (pin != pins_.end() && pin->kind == place.kind) {
        bool changed = false;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            changed = changed || pin->constraints[i]->constant() != terms[i].constant;
            pin->constraints[i]->setConstant(terms[i].constant);
        }
        return changed;
    }
    if (pin != pins_.end()) {
        NSLayoutConstraint::deactivate(pin->constraints);
        pins_.erase(pin);
    }
    Pin made{view, place.kind, {}};
    const auto self = sharedView();
    for (const auto& term : terms) {
        made.constraints.push_back(std::make_shared<NSLayoutConstraint>(view, term.attribute, term.relation, self,
                                                                        term.barAttribute, 1, term.constant));
        made.constraints.back()->setPriority(term.priority);
    }
    NSLayoutConstraint::activate(made.constraints);
    pins_.push_back(std::move(made));
    return true;
}

void UINavigationBar::layoutSubviews() {
    UIView::layoutSubviews();
    // Run again here because a view's autoresizing flag may have changed since hosting, and a
    // stale pin would compete with the frame set below.
    releasePins();
    auto top = topItem();
    if (!top) return;
    const CGSize bar = bounds().size;
    const CGFloat edge = margin(bar.width);
    bool pinsChanged = false;
    // Left to right from the leading margin, then right to left from the trailing one.
    CGFloat leading = edge;
    auto back = backItem();
    const bool showsBack = back && !top->hidesBackButton &&
                           (top->leftBarButtonItems().empty() || top->leftItemsSupplementBackButton);
    if (showsBack) leading += backButtonWidth(*back, backIndicatorImage.get()) + itemSpacing;
    for (const auto& item : top->leftBarButtonItems()) {
        if (!item) continue;
        CGFloat width = itemWidth(*item);
        if (const auto& view = item->customView) {
            const CGSize size = sizeOf(view, bar);
            width = size.width;
            // `|=` always evaluates place; a short-circuiting `||` would leave later views
            // unplaced once one had changed.
            pinsChanged |= place(view, centredInHeight(leading, size, bar.height), {Place::Kind::leading, leading});
        }
        leading += width + itemSpacing;
    }
    CGFloat trailing = bar.width - edge;
    for (const auto& item : top->rightBarButtonItems()) {
        if (!item) continue;
        CGFloat width = itemWidth(*item);
        if (const auto& view = item->customView) {
            const CGSize size = sizeOf(view, bar);
            width = size.width;
            // `trailing` is an x from the left, while the pin takes the distance from the right
            // edge: in a 375 wide bar, 359 becomes 16.
            pinsChanged |= place(view, centredInHeight(trailing - width, size, bar.height),
                                 {Place::Kind::trailing, bar.width - trailing});
        }
        trailing -= width + itemSpacing;
    }
    if (auto title = top->titleView()) {
        // Crowded items can push `leading` past `trailing`; the room is then 0, not negative.
        const CGFloat between = std::max<CGFloat>(0, trailing - leading);
        CGSize size = sizeOf(title, {between, bar.height});
        size.height = std::min(size.height > 0 ? size.height : bar.height, bar.height);
        if (dynamic_cast<UISearchBar*>(title.get())) {
            size.width = between;
            pinsChanged |= place(title, centredInHeight(leading, size, bar.height),
                                 {Place::Kind::across, 0, leading, leading + between});
        } else {
            // Centred in the bar where it fits between the items, else as near it as the room lets it.
            size.width = std::min(size.width, between);
            // In a 375 wide bar with room from 100 to 359, a 200 wide title would centre at x
            // 87.5, so it moves to 100 and its centre offset is 100 + 100 - 187.5 = 12.5.
            const CGFloat x = std::max(leading, std::min((bar.width - size.width) / 2, trailing - size.width));
            pinsChanged |= place(title, centredInHeight(x, size, bar.height),
                                 {Place::Kind::centred, x + size.width / 2 - bar.width / 2, leading, leading + between});
        }
    }
    // The constraints' pass ran before this layout: their new places land now.
    if (pinsChanged) layoutSubviewsFromConstraints(*this);
}
