/*
 * Holds an offer's item pages in a segmented pager under a fixed header with a back button and the
 * offer's title. Setting the offer works out the list of page titles, and the page count, tab
 * names, segue identifiers and tab bar height are all read from that list. The pager asks for
 * pages by tab position; the title at that position names the segue, and the page made from it is
 * given the offer. The offer should therefore be set before the view loads.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailItemsViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/SegmentedControl.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/controls/SegmentedControlExtensions.h"
#include "traveler/features/offer_detail/KOZOfferDetailLayout.h"
#include "traveler/models/catalogue/KOZOffer.h"

namespace {

constexpr CGFloat kItemsHeaderBaseHeight = 64;
constexpr CGFloat kItemsSegmentedControlHeight = 40;
constexpr CGFloat kItemsLeftStripWidth = 30;

std::vector<KOZNewOfferDetailItemsTitle> itemPageTitles(const KOZOfferProtocol& offer) {
    using Title = KOZNewOfferDetailItemsTitle;
    std::vector<Title> titles;
    const auto type = offer.offerType();
    switch (type.kind()) {
        case OfferType::Kind::tour: {
            // A tour's pages are decided by the guide tour's rules, whatever the offer; a ticket
            // below uses the rules of its own ticket type.
            const auto tour = TourType::guideTour;
            if (tour.coursesViewEnabled(offer)) titles.push_back(Title::courses);
            if (tour.pricesViewEnabled(offer)) titles.push_back(Title::prices);
            if (tour.noticeViewEnabled(offer)) titles.push_back(Title::notice);
            break;
        }
        case OfferType::Kind::hotDeal:
        case OfferType::Kind::lodging:
            // These two kinds get all three pages without looking at the offer's content.
            titles = {Title::courses, Title::howToUse, Title::extraInfo};
            break;
        case OfferType::Kind::ticket: {
            const auto ticket = type.ticketType();
            if (ticket.coursesViewEnabled(offer)) titles.push_back(Title::courses);
            if (ticket.howToUseViewEnabled(offer)) titles.push_back(Title::howToUse);
            if (ticket.extraInfoViewEnabled(offer)) titles.push_back(Title::extraInfo);
            break;
        }
    }
    return titles;
}

}  // namespace

// Gives the page's fixed slot, not its tab position. Prices and how-to-use can share slot 1, and
// notice and extra info slot 2, because no offer type lists both of a pair. A ticket with only
// extra info has one tab at position 0, yet its segue is the one for slot 2.
int KOZNewOfferDetailItemsTitle::pageIndex() const {
    switch (caseValue()) {
        case Case::courses: return 0;
        case Case::prices:
        case Case::howToUse: return 1;
        case Case::notice:
        case Case::extraInfo: return 2;
    }
    return 0;
}

std::string KOZNewOfferDetailItemsTitle::segueIdentifier() const {
    return SegmentedPagerController::pageSegueIdentifier(pageIndex());
}

void KOZNewOfferDetailItemsViewController::setOffer(std::shared_ptr<KOZOfferProtocol> offer) {
    offer_ = std::move(offer);
    // Rebuilt with each offer, so the titles never outlive the offer they were made from; no offer
    // means no pages.
    titles_ = offer_ ? itemPageTitles(*offer_) : std::vector<TitleEnum>{};
}

CGFloat KOZNewOfferDetailItemsViewController::headerHeight() {
    return kItemsHeaderBaseHeight + offerDetailTallStatusBarExtraHeight();
}

void KOZNewOfferDetailItemsViewController::backButtonAction(UIButton* sender) {
    (void)sender;
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

void KOZNewOfferDetailItemsViewController::buildNavigationView() {
    const CGFloat height = headerHeight();
    navigationView = std::make_shared<UIView>(CGRect{0, 0, SCREEN_WIDTH(), height});
    navigationView->setBackgroundColor(ColorName::white.color());
    // The 44 point bar sits at the bottom of the header: at the base height of 64 it starts at 20,
    // and any extra height goes above it.
    const CGFloat barTop = height - 44;
    auto back = std::make_shared<UIButton>(CGRect{0, barTop, 44, 44});
    back->setImage(UIImage::named("btn_back_black"), UIControlState::normal);
    back->setAccessibilityIdentifier(backButtonIdentifier);
    // The controller owns the navigation view and through it the button, so a strong capture here
    // would keep the controller alive forever.
    std::weak_ptr<KOZNewOfferDetailItemsViewController> weak =
        std::static_pointer_cast<KOZNewOfferDetailItemsViewController>(sharedController());
    back->addTarget(
        [weak](UIControl& sender) {
            if (auto self = weak.lock()) self->backButtonAction(dynamic_cast<UIButton*>(&sender));
        },
        UIControlEvents::touchUpInside);
    navigationView->addSubview(back);
    // The same 52 points are left free on both sides, which keeps the title centred on the screen
    // and clear of the 44 point button.
    auto label = std::make_shared<UILabel>(CGRect{52, barTop, SCREEN_WIDTH() - 104, 44});
    label->setFont(ext::font::medium(16));
    label->setTextColor(ColorName::gray800.color());
    label->setTextAlignment(NSTextAlignment::center);
    navigationView->addSubview(label);
    titleLabel = label;
}

void KOZNewOfferDetailItemsViewController::viewDidLoad() {
    // Done before the base class loads, so the page segues are known by the time the pager can ask
    // for one.
    registerPageSegues();
    SegmentedPagerController::viewDidLoad();
    buildNavigationView();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
    if (auto label = titleLabel.lock()) label->setText(offer_ ? std::optional(offer_->title()) : std::nullopt);

    auto header = parallaxHeader();
    header->setView(navigationView);
    header->setHeight(headerHeight());
    // A minimum equal to the height keeps the header from shrinking as a page scrolls.
    header->setMinimumHeight(headerHeight());
    header->delegate = std::static_pointer_cast<KOZNewOfferDetailItemsViewController>(sharedController());

    pager()->bounces = false;

    ext::styleUnderlinedTabs(*segmentedControl(), ColorName::gray800.color(), ColorName::blue400.color());

    for (const auto& subview : view()->subviews()) {
        if (auto scrollView = std::dynamic_pointer_cast<ParallaxScrollView>(subview)) {
            // UIKit answers a status bar tap only when a single scroll view on screen accepts it,
            // so the outer one steps aside for the page's own.
            scrollView->scrollsToTop = false;
            scrollView->setBackgroundColor(ColorName::white.color());
        }
    }
}

void KOZNewOfferDetailItemsViewController::viewDidAppear(bool animated) {
    SegmentedPagerController::viewDidAppear(animated);
    // Runs on each appearance, before the check below, so coming back to this screen also moves to
    // the requested page. The strip is added only the first time.
    showPage(shouldShowIndex, true);
    if (leftView_) return;
    // A strip along the left edge takes the touches that begin there, so the
    // navigation controller's edge swipe goes back instead of paging.
    const auto bounds = view()->bounds();
    // Starts below the base header height, which leaves the back button free to take its touches.
    leftView_ = std::make_shared<UIView>(
        CGRect{0, kItemsHeaderBaseHeight, kItemsLeftStripWidth, bounds.size.height - kItemsHeaderBaseHeight});
    leftView_->setBackgroundColor(ColorName::clear.color());
    view()->addSubview(leftView_);
    view()->bringSubviewToFront(leftView_);
}

int KOZNewOfferDetailItemsViewController::numberOfPages() { return static_cast<int>(titles_.size()); }

std::string KOZNewOfferDetailItemsViewController::titleForPage(int index) {
    if (index < 0 || index >= numberOfPages()) return "";
    return std::string(titles_[static_cast<std::size_t>(index)].rawValue());
}

std::string KOZNewOfferDetailItemsViewController::segueIdentifierForPage(int index) {
    KOZLog(index);
    // An index outside the titles falls back to the identifier for that plain number, so the list
    // is not read out of range.
    if (index < 0 || index >= numberOfPages()) return pageSegueIdentifier(index);
    return titles_[static_cast<std::size_t>(index)].segueIdentifier();
}

std::shared_ptr<UIViewController> KOZNewOfferDetailItemsViewController::viewControllerForPage(int index) {
    auto page = SegmentedPagerController::viewControllerForPage(index);
    // The offer is handed over here, before the page is returned, because the pages build their
    // content once, when their view loads. A page that does not take an offer is returned as it
    // is.
    if (auto itemPage = std::dynamic_pointer_cast<KOZNewOfferDetailItemsViewControllerProtocol>(page))
        itemPage->setOffer(offer_);
    return page;
}

CGFloat KOZNewOfferDetailItemsViewController::heightForSegmentedControl() {
    if (offer_ && offer_->offerType().kind() == OfferType::Kind::tour) return kItemsSegmentedControlHeight;
    // A lone tab gives nothing to choose, so the bar is hidden: a ticket with one page gets 0,
    // with two it gets 40. A tour has already returned above and keeps its bar even with one page.
    return titles_.size() == 1 ? 0 : kItemsSegmentedControlHeight;
}
