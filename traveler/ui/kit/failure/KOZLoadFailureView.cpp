#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/kit/KitSupport.h"

#include <algorithm>

namespace {

constexpr CGFloat kLoadFailureSideMargin = 24;

}  // namespace

std::string KOZLoadFailureView::text(const KOZErrorData& error) {
    if (error.message && !error.message->empty()) return *error.message;
    return "서버요청에 실패하였습니다.";
}

std::shared_ptr<KOZLoadFailureView> KOZLoadFailureView::install(const std::shared_ptr<UIView>& host,
                                                                const std::string& identifier) {
    auto view = std::make_shared<KOZLoadFailureView>(host ? host->bounds() : CGRect{});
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
    if (host) host->addSubview(view);
    view->setNeedsLayout();
    return view;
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

bool KOZLoadFailureView::retry(const std::function<void()>& reload) {
    if (!isShowing()) return false;
    hide();
    if (reload) reload();
    return true;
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
