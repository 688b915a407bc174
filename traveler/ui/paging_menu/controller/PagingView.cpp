/*
 * Stacks the menu above the pages by means of constraints and then sets the frames itself.
 * configure adds the subviews and installs the constraints; layoutSubviews reads the menu height
 * back from them, so the constraints and not the options decide the height in a layout pass.
 */
#include "traveler/ui/paging_menu/controller/PagingView.h"

#include "platform/ui/NSLayoutConstraint.h"
#include "platform/ui/UICollectionView.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

PagingView::PagingView(std::shared_ptr<PagingOptions> options, std::shared_ptr<UICollectionView> collectionView,
                       std::shared_ptr<UIView> pageView)
    : UIView(CGRect{}), options_(std::move(options)), collectionView_(std::move(collectionView)),
      pageView_(std::move(pageView)) {}

void PagingView::configure() {
    collectionView_->setBackgroundColor(options_->menuBackgroundColor);
    // Both subviews go in before the constraints that tie them to this view; the menu is added
    // last and so lies above the pages.
    addSubview(pageView_);
    addSubview(collectionView_);
    setupConstraints();
}

void PagingView::setupConstraints() {
    // Otherwise constraints derived from the autoresizing mask would compete with the ones added
    // here.
    collectionView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    pageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    addViewConstraints();
}

// Overwrites the three stored lists, so a rebuild must call removeViewConstraints first, while
// they still name the installed constraints.
void PagingView::addViewConstraints() {
    const std::map<std::string, CGFloat, std::less<>> metrics{{"height", options_->menuHeight()}};
    const std::map<std::string, AnyObject, std::less<>> views{{"collectionView", collectionView_},
                                                              {"pageView", pageView_}};
    horizontalCollectionViewContraints_ = NSLayoutConstraint::constraints("H:|[collectionView]|", 0, metrics, views);
    horizontalPagingContentViewContraints_ = NSLayoutConstraint::constraints("H:|[pageView]|", 0, metrics, views);
    verticalContraints_ = NSLayoutConstraint::constraints("V:|[collectionView(==height)][pageView]|", 0, metrics, views);
    addConstraints(horizontalCollectionViewContraints_);
    addConstraints(horizontalPagingContentViewContraints_);
    addConstraints(verticalContraints_);
}

void PagingView::removeViewConstraints() {
    removeConstraints(horizontalCollectionViewContraints_);
    removeConstraints(horizontalPagingContentViewContraints_);
    removeConstraints(verticalContraints_);
}

void PagingView::layoutSubviews() {
    UIView::layoutSubviews();
    // The menu height is the one the installed vertical chain asks for.
    std::optional<CGFloat> height;
    for (auto& c : constraints())
        if (c->firstItem() == collectionView_ && c->firstAttribute() == NSLayoutAttribute::height &&
            !c->secondItem())
            height = c->constant();
    // Without an installed height constraint both subviews keep the frames they have.
    if (!height) return;
    const CGSize size = bounds().size;
    collectionView_->setFrame({0, 0, size.width, *height});
    // In a 320 by 480 view with menu height 40, the pages start at y 40 and are 440 high.
    pageView_->setFrame({0, *height, size.width, size.height - *height});
}
