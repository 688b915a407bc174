#pragma once

#include "platform/ui/views/UIView.h"

#include <cstdint>
#include <memory>
#include <optional>

class KOZReviewProtocol;
class UIButton;
class UIImageView;
class UILabel;

// Told when the user taps the footer's offer link.
class KOZPhotoLayerFooterViewDelegate {
public:
    virtual ~KOZPhotoLayerFooterViewDelegate() = default;
    // The review's own offer id ("offer_id").
    virtual void moveOfferDetailwithID(std::int64_t offerID) = 0;
};

// The gallery's caption overlay for a review photo: the reviewer's round
// picture, masked name ("*" without a reviewer), the day of the review, its
// text and the underlined title of the reviewed offer (on up to two lines,
// the button over all of them), whose button asks the delegate to open that
// offer. The screen that opens a gallery makes it,
// hands it over as the gallery's footer and sets `review` each time the
// gallery lands on a page; every fill replaces all of it (a review without
// text clears the caption, one without an offer empties the link).
// `hiddenOfferLink` hides or shows the link; never set, the link shows.
//
// Its content is the first view of the nib "KOZPhotoLayerFooterView"
// (registered by this class, built in code), which wires the outlets. Made
// with make(frame); the delegate is held strongly, as the gallery that
// shows the footer outlives the row that opened it. Main thread only.
class KOZPhotoLayerFooterView : public UIView {
public:
    static std::shared_ptr<KOZPhotoLayerFooterView> make(const CGRect& frame);
    using UIView::UIView;

    std::shared_ptr<UIImageView> reviewerProfileImageView;
    std::shared_ptr<UILabel> reviewerNameLabel;
    std::shared_ptr<UILabel> reviewWriteDateLabel;
    std::shared_ptr<UILabel> reviewDescriptionLabel;
    std::shared_ptr<UILabel> linkOfferLabel;
    std::weak_ptr<UIButton> linkOfferButton;
    std::shared_ptr<KOZPhotoLayerFooterViewDelegate> delegate;

    const std::shared_ptr<KOZReviewProtocol>& review() const { return review_; }
    // Fills the overlay from the review, then keeps it; none changes nothing
    // on screen.
    void setReview(std::shared_ptr<KOZReviewProtocol> review);
    const std::optional<bool>& hiddenOfferLink() const { return hiddenOfferLink_; }
    // A value hides or shows both the title and its button; none leaves them.
    void setHiddenOfferLink(std::optional<bool> hidden);

    virtual std::shared_ptr<UIView> loadViewFromNib();
    // Logs the offer's id and hands the review's "offer_id" to the delegate;
    // without a review there is no offer to open.
    void offerLinkButtonAction();

private:
    std::shared_ptr<KOZReviewProtocol> review_;
    std::optional<bool> hiddenOfferLink_;
};
