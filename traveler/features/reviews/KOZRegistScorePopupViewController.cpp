#include "traveler/features/reviews/KOZRegistScorePopupViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/trips/KOZReviewPopupReservation.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <string>

namespace {
// Each of the five stars is this wide and tall.
constexpr CGFloat kScorePopupStarSize = 44;
}  // namespace

KOZRegistScorePopupViewController::KOZRegistScorePopupViewController()
    : KOZViewController(std::string("KOZRegistScorePopupViewController")) {}

void KOZRegistScorePopupViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    KOZStatistics2::EventBuilder::show_popup(KOZStatistics2::Screen::home.identifier(), StatPropertyValue::trip_review)
        .post();

    // The sheet: the stars, the word for the chosen score, save and close.
    const CGRect bounds = view()->bounds();
    std::weak_ptr<KOZRegistScorePopupViewController> weak =
        std::static_pointer_cast<KOZRegistScorePopupViewController>(sharedController());
    auto makeButton = [&](const std::string& title, const std::string& identifier, const CGRect& frame,
                          std::function<void(KOZRegistScorePopupViewController&)> action) {
        auto button = std::make_shared<UIButton>(frame);
        button->setTitle(title, UIControlState::normal);
        button->setAccessibilityIdentifier(identifier);
        button->addTarget(
            [weak, action = std::move(action)](UIControl&) {
                if (auto screen = weak.lock()) action(*screen);
            },
            UIControlEvents::touchUpInside);
        view()->addSubview(button);
        return button;
    };
    const CGFloat sheetTop = bounds.size.height - 300;
    // The panel the sheet's texts and controls stand on: the popup's own
    // view is clear over the dimmed screen beneath, where the dark texts and
    // the white titles would not show.
    auto panel = std::make_shared<UIView>(CGRect{0, sheetTop - 10, bounds.size.width, bounds.size.height - sheetTop + 10});
    panel->setBackgroundColor(ColorName::white.color());
    panel->layer().cornerRadius = 12;
    panel->setAccessibilityIdentifier("scorePopup.panel");
    view()->addSubview(panel);
    auto photo = std::make_shared<UIImageView>(CGRect{20, sheetTop + 10, 48, 48});
    photo->setImage(PLACEHOLDER_PROFILE_BIG());
    view()->addSubview(photo);
    profileImageView_ = photo;
    // Beside the photo: the guide and the day on one small line, and under
    // it the trip's title, which takes the second of its two lines where it
    // is longer than the narrow screens' room.
    auto info = std::make_shared<UILabel>(CGRect{76, sheetTop + 10, bounds.size.width - 150, 20});
    info->setFont(ext::font::regular(13));
    view()->addSubview(info);
    offerInfoLabel_ = info;
    auto title = std::make_shared<UILabel>(CGRect{76, sheetTop + 34, bounds.size.width - 150, 40});
    title->setFont(ext::font::bold(15));
    title->setNumberOfLines(2);
    view()->addSubview(title);
    reservationTitleLabel_ = title;
    closeButton_ = makeButton("닫기", "scorePopup.close", CGRect{bounds.size.width - 64, sheetTop, 44, 44},
                              [](auto& screen) { screen.closeButtonAction(); });
    if (auto close = closeButton_.lock()) close->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    const CGFloat starsWidth = kScorePopupStarSize * 5;
    auto stars = StarRatingView::make(
        CGRect{(bounds.size.width - starsWidth) / 2, sheetTop + 90, starsWidth, kScorePopupStarSize});
    stars->setTintColor(ColorName::blue400.color());
    stars->setAccessibilityIdentifier("scorePopup.stars");
    view()->addSubview(stars);
    starRatingView_ = stars;
    auto word = std::make_shared<UILabel>(CGRect{20, sheetTop + 140, bounds.size.width - 40, 24});
    word->setTextAlignment(NSTextAlignment::center);
    word->setText(std::string());
    view()->addSubview(word);
    ratingSubLabel_ = word;
    saveButton_ = makeButton("저장", "scorePopup.save", CGRect{20, bounds.size.height - 80, bounds.size.width - 40, 52},
                             [](auto& screen) { screen.saveButtonAction(); });
    if (auto save = saveButton_.lock()) {
        save->setBackgroundColor(ColorName::blue500.color());
        save->layer().cornerRadius = 4;
    }
}

void KOZRegistScorePopupViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (isLoaded) return;
    updateView();
    isLoaded = true;
    if (auto stars = starRatingView()) {
        std::weak_ptr<KOZRegistScorePopupViewController> weak =
            std::static_pointer_cast<KOZRegistScorePopupViewController>(sharedController());
        stars->ssrvChangedValiedBlock = [weak](StarRatingView& view) {
            if (auto screen = weak.lock()) screen->starRatingChanged(view.value());
        };
    }
}

void KOZRegistScorePopupViewController::updateView() {
    if (!reservationForReview) return;
    auto guide = reservationForReview->guide();
    auto image = guide ? guide->profileImage() : nullptr;
    auto urls = image ? image->urls() : nullptr;
    if (auto photo = profileImageView()) ext::load(*photo, urls ? urls->small() : std::nullopt, PLACEHOLDER_PROFILE_BIG());
    // The separator stays when the guide or the date is missing.
    if (auto info = offerInfoLabel())
        info->setText((guide ? guide->name() : std::string()) + " \u00B7 " + reservationForReview->beginAt());
    auto offer = reservationForReview->offer();
    if (auto title = reservationTitleLabel()) title->setText(offer ? offer->title() : std::string());
    if (auto word = ratingSubLabel()) word->setText(std::string());
}

void KOZRegistScorePopupViewController::starRatingChanged(CGFloat value) {
    KOZLog(value);
    // Whole stars, a fraction dropped; less than one star chooses nothing.
    const auto rating = KOZRating::fromStarValue(value);
    if (!rating || *rating == KOZRating::ratingNone) return;
    if (auto word = ratingSubLabel()) word->setText(std::string(rating->koreanTranslator()));
    selectedRating_ = *rating;
}

void KOZRegistScorePopupViewController::saveButtonAction() {
    if (selectedRating_ == KOZRating::ratingNone) {
        std::make_shared<KOZToast>(std::string("별점을 선택해주세요."))->show();
        return;
    }
    KOZStatistics2::EventBuilder::click_popup(KOZStatistics2::Screen::home.identifier(), StatPropertyValue::home,
                                              StatPropertyValue::save)
        .post();
    if (saveActionCompleteHandler) saveActionCompleteHandler(selectedRating_);
}

void KOZRegistScorePopupViewController::closeButtonAction() {
    if (auto parent = parentVC.lock()) parent->dismiss(true);
}
