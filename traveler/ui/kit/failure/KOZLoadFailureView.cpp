#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/KitSupport.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr CGFloat kLoadFailureSideMargin = 24;

// `a` cut to `b` up and down; across it keeps its own width: a page of a
// pager beside the one it shows, or sliding in, says its words across
// itself, where they stand once it rests on the screen.
CGRect overlap(const CGRect& a, const CGRect& b) {
    const CGFloat y = std::max(a.minY(), b.minY());
    return {a.minX(), y, a.size.width, std::max<CGFloat>(0, std::min(a.maxY(), b.maxY()) - y)};
}

// Where a view stands on its window while every list holding it rests at
// its top: a list scrolled since carries the words with its content, as it
// carries its rows, so where they stand follows from the list's rest, never
// from where a drag left it.
CGRect restingOnWindow(const UIView& view) {
    CGRect frame = view.convert(view.bounds(), static_cast<const UIView*>(nullptr));
    for (auto parent = view.superview(); parent; parent = parent->superview())
        if (auto* list = dynamic_cast<const UIScrollView*>(parent.get()))
            frame.origin.y += list->contentOffset().y + list->adjustedContentInset().top;
    return frame;
}

// The part of `view` a user sees, on its window, at rest, up and down: its
// frame cut by every view holding it that clips (a list shows its bounds
// less the room its insets keep for its bars), by the safe area of its
// holder (the status bar, a navigation bar, the tab bar), by the screen and
// by the keyboard. Empty outside a window.
CGRect visiblePart(const UIView& view) {
    const auto holder = view.superview();
    if (!holder || !view.window()) return {};
    CGRect part = restingOnWindow(view);
    for (auto parent = holder; parent && parent->superview(); parent = parent->superview()) {
        const auto* list = dynamic_cast<const UIScrollView*>(parent.get());
        if (!list && !parent->clipsToBounds()) continue;
        CGRect room = restingOnWindow(*parent);
        if (list) {
            const UIEdgeInsets insets = list->adjustedContentInset();
            room = inset(room, {insets.top, 0, insets.bottom, 0});
        }
        part = overlap(part, room);
    }
    part = overlap(part, inset(restingOnWindow(*holder), holder->safeAreaInsets()));
    CGRect screen = UIWindow::screenBounds();
    if (const auto& keyboard = KOZToast::keyboardHeight())
        if (const auto height = keyboard(); height && *height > 0)
            screen.size.height = std::max<CGFloat>(0, screen.size.height - *height);
    return overlap(part, screen);
}

// The other kit views that joined the heal, each as a load of its own.
struct HealMember {
    std::weak_ptr<UIView> view;
    std::unique_ptr<KOZLoadHeal> heal;
};

std::vector<HealMember>& healMembers() {
    static std::vector<HealMember> members;
    return members;
}

}  // namespace

std::string KOZLoadFailureView::text(const KOZErrorData& error) {
    if (error.message && !error.message->empty()) return *error.message;
    return "서버요청에 실패하였습니다.";
}

std::shared_ptr<KOZLoadFailureView> KOZLoadFailureView::make(const std::string& identifier) {
    auto view = std::make_shared<KOZLoadFailureView>(CGRect{});
    view->setAccessibilityIdentifier(identifier);
    view->setAutoresizingMask(kit::kFlexibleSize);
    view->setBackgroundColor(ColorName::clear.color());
    // The words only: a pull, a bar button and the rows under it still take
    // the finger.
    view->setUserInteractionEnabled(false);
    auto label = std::make_shared<UILabel>();
    // Whole at every width: as many lines as the words take, broken between
    // words, never cut.
    label->setNumberOfLines(0);
    label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    label->setTextAlignment(NSTextAlignment::center);
    label->setFont(ext::font::regular(14));
    label->setTextColor(ColorName::gray500.color());
    view->addSubview(label);
    view->messageLabel = label;
    view->setHidden(true);
    // The keyboard takes the bottom of what shows: the words move above it,
    // and back once it goes.
    std::weak_ptr<KOZLoadFailureView> weak = view;
    for (const auto name : {UIKeyboardDidShowNotification, UIKeyboardDidHideNotification,
                            UIKeyboardDidChangeFrameNotification})
        (void)NotificationCenter::defaultCenter().addObserver(
            name,
            [weak](const Notification&) {
                if (auto failure = weak.lock()) failure->setNeedsLayout();
            },
            view.get());
    return view;
}

KOZLoadFailureView::~KOZLoadFailureView() { NotificationCenter::defaultCenter().removeObserver(this); }

void KOZLoadFailureView::attach(const std::shared_ptr<UIView>& host, std::function<void()> reload) {
    reload_ = std::move(reload);
    if (!host) return;
    heal_.watch(host);
    setFrame(host->bounds());
    host->addSubview(sharedView());
    setNeedsLayout();
}

void KOZLoadFailureView::show(const KOZErrorData& error) {
    // The answer was another account's, which signed out since: nothing
    // failed for the account signed in now, which is asked at once.
    if (KOZSession::isAccountChanged(error)) {
        askAgain();
        return;
    }
    if (auto label = messageLabel.lock()) label->setText(text(error));
    if (auto host = superview()) host->bringSubviewToFront(sharedView());
    setHidden(false);
    setNeedsLayout();
    heal_.failed(accessibilityIdentifier(), [this] { askAgain(); });
}

void KOZLoadFailureView::hide() {
    setHidden(true);
    heal_.answered(accessibilityIdentifier());
}

void KOZLoadFailureView::update(const std::optional<KOZErrorData>& failure, bool nothingShown) {
    if (!failure) {
        hide();
    } else if (KOZSession::isAccountChanged(*failure)) {
        show(*failure);
    } else if (nothingShown) {
        show(*failure);
    } else {
        setHidden(true);
        heal_.failed(accessibilityIdentifier(), [this] { askAgain(); });
    }
}

void KOZLoadFailureView::askAgain() {
    setHidden(true);
    // Held for the call: the reload may let the screen, and this view, go.
    if (auto reload = reload_) reload();
}

bool KOZLoadFailureView::retry() { return heal_.shown() > 0; }

void KOZLoadFailureView::asking() { heal_.asked(accessibilityIdentifier()); }

void KOZLoadFailureView::askAgainEveryShowing() { KOZLoadHeal::healEveryLoad(); }

void KOZLoadFailureView::joinHeal(const std::shared_ptr<UIView>& view, std::function<void()> askAgain) {
    if (!view) return;
    auto& members = healMembers();
    std::erase_if(members, [](const HealMember& member) { return member.view.expired(); });
    auto found = std::find_if(members.begin(), members.end(),
                              [&view](const HealMember& member) { return member.view.lock() == view; });
    if (!askAgain) {
        if (found != members.end()) members.erase(found);
        return;
    }
    if (found == members.end()) {
        members.push_back({view, std::make_unique<KOZLoadHeal>()});
        found = std::prev(members.end());
        found->heal->watch(view);
    }
    found->heal->failed("retry", std::move(askAgain));
}

void KOZLoadFailureView::layoutSubviews() {
    UIView::layoutSubviews();
    auto label = messageLabel.lock();
    if (!label) return;
    // Over the part of the view a user sees; the whole view where none of
    // it shows (outside a window, or covered whole), which a later layout
    // in its place corrects.
    CGRect area = bounds();
    const CGRect seen = visiblePart(*this);
    if (seen.size.height > 0) {
        const CGRect resting = restingOnWindow(*this);
        area = seen.offsetBy(bounds().origin.x - resting.origin.x, bounds().origin.y - resting.origin.y);
    }
    const CGFloat width = std::max<CGFloat>(0, area.size.width - 2 * kLoadFailureSideMargin);
    const CGSize fit = label->sizeThatFits(CGSize{width, std::numeric_limits<CGFloat>::max()});
    // Centred up and down; words taller than what shows start at its top.
    const CGFloat y = area.minY() + std::max<CGFloat>(0, (area.size.height - fit.height) / 2);
    label->setFrame(CGRect{area.minX() + kLoadFailureSideMargin, y, width, fit.height});
}
