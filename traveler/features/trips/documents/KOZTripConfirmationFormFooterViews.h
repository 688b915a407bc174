#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>

class UIButton;

// Told of the taps on a quote's payment footer.
class KOZTripConfirmationFormPaymentViewDelegate {
public:
    virtual ~KOZTripConfirmationFormPaymentViewDelegate() = default;
    virtual void payment() = 0;
    virtual void requestEditEstimate() = 0;
};

// Told of a tap on the cancel footer.
class KOZTripConfirmationFormCancelViewDelegate {
public:
    virtual ~KOZTripConfirmationFormCancelViewDelegate() = default;
    virtual void cancel() = 0;
};

// The footers that end a document with action buttons ("document.pay",
// "document.revise"; "document.cancel"). They decide nothing: each tap goes
// to the delegate, held weakly so a footer kept by its table never keeps the
// screen alive; without one a tap does nothing. Made in code with a frame,
// (make) they load their content (loadViewFromNib) and fill their bounds
// with it; made from an archive (the default constructor) they load nothing.
// Main thread only.
class KOZTripConfirmationFormPaymentView : public UIView {
public:
    static constexpr CGFloat buttonCornerRadius = 2;

    // The footer in code: its content loaded, as large as the footer.
    static std::shared_ptr<KOZTripConfirmationFormPaymentView> make(const CGRect& frame);
    // From an archive: nothing of the footer's content is loaded.
    KOZTripConfirmationFormPaymentView() = default;

    std::weak_ptr<KOZTripConfirmationFormPaymentViewDelegate> delegate;
    std::weak_ptr<UIButton> paymentButton;
    std::weak_ptr<UIButton> requestEditEstimateButton;

    // The content view with its buttons connected, not yet added anywhere.
    std::shared_ptr<UIView> loadViewFromNib();

    void paymentButtonAction();
    void requestEditEstimateButtonAction();
};

class KOZTripConfirmationFormCancelView : public UIView {
public:
    static std::shared_ptr<KOZTripConfirmationFormCancelView> make(const CGRect& frame);
    KOZTripConfirmationFormCancelView() = default;

    std::weak_ptr<KOZTripConfirmationFormCancelViewDelegate> delegate;
    std::weak_ptr<UIButton> cancelButton;

    std::shared_ptr<UIView> loadViewFromNib();

    void cancelButtonAction();
};
