/*
 * Builds the icon and sentence shown for an empty list, and swaps both by list type. make() loads
 * the content with the view as its owner, which lets the builder store weak links to the label and
 * icon it created. setType() later looks up the text and image for a type and writes them through
 * those links.
 */
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/UILabelExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/kit/KitSupport.h"

// The header's extern declaration gives this const string external linkage; without it the name
// would be local to this source.
const std::string kKOZEmptyBackgroundView = "KOZEmptyBackgroundView";

namespace {

constexpr CGFloat kIconAboveMiddle = 40;
constexpr CGFloat kSentenceBelowIcon = 16;
constexpr CGFloat kSentenceMargin = 20;

std::shared_ptr<UIView> buildEmptyBackgroundContent(const AnyObject& owner) {
    auto container = std::make_shared<UIView>();
    container->setAutoresizingMask(kit::kFlexibleSize);
    auto icon = std::make_shared<UIImageView>(UIImage::named("ic_reservation_empty"));
    auto label = std::make_shared<UILabel>();
    label->setNumberOfLines(0);
    label->setTextAlignment(NSTextAlignment::center);
    label->setTextColor(ColorName::gray500.color());
    // The designed look travels on the sample sentence's first character.
    ext::setAttributedString(*label, std::string("목록이 비어있습니다."), 3.5f, 0);
    container->addSubview(icon);
    container->addSubview(label);
    // The icon at the middle, a little above it, the sentence below it as
    // wide as the view leaves between its margins, as many lines tall as it
    // takes: placed, or the sentence stands at no size and shows nothing.
    for (const auto& view : {std::static_pointer_cast<UIView>(icon), std::static_pointer_cast<UIView>(label)})
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // In a container 320 wide and 600 high, the label is 320 - 20 - 20 = 280 wide and the icon's
    // centre sits at 300 - 40 = 260. An icon 80 high then ends at 300 and the sentence starts at
    // 316. The trailing pin runs from container to label so that its margin is positive as well.
    NSLayoutConstraint::activate({
        icon->centerXAnchor().constraintEqualTo(container->centerXAnchor()),
        icon->centerYAnchor().constraintEqualTo(container->centerYAnchor(), -kIconAboveMiddle),
        label->topAnchor().constraintEqualTo(icon->bottomAnchor(), kSentenceBelowIcon),
        label->leadingAnchor().constraintEqualTo(container->leadingAnchor(), kSentenceMargin),
        container->trailingAnchor().constraintEqualTo(label->trailingAnchor(), kSentenceMargin),
    });
    // Only an owner of this class gets the links; for another owner the content is still returned,
    // just unlinked. The links are weak, as the container holds both views as its subviews.
    if (auto view = std::dynamic_pointer_cast<KOZEmptyBackgroundView>(owner)) {
        view->emptyLabel = label;
        view->iconImageView = icon;
    }
    return container;
}

}  // namespace

KOZEmptyBackgroundView::EmptyData KOZEmptyBackgroundView::emptyData(ListType type) {
    switch (type) {
    case ListType::reservationPastTrip:
        return {"지난 여행이 없습니다.\n코주나와 함께 즐거운 여행을 떠나보세요", UIImage::named("ic_reservation_empty")};
    case ListType::reservationCancelTrip:
        return {"취소된 여행이 없습니다.", UIImage::named("ic_reservation_empty")};
    case ListType::wishList:
        return {"위시리스트가 비어있네요!\n코주나와 즐거운 여행을 계획해보세요.", UIImage::named("ic_wishlist_empty")};
    case ListType::message:
        return {"메시지 내용이 없습니다.\n관심있는 여행이 있다면 가이드에게 문의해보세요.",
                UIImage::named("ic_reservation_empty")};
    case ListType::notification:
        return {"새로운 알림이 없습니다.\n코주나와 즐거운 여행을 계획해보세요!", UIImage::named("ic_noti_login")};
    }
    // Reached only by a value outside the enumerators, and gives an empty text and a null image.
    // With no default case, compilers can warn when a new list type is not handled above.
    return {};
}

std::shared_ptr<KOZEmptyBackgroundView> KOZEmptyBackgroundView::make(const CGRect& frame) {
    // Loading waits until the object is built and shared: a virtual call from a constructor would
    // not reach a subclass's loadViewFromNib, and the builder needs a shared pointer to the owner.
    // Until setType() runs, type() already answers reservationPastTrip although the sample is on
    // screen.
    auto view = std::make_shared<KOZEmptyBackgroundView>(frame);
    auto content = view->loadViewFromNib();
    // The nib's own resizing stays in force.
    kit::installContent(*view, content, false);
    return view;
}

std::shared_ptr<UIView> KOZEmptyBackgroundView::loadViewFromNib() {
    return kit::loadNib(*this, kKOZEmptyBackgroundView, buildEmptyBackgroundContent);
}

void KOZEmptyBackgroundView::setType(ListType type) {
    type_ = type;
    const EmptyData data = emptyData(type);
    // Each link is checked by itself, so a missing label does not keep the icon from changing, nor
    // the other way round.
    if (auto label = emptyLabel.lock()) ext::changeAttributedText(*label, data.text);
    if (auto icon = iconImageView.lock()) icon->setImage(data.image);
}
