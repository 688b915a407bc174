/*
 * Builds a dark, blurred overlay with a title bar, a horizontal photo pager and a panel of review
 * details at the bottom. make creates the overlay, loads its content, which also fills the
 * overlay's view members, lays the content over the blur and prepares the pager for its cells.
 * setupViewAtIndex then shows or hides the review panel by `type` and reloads the pager. Loading
 * switches the status bar to its light style, and closeButtonAction sets it back before telling
 * the delegate.
 */
#include "traveler/features/reviews/KOZEpiloguePhotoLayerView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIVisualEffectView.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/reviews/KOZEpiloguePhotoCollectionViewCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/kit/KitSupport.h"

#include <cmath>

namespace {

const char* const kEpiloguePhotoLayerNibName = "KOZEpiloguePhotoLayerView";
constexpr CGFloat kEpilogueBarHeight = 64;
constexpr CGFloat kEpilogueBottomHeight = 160;

std::shared_ptr<UILabel> epilogueLabel(const CGRect& frame) {
    auto label = std::make_shared<UILabel>(frame);
    label->setTextColor(ColorName::white.color());
    return label;
}

// The button's handler holds the overlay weakly: the overlay owns the button through its subviews,
// so a strong capture would form a cycle. A tap after the overlay is gone does nothing.
std::shared_ptr<UIButton> epilogueButton(const CGRect& frame, const char* name,
                                         const std::weak_ptr<KOZEpiloguePhotoLayerView>& weak,
                                         void (KOZEpiloguePhotoLayerView::*action)()) {
    auto button = std::make_shared<UIButton>(frame);
    button->setAccessibilityIdentifier(name);
    button->addTarget(
        [weak, action](UIControl&) {
            if (auto self = weak.lock()) ((*self).*action)();
        },
        UIControlEvents::touchUpInside);
    return button;
}

// Lays everything out from the owner's size. An owner of another type gets the views at 375 by
// 667, without buttons and without any members being set.
std::shared_ptr<UIView> buildEpiloguePhotoLayerContent(const AnyObject& owner) {
    auto layer = std::dynamic_pointer_cast<KOZEpiloguePhotoLayerView>(owner);
    const CGFloat width = layer ? layer->bounds().size.width : 375;
    const CGFloat height = layer ? layer->bounds().size.height : 667;
    auto content = std::make_shared<UIView>(CGRect{0, 0, width, height});
    auto title = epilogueLabel(CGRect{44, 20, width - 88, 44});
    title->setTextAlignment(NSTextAlignment::center);
    content->addSubview(title);

    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    // With no spacing, pages as wide as the pager sit edge to edge, so each paging step lands
    // exactly on one; sizeForItemAt supplies that width.
    flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
    flow->minimumLineSpacing = 0;
    flow->minimumInteritemSpacing = 0;
    // The pager takes what the bar and the panel leave: at a height of 667 that is 667 - 64 - 160
    // = 443. The lower bound of 0 keeps a short overlay from producing a negative height.
    const CGFloat pagesHeight = std::max<CGFloat>(height - kEpilogueBarHeight - kEpilogueBottomHeight, 0);
    auto pager = std::make_shared<UICollectionView>(CGRect{0, kEpilogueBarHeight, width, pagesHeight}, flow);
    pager->isPagingEnabled = true;
    pager->setBackgroundColor(ColorName::clear.color());
    content->addSubview(pager);

    auto bottom = std::make_shared<UIView>(CGRect{0, height - kEpilogueBottomHeight, width, kEpilogueBottomHeight});
    bottom->setBackgroundColor(UIColor::black());
    auto profile = std::make_shared<UIImageView>(CGRect{20, 16, 36, 36});
    bottom->addSubview(profile);
    auto writer = epilogueLabel(CGRect{66, 16, width - 86, 18});
    bottom->addSubview(writer);
    auto date = epilogueLabel(CGRect{66, 36, width - 86, 16});
    bottom->addSubview(date);
    auto comment = epilogueLabel(CGRect{20, 62, width - 40, 56});
    comment->setNumberOfLines(3);
    bottom->addSubview(comment);
    auto product = epilogueLabel(CGRect{20, 124, width - 40, 20});
    bottom->addSubview(product);
    content->addSubview(bottom);
    if (!layer) return content;

    std::weak_ptr<KOZEpiloguePhotoLayerView> weak = layer;
    content->addSubview(epilogueButton(CGRect{width - 44, 20, 44, 44}, "photoLayer.close", weak,
                                       &KOZEpiloguePhotoLayerView::closeButtonAction));
    // Centred on the pager's height: with 443 for the pages the top is 64 + 221.5 - 22 = 263.5,
    // which puts the middle of the 44-point button at 285.5.
    content->addSubview(epilogueButton(CGRect{0, kEpilogueBarHeight + pagesHeight / 2 - 22, 44, 44},
                                       "photoLayer.previous", weak, &KOZEpiloguePhotoLayerView::prevButtonAction));
    content->addSubview(epilogueButton(CGRect{width - 44, kEpilogueBarHeight + pagesHeight / 2 - 22, 44, 44},
                                       "photoLayer.next", weak, &KOZEpiloguePhotoLayerView::nextButtonAction));
    // Lies exactly over the product label. It is added to the same panel, so the label's frame
    // fits unchanged and the button disappears with the panel.
    bottom->addSubview(epilogueButton(product->frame(), "photoLayer.productLink", weak,
                                      &KOZEpiloguePhotoLayerView::productLinkButtonAction));

    layer->titleLabel = title;
    layer->collectionView = pager;
    layer->profileImageView = profile;
    layer->writerNameLabel = writer;
    layer->epilogueCommentLabel = comment;
    layer->linkProductLabel = product;
    layer->writeDateLabel = date;
    layer->bottomView = bottom;
    pager->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(layer));
    pager->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(layer));
    return content;
}

}  // namespace

// The overlay has to be held by a shared pointer before its content loads, because the builder
// works on a shared owner and hands weak references to the buttons. The blur is added first so
// that it lies beneath the content.
std::shared_ptr<KOZEpiloguePhotoLayerView> KOZEpiloguePhotoLayerView::make(const CGRect& frame) {
    auto overlay = std::make_shared<KOZEpiloguePhotoLayerView>(frame);
    auto content = overlay->loadViewFromNib();
    content->setFrame(overlay->bounds());
    auto blur = std::make_shared<UIVisualEffectView>(UIBlurEffect(UIBlurEffect::Style::dark), overlay->bounds());
    blur->setAlpha(0.95);
    overlay->addSubview(blur);
    overlay->addSubview(content);
    if (overlay->bottomView) overlay->bottomView->setAlpha(0.75);
    overlay->setupCollectionView();
    return overlay;
}

std::shared_ptr<UIView> KOZEpiloguePhotoLayerView::loadViewFromNib() {
    auto content = kit::loadNib(*this, kEpiloguePhotoLayerNibName, buildEpiloguePhotoLayerContent);
    if (profileImageView) {
        // Half the width makes the 36-point picture a circle with radius 18, and masksToBounds
        // cuts the image to that shape.
        profileImageView->layer().cornerRadius = profileImageView->frame().size.width / 2;
        profileImageView->layer().masksToBounds = true;
    }
    UIApplication::shared().setStatusBarStyle(UIStatusBarStyle::lightContent, true);
    return content;
}

void KOZEpiloguePhotoLayerView::setupCollectionView() {
    if (!collectionView) return;
    // The nibs must be known before the pager can refer to one by name. The identifier is the one
    // cellForItemAt dequeues with.
    registerPhotoLayerNibs();
    collectionView->registerNib(kKOZEpiloguePhotoCollectionViewCell, kKOZEpiloguePhotoCollectionViewCell);
    collectionView->setContentInset(UIEdgeInsets{});
}

void KOZEpiloguePhotoLayerView::setupViewAtIndex(int index) {
    updateViewAtIndex(index);
    if (!collectionView) return;
    collectionView->setAlpha(1.0);
    const bool hidden = type.kind == PhotoLayerType::Kind::photo;
    if (bottomView) bottomView->setHidden(hidden);
    if (linkProductLabel) linkProductLabel->setHidden(hidden);
    collectionView->reloadData();
    std::weak_ptr<KOZEpiloguePhotoLayerView> weak = std::static_pointer_cast<KOZEpiloguePhotoLayerView>(sharedView());
    // The scroll is queued so that it runs after this call has returned and the reload has been
    // requested. The weak reference lets the overlay go away before then.
    DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        // The pager lists no pages: there may be nothing to scroll to.
        if (!self || !self->collectionView || self->index_ >= self->collectionView->numberOfItems(0)) return;
        self->collectionView->scrollToItem(IndexPath(self->index_, 0), UICollectionViewScrollPosition::left, true);
    });
}

void KOZEpiloguePhotoLayerView::updateViewAtIndex(int) {}

// Reports the close without removing the overlay from its superview. The delegate call comes last,
// so nothing here uses the overlay after the delegate has had a chance to drop it.
void KOZEpiloguePhotoLayerView::closeButtonAction() {
    UIApplication::shared().setStatusBarStyle(UIStatusBarStyle::default_, true);
    if (delegate) delegate->epiloguePhotoLayerViewDidClose(*this);
}

// Steps back one page and stops at the first: index 1 becomes 0, and at 0 nothing happens. The
// scroll is skipped when the pager has no such item, since a collection view must not be sent to
// one that does not exist.
void KOZEpiloguePhotoLayerView::prevButtonAction() {
    if (index_ <= 0) return;
    --index_;
    if (collectionView && index_ < collectionView->numberOfItems(0))
        collectionView->scrollToItem(IndexPath(index_, 0), UICollectionViewScrollPosition::centeredHorizontally, true);
    KOZLog("prev : ", index_);
    updateViewAtIndex(index_);
}

void KOZEpiloguePhotoLayerView::nextButtonAction() {}

void KOZEpiloguePhotoLayerView::productLinkButtonAction() {
    std::string title = "null";
    // The lower bound is tested before the cast, because a negative index would turn into a huge
    // unsigned one. If the list, the review or its offer is missing, the title stays "null".
    if (reviews && index_ >= 0 && static_cast<std::size_t>(index_) < reviews->size())
        if (const auto& review = (*reviews)[static_cast<std::size_t>(index_)])
            if (auto offer = review->offer()) title = offer->title();
    KOZLog("offer ID = " + title);
}

int KOZEpiloguePhotoLayerView::numberOfItemsInSection(UICollectionView&, int) { return 0; }

std::shared_ptr<UICollectionViewCell> KOZEpiloguePhotoLayerView::cellForItemAt(UICollectionView& pager,
                                                                               const IndexPath& indexPath) {
    auto cell = pager.dequeueReusableCell(kKOZEpiloguePhotoCollectionViewCell, indexPath);
    KOZLog("row = ", indexPath.row);
    return cell;
}

std::optional<CGSize> KOZEpiloguePhotoLayerView::sizeForItemAt(UICollectionView& pager, UICollectionViewLayout&,
                                                               const IndexPath&) {
    return CGSize{bounds().size.width, pager.bounds().size.height};
}

void KOZEpiloguePhotoLayerView::scrollViewDidEndDecelerating(UIScrollView& scrollView) {
    const CGFloat width = scrollView.frame().size.width;
    if (width <= 0) return;
    // Rounds the offset to the nearest page. At a width of 375, offset 0 gives floor(-0.5) + 1 =
    // 0, and offset 375 gives floor(0.5) + 1 = 1; the change comes at 187.5. The floor matters, as
    // a plain cast would turn -0.5 into 0 and report page 1 for the first page.
    const int page = static_cast<int>(std::floor((scrollView.contentOffset().x - width / 2) / width)) + 1;
    if (page != index_) updateViewAtIndex(page);
}

// Called at the end of an animated scroll started from code, such as the one in prevButtonAction;
// a swipe ends in scrollViewDidEndDecelerating instead. The animation captures the pager itself,
// so it does not depend on the overlay staying alive.
void KOZEpiloguePhotoLayerView::scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) {
    const CGPoint offset = scrollView.contentOffset();
    KOZLog("finished - offset = [(" + koz_log::real(offset.x) + ", " + koz_log::real(offset.y) + ")]");
    if (!collectionView) return;
    auto pager = collectionView;
    UIView::animate(0.35, [pager] { pager->setAlpha(1.0); });
}
