/*
 * Shows photos or photo reviews full screen, one per page of a sideways scrolling collection, with
 * a title, arrows and a review footer that follow the page. setupData has to run before the view
 * loads, because viewDidLoad lays out the screen and decides on a first request by the content
 * type chosen there. Further pages start at the "more" tile and run through requestPhotoReviews,
 * send, takePage, processRequest and showPage, with paging_ deciding what is asked and which
 * answers count. Arrows, swipes, new pages and the gallery meet in updateViewAtIndex, which keeps
 * the shared index in range and redraws what depends on it. Requests, animations and button
 * actions hold the controller weakly, so they do nothing once it is gone.
 */
#include "traveler/features/reviews/KOZPhotoDetailViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIVisualEffectView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/features/reviews/KOZEpiloguePhotoCollectionViewCell.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"
#include "traveler/ui/base/KOZPagingAnswers.h"
#include "traveler/ui/cells/reviews/KOZMoreCollectionViewCell.h"
#include "traveler/ui/gallery/GalleryPresenting.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/SomeImageProvider.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <algorithm>
#include <cmath>

namespace {

// A country's reviews come twelve to a page.
constexpr std::int64_t kCountryReviewsPerPage = 12;
constexpr CGFloat kNavigationHeight = 44;
// Also the close button's width and the title's margin on both sides, so the title stays centred
// and clear of the button.
constexpr CGFloat kArrowSide = 44;
// The offer title never pushes the link arrow off the screen.
constexpr CGFloat kOfferLinkMargin = 75;

// `position` counts from 1, so callers pass index + 1: index 2 of 12 photos gives "사진 (3/12)". The
// count is 64 bits wide because a search's total can be passed as well as a list size.
std::string pageTitle(const std::string& prefix, int position, std::int64_t count) {
    return prefix + " (" + std::to_string(position) + "/" + std::to_string(count) + ")";
}

std::shared_ptr<UILabel> photoDetailLabel(const CGRect& frame, const UIFont& font) {
    auto label = std::make_shared<UILabel>(frame);
    label->setFont(font);
    label->setTextColor(ColorName::white.color());
    return label;
}

// Ties the height to a plain number, with no second view, so viewDidLoad can change it later
// through the constant. The view has to own the constraint: the members that receive the result
// are weak and would be empty at once without addConstraint.
std::shared_ptr<NSLayoutConstraint> heightConstraint(const std::shared_ptr<UIView>& view, CGFloat constant) {
    auto constraint = std::make_shared<NSLayoutConstraint>(view, NSLayoutAttribute::height, NSLayoutRelation::equal,
                                                           nullptr, NSLayoutAttribute::notAnAttribute, 1, constant);
    view->addConstraint(constraint);
    return constraint;
}

}  // namespace

// The failure view is made here and not with the interface, since viewDidLoad and viewWillAppear
// use it without a null check. The offer link's style starts at 14 points, the size from which
// fillFooter begins shrinking.
KOZPhotoDetailViewController::KOZPhotoDetailViewController() {
    loadFailureView = KOZLoadFailureView::make("photoDetail.loadFailure");
    offerLinkButtonStyle.font = ext::font::medium(14);
    offerLinkButtonStyle.color = ColorName::white.color();
    offerLinkButtonStyle.underlineColor = ColorName::white.color();
    messageStyle_.font = ext::font::regular(14);
    messageStyle_.color = ColorName::white.color();
    messageStyle_.lineSpacing = 4;
}

// For callbacks that may outlive the viewer. Each locks it when it runs and gives up if the
// controller is gone, so a slow answer does not keep a closed viewer alive.
std::weak_ptr<KOZPhotoDetailViewController> KOZPhotoDetailViewController::weakSelf() {
    return std::static_pointer_cast<KOZPhotoDetailViewController>(sharedController());
}

// --- source

namespace {

// The reviews of one answer, without the entries that are none.
std::vector<std::shared_ptr<KOZReviewProtocol>> reviewsOfPage(const KOZReviewsProtocol& answer) {
    std::vector<std::shared_ptr<KOZReviewProtocol>> page;
    for (auto& review : answer.reviews())
        if (review) page.push_back(std::move(review));
    return page;
}

// The search counterpart of the overload above. Sharing one name lets the takePage template count
// the entries of either answer type, and both drop null entries, so the number counted matches
// what showPage is given.
std::vector<std::shared_ptr<KOZReviewProtocol>> reviewsOfPage(const KOZSearch& search) {
    std::vector<std::shared_ptr<KOZReviewProtocol>> page;
    for (const auto& hit : search.photoReviews())
        if (hit) page.push_back(hit);
    return page;
}

}  // namespace

// Everything from an earlier set-up is cleared first, so an old ID or name cannot mix with the new
// content. One source is then chosen by precedence: photos, then country, offer and guide. A
// search with a total and a query overrides whichever of those three was chosen, but not photos.
void KOZPhotoDetailViewController::setupData(const KOZPhotoDetailSetup& setup) {
    setup_ = setup;
    countryKeyName.reset();
    countryName.reset();
    offerID.reset();
    guideID.reset();
    guideName.reset();
    reviews.reset();
    photos.reset();
    type = PhotoLayerType{};
    isLoaded = false;
    // What the opener hands over stands as page 1, the last one.
    KOZPaging::Answer handedOver{1, 1, 0};

    if (setup.photos) {
        photos = setup.photos;
        type = PhotoLayerType::of(PhotoLayerType::Kind::photo);
    } else {
        reviews = setup.reviews;
        countryKeyName = setup.countryKeyName;
        countryName = setup.countryName;
        // A country needs both its key and its name, the key for requests and the name for the
        // title. With one of them missing, the offer and then the guide are tried.
        if (setup.countryKeyName && setup.countryName) {
            type = PhotoLayerType::of(PhotoLayerType::Kind::reviewFromCountry);
        } else if (setup.offerID) {
            offerID = setup.offerID;
            type = PhotoLayerType::of(PhotoLayerType::Kind::reviewFromOffer);
        } else if (setup.guideID && setup.guideName) {
            guideID = setup.guideID;
            guideName = setup.guideName;
            type = PhotoLayerType::of(PhotoLayerType::Kind::reviewFromGuide);
        }
        if (setup.totalCount > 0 && setup.query) {
            // The opener has shown the pages up to setup.page; the next one follows it.
            const std::int64_t page = std::max<std::int64_t>(setup.page, 1);
            // Decides whether a page follows the ones handed over. With 24 reviews, a total of 60
            // and page 2, `more` is true and paging starts at page 2 with page 3 as the last
            // known; with all 60 handed over, page 2 is itself the last.
            const bool more = !reviews || static_cast<int>(reviews->size()) < setup.totalCount;
            handedOver = {page, more ? page + 1 : page, 0};
            type = PhotoLayerType::reviewFromSearch(*setup.query, setup.totalCount);
            // Pages of the search join what was handed over, also when nothing was.
            if (!reviews) reviews.emplace();
            // Nothing handed over is no empty last page: the search found reviews.
            if (reviews->empty() && more) handedOver.entries = 1;
        }
    }
    // Counted after the type is settled, because pageCount looks at photos or reviews depending on
    // it. An entry count of 1 set above for an empty search is kept and not overwritten with 0.
    const int count = pageCount();
    if (handedOver.entries == 0) handedOver.entries = static_cast<std::size_t>(count);
    // A new set-up: the answer of a page still on its way is dropped.
    paging_.adoptFirstPage(handedOver);
    // With no pages yet the wanted index is only kept from being negative, since there is no upper
    // end to clamp to. It is clamped when pages arrive: index 5 stays 5 if twelve reviews come,
    // and becomes 2 if three do.
    index = count > 0 ? std::clamp(setup.index, 0, count - 1) : std::max(setup.index, 0);
}

int KOZPhotoDetailViewController::pageCount() const {
    // Counts the pages held now, not the total the source reports, and leaves out the "more" tile.
    // A list that was not set counts as 0, so a result above 0 also proves that the list for this
    // type may be dereferenced.
    if (type.kind == PhotoLayerType::Kind::photo) return photos ? static_cast<int>(photos->size()) : 0;
    return reviews ? static_cast<int>(reviews->size()) : 0;
}

// --- paging

bool KOZPhotoDetailViewController::canAskSource() const {
    // The precondition of send, which dereferences the country key, guide ID or offer ID without
    // checking. A search qualifies only if its text is still non-empty after validation, and a
    // fixed set of photos has no source to ask.
    switch (type.kind) {
    case PhotoLayerType::Kind::reviewFromCountry: return countryKeyName.has_value();
    case PhotoLayerType::Kind::reviewFromGuide: return guideID.has_value();
    case PhotoLayerType::Kind::reviewFromOffer: return offerID.has_value();
    case PhotoLayerType::Kind::reviewFromSearch: {
        const auto cleaned = ext::validSearchQuery(type.query);
        return cleaned && !cleaned->empty();
    }
    case PhotoLayerType::Kind::photo: return false;
    }
    return false;
}

void KOZPhotoDetailViewController::requestPhotoReviews() {
    if (!canAskSource()) return;
    // When paging_ has no page to hand out, nothing is sent, so callers may ask freely without
    // checking first.
    if (const auto ask = paging_.next()) send(*ask);
}

void KOZPhotoDetailViewController::send(const KOZPaging::Ask& ask) {
    // Call only when canAskSource() is true. The ask travels with its request, so takePage can
    // tell which page an answer belongs to even if a new set-up has reset the paging in the
    // meantime.
    auto weak = weakSelf();
    auto answer = [weak, ask](const KOZRequestResult<KOZReviewsProtocol>& result) {
        if (auto self = weak.lock()) self->takePage(ask, result);
    };
    switch (type.kind) {
    case PhotoLayerType::Kind::reviewFromCountry:
        KOZRequest::country::reviews(*countryKeyName, ask.page, kCountryReviewsPerPage, true, std::move(answer));
        return;
    case PhotoLayerType::Kind::reviewFromGuide:
        KOZRequest::guides::reviews(*guideID, ask.page, std::nullopt, true, std::move(answer));
        return;
    case PhotoLayerType::Kind::reviewFromOffer:
        KOZRequest::offers::reviews(*offerID, ask.page, std::nullopt, true, std::move(answer));
        return;
    case PhotoLayerType::Kind::reviewFromSearch:
        // The query is validated again here, so the text sent is the one canAskSource judged. The
        // empty fallback only satisfies the optional, as that check has already turned away a
        // query without a valid form.
        KOZRequest::search::get(SearchType::photoReviews(ext::validSearchQuery(type.query).value_or(""), ask.page),
                                [weak, ask](const KOZRequestResult<KOZSearch>& result) {
                                    if (auto self = weak.lock()) self->takePage(ask, result);
                                });
        return;
    case PhotoLayerType::Kind::photo:
        return;
    }
}

// The common gate for both answer types. `read` works out what an answer would add, `ended`
// redraws when paging stops, and the result reaches processRequest only if admitAnswer lets it
// through. The overload of processRequest is picked by the answer's type.
template <class Answer>
void KOZPhotoDetailViewController::takePage(const KOZPaging::Ask& ask, const KOZRequestResult<Answer>& result) {
    // Paged by the source's count: a page follows while fewer reviews are
    // held than it counts, and a further page counts only the reviews not
    // held yet, so a page of reviews held adds nothing and ends paging.
    const auto read = [&](const Answer& answer) {
        const auto page = reviewsOfPage(answer);
        // Mirrors showPage, where a first page empties the list before filling it. Its entries
        // therefore all count as new against 0 held. For a further page with 24 held, 12 received
        // and 2 of those held already, 10 are added to 24.
        const bool replaces = ask.isFirst() || !reviews;
        const std::size_t added = replaces ? page.size() : unheldCount(*reviews, page, KOZSameID());
        return countedPagingAnswer(ask, answer.pagination(), added, replaces ? 0 : reviews->size());
    };
    // A page that repeats another or brings nothing: the reviews stay and the tile goes.
    const auto ended = [this] {
        if (auto collection = collectionView.lock()) collection->reloadData();
    };
    if (admitAnswer(paging_, ask, result, read, ended)) processRequest(result, ask.isFirst());
}

void KOZPhotoDetailViewController::processRequest(const KOZRequestResult<KOZReviewsProtocol>& result, bool firstPage) {
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // The full failure view appears only when a first page fails and there is nothing else to
        // show. With reviews on screen they stay, and a failed further page is left to the tile.
        if (loadFailureView && firstPage && (!reviews || reviews->empty())) loadFailureView->show(result.error());
        sayFailedNextPage(firstPage);
        return;
    }
    if (loadFailureView) loadFailureView->hide();
    // A successful answer may still carry no model; the reviews on screen then stay as they are.
    if (const auto& model = *result) showPage(reviewsOfPage(*model), firstPage);
}

// Search answers take the same route to showPage. A failure here is told by the alert and, for a
// further page, by the tile.
void KOZPhotoDetailViewController::processRequest(const KOZRequestResult<KOZSearch>& searchResult, bool firstPage) {
    if (!searchResult) {
        KOZNetManager::showErrorAlertIfNeeded(searchResult.error());
        sayFailedNextPage(firstPage);
        return;
    }
    if (const auto& search = *searchResult) showPage(reviewsOfPage(*search), firstPage);
}

// Reloading makes the collection build the tile again, and the tile then asks paging_ through its
// `failed` callback. A first page has no tile to speak for it, so nothing is redrawn.
void KOZPhotoDetailViewController::sayFailedNextPage(bool firstPage) {
    // The tile says a further page failed, and joins the heal, once drawn again.
    if (firstPage) return;
    if (auto collection = collectionView.lock()) collection->reloadData();
}

void KOZPhotoDetailViewController::showPage(std::vector<std::shared_ptr<KOZReviewProtocol>> page, bool firstPage) {
    // A first page replaces the list, also when it comes from a retry. Further pages are appended,
    // which leaves the positions of the reviews already shown, and so index, valid.
    if (firstPage) {
        reviews.emplace();
        isLoaded = true;
    }
    // A page that overlaps what is held (the list moved on the server) adds
    // only the new reviews, and a review listed twice on one page joins once.
    if (reviews) appendUnheld(*reviews, std::move(page), true, KOZSameID());
    // The reload has to follow the change of the list and come before updateContentView, which
    // scrolls to an item the collection must already know about. updateViewAtIndex then clamps
    // index to the new count and brings back the next arrow if the user was waiting on the last
    // page.
    if (auto collection = collectionView.lock()) collection->reloadData();
    updateViewAtIndex(index);
    // A first page is what the viewer waited for to show anything.
    if (firstPage) updateContentView();
}

// --- view

void KOZPhotoDetailViewController::buildInterface() {
    // Builds the views in code and runs before anything else in viewDidLoad, because the later
    // steps there adjust what is made here. Frames give the starting layout, and the few
    // constraints kept in members are what viewDidLoad and fillFooter change afterwards.
    auto root = view();
    root->setBackgroundColor(ColorName::clear.color());
    const CGFloat width = root->bounds().size.width;
    const CGFloat height = root->bounds().size.height;
    auto weak = weakSelf();
    // The viewer's bar, its photos and the review stand below the status bar.
    auto content = ext::safeAreaHolder(*root);
    using namespace UIViewAutoresizingMask;

    auto navigation = std::make_shared<UIView>(CGRect{0, 0, width, kNavigationHeight});
    auto title = photoDetailLabel(CGRect{kArrowSide, 0, width - 2 * kArrowSide, kNavigationHeight},
                                  ext::font::semiBold(17));
    title->setTextAlignment(NSTextAlignment::center);
    title->setAutoresizingMask(UIViewAutoresizing{});
    navigation->addSubview(title);
    auto closeButton = std::make_shared<UIButton>(CGRect{width - kArrowSide, 0, kArrowSide, kNavigationHeight});
    closeButton->setImage(UIImage::named("ic_close_white"), UIControlState::normal);
    closeButton->setAccessibilityIdentifier("photoDetail.close");
    closeButton->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->closeButtonAction();
        },
        UIControlEvents::touchUpInside);
    navigation->addSubview(closeButton);
    content->addSubview(navigation);

    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    const CGFloat pagesTop = kNavigationHeight;
    auto collection = std::make_shared<UICollectionView>(
        CGRect{0, pagesTop, width, std::max<CGFloat>(height - pagesTop - footerHeight, 0)}, layout);
    collection->setBackgroundColor(ColorName::clear.color());
    collection->isPagingEnabled = true;
    // Needed for pulling down to close. A page is exactly as high as the collection, so without
    // this bounce there would be no vertical movement for scrollViewDidEndDragging to measure.
    collection->alwaysBounceVertical = true;
    collection->showsHorizontalScrollIndicator = false;
    collection->setAccessibilityIdentifier("photoDetail.photos");
    collection->setAutoresizingMask(flexibleHeight);
    content->addSubview(collection);
    auto pagesTopConstraint = std::make_shared<NSLayoutConstraint>(
        collection, NSLayoutAttribute::top, NSLayoutRelation::equal, navigation, NSLayoutAttribute::bottom, 1, 0);
    root->addConstraint(pagesTopConstraint);

    // Makes both arrows, which differ in position, image, name and the member function they call.
    // They start invisible, and updateArrows shows each one once there is a page on its side.
    auto arrow = [&](CGFloat x, const char* image, const char* name, void (KOZPhotoDetailViewController::*action)()) {
        auto button = std::make_shared<UIButton>(
            CGRect{x, collection->frame().origin.y + collection->frame().size.height / 2 - kArrowSide / 2, kArrowSide,
                   kArrowSide});
        button->setImage(UIImage::named(image), UIControlState::normal);
        button->setAccessibilityIdentifier(name);
        button->setAlpha(0);
        button->addTarget(
            [weak, action](UIControl&) {
                if (auto self = weak.lock()) ((*self).*action)();
            },
            UIControlEvents::touchUpInside);
        content->addSubview(button);
        // At the photos' middle, however tall the room below the bars.
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Activated after the button was added to `content`, since constraints between two views
        // need a common ancestor. Autoresizing is switched off first, or the starting frame would
        // turn into constraints that compete with these.
        NSLayoutConstraint::activate({
            button->centerYAnchor().constraintEqualTo(collection->centerYAnchor()),
            button->leadingAnchor().constraintEqualTo(content->leadingAnchor(), x),
            button->widthAnchor().constraintEqualToConstant(kArrowSide),
            button->heightAnchor().constraintEqualToConstant(kArrowSide),
        });
        return button;
    };
    auto previous = arrow(0, "ic_arrow_left_white", "photoDetail.previous", &KOZPhotoDetailViewController::prevButtonAction);
    auto next = arrow(width - kArrowSide, "ic_arrow_right_white", "photoDetail.next",
                      &KOZPhotoDetailViewController::nextButtonAction);

    auto footer = std::make_shared<UIView>(CGRect{0, height - footerHeight, width, footerHeight});
    footer->setAutoresizingMask(flexibleTopMargin);
    auto profile = std::make_shared<UIImageView>(CGRect{20, 20, 32, 32});
    // Half of the 32-point side, which makes the picture a circle; masksToBounds is what clips the
    // image to it.
    profile->layer().cornerRadius = 16;
    profile->layer().masksToBounds = true;
    footer->addSubview(profile);
    // The text starts 10 points right of the picture (20 + 32 + 10 = 62) and ends 20 points before
    // the edge: on a width of 375 it is 293 wide and ends at 355.
    auto name = photoDetailLabel(CGRect{62, 20, width - 82, 16}, ext::font::medium(13));
    footer->addSubview(name);
    auto day = photoDetailLabel(CGRect{62, 38, width - 82, 14}, ext::font::regular(11));
    day->setTextColor(ColorName::white.color().withAlphaComponent(0.6));
    footer->addSubview(day);
    auto message = photoDetailLabel(CGRect{20, 64, width - 40, 100}, ext::font::regular(14));
    message->setNumberOfLines(5);
    footer->addSubview(message);
    auto link = std::make_shared<UIButton>(CGRect{20, 180, width - kOfferLinkMargin, 24});
    link->setAccessibilityIdentifier("photoDetail.offerLink");
    // The button owns this action, so capturing the button strongly would make it keep itself
    // alive.
    std::weak_ptr<UIButton> weakLink = link;
    link->addTarget(
        [weak, weakLink](UIControl&) {
            auto self = weak.lock();
            auto button = weakLink.lock();
            if (self && button) self->offerLinkButtonAction(*button);
        },
        UIControlEvents::touchUpInside);
    footer->addSubview(link);
    // Kept as a constraint because fillFooter narrows the link to its caption for each review. The
    // starting width is the widest allowed: 300 on a 375-point screen, from x 20 to 320, where the
    // arrow image begins.
    auto linkWidth = std::make_shared<NSLayoutConstraint>(link, NSLayoutAttribute::width, NSLayoutRelation::equal,
                                                          nullptr, NSLayoutAttribute::notAnAttribute, 1,
                                                          width - kOfferLinkMargin);
    link->addConstraint(linkWidth);
    auto linkArrow = std::make_shared<UIImageView>(CGRect{20 + width - kOfferLinkMargin, 184, 16, 16});
    linkArrow->setImage(UIImage::named("ic_link_arrow_white"));
    footer->addSubview(linkArrow);
    content->addSubview(footer);

    // These members are weak, as their use through lock() shows, and the view hierarchy owns the
    // objects. They are set last, when each view has a parent and each constraint a view that
    // holds it; otherwise they would expire when this method returns.
    titleLabel = title;
    collectionView = collection;
    collectionViewTopSpaceConstraint = pagesTopConstraint;
    userProfileImageView = profile;
    usernameLabel = name;
    createAtLabel = day;
    messageLabel = message;
    footerView = footer;
    footerViewHeightConstraint = heightConstraint(footer, footerHeight);
    offerLinkButton = link;
    offerLinkButtonConstraintWidth = linkWidth;
    linkArrowImageView = linkArrow;
    prevButton = previous;
    nextButton = next;
    navigationViewHeightConstraint = heightConstraint(navigation, kNavigationHeight);
}

void KOZPhotoDetailViewController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    registerPhotoLayerNibs();
    // Both identifiers must be registered before the first reload, because cellForItemAt dequeues
    // the photo cell by its identifier and the "more" tile's model supplies the other kind of
    // cell.
    collection->registerNib(kKOZEpiloguePhotoCollectionViewCell, kKOZEpiloguePhotoCollectionViewCell);
    collection->registerNib(kKOZMoreCollectionViewCell, kKOZMoreCollectionViewCell);
    // With no inset, page n starts exactly at offset n times the width, which the page arithmetic
    // in scrollViewDidEndDecelerating relies on.
    collection->setContentInset(UIEdgeInsets{});
    // Two casts are needed: the first goes down from the controller base to this class, the second
    // up to the interface. A static cast cannot go from the base straight to the unrelated
    // interface.
    collection->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(
        std::static_pointer_cast<KOZPhotoDetailViewController>(sharedController())));
    collection->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(
        std::static_pointer_cast<KOZPhotoDetailViewController>(sharedController())));
}

void KOZPhotoDetailViewController::viewDidLoad() {
    buildInterface();
    KOZViewController::viewDidLoad();
    view()->setBackgroundColor(ColorName::clear.color());
    const bool isPhoto = type.kind == PhotoLayerType::Kind::photo;

    if (auto profile = userProfileImageView.lock()) {
        profile->layer().borderWidth = 0.5;
        profile->layer().borderColor = ColorName::white.color().withAlphaComponent(0.25);
    }
    if (auto title = titleLabel.lock()) title->setText(std::nullopt);
    auto blur = std::make_shared<UIVisualEffectView>(UIBlurEffect(UIBlurEffect::Style::dark), view()->bounds());
    // Inserted at the very back, so it darkens what lies behind the viewer without covering the
    // bar, the photos or the footer built before it.
    view()->insertSubview(blur, 0);

    if (isPhoto) {
        if (auto top = collectionViewTopSpaceConstraint.lock()) top->setConstant(0);
        // Plain photos have no writer, text or offer, so the footer gives up its height and is
        // hidden as well.
        if (auto height = footerViewHeightConstraint.lock()) height->setConstant(0);
        if (auto footer = footerView.lock()) footer->setHidden(true);
    } else if (auto height = footerViewHeightConstraint.lock()) {
        height->setConstant(footerHeight);
    }
    setupCollectionView();
    auto again = weakSelf();
    // A retry asks for page 1 again through the paging state, so its answer passes the same gate
    // as any other. The source is checked because this handler is attached for every type,
    // including photos, which have nothing to ask.
    loadFailureView->attach(view(), [again] {
        auto self = again.lock();
        if (self && self->canAskSource()) self->send(self->paging_.first());
    });
    // Photos and footer start invisible, so no empty page or blank footer shows while a first page
    // loads. updateContentView and updateViewAtIndex fade them in when there is something to show.
    if (auto collection = collectionView.lock()) collection->setAlpha(0);
    if (auto footer = footerView.lock()) footer->setAlpha(0);

    const bool hideLink = type.kind == PhotoLayerType::Kind::reviewFromOffer;
    if (auto link = offerLinkButton.lock()) link->setHidden(hideLink);
    if (auto arrow = linkArrowImageView.lock()) arrow->setHidden(hideLink);

    // Reviews handed over for a country are dropped, but index keeps the value setupData gave it.
    // It is clamped again when the answer arrives, so the viewer still opens at the wanted
    // position if the fresh page reaches that far.
    if (type.kind == PhotoLayerType::Kind::reviewFromCountry) {
        // A country's pages always come fresh from the server, from page 1.
        if (reviews) reviews->clear();
        if (canAskSource()) send(paging_.first());
    }
    if (auto height = navigationViewHeightConstraint.lock()) height->setConstant(height->constant() + statusBarHeight());
    if (auto link = offerLinkButton.lock()) link->setTitle(std::string(), UIControlState::normal);
    view()->layoutIfNeeded();
    std::make_shared<KOZToast>(std::string("사진을 터치하시면 확대/축소가 가능합니다."), 0, -1, 2.0)->show();
}

void KOZPhotoDetailViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // Set on every appearance, since close and the offer link turn the bar back to its default
    // style.
    setStatusBarStyleLight();
    (void)loadFailureView->retry();
}

void KOZPhotoDetailViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // Scrolling to the starting page waits until here, when the collection has its final size. If
    // no page has arrived yet this does nothing, and showPage makes the same call with the first
    // page.
    updateContentView();
}

// --- display

void KOZPhotoDetailViewController::updateContentView() {
    const int count = pageCount();
    // Without pages the collection stays invisible, and scrolling to an item that does not exist
    // is avoided.
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    if (auto collection = collectionView.lock())
        collection->scrollToItem(IndexPath(index, 0), UICollectionViewScrollPosition::left, false);
    updateViewAtIndex(index);
    auto weak = weakSelf();
    // The fade waits for the next turn of the main loop, after the jump above has taken effect, so
    // the user does not see the first page flash by before the wanted one.
    DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        UIView::animate(0.35, [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto collection = self->collectionView.lock()) collection->setAlpha(1);
            // For reviews the footer is left to updateViewAtIndex, which raises it to full only
            // after the review's texts are in place.
            if (self->type.kind == PhotoLayerType::Kind::photo)
                if (auto footer = self->footerView.lock()) footer->setAlpha(1);
            // The arrows fade in only where they can move.
            self->updateArrows(self->pageCount());
        });
    });
}

void KOZPhotoDetailViewController::updateArrows(int count) {
    // With five pages, index 0 shows only the next arrow, index 4 only the previous one, and the
    // others both; a single page shows neither. The "more" tile is not counted, so the next arrow
    // goes on the last page held even if more can be loaded.
    if (auto previous = prevButton.lock()) previous->setAlpha(index > 0 ? 1 : 0);
    if (auto next = nextButton.lock()) next->setAlpha(index + 1 < count ? 1 : 0);
}

void KOZPhotoDetailViewController::updateViewAtIndex(int row) {
    const int count = pageCount();
    if (count == 0) return;
    // The row is clamped, not rejected, so a caller may pass an index that no longer fits a list
    // that has been replaced.
    index = std::clamp(row, 0, count - 1);
    std::string title;
    // A search shows its full total, so the third of 24 loaded reviews may read "(3/60)". An offer
    // shows the number loaded so far, which grows as pages join, and countries and guides show a
    // name without a position.
    switch (type.kind) {
    case PhotoLayerType::Kind::reviewFromCountry: title = countryName.value_or("") + "에 다녀온 여행자들"; break;
    case PhotoLayerType::Kind::reviewFromGuide: title = guideName.value_or("") + " 가이드와 함께 한 여행자들"; break;
    case PhotoLayerType::Kind::photo: title = pageTitle("사진", index + 1, count); break;
    case PhotoLayerType::Kind::reviewFromOffer: title = pageTitle("후기사진", index + 1, count); break;
    case PhotoLayerType::Kind::reviewFromSearch: title = pageTitle("후기사진", index + 1, type.totalCount); break;
    }
    if (auto label = titleLabel.lock()) label->setText(title);

    auto weak = weakSelf();
    if (type.kind == PhotoLayerType::Kind::photo) {
        UIView::animate(0.15, [weak] {
            if (auto self = weak.lock()) self->updateArrows(self->pageCount());
        });
        return;
    }
    auto footer = footerView.lock();
    if (!footer) return;
    // Safe to index, because a count above 0 for a type other than photos means reviews is set and
    // the clamp keeps index inside it. The pointer is copied, so the animation still has its
    // review if the list is replaced meanwhile.
    const auto review = (*reviews)[static_cast<std::size_t>(index)];
    // The footer dims first and changes its contents only when that has finished, then brightens
    // again, so the texts do not switch at full brightness. The arrows are updated in the last
    // step, by the index valid at that moment.
    UIView::animate(
        0.25, [footer] { footer->setAlpha(0.65); },
        [weak, review](bool) {
            auto self = weak.lock();
            if (!self) return;
            self->fillFooter(review);
            UIView::animate(0.15, [weak] {
                auto self = weak.lock();
                if (!self) return;
                if (auto footer = self->footerView.lock()) footer->setAlpha(1);
                self->updateArrows(self->pageCount());
            });
        });
}

void KOZPhotoDetailViewController::fillFooter(const std::shared_ptr<KOZReviewProtocol>& review) {
    // Possible for entries handed over in setupData, which are not filtered as server pages are.
    // The footer then keeps what it showed before.
    if (!review) return;
    const auto user = review->user();
    if (auto profile = userProfileImageView.lock()) {
        // Stays empty if the user, the picture or its addresses are missing. The image is loaded
        // even so, with the placeholder passed along, so the picture of the previous writer is not
        // simply left in place.
        std::optional<std::string> thumb;
        if (user)
            if (auto picture = user->profileImage())
                if (auto urls = picture->urls()) thumb = urls->thumb();
        ext::load(*profile, thumb, PLACEHOLDER_PROFILE_SMALL());
    }
    if (auto name = usernameLabel.lock())
        name->setText(user ? std::optional<std::string>(ext::nameMasking(user->username())) : std::nullopt);
    // A missing date clears the label, as a missing user clears the name above; otherwise the
    // previous review's value would remain.
    if (auto day = createAtLabel.lock()) {
        const auto createdAt = review->createdAt();
        day->setText(createdAt ? std::optional<std::string>(
                                     ext::string(Date(static_cast<double>(*createdAt)), "yyyy-MM-dd"))
                               : std::nullopt);
    }
    if (auto message = messageLabel.lock()) {
        // A review without text shows none, never the text of the page before.
        const auto text = review->message();
        message->setAttributedText(messageStyle_.apply(text ? *text : std::string()));
    }
    const auto offer = review->offer();
    if (auto link = offerLinkButton.lock()) {
        if (offer) {
            link->setTitle(std::string(), UIControlState::normal);
            link->invalidateIntrinsicContentSize();
            // A long title shrinks its caption, half a point at a time down
            // to 11 points, until it fits the room beside the arrow.
            const CGFloat room = SCREEN_WIDTH() - kOfferLinkMargin;
            // A copy, so the smaller font chosen for one long title does not carry over to the
            // next review.
            auto style = offerLinkButtonStyle;
            // Tries at most seven sizes, 14 down to 11. On a 375-point screen the room is 300: a
            // caption 320 wide at 14 points measures about 309 at 13.5 and 297 at 13, where the
            // loop stops. A title still too wide at 11 points keeps that size, and the width set
            // below is capped at the room.
            for (CGFloat size = 14;; size -= 0.5) {
                style.font = ext::font::medium(size);
                link->setAttributedTitle(style.apply(offer->title()), UIControlState::normal);
                link->invalidateIntrinsicContentSize();
                if (size <= 11 || link->intrinsicContentSize().width <= room) break;
            }
            if (auto width = offerLinkButtonConstraintWidth.lock())
                width->setConstant(std::min(link->intrinsicContentSize().width, room));
        } else {
            link->setAttributedTitle(offerLinkButtonStyle.apply(""), UIControlState::normal);
        }
        // The offer's own reviews do not link back to the offer they came from.
        const bool hidden = !offer || type.kind == PhotoLayerType::Kind::reviewFromOffer;
        link->setHidden(hidden);
        if (auto arrow = linkArrowImageView.lock()) arrow->setHidden(hidden);
        // The tag carries the offer's ID to offerLinkButtonAction, which has no other way to know
        // the review on show. It must therefore be renewed with every footer.
        link->setTag(offer ? offer->ID() : review->offerID());
    }
}

// --- actions

void KOZPhotoDetailViewController::prevButtonAction() {
    if (index <= 0) return;
    // Index moves at once, not when the scroll ends, so a second quick tap counts on from the new
    // page. The title and footer must be updated here too, as the handler for the end of an
    // animated scroll does not look at the page.
    --index;
    if (auto collection = collectionView.lock())
        collection->scrollToItem(IndexPath(index, 0), UICollectionViewScrollPosition::centeredHorizontally, true);
    KOZLog("prev : ", index);
    updateViewAtIndex(index);
}

void KOZPhotoDetailViewController::nextButtonAction() {
    // Stops at the last page held, so the arrow does not lead onto the "more" tile. With no pages
    // the limit is -1 and the tap does nothing.
    if (index >= pageCount() - 1) return;
    ++index;
    if (auto collection = collectionView.lock())
        collection->scrollToItem(IndexPath(index, 0), UICollectionViewScrollPosition::centeredHorizontally, true);
    KOZLog("next : ", index);
    updateViewAtIndex(index);
}

void KOZPhotoDetailViewController::closeButtonAction() { close(); }

void KOZPhotoDetailViewController::close() {
    // Undoes the light style set in viewWillAppear. The close button and the pull-down gesture
    // both end here.
    setStatusBarStyleDefault();
    dismiss(true, [] {});
}

void KOZPhotoDetailViewController::offerLinkButtonAction(const UIButton& sender) {
    const KOZDeeplinkText route("koz://offers/" + std::to_string(sender.tag()));
    // Without a delegate the offer opens while the viewer stays. With one, the viewer is dismissed
    // first and the offer is presented from the completion, so it does not open on a screen that
    // is going away. The route is captured by value because this method has returned by then.
    if (!delegate) {
        ::present(route);
        return;
    }
    setStatusBarStyleDefault();
    dismiss(true, [route] { ::present(route); });
}

void KOZPhotoDetailViewController::showPhotoGalleryWithIndex(int row, const std::shared_ptr<UIImageView>& displacedView) {
    // One address per page in the same order, so a row here and a position in the gallery mean the
    // same photo. Leaving out a page without a photo would shift all the later ones.
    std::vector<std::string> urls;
    auto large = [](const std::shared_ptr<KOZPhotoProtocol>& photo) {
        std::optional<std::string> address;
        if (photo)
            if (auto sized = photo->urls()) address = sized->large();
        // A page without a photo stays a page of the gallery, showing nothing.
        return address.value_or(std::string());
    };
    if (type.kind == PhotoLayerType::Kind::photo) {
        for (const auto& photo : *photos) urls.push_back(large(photo));
    } else {
        for (const auto& review : *reviews) urls.push_back(large(review ? review->photo() : nullptr));
    }
    // Taken before the list is moved into the image provider, after which its size could no longer
    // be relied on.
    const int count = static_cast<int>(urls.size());
    auto gallery = GalleryViewController::make(std::make_shared<SomeImageProvider>(std::move(urls)), displacedView,
                                               count, row, defaultGalleryConfiguration());
    if (!gallery) return;
    gallery->headerView = nullptr;
    gallery->footerView = nullptr;
    auto weak = weakSelf();
    // Keeps the viewer in step behind the gallery: the collection jumps without animation to the
    // photo landed on, and closing the gallery reveals that same page. A position outside the
    // pages held now is ignored.
    ext::setGalleryLogCompletions(*gallery, [weak](int landed) {
        auto self = weak.lock();
        if (!self || landed < 0 || landed >= self->pageCount()) return;
        if (auto collection = self->collectionView.lock())
            collection->scrollToItem(IndexPath(landed, 0), UICollectionViewScrollPosition::centeredHorizontally, false);
        self->updateViewAtIndex(landed);
    });
    ext::presentImageGallery(*this, gallery);
}

// --- pages

int KOZPhotoDetailViewController::numberOfSections(UICollectionView&) { return 2; }

int KOZPhotoDetailViewController::numberOfItemsInSection(UICollectionView&, int section) {
    // Section 0 holds the pages and section 1 at most the single "more" tile. Keeping the tile
    // apart means that rows in section 0 are direct indexes into photos or reviews.
    if (section == 0) return pageCount();
    return section == 1 && isMoreData() ? 1 : 0;
}

std::shared_ptr<UICollectionViewCell> KOZPhotoDetailViewController::cellForItemAt(UICollectionView& collection,
                                                                                  const IndexPath& indexPath) {
    if (indexPath.section != 0) {
        // The tile's model is made once and kept, so it survives reloads. It belongs to the
        // controller, so its callbacks hold the controller weakly to avoid a cycle.
        if (!moreTile_) {
            auto weak = weakSelf();
            moreTile_ = std::make_shared<KOZMoreCollectionViewCellModel>([weak] {
                // Asked on the next turn, once the collection has settled what it shows.
                DispatchQueue::main().async([weak] {
                    if (auto self = weak.lock(); self && self->isMoreData()) self->requestPhotoReviews();
                });
            });
            // A failed page says so on the tile until the drag or the heal asks it again.
            moreTile_->failed = [weak] {
                auto self = weak.lock();
                return self && self->paging_.hasFailedNext();
            };
            moreTile_->resume = [weak] {
                auto self = weak.lock();
                return self && self->paging_.resume();
            };
        }
        return moreTile_->cellForCollectionView(collection, indexPath);
    }
    auto cell = std::static_pointer_cast<KOZEpiloguePhotoCollectionViewCell>(
        collection.dequeueReusableCell(kKOZEpiloguePhotoCollectionViewCell, indexPath));
    KOZLog("row = ", indexPath.row);
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (type.kind == PhotoLayerType::Kind::photo) {
        // A row beyond the list leaves the cell without content instead of reading past the end.
        if (photos && row < photos->size()) cell->setPhoto((*photos)[row]);
    } else if (reviews && row < reviews->size()) {
        cell->setReview((*reviews)[row]);
    }
    return cell;
}

std::optional<CGSize> KOZPhotoDetailViewController::sizeForItemAt(UICollectionView& collection, UICollectionViewLayout&,
                                                                  const IndexPath&) {
    // One page fills the full width, so paging stops exactly on a page. The "more" tile gets the
    // same size and takes up a page of its own after the last photo.
    return CGSize{view()->bounds().size.width, collection.bounds().size.height};
}

void KOZPhotoDetailViewController::didSelectItemAt(UICollectionView& collection, const IndexPath& indexPath) {
    // The "more" tile is no photo: a tap on it opens nothing.
    if (indexPath.section != 0) return;
    // The cell is null if it is no longer visible, and a photo that has not loaded has no image.
    // Both taps are ignored, because the gallery is given this image view as the one it opens
    // from.
    auto cell = std::dynamic_pointer_cast<KOZEpiloguePhotoCollectionViewCell>(collection.cellForItem(indexPath));
    if (!cell || !cell->imageView || !cell->imageView->image()) return;
    showPhotoGalleryWithIndex(indexPath.row, cell->imageView);
}

void KOZPhotoDetailViewController::scrollViewDidEndDecelerating(UIScrollView& scrollView) {
    if (scrollView.tag() != 0) return;
    const CGFloat width = scrollView.frame().size.width;
    if (width <= 0) return;
    // Rounds to the nearest page. With a width of 375, offset 750 gives (750 - 187.5) / 375 = 1.5,
    // floored to 1, plus 1, so page 2. Resting on the "more" tile gives a page equal to
    // pageCount(), which the check below rejects, so title and footer stay on the last photo.
    const int page = static_cast<int>(std::floor((scrollView.contentOffset().x - width / 2) / width)) + 1;
    if (page != index && page >= 0 && page < pageCount()) updateViewAtIndex(page);
}

void KOZPhotoDetailViewController::scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) {
    const CGPoint offset = scrollView.contentOffset();
    KOZLog("finished - offset = [(" + koz_log::real(offset.x) + ", " + koz_log::real(offset.y) + ")]");
    auto collection = collectionView.lock();
    if (!collection) return;
    // Makes sure the photos are visible after an animated scroll, even if the fade in
    // updateContentView has not run.
    UIView::animate(0.35, [collection] { collection->setAlpha(1); });
}

void KOZPhotoDetailViewController::scrollViewWillBeginDragging(UIScrollView&) {
    // A drag doubles as a retry: it goes on only if paging_ had something to resume. The request
    // comes before the reload, so the tile is redrawn from the new state and no longer from the
    // failed one.
    if (!paging_.resume()) return;
    requestPhotoReviews();
    // The tile spins again while the page is on its way.
    if (auto collection = collectionView.lock()) collection->reloadData();
}

void KOZPhotoDetailViewController::scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) {
    const CGFloat y = scrollView.contentOffset().y;
    KOZLog("offset : [" + koz_log::real(y) + "], decelerate: " + (willDecelerate ? "true" : "false"));
    // The offset is negative while the content is pulled below its top. If pullToCloseDistance
    // were 80, letting go at -80 would close the viewer and at -79 the page would spring back.
    // Sideways paging leaves y near 0 and does not trigger it.
    if (y <= -pullToCloseDistance) close();
}
