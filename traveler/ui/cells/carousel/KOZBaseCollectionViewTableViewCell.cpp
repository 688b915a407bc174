#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

#include <algorithm>

// ---- Model ------------------------------------------------------------------

void KOZBaseCollectionViewTableViewCellProtocol::updateSection() {
    if (!dataSource) return;
    dataSource->removeAllSections();
    for (int order = 0; order < sectionCount(); ++order) dataSource->addSection(order);
}

void KOZBaseCollectionViewTableViewCellProtocol::updateCollectionViewLayout(UICollectionView& collectionView) {
    auto layout = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(collectionView.collectionViewLayout());
    if (!layout) return;
    layout->sectionInset = sectionInsets();
    layout->itemSize = CGSize{itemWidth, itemHeight};
    layout->headerReferenceSize = headerReferenceSize;
    layout->footerReferenceSize = footerReferenceSize;
    layout->minimumLineSpacing = itemSpacing;
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    layout->invalidateLayout();
}

std::shared_ptr<KOZBaseCollectionViewTableViewCell> KOZBaseCollectionViewTableViewCellProtocol::configuredCell(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZBaseCollectionViewTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZBaseCollectionViewTableViewCellProtocol>());
    return cell;
}

std::shared_ptr<UITableViewCell> KOZBaseCollectionViewTableViewCellProtocol::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    return configuredCell(tableView, indexPath);
}

std::shared_ptr<CollectionViewSection> KOZBaseCollectionViewTableViewCellProtocol::contentsSection() const {
    return dataSource ? dataSource->section(0) : nullptr;
}

void KOZBaseCollectionViewTableViewCellProtocol::becomeDelegate(UICollectionView& collectionView) {
    collectionView.setDelegate(sharedSelf<UICollectionViewDelegate>());
}

void KOZBaseCollectionViewTableViewCellProtocol::setupStrip(UICollectionView& collectionView,
                                                          const UIColor& background) {
    becomeDelegate(collectionView);
    collectionView.setBackgroundColor(background);
    collectionView.setContentInset({});
    if (auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(collectionView.collectionViewLayout()))
        flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
}

void KOZBaseCollectionViewTableViewCellProtocol::replaceItems(
    std::vector<std::shared_ptr<CollectionViewCellModel>> items) {
    if (auto section = contentsSection()) section->items = std::move(items);
}

// ---- Cell -------------------------------------------------------------------

KOZBaseCollectionViewTableViewCell::KOZBaseCollectionViewTableViewCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 44}) {}

void KOZBaseCollectionViewTableViewCell::buildInterface() {
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 0, bounds().size.width, 80},
                                                    std::make_shared<UICollectionViewFlowLayout>());
    contentView()->addSubview(strip);
    collectionView = strip;
    std::shared_ptr<Constraint> height, top, bottom, left, right;
    makeConstraints(strip, [&](ConstraintMaker& make) {
        height = make.height.equalTo(80).constraint();
        top = make.top.equalToSuperview().constraint();
        bottom = make.bottom.equalToSuperview().constraint();
        left = make.left.equalToSuperview().constraint();
        right = make.right.equalToSuperview().constraint();
    });
    auto first = [](const std::shared_ptr<Constraint>& line) {
        return line && !line->layoutConstraints().empty() ? line->layoutConstraints().front() : nullptr;
    };
    collectionViewConstraintHeight = first(height);
    collectionViewConstraintTop = first(top);
    collectionViewConstraintBottom = first(bottom);
    collectionViewConstraintLeft = first(left);
    collectionViewConstraintRight = first(right);
}

void KOZBaseCollectionViewTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(true);
}

void KOZBaseCollectionViewTableViewCell::setupDataSource() {
    if (!model) return;
    model->dataSource = CollectionViewDataSource::make(collectionView.lock());
}

void KOZBaseCollectionViewTableViewCell::configureWithModel(
    const std::shared_ptr<KOZBaseCollectionViewTableViewCellProtocol>& newModel) {
    model = newModel;
    auto strip = collectionView.lock();
    if (!model || !strip) return;
    setupDataSource();
    if (auto holder = strip->superview()) holder->setBackgroundColor(UIColor::white());
    model->setupCollectionView(*strip);
    model->updateSection();
    model->updateModel();
    // The strip shows the new data source's items.
    strip->reloadData();
    updateCollectionViewLayout(*model);
    if (model->refreshed) {
        strip->setContentOffset(CGPoint{}, false);
        model->refreshed = false;
    }
    if (auto separator = model->bottomSeparatorView()) {
        bottomSeparatorFrame = separator->frame.value_or(CGRect{});
        setIsShowBottomLine(separator->isShow);
        bottomBorder->setBackgroundColor(separator->color);
    } else {
        bottomSeparatorFrame = CGRect{};
        setIsShowBottomLine(false);
    }
    // Stop a strip still gliding; a reused cell keeps its offset, but never
    // past the end of the content it shows now. A strip its model keeps
    // still stays still.
    const bool scrolls = strip->isScrollEnabled;
    strip->isScrollEnabled = false;
    strip->setNeedsLayout();
    strip->layoutIfNeeded();
    const UIEdgeInsets inset = strip->contentInset();
    const CGSize content = strip->contentSize();
    const CGSize visible = strip->bounds().size;
    const CGPoint offset = strip->contentOffset();
    const CGFloat minX = -inset.left, minY = -inset.top;
    const CGFloat maxX = std::max(minX, content.width + inset.right - visible.width);
    const CGFloat maxY = std::max(minY, content.height + inset.bottom - visible.height);
    strip->setContentOffset(CGPoint{std::clamp(offset.x, minX, maxX), std::clamp(offset.y, minY, maxY)}, false);
    strip->isScrollEnabled = scrolls;
}

void KOZBaseCollectionViewTableViewCell::updateCollectionViewLayout(
    const KOZBaseCollectionViewTableViewCellProtocol& source) {
    const UIEdgeInsets margin = source.collectionViewMargin();
    if (auto c = collectionViewConstraintHeight.lock()) c->setConstant(source.collectionViewHeight());
    if (auto c = collectionViewConstraintTop.lock()) c->setConstant(margin.top);
    // The trailing pins run from the strip's edge to the content view's, so
    // a positive margin moves the strip inwards.
    if (auto c = collectionViewConstraintBottom.lock()) c->setConstant(-margin.bottom);
    if (auto c = collectionViewConstraintLeft.lock()) c->setConstant(margin.left);
    if (auto c = collectionViewConstraintRight.lock()) c->setConstant(-margin.right);
    placeCollectionView();
}

void KOZBaseCollectionViewTableViewCell::layoutSubviews() {
    KOZSeparatorTableViewCell::layoutSubviews();
    placeCollectionView();
}

// The strip's frame read from its constraints at once, as the next layout
// would give it: the content view's width less the side margins at the top
// margin.
void KOZBaseCollectionViewTableViewCell::placeCollectionView() {
    auto strip = collectionView.lock();
    if (!strip) return;
    auto constant = [](const std::weak_ptr<NSLayoutConstraint>& weak, CGFloat fallback) {
        auto c = weak.lock();
        return c ? c->constant() : fallback;
    };
    const CGFloat left = constant(collectionViewConstraintLeft, 0);
    const CGFloat right = -constant(collectionViewConstraintRight, 0);
    const CGFloat width = std::max<CGFloat>(0, contentView()->bounds().size.width - left - right);
    const CGRect frame{left, constant(collectionViewConstraintTop, 0), width, constant(collectionViewConstraintHeight, 80)};
    if (!(strip->frame() == frame)) strip->setFrame(frame);
    strip->layoutIfNeeded();
}
