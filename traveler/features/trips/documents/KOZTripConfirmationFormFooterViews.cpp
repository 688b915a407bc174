/*
 * Builds the two button footers of a trip document in code. For each one, make sets the frame, has
 * the footer create a 375-point-wide content view with its buttons, then stretches that view over
 * the footer's bounds. A tap runs from the button through a stored member function to the footer,
 * which forwards it to its delegate if that still exists.
 */
#include "traveler/features/trips/documents/KOZTripConfirmationFormFooterViews.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

namespace {
namespace document_footers {

// A rounded button that calls `action` on the footer that made it; the
// button lives in that footer's subtree, so the footer outlives its taps.
template <class Footer>
std::shared_ptr<UIButton> footerButton(Footer* footer, void (Footer::*action)(), const CGRect& frame,
                                       const char* title, const char* name, const UIColor& background) {
    auto button = std::make_shared<UIButton>(frame);
    button->setTitle(std::string(title), UIControlState::normal);
    button->setBackgroundColor(background);
    button->setAccessibilityIdentifier(name);
    // Laid out on the 375-point design, it keeps its margins at the width
    // its footer is made at, as an interface file's flexible width does.
    button->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    // Both footers take their radius from the payment view's constant, so changing it there also
    // reshapes the cancel button.
    button->layer().cornerRadius = KOZTripConfirmationFormPaymentView::buttonCornerRadius;
    button->layer().masksToBounds = true;
    // The footer is captured as a raw pointer on purpose of ownership: it already owns the button
    // through its content view, so a shared pointer here would close a cycle and neither would be
    // freed.
    button->addTarget([footer, action](UIControl&) { (footer->*action)(); }, UIControlEvents::touchUpInside);
    return button;
}

void fill(UIView& footer, const std::shared_ptr<UIView>& content) {
    // The buttons must already be inside the content when it is resized, or their flexible width
    // has nothing to react to. At a footer width of 414 the content grows by 39 points and a
    // 335-point button becomes 374, still 20 points from each edge.
    content->setFrame(CGRect{0, 0, footer.bounds().size.width, footer.bounds().size.height});
    footer.addSubview(content);
}

}  // namespace document_footers
}  // namespace

std::shared_ptr<KOZTripConfirmationFormPaymentView> KOZTripConfirmationFormPaymentView::make(const CGRect& frame) {
    auto footer = std::make_shared<KOZTripConfirmationFormPaymentView>();
    // The frame comes first because fill copies the footer's bounds.
    footer->setFrame(frame);
    document_footers::fill(*footer, footer->loadViewFromNib());
    return footer;
}

std::shared_ptr<UIView> KOZTripConfirmationFormPaymentView::loadViewFromNib() {
    // The buttons span 40 to 92 and 104 to 156 of the 203 points: 12 between them and 47 below.
    auto content = std::make_shared<UIView>(CGRect{0, 0, 375, 203});
    auto pay = document_footers::footerButton(this, &KOZTripConfirmationFormPaymentView::paymentButtonAction,
                                              CGRect{20, 40, 335, 52}, "결제하기", "document.pay",
                                              ColorName::blue500.color());
    auto revise = document_footers::footerButton(
        this, &KOZTripConfirmationFormPaymentView::requestEditEstimateButtonAction, CGRect{20, 104, 335, 52},
        "견적서 수정 요청하기", "document.revise", ColorName::gray500.color());
    content->addSubview(pay);
    content->addSubview(revise);
    // These are weak references. Once this returns, the content view is what keeps the buttons
    // alive, so a caller that drops it empties both.
    paymentButton = pay;
    requestEditEstimateButton = revise;
    return content;
}

void KOZTripConfirmationFormPaymentView::paymentButtonAction() {
    // The locked pointer also keeps the delegate alive until its call returns.
    if (auto target = delegate.lock()) target->payment();
}

void KOZTripConfirmationFormPaymentView::requestEditEstimateButtonAction() {
    if (auto target = delegate.lock()) target->requestEditEstimate();
}

std::shared_ptr<KOZTripConfirmationFormCancelView> KOZTripConfirmationFormCancelView::make(const CGRect& frame) {
    auto footer = std::make_shared<KOZTripConfirmationFormCancelView>();
    footer->setFrame(frame);
    document_footers::fill(*footer, footer->loadViewFromNib());
    return footer;
}

std::shared_ptr<UIView> KOZTripConfirmationFormCancelView::loadViewFromNib() {
    auto content = std::make_shared<UIView>(CGRect{0, 0, 375, 92});
    auto cancel = document_footers::footerButton(this, &KOZTripConfirmationFormCancelView::cancelButtonAction,
                                                 CGRect{20, 20, 335, 52}, "취소하기", "document.cancel",
                                                 ColorName::gray500.color());
    content->addSubview(cancel);
    cancelButton = cancel;
    return content;
}

void KOZTripConfirmationFormCancelView::cancelButtonAction() {
    if (auto target = delegate.lock()) target->cancel();
}
