#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/features/offer_detail/KOZOfferDetailAnalytics.h"
#include "traveler/features/offer_detail/KOZOfferDetailScreens.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZVideo.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/ui/kit/KOZToast.h"

#include <string>
#include <utility>

namespace {

using OfferDetailClick = KOZStatistics::click;

constexpr const char* kOfferDetailSigninLink = "koz://signin";
constexpr const char* kOfferDetailGuideRoomPrefix = "koz://rooms/guides/";
constexpr const char* kOfferDetailInstantBookingImage = "ic_instantbooking_white_medium";
constexpr const char* kOfferDetailReservationCanceled = "예약이 취소되었습니다.";
constexpr const char* kOfferDetailReservationCompleted = "예약이 완료되었습니다.";
constexpr double kOfferDetailWishFade = 0.25;

std::string_view offerDetailActionScreen() { return KOZStatistics2::Screen::offer_detail.identifier(); }

// The login prompt over the top screen, in its navigation controller.
std::shared_ptr<UIViewController> presentOfferDetailSignin(std::function<void()> completion = {}) {
    return navigator().present(KOZDeeplinkText(kOfferDetailSigninLink), Navigator::navigationController(), nullptr,
                               true, std::move(completion));
}

void showOfferDetailToast(std::string_view text) { std::make_shared<KOZToast>(std::string(text))->show(); }

}  // namespace

void KOZNewOfferDetailViewController::setupPurchaseButton(const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
    auto button = purchaseButton.lock();
    if (!button) return;
    if (!offer) {
        button->setTitle(std::nullopt, UIControlState::normal);
        return;
    }
    auto& layer = button->layer();
    if (!offer->allowQuickReservation()) {
        // Only a question to the guide can be sent: a quiet outlined button.
        button->setTitle("문의하기", UIControlState::normal);
        layer.borderWidth = 1;
        layer.borderColor = ColorName::gray200.color();
        button->setBackgroundColor(ColorName::white.color());
        button->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
        button->setImage(nullptr, UIControlState::normal);
        button->setImageEdgeInsets({});
        button->setTitleEdgeInsets({});
        return;
    }
    const bool tour = offer->offerType().kind() == OfferType::Kind::tour;
    button->setTitle(tour ? "예약하기" : "구매하기", UIControlState::normal);
    layer.borderWidth = 0;
    button->setBackgroundColor(ColorName::blue400.color().withAlphaComponent(0.9));
    button->setTitleColor(ColorName::white.color(), UIControlState::normal);
    // The insets make room for the instant-booking icon, so they come with
    // the icon: without it the title stays centred.
    auto icon = offer->ignoreWaitConfirm() ? UIImage::named(kOfferDetailInstantBookingImage) : nullptr;
    const bool withIcon = icon != nullptr;
    button->setImage(std::move(icon), UIControlState::normal);
    button->setImageEdgeInsets(withIcon ? UIEdgeInsets{0, 0, 0, 8} : UIEdgeInsets{});
    button->setTitleEdgeInsets(withIcon ? UIEdgeInsets{2, 8, 0, 0} : UIEdgeInsets{});
}

void KOZNewOfferDetailViewController::purchaseButtonAction(UIButton*) {
    auto current = offer();
    if (!current) return;
    if (!isLogin()) {
        // The screen shows the offer afresh under the prompt; the purchase
        // itself is not resumed after the login.
        auto weak = weakSelf();
        presentOfferDetailSignin([weak, current] {
            if (auto self = weak.lock()) self->updateData(current);
        });
        return;
    }
    if (!current->allowQuickReservation()) {
        if (auto guide = current->guide()) message(guide);
        return;
    }
    OfferDetailClick(OfferDetailClick::offerDetail{OfferDetailClick::OfferDetailType::reservation{current->ID()}})
        .post();
    const auto category = offerDetailCategoryCode(*current);
    if (current->offerType().kind() == OfferType::Kind::tour) {
        KOZStatistics2::EventBuilder::click_reservation(offerDetailActionScreen(), current->ID(), category,
                                                        current->type())
            .post();
        const auto& make = KOZOfferDetailScreens::shared().makeReserve;
        auto reserve = make ? make(current, weakSelf()) : nullptr;
        if (reserve) KOZPresenter::present(std::make_shared<UINavigationController>(reserve), sharedController());
        return;
    }
    KOZStatistics2::EventBuilder::click_purchase(offerDetailActionScreen(), current->ID(), category, current->type())
        .post();
    navigator().present(KOZWebLink(WebViewType::reserveTicketByDovarevev{current}));
}

void KOZNewOfferDetailViewController::message(const std::shared_ptr<KOZGuideProtocol>& guide) {
    auto current = offer();
    if (!current || !guide) return;
    OfferDetailClick(OfferDetailClick::offerDetail{OfferDetailClick::OfferDetailType::messenger{current->ID()}}).post();
    if (!isLogin()) {
        presentOfferDetailSignin();
        return;
    }
    // The chat route's screen comes in its own navigation controller.
    navigator().presentURL(URLConvertible(kOfferDetailGuideRoomPrefix + std::to_string(guide->ID())), {}, {},
                           nullptr, true);
}

void KOZNewOfferDetailViewController::wishButtonAction(UIButton* sender) {
    auto current = offer();
    if (!current) return;
    if (!isLogin()) {
        presentOfferDetailSignin();
        return;
    }
    // A call without a sender acts on the screen's own heart.
    auto button = sender ? std::static_pointer_cast<UIButton>(sender->sharedView()) : wishButton.lock();
    if (!button) return;
    if (auto image = button->imageView()) ext::wishAction(*image);
    // No second request while one is out: the heart takes no touches until
    // the wish service answers, which it always does.
    button->setUserInteractionEnabled(false);
    const bool removing = button->isSelected();
    auto weak = weakSelf();
    auto finish = [button, weak, removing, offerID = current->ID()](bool success) {
        button->setUserInteractionEnabled(true);
        if (auto self = weak.lock()) {
            std::weak_ptr<UIButton> heart = self->wishButton;
            // The wished list's: a failure put it back where it was, and a
            // change the outbox still owns shows as asked.
            const bool selected = KOZWishManager::isWished(offerID);
            UIView::animate(kOfferDetailWishFade, [heart, selected] {
                if (auto target = heart.lock()) target->setSelected(selected);
            });
        }
        if (!success) return;
        showOfferDetailToast(removing ? Constants::StringValue::removedWishlist
                                      : Constants::StringValue::addedWishlist);
    };
    if (removing) {
        KOZWishManager::remove(current, std::move(finish));
        return;
    }
    KOZStatistics2::EventBuilder::add_to_wishlist(offerDetailActionScreen(), std::string(StatPropertyValue::offer_detail),
                                                  std::nullopt, current->ID(), offerDetailCategoryCode(*current),
                                                  current->type())
        .post();
    KOZWishManager::add(current, std::move(finish));
}

void KOZNewOfferDetailViewController::shareButtonAction(UIButton*) {
    auto current = offer();
    KOZStatistics2::EventBuilder::share(offerDetailActionScreen(), current ? current->ID() : -1).post();
    const auto& make = KOZOfferDetailScreens::shared().makeShareSheet;
    auto sheet = make ? make(current) : nullptr;
    if (!sheet) return;
    // The screen keeps the transition: the sheet holds its delegate weakly.
    animator = makeBottomSheetTransition(sheet);
    KOZPresenter::present(sheet, sharedController());
}

void KOZNewOfferDetailViewController::videoButtonAction(UIButton*) {
    KOZStatistics2::EventBuilder::click_video(offerDetailActionScreen()).post();
    auto current = offer();
    auto video = current ? current->video() : nullptr;
    auto embed = video ? video->embedUrl() : std::nullopt;
    if (!embed) return;
    // The address comes from the server: only a web page may take the user
    // out of the application.
    auto url = URL::fromString(*embed);
    if (!url || !url->isHTTP() || !url->host() || url->host()->empty()) return;
    auto& application = UIApplication::shared();
    if (application.canOpenURL(*url)) application.open(*url);
}

void KOZNewOfferDetailViewController::backButtonAction(UIButton*) { back(); }

void KOZNewOfferDetailViewController::cancel() { showOfferDetailToast(kOfferDetailReservationCanceled); }

void KOZNewOfferDetailViewController::complete() { showOfferDetailToast(kOfferDetailReservationCompleted); }
