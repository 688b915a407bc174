/*
 * Runs the offer detail screen: it builds the views in code, fills them from the offer and hands
 * the table to a view model that loads the detail and supplies the rows. The view model answers
 * through handlers, which store the detail, refresh the views, change the loading state or open
 * other pages. Opened with an offer, the screen shows its title and photos before the load ends;
 * opened with an ID, it waits for the detail. The views and their cells have to exist before the
 * view model is made. Scrolling drives the navigation view's fade and the header's stretch.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailAboutInstantBookingLayerViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailHeaderViewModel.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailHotDealHowToUseViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailItemsViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailSeparators.h"
#include "traveler/features/offer_detail/KOZOfferDetailLayout.h"
#include "traveler/features/offer_detail/KOZOfferDetailScreens.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailExternalHotelTableViewCell.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/common/KOZVideo.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableOneButtonTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZReviewInformationTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZInsetableTextTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferCharacteristicMarkingTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailAboutGuideTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailBannersTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailBasicTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailCategoriesTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailDetailItemTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailHotDealImageTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailIntroduceOfferTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailLowPriceGuaranteeTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailNoticeTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailRecommendTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailScoreWithReviewTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailTagsTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZOfferDetailV3ReviewEventTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZOfferDetailV3SimpleReviewTableViewCell.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <cmath>

namespace {

using State = KOZNewOfferDetailViewModel::State;

constexpr const char* kOfferDetailIDPrefix = "상품번호: ";
constexpr CGFloat kOfferDetailNavigationHeight = 64;
constexpr CGFloat kOfferDetailPurchaseHeight = 52;
// Lets the last row scroll clear of the purchase button. The button's top lies 52 + 20 = 72 above
// the bottom edge, so 104 leaves 32 of free space; a taller button needs a larger inset.
constexpr CGFloat kOfferDetailTableBottomInset = 104;
constexpr double kOfferDetailNavigationFade = 0.45;
constexpr double kOfferDetailPurchaseFade = 0.7;

// Shared by the events and the current screen name, so that both report the same screen.
std::string offerDetailScreenName() { return std::string(KOZStatistics2::Screen::offer_detail.identifier()); }

// A null image leaves the button without one, as the purchase button needs, which shows a title
// instead.
std::shared_ptr<UIButton> offerDetailButton(const CGRect& frame, const char* identifier, const char* image) {
    auto button = std::make_shared<UIButton>(frame);
    button->setAccessibilityIdentifier(identifier);
    if (image) button->setImage(UIImage::named(image), UIControlState::normal);
    return button;
}

std::shared_ptr<UILabel> offerDetailLabel(const CGRect& frame, const UIFont& font, const UIColor& color) {
    auto label = std::make_shared<UILabel>(frame);
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

// A fixed height of `view`, held by the view; the screen changes its constant.
std::shared_ptr<NSLayoutConstraint> offerDetailHeightConstraint(const std::shared_ptr<UIView>& view, CGFloat height) {
    // With no second item the constant alone is the height. The view owns the constraint and the
    // controller only keeps weak pointers to it, so it has to be locked before its constant is
    // changed.
    auto constraint = std::make_shared<NSLayoutConstraint>(view, NSLayoutAttribute::height, NSLayoutRelation::equal,
                                                           nullptr, NSLayoutAttribute::notAnAttribute, 1, height);
    view->addConstraint(constraint);
    return constraint;
}

}  // namespace

// Has to run before the offer detail storyboard or its segue is used. The factories are keyed by
// plain strings that are repeated where they are looked up, in presentAboutInstantBookingLayer and
// prepare; if a name changes on one side only, the page no longer opens or gets no offer.
void KOZNewOfferDetailViewController::registerStoryboard() {
    const std::string name(Storyboard::offerDetail.filename());
    UIStoryboard::registerInitialScene(name, [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZNewOfferDetailViewController>());
    });
    UIStoryboard::registerScene(name, "KOZNewOfferDetailItemsViewController", [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZNewOfferDetailItemsViewController>());
    });
    UIStoryboard::registerScene(name, "KOZNewOfferDetailAboutInstantBookingLayerViewController", [] {
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<KOZNewOfferDetailAboutInstantBookingLayerViewController>());
    });
    UIStoryboardSegue::registerSegue<KOZNewOfferDetailViewController>(
        "KOZNewOfferDetailHotDealHowToUseViewController", [] {
            return std::static_pointer_cast<UIViewController>(
                std::make_shared<KOZNewOfferDetailHotDealHowToUseViewController>());
        });
    KOZNewOfferDetailItemsViewController::registerPageSegues();
}

// The failure view is made here and not in loadView, because viewDidLoad, viewWillAppear and the
// failure handler use it without a null check. The bottom bar flag must be set before the
// controller is pushed to have an effect.
KOZNewOfferDetailViewController::KOZNewOfferDetailViewController()
    : loadFailureView(KOZLoadFailureView::make("offerDetail.loadFailure")) {
    hidesBottomBarWhenPushed = true;
}

// For closures kept by objects this controller itself keeps alive, such as its views and view
// model. A shared pointer in them would form a cycle and the screen would never be freed.
std::weak_ptr<KOZNewOfferDetailViewController> KOZNewOfferDetailViewController::weakSelf() {
    return std::static_pointer_cast<KOZNewOfferDetailViewController>(sharedController());
}

// Tells the two ways of opening apart: with an offer already at hand or with only its ID.
bool KOZNewOfferDetailViewController::openedWithOffer() const {
    return std::holds_alternative<Offer>(offerInformation);
}

// The offer of the loaded detail only. It is null until didLoadOfferDetail has stored a detail,
// even when the screen was opened with an offer, so callers can take null as "not loaded yet".
std::shared_ptr<KOZOfferProtocol> KOZNewOfferDetailViewController::offer() const {
    return offerDetail ? offerDetail->offer() : nullptr;
}

// Light text while the photos lie behind the status bar, the default style once the white
// navigation view covers them.
UIStatusBarStyle KOZNewOfferDetailViewController::preferredStatusBarStyle() const {
    return shouldNavigationViewHidden_ ? UIStatusBarStyle::lightContent : UIStatusBarStyle::default_;
}

// The root view owns what is added to it, and the fields for those views are weak. The header and
// the background view are not added here, so their fields hold them strongly until viewDidLoad
// gives them to the table.
void KOZNewOfferDetailViewController::loadView() {
    // What the screen's interface file lays out: the table over the whole
    // view with the photo header riding on it, the opaque navigation view
    // with the title, the see-through layer with back, share and wish, and
    // the purchase button at the bottom.
    const CGFloat width = SCREEN_WIDTH();
    const CGFloat height = SCREEN_HEIGHT();
    setView(std::make_shared<UIView>(CGRect{0, 0, width, height}));
    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    auto weak = weakSelf();
    // Ties a button to a member function without keeping the controller alive: the button stores
    // the closure, and a tap after the controller is gone does nothing. The action receives null
    // if the sender is not a UIButton, so actions must allow for that.
    auto connect = [weak](const std::shared_ptr<UIButton>& button, void (KOZNewOfferDetailViewController::*action)(UIButton*)) {
        button->addTarget(
            [weak, action](UIControl& sender) {
                if (auto self = weak.lock()) ((*self).*action)(dynamic_cast<UIButton*>(&sender));
            },
            UIControlEvents::touchUpInside);
    };

    auto table = std::make_shared<UITableView>(CGRect{0, 0, width, height});
    table->setBackgroundColor(ColorName::white.color());
    // Otherwise the system would add the safe area to the insets and push the photo header down
    // from the top edge.
    table->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    root->addSubview(table);
    tableView = table;

    headerView = std::make_shared<UIView>(CGRect{0, 0, width, headerHeight});
    // Keeps the photos inside the header when it is lower than they are.
    headerView->setClipsToBounds(true);
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    // Paging moves by the collection's full width, so each photo must be exactly that wide with no
    // space between. A spacing of 10 would leave the third page 20 off its photo.
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    layout->itemSize = {width, headerHeight};
    auto photos = std::make_shared<UICollectionView>(CGRect{0, 0, width, headerHeight}, layout);
    photos->isPagingEnabled = true;
    photos->showsHorizontalScrollIndicator = false;
    headerView->addSubview(photos);
    photoCollectionView = photos;
    photoCollectionViewHeightConstraint = offerDetailHeightConstraint(photos, headerHeight);
    headerViewHeightConstraint = offerDetailHeightConstraint(headerView, headerHeight);

    auto counter = offerDetailLabel({width - 76, headerHeight - 36, 60, 24}, ext::font::medium(12), ColorName::white.color());
    counter->setBackgroundColor(ColorName::gray800.color().withAlphaComponent(0.5));
    counter->setTextAlignment(NSTextAlignment::center);
    headerView->addSubview(counter);
    photoCountLabel = counter;
    auto video = offerDetailButton({16, headerHeight - 52, 36, 36}, videoButtonIdentifier, "btn_video");
    connect(video, &KOZNewOfferDetailViewController::videoButtonAction);
    headerView->addSubview(video);
    guideVideoButton = video;
    // Sits between the video button and the photo counter with 8 on either side. At a width of 375
    // the video button ends at 52 and the label runs from 60 to 291, while the counter starts at
    // 299.
    auto number = offerDetailLabel({60, headerHeight - 36, width - 144, 24}, ext::font::regular(12), ColorName::white.color());
    headerView->addSubview(number);
    offerIDLabel = number;

    backgroundView = std::make_shared<UIView>(CGRect{0, 0, width, height});
    backgroundView->setBackgroundColor(ColorName::white.color());

    const CGFloat navigationHeight = kOfferDetailNavigationHeight;
    auto navigation = std::make_shared<UIView>(CGRect{0, 0, width, navigationHeight});
    navigation->setBackgroundColor(ColorName::white.color());
    // Starts see-through, over the photos; setShouldNavigationViewHidden fades it in and out.
    navigation->setAlpha(0);
    navigationViewHeightConstraint = offerDetailHeightConstraint(navigation, navigationHeight);
    // Leaves 8 to the buttons of the layer above. At a width of 375 the title runs from 52 to 279,
    // between the back button ending at 44 and the share button starting at 287.
    auto title = offerDetailLabel({52, navigationHeight - 44, width - 148, 44}, ext::font::medium(16), ColorName::gray800.color());
    navigation->addSubview(title);
    offerTitleLabel = title;
    root->addSubview(navigation);
    navigationView = navigation;

    // A sibling of the navigation view, not a child, so the buttons keep their own alpha when that
    // view fades. It is added later and therefore lies on top, where it draws above the white
    // background and gets the taps.
    auto layer = std::make_shared<UIView>(CGRect{0, 0, width, navigationHeight});
    auto back = offerDetailButton({0, navigationHeight - 44, 44, 44}, backButtonIdentifier, "btn_back_white");
    connect(back, &KOZNewOfferDetailViewController::backButtonAction);
    auto share = offerDetailButton({width - 88, navigationHeight - 44, 44, 44}, shareButtonIdentifier, "btn_share_white");
    connect(share, &KOZNewOfferDetailViewController::shareButtonAction);
    auto wish = offerDetailButton({width - 44, navigationHeight - 44, 44, 44}, wishButtonIdentifier, "btn_heart_white");
    // The filled heart belongs to the selected state, so setting or clearing that state is enough
    // to change the picture.
    wish->setImage(UIImage::named("btn_heart_on"), UIControlState::selected);
    connect(wish, &KOZNewOfferDetailViewController::wishButtonAction);
    for (const auto& button : {back, share, wish}) layer->addSubview(button);
    root->addSubview(layer);
    transparencyNavigationView = layer;
    backButton = back;
    shareButton = share;
    wishButton = wish;

    auto purchase = offerDetailButton({16, height - kOfferDetailPurchaseHeight - 20, width - 32, kOfferDetailPurchaseHeight},
                                      purchaseButtonIdentifier, nullptr);
    purchase->titleLabel()->setFont(ext::font::bold(16));
    purchase->layer().cornerRadius = 4;
    connect(purchase, &KOZNewOfferDetailViewController::purchaseButtonAction);
    root->addSubview(purchase);
    purchaseButton = purchase;
}

// The order matters. An offer passed in is shown first, so the page is not blank during the load;
// then the table gets its delegate and cells, and only then is the view model made, which works on
// that table.
void KOZNewOfferDetailViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // Both labels would be empty at first. updateData shows the number as soon as an offer is
    // known, while the photo counter waits for the loaded detail.
    if (auto label = offerIDLabel.lock()) label->setHidden(true);
    if (auto label = photoCountLabel.lock()) label->setHidden(true);
    if (const auto* card = std::get_if<Offer>(&offerInformation); card && card->offer) updateData(card->offer);
    setupTableView();
    setupViewModel();

    // A taller status bar needs a taller navigation view and header. With an extra of 24, the
    // navigation height goes from 64 to 88. The navigation view's frame is changed along with its
    // constraint, so the two agree before the next layout pass.
    if (const CGFloat extra = offerDetailScreenStatusBarExtraHeight(statusBarHeight()); extra > 0) {
        for (const auto& weakConstraint : {navigationViewHeightConstraint, headerViewHeightConstraint}) {
            if (auto constraint = weakConstraint.lock()) constraint->setConstant(constraint->constant() + extra);
        }
        if (auto navigation = navigationView.lock()) {
            auto frame = navigation->frame();
            frame.size.height += extra;
            navigation->setFrame(frame);
        }
    }
    auto table = tableView.lock();
    if (table) {
        // The table carries the photo header as a parallax header: fill mode stretches it when the
        // table is pulled down, and the minimum height of 0 lets it scroll away completely.
        auto header = std::make_shared<ParallaxHeader>();
        header->setView(headerView);
        header->setHeight(headerHeight);
        header->mode = ParallaxHeaderMode::fill;
        header->setMinimumHeight(0);
        header->attach(table);
        table->setBackgroundView(backgroundView);
        auto again = weakSelf();
        // The controller holds the failure view and the view holds this closure, so it captures a
        // weak pointer. The view model is checked too, because setupViewModel leaves it null when
        // there is no table.
        loadFailureView->attach(table, [again] {
            auto self = again.lock();
            if (self && self->viewModel) self->viewModel->requestAgain();
        });
    }
    // Stays invisible until fadeInPurchaseButton finds a loaded offer.
    if (auto button = purchaseButton.lock()) button->setAlpha(0);
    UIApplication::shared().isNetworkActivityIndicatorVisible = true;
    setNeedsStatusBarAppearanceUpdate();
    view()->layoutIfNeeded();
}

// Fills the views from either the offer passed in or the loaded one, and so can run several times
// on one screen. Each step must bear repeating: texts are overwritten, a new bag replaces the
// earlier heart binding, and the view event is guarded by a flag.
void KOZNewOfferDetailViewController::updateData(const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
    if (!offer) return;
    if (auto label = offerTitleLabel.lock()) label->setText(offer->title());
    if (auto button = guideVideoButton.lock()) {
        auto video = offer->video();
        // No video, a video without a link and an empty link all hide the button.
        auto embed = video ? video->embedUrl() : std::nullopt;
        button->setHidden(!embed || embed->empty());
    }
    // The heart follows the wished offers for as long as the offer shows:
    // a wish change settled later (its answer lost, the wishes read back)
    // fills or empties it as the server holds it.
    wishBag_ = std::make_unique<DisposeBag>();
    wishBag_->insert(KOZWishManager::bindHeart(wishButton, offer->ID()));
    setupPurchaseButton(offer);
    const auto& photos = offer->photos();
    // Without photos the counter and the collection stay as they are. With five photos the counter
    // starts at "1 / 5"; a second call makes a new header view model and puts the counter back to
    // the first photo.
    if (!photos.empty()) {
        if (auto label = photoCountLabel.lock()) label->setText("1 / " + std::to_string(photos.size()));
        if (auto collection = photoCollectionView.lock()) {
            auto weak = weakSelf();
            headerViewModel = KOZNewOfferDetailHeaderViewModel::make(
                collection, photos,
                [weak](int page) {
                    auto self = weak.lock();
                    if (!self) return;
                    KOZStatistics2::EventBuilder::swipe_photo(offerDetailScreenName()).post();
                    self->pagingPhotoCollection(page);
                },
                [weak](int index, const std::shared_ptr<UIImageView>& imageView) {
                    if (auto self = weak.lock()) self->presentPhotoGallery(index, imageView);
                });
        }
    }
    if (auto label = offerIDLabel.lock()) {
        label->setText(kOfferDetailIDPrefix + std::to_string(offer->ID()));
        label->setHidden(false);
    }
    // Counts one view per controller, although updateData runs again after the load. When the
    // screen was opened with an offer, the event carries that offer's category and type, not those
    // of the loaded one; a missing category is sent as "".
    if (!isSentStat) {
        auto category = offer->categoryInfo();
        KOZStatistics2::EventBuilder::view_item(offerDetailScreenName(), offer->ID(), category ? category->code() : "",
                                                offer->type())
            .post();
        isSentStat = true;
    }
}

// Makes this controller the table's delegate, which is how heightForRowAt and scrollViewDidScroll
// get called. It must come before setupViewModel, so that the cells are registered when the first
// rows are asked for.
void KOZNewOfferDetailViewController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->setDelegate(std::static_pointer_cast<KOZNewOfferDetailViewController>(sharedController()));
    // A row whose model carries no height sizes itself, as the interface
    // file's automatic row height has it.
    table->rowHeight = UITableViewAutomaticDimension;
    // Self-sizing rows need an estimate above zero; the table uses it for its content height until
    // a row has been measured.
    table->estimatedRowHeight = 44;
    table->setContentInset({0, 0, kOfferDetailTableBottomInset, 0});
    registerRowCells(*table);
}

// A row can only be dequeued if its cell is registered, so a new kind of row needs an entry here
// before the view model adds its model to the table.
void KOZNewOfferDetailViewController::registerRowCells(UITableView& tableView) {
    ext::register_<KOZNewOfferCharacteristicMarkingTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailCategoriesTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailHotDealImageTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailNoticeTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailScoreWithReviewTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailScoreWithReviewForNothingTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailAboutGuideTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailIntroduceOfferTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailDetailItemTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailTagsTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailBasicTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailLowPriceGuaranteeTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailBannersTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailRecommendTableViewCell>(tableView);
    ext::register_<KOZNewOfferDetailExternalHotelTableViewCell>(tableView);
    ext::register_<KOZInsetableTextTableViewCell>(tableView);
    ext::register_<KOZOfferDetailV3SimpleReviewTableViewCell>(tableView);
    ext::register_<KOZReviewInformationTableViewCell>(tableView);
    ext::register_<KOZInsetableOneButtonTableViewCell>(tableView);
    ext::register_<KOZInsetableLabelTableViewCell>(tableView);
    ext::register_<KOZOfferDetailV3ReviewEventTableViewCell>(tableView);
    // The rows that carry no data draw themselves from plain cells.
    tableView.registerClass<UITableViewCell>(KOZNewOfferDetailSeparatorForSingleLineModel::identifier);
    // The models' own constants serve as the names, since each separator model dequeues its cell
    // by that same identifier.
    tableView.registerClass<UITableViewCell>(KOZNewOfferDetailSeparatorForBlockModel::identifier);
}

// Collects the handlers first, because make takes them over by move together with the table.
// Without a table no view model is made, which is why other methods check for null. Handlers that
// need the controller hold it weakly, as the controller owns the view model.
void KOZNewOfferDetailViewController::setupViewModel() {
    auto table = tableView.lock();
    if (!table) return;
    auto weak = weakSelf();
    KOZNewOfferDetailViewModel::Handlers handlers;
    handlers.success = [weak](const std::shared_ptr<KOZOfferDetailProtocol>& detail) {
        if (auto self = weak.lock()) self->didLoadOfferDetail(detail);
    };
    // Three outcomes: a failure with an alert leaves the page after the answer, one without an
    // alert on an empty page shows the failure view, and one without an alert on a filled page
    // changes nothing. viewModel is checked because it is still null while make runs.
    handlers.failure = [weak](const KOZErrorData& error) {
        auto self = weak.lock();
        if (!self) return;
        // The page leaves once the traveller has answered the alert that
        // tells the failure: the standard one, or the request layer's own (a
        // server under maintenance). A failure nobody tells keeps the page.
        if (KOZNetManager::showErrorAlertIfNeeded(&error) || error.isCommon) {
            self->backOnceAlertAnswered();
        } else if (self->viewModel && !self->viewModel->offer()) {
            // A page with nothing on it says why, and asks again when it is
            // shown again.
            self->loadFailureView->show(error);
        }
    };
    // Needs nothing from this controller, so it captures no pointer; the same holds for the
    // location handler below.
    handlers.pushOfferDetailHandler = [](const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
        if (offer) navigator().push(*offer);
    };
    handlers.touchedLocationHandler = [](const std::shared_ptr<KOZCountryProtocol>& country,
                                         const std::shared_ptr<KOZCityProtocol>& city) {
        // The city is the narrower place and wins: with both given only the city page opens, and
        // with neither nothing happens.
        if (city) {
            navigator().push(*city);
        } else if (country) {
            navigator().push(*country);
        }
    };
    handlers.messageToGuideHandler = [weak](const std::shared_ptr<KOZGuideProtocol>& guide) {
        auto self = weak.lock();
        if (!self) return;
        KOZStatistics2::EventBuilder::click_message(offerDetailScreenName()).post();
        self->message(guide);
    };
    handlers.changeStateHandler = [weak](State state) {
        if (auto self = weak.lock()) self->setState(state);
    };
    handlers.pushMoreReviewsHandler = [weak] {
        if (auto self = weak.lock()) self->pushMoreReviews();
    };
    // The touched view is passed along because the popover has to be anchored to it.
    handlers.presentAboutInstantBookingLayerHandler = [weak](const std::shared_ptr<UIView>& sourceView) {
        if (auto self = weak.lock()) self->presentAboutInstantBookingLayer(sourceView);
    };
    handlers.openDetailItemHandler = [weak](const KOZNewOfferDetailDetailItemDestination& destination) {
        if (auto self = weak.lock()) self->openDetailItem(destination);
    };
    if (const auto* card = std::get_if<Offer>(&offerInformation)) {
        viewModel = KOZNewOfferDetailViewModel::make(card->offer, table, std::move(handlers));
    } else {
        // std::get throws if the variant holds anything but an ID here, so another way of opening
        // the screen would need its own branch above.
        viewModel = KOZNewOfferDetailViewModel::make(std::get<OfferWithID>(offerInformation).ID, table,
                                                     std::move(handlers));
    }
}

// Stores the detail before anything else, since offer(), the review page and the how-to-use page
// all read it from the field. A detail without an offer is kept, but the views stay unchanged.
void KOZNewOfferDetailViewController::didLoadOfferDetail(const std::shared_ptr<KOZOfferDetailProtocol>& detail) {
    offerDetail = detail;
    auto loaded = offer();
    if (!loaded) return;
    if (auto label = photoCountLabel.lock()) label->setHidden(false);
    updateData(loaded);
    // The earlier call, made when the state became loaded, returned early because offer() was
    // still null; this one finds both conditions met.
    fadeInPurchaseButton();
}

// The page comes from a replaceable factory, so this screen does not depend on the review page's
// class. An unset factory or a null result pushes nothing, though the click has been counted by
// then.
void KOZNewOfferDetailViewController::pushMoreReviews() {
    KOZStatistics2::EventBuilder::click_reviewevent(offerDetailScreenName()).post();
    const auto& make = KOZOfferDetailScreens::shared().makeReviewMenu;
    auto reviews = make ? make(offerDetail) : nullptr;
    if (!reviews) return;
    reviews->hidesBottomBarWhenPushed = true;
    if (auto navigation = navigationController()) navigation->pushViewController(reviews, true);
}

// Shows the explanation as a small popover pointing at the touched view. An unregistered scene or
// one of another class ends the method quietly.
void KOZNewOfferDetailViewController::presentAboutInstantBookingLayer(const std::shared_ptr<UIView>& sourceView) {
    const auto storyboard = ext::storyboard(Storyboard::offerDetail);
    const std::string identifier = "KOZNewOfferDetailAboutInstantBookingLayerViewController";
    if (!UIStoryboard::hasScene(storyboard.name(), identifier)) return;
    auto layer = std::dynamic_pointer_cast<KOZNewOfferDetailAboutInstantBookingLayerViewController>(
        storyboard.instantiateViewController(identifier));
    if (!layer) return;
    // Must be set before the popover controller is asked for, since a controller with another
    // style has none.
    layer->modalPresentationStyle = UIModalPresentationStyle::popover;
    layer->preferredContentSize = {242, 186};
    auto popover = layer->popoverPresentationController();
    popover->backgroundColor = ColorName::white.color();
    // An upward arrow puts the popover below the view it points at.
    popover->permittedArrowDirections = static_cast<std::uint8_t>(UIPopoverArrowDirection::up);
    popover->sourceView = sourceView;
    // The rectangle is in the source view's own coordinates, so its bounds cover the whole view
    // wherever the table has scrolled.
    popover->sourceRect = sourceView ? sourceView->bounds() : CGRect{};
    // Without this delegate adaptivePresentationStyle would not be asked, and a phone would show
    // the layer as a full page.
    popover->delegate = std::static_pointer_cast<KOZNewOfferDetailViewController>(sharedController());
    KOZPresenter::present(layer, sharedController());
}

// "none" means no adaptation: the popover stays a popover on narrow screens too.
UIModalPresentationStyle KOZNewOfferDetailViewController::adaptivePresentationStyle(UIPresentationController&) {
    return UIModalPresentationStyle::none;
}

// The state is stored first because fadeInPurchaseButton, called from applyState, reads it from
// the field.
void KOZNewOfferDetailViewController::setState(State state) {
    state_ = state;
    applyState();
}

void KOZNewOfferDetailViewController::applyState() {
    switch (state_) {
        // Hides the button at once, without a fade.
        case State::notLoaded:
            if (auto button = purchaseButton.lock()) button->setAlpha(0);
            break;
        case State::isLoading:
            startIndicator(0);
            if (openedWithOffer()) UIApplication::shared().isNetworkActivityIndicatorVisible = true;
            break;
        case State::loaded:
            fadeInPurchaseButton();
            if (openedWithOffer()) UIApplication::shared().isNetworkActivityIndicatorVisible = false;
            stopIndicator();
            break;
    }
}

void KOZNewOfferDetailViewController::fadeInPurchaseButton() {
    // Loading ends before the detail is handed over, and a failed load ends
    // it too: the button shows only once there is an offer to give it a
    // title and an action.
    if (state_ != State::loaded || !offer()) return;
    // The animation gets a weak copy, so it keeps neither the button nor the controller alive.
    // Running it again on a visible button changes nothing.
    std::weak_ptr<UIButton> button = purchaseButton;
    UIView::animate(kOfferDetailPurchaseFade, [button] {
        if (auto target = button.lock()) target->setAlpha(1);
    });
}

// Called for every scroll step, so it acts only on a change; without the early return the fade
// would start anew with each step. The flag is set before the status bar is touched, so that
// preferredStatusBarStyle already answers with the new style.
void KOZNewOfferDetailViewController::setShouldNavigationViewHidden(bool hidden) {
    if (hidden == shouldNavigationViewHidden_) return;
    shouldNavigationViewHidden_ = hidden;
    if (hidden) {
        setStatusBarStyleLight();
    } else {
        setStatusBarStyleDefault();
    }
    std::weak_ptr<UIView> navigation = navigationView;
    UIView::animate(kOfferDetailNavigationFade, [navigation, hidden] {
        if (auto target = navigation.lock()) target->setAlpha(hidden ? 0 : 1);
    });
}

// Runs on every return to the screen, not just the first time. Another page may have left its own
// status bar style or a visible navigation bar, so both are set again from this screen's state.
void KOZNewOfferDetailViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    NotificationCenter::defaultCenter().post(ext::NotificationName::homeRefreshForVisited);
    if (shouldNavigationViewHidden_) {
        setStatusBarStyleLight();
    } else {
        setStatusBarStyleDefault();
    }
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
    // offer() is null until the detail has loaded, so setupPurchaseButton has to accept null.
    setupPurchaseButton(offer());
    (void)loadFailureView->retry();
}

// The screen event is posted on each appearance, unlike the view event in updateData, which is
// sent once. Hiding the navigation bar again also covers a bar that came back during the
// transition.
void KOZNewOfferDetailViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::ScreenBuilder::offer_detail().post();
    ext::setCurrentScreenName(*this, offerDetailScreenName());
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
}

// Hands the offer to the how-to-use page before it appears. Other segues pass through untouched,
// and the page gets null if the detail is not loaded yet.
void KOZNewOfferDetailViewController::prepare(UIStoryboardSegue& segue, const std::any& sender) {
    KOZViewController::prepare(segue, sender);
    if (segue.identifier() != "KOZNewOfferDetailHotDealHowToUseViewController") return;
    if (auto page = std::dynamic_pointer_cast<KOZNewOfferDetailHotDealHowToUseViewController>(segue.destination()))
        page->setOffer(offer());
}

// Returns a height only for rows whose model has one; an empty result leaves the row to the
// automatic height from setupTableView. Section and row are checked before use, negative values
// first because of the cast to an unsigned type. In a section of three rows, row 3 gives an empty
// result instead of reading past the end.
std::optional<CGFloat> KOZNewOfferDetailViewController::heightForRowAt(UITableView&, const IndexPath& indexPath) {
    if (!viewModel) return std::nullopt;
    const auto& sections = viewModel->tableViewDataSource()->sections();
    if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= sections.size()) return std::nullopt;
    const auto& items = sections[static_cast<std::size_t>(indexPath.section)]->items;
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= items.size()) return std::nullopt;
    if (auto heightable = std::dynamic_pointer_cast<TableViewHeightable>(items[static_cast<std::size_t>(indexPath.row)]))
        return heightable->height;
    return std::nullopt;
}

// Links scrolling to both header effects. An offset exactly at the navigation threshold still
// counts as hidden.
void KOZNewOfferDetailViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    const CGFloat y = scrollView.contentOffset().y;
    // An offset that is not a number counts as hidden.
    setShouldNavigationViewHidden(!(y > navigationViewThreshold));
    // The offset falls below zero as the table is pulled down, so the sign is turned: an offset of
    // -30 below the threshold reaches updateHeaderView as 30. An offset that is not a number fails
    // this comparison and leaves the header alone.
    if (y < headerStretchThreshold) updateHeaderView(-y);
}
