#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/kit/KitSupport.h"

#include <algorithm>
#include <vector>

namespace {

constexpr CGFloat kLoadFailureSideMargin = 24;

// Every failure view made, held weakly: the heal asks those that show.
std::vector<std::weak_ptr<KOZLoadFailureView>>& madeViews() {
    static std::vector<std::weak_ptr<KOZLoadFailureView>> views;
    return views;
}

// The other kit views that joined the heal, each with its retry and whether
// it is armed (a failure said since its last ask).
struct HealMember {
    std::weak_ptr<UIView> view;
    std::function<void()> askAgain;
    bool armed = true;
};

std::vector<HealMember>& healMembers() {
    static std::vector<HealMember> members;
    return members;
}

// The heal's one observation, for the life of the process: made with the
// first failure view, before any can show.
void hearTheHeal() {
    static const NotificationToken token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::networkAnswersAgain,
        [](const Notification&) { KOZLoadFailureView::askAgainEveryShowing(); });
    (void)token;
}

}  // namespace

std::string KOZLoadFailureView::text(const KOZErrorData& error) {
    if (error.message && !error.message->empty()) return *error.message;
    return "서버요청에 실패하였습니다.";
}

std::shared_ptr<KOZLoadFailureView> KOZLoadFailureView::make(const std::string& identifier) {
    hearTheHeal();
    auto view = std::make_shared<KOZLoadFailureView>(CGRect{});
    view->setAccessibilityIdentifier(identifier);
    view->setAutoresizingMask(kit::kFlexibleSize);
    view->setBackgroundColor(ColorName::clear.color());
    // The words only: a pull, a bar button and the rows under it still take
    // the finger.
    view->setUserInteractionEnabled(false);
    auto label = std::make_shared<UILabel>();
    label->setNumberOfLines(0);
    label->setTextAlignment(NSTextAlignment::center);
    label->setFont(ext::font::regular(14));
    label->setTextColor(ColorName::gray500.color());
    view->addSubview(label);
    view->messageLabel = label;
    view->setHidden(true);
    auto& views = madeViews();
    std::erase_if(views, [](const auto& weak) { return weak.expired(); });
    views.push_back(view);
    return view;
}

void KOZLoadFailureView::attach(const std::shared_ptr<UIView>& host, std::function<void()> reload) {
    reload_ = std::move(reload);
    attached_ = true;
    if (!host) return;
    setFrame(host->bounds());
    host->addSubview(sharedView());
    setNeedsLayout();
}

void KOZLoadFailureView::show(const KOZErrorData& error) {
    if (auto label = messageLabel.lock()) label->setText(text(error));
    if (auto host = superview()) host->bringSubviewToFront(sharedView());
    setHidden(false);
    setNeedsLayout();
}

void KOZLoadFailureView::hide() { setHidden(true); }

void KOZLoadFailureView::update(const std::optional<KOZErrorData>& failure, bool nothingShown) {
    if (failure && nothingShown) {
        show(*failure);
    } else {
        hide();
    }
}

bool KOZLoadFailureView::retry() {
    if (!isShowing()) return false;
    hide();
    // Held for the call: the reload may let the screen, and this view, go.
    if (auto reload = reload_) reload();
    return true;
}

void KOZLoadFailureView::askAgainEveryShowing() {
    // Taken first: a reload may make or let go of failure views.
    std::vector<std::shared_ptr<KOZLoadFailureView>> showing;
    for (const auto& weak : madeViews())
        if (auto view = weak.lock(); view && view->attached_ && view->isShowing()) showing.push_back(view);
    std::vector<std::function<void()>> others;
    for (auto& member : healMembers()) {
        auto view = member.view.lock();
        if (!view || view->isHidden() || !member.armed) continue;
        member.armed = false;
        others.push_back(member.askAgain);
    }
    for (const auto& view : showing) (void)view->retry();
    for (const auto& askAgain : others) askAgain();
}

void KOZLoadFailureView::joinHeal(const std::shared_ptr<UIView>& view, std::function<void()> askAgain) {
    if (!view) return;
    hearTheHeal();
    auto& members = healMembers();
    std::erase_if(members, [&view](const HealMember& member) {
        auto held = member.view.lock();
        return !held || held == view;
    });
    if (askAgain) members.push_back({view, std::move(askAgain), true});
}

void KOZLoadFailureView::layoutSubviews() {
    UIView::layoutSubviews();
    auto label = messageLabel.lock();
    if (!label) return;
    const CGRect area = bounds();
    const CGFloat width = std::max<CGFloat>(0, area.size.width - 2 * kLoadFailureSideMargin);
    const CGSize fit = label->sizeThatFits(CGSize{width, area.size.height});
    label->setFrame(CGRect{kLoadFailureSideMargin, (area.size.height - fit.height) / 2, width, fit.height});
}
