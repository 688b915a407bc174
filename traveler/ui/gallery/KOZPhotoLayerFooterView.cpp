/*
 * Builds the caption overlay in code and fills it from one review at a time. make creates the
 * view, then loadViewFromNib hands the builder to loadNib; the builder lays out the subviews and
 * stores them in the footer's outlets. setReview writes to the outlets that are set and keeps the
 * review, which a later tap on the link button reads to find the offer id for the delegate. The
 * outlets have to be wired before setReview, because an unset one is skipped and not filled
 * afterwards.
 */
#include "traveler/ui/gallery/KOZPhotoLayerFooterView.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/kit/KitSupport.h"

#include <algorithm>

namespace {

const char* const kPhotoLayerFooterNibName = "KOZPhotoLayerFooterView";
// In points; the rounding in loadViewFromNib derives from the resulting frame, so 36 gives a
// radius of 18.
constexpr CGFloat kFooterProfileSide = 36;
// The offer link: one line's room, and the most lines a title takes.
constexpr CGFloat kFooterLinkLineHeight = 20;
constexpr int kFooterLinkLines = 2;

// The looks the caption and the offer link keep while their texts come and go.
TextStyle footerDescriptionStyle() {
    TextStyle style;
    style.font = ext::font::regular(14);
    style.color = ColorName::white.color();
    // Line spacing cannot be carried by a label's font and colour, which is why the caption is set
    // as attributed text.
    style.lineSpacing = 4;
    return style;
}

TextStyle footerLinkStyle() {
    TextStyle style;
    style.font = ext::font::medium(14);
    style.color = ColorName::white.color();
    style.underlineColor = ColorName::white.color();
    return style;
}

std::shared_ptr<UILabel> footerLabel(const CGRect& frame, const UIFont& font) {
    auto label = std::make_shared<UILabel>(frame);
    label->setFont(font);
    label->setTextColor(ColorName::white.color());
    return label;
}

// The owner decides the size and receives the outlets. An owner that is not a footer gets the same
// views at 375 by 255, with no outlets and no tap action.
std::shared_ptr<UIView> buildPhotoLayerFooterContent(const AnyObject& owner) {
    auto footer = std::dynamic_pointer_cast<KOZPhotoLayerFooterView>(owner);
    const CGFloat width = footer ? footer->bounds().size.width : 375;
    const CGFloat height = footer ? footer->bounds().size.height : 255;
    auto container = std::make_shared<UIView>(CGRect{0, 0, width, height});
    auto profile = std::make_shared<UIImageView>(CGRect{20, 20, kFooterProfileSide, kFooterProfileSide});
    container->addSubview(profile);
    // The text column starts 10 points right of the picture (20 + 36 + 10 = 66). Taking 86 off the
    // width leaves a 20 point right margin: at 375 the label is 289 wide and ends at 355.
    auto name = footerLabel(CGRect{66, 20, width - 86, 18}, ext::font::medium(13));
    container->addSubview(name);
    auto day = footerLabel(CGRect{66, 40, width - 86, 16}, ext::font::regular(11));
    container->addSubview(day);
    auto description = footerLabel(CGRect{20, 68, width - 40, 120}, ext::font::regular(14));
    description->setNumberOfLines(5);
    container->addSubview(description);
    // Starts 12 points below the caption, whose box ends at 68 + 120 = 188. The height is only the
    // one-line start; setReview grows it for a longer title.
    auto link = footerLabel(CGRect{20, 200, width - 40, kFooterLinkLineHeight}, ext::font::medium(14));
    // A long title takes a second line rather than run past the screen.
    link->setNumberOfLines(kFooterLinkLines);
    container->addSubview(link);
    // The button shares the label's frame and is added after it, so it lies on top and receives
    // the taps.
    auto button = std::make_shared<UIButton>(link->frame());
    button->setAccessibilityIdentifier("photoLayer.offerLink");
    container->addSubview(button);
    if (!footer) return container;
    footer->reviewerProfileImageView = profile;
    footer->reviewerNameLabel = name;
    footer->reviewWriteDateLabel = day;
    footer->reviewDescriptionLabel = description;
    footer->linkOfferLabel = link;
    // This outlet is weak: the container owns the button, so users of the outlet must lock it
    // first.
    footer->linkOfferButton = button;
    // The footer owns the button through its view tree, so a strong capture in the tap handler
    // would keep both alive forever.
    std::weak_ptr<KOZPhotoLayerFooterView> weak = footer;
    button->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->offerLinkButtonAction();
        },
        UIControlEvents::touchUpInside);
    return container;
}

}  // namespace

std::shared_ptr<KOZPhotoLayerFooterView> KOZPhotoLayerFooterView::make(const CGRect& frame) {
    auto view = std::make_shared<KOZPhotoLayerFooterView>(frame);
    // Loading waits until make_shared has returned, because the builder needs a shared pointer to
    // the footer and none can exist inside the constructor.
    auto content = view->loadViewFromNib();
    kit::installContent(*view, content);
    return view;
}

std::shared_ptr<UIView> KOZPhotoLayerFooterView::loadViewFromNib() {
    auto content = kit::loadNib(*this, kPhotoLayerFooterNibName, buildPhotoLayerFooterContent);
    // loadNib has to run first, since the builder is what sets this outlet.
    if (reviewerProfileImageView) {
        // A round picture, whatever the reviewer uploaded.
        reviewerProfileImageView->layer().cornerRadius = reviewerProfileImageView->frame().size.width / 2;
        // The corner radius alone does not cut the image; clipping to the layer's bounds does.
        reviewerProfileImageView->layer().masksToBounds = true;
    }
    return content;
}

void KOZPhotoLayerFooterView::setReview(std::shared_ptr<KOZReviewProtocol> review) {
    // A null review skips the drawing but is still stored below, after which a tap on the link
    // does nothing.
    if (review) {
        const auto user = review->user();
        if (reviewerProfileImageView) {
            // Stays empty unless the user, the picture and its URLs all exist. The load call is
            // made either way, with the placeholder passed along.
            std::optional<std::string> thumb;
            if (user)
                if (auto picture = user->profileImage())
                    if (auto urls = picture->urls()) thumb = urls->thumb();
            ext::load(*reviewerProfileImageView, thumb, PLACEHOLDER_PROFILE_SMALL(), true);
        }
        if (reviewerNameLabel) reviewerNameLabel->setText(user ? ext::nameMasking(user->username()) : std::string("*"));
        if (reviewWriteDateLabel) {
            const auto createdAt = review->createdAt();
            // Without a creation time the text is set to none, so the day of an earlier review
            // does not linger.
            reviewWriteDateLabel->setText(createdAt ? std::optional<std::string>(ext::string(
                                                          Date(static_cast<double>(*createdAt)), "yyyy-MM-dd"))
                                                    : std::nullopt);
        }
        if (reviewDescriptionLabel) {
            // A review without text shows none, never the text of the page before.
            const auto message = review->message();
            reviewDescriptionLabel->setAttributedText(footerDescriptionStyle().apply(message.value_or(std::string())));
        }
        if (linkOfferLabel) {
            const auto offer = review->offer();
            // The style is applied even to an empty title, which clears the link left by a
            // previous review.
            linkOfferLabel->setAttributedText(footerLinkStyle().apply(offer ? offer->title() : std::string()));
            // As tall as the title's lines, the button over all of it.
            CGRect frame = linkOfferLabel->frame();
            // The width is fixed and the height is what the wrapped title needs. A result of 17 is
            // raised to 20, while a two-line result of 34 is kept.
            const CGFloat lines = linkOfferLabel->sizeThatFits(CGSize{frame.size.width, 0}).height;
            frame.size.height = std::max(kFooterLinkLineHeight, lines);
            linkOfferLabel->setFrame(frame);
            // The button follows the label's new frame, otherwise taps on a second line would miss
            // it.
            if (auto button = linkOfferButton.lock()) button->setFrame(frame);
        }
    }
    // Stored last because the move empties the parameter that the code above reads.
    review_ = std::move(review);
}

void KOZPhotoLayerFooterView::setHiddenOfferLink(std::optional<bool> hidden) {
    // Stored even when empty, so the getter can report no value while the link keeps its last
    // visibility.
    hiddenOfferLink_ = hidden;
    if (!hidden) return;
    if (linkOfferLabel) linkOfferLabel->setHidden(*hidden);
    if (auto button = linkOfferButton.lock()) button->setHidden(*hidden);
}

void KOZPhotoLayerFooterView::offerLinkButtonAction() {
    if (!review_) return;
    // The id comes from the review itself rather than from its offer object, so the tap works even
    // when offer() is null.
    const std::int64_t offerID = review_->offerID();
    // The id says where the user went; the offer's other fields stay out of the log.
    KOZLog(std::to_string(offerID) + "로 이동!!");
    if (delegate) delegate->moveOfferDetailwithID(offerID);
}
