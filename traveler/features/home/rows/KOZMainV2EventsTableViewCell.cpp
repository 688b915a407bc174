#include "traveler/features/home/rows/KOZMainV2EventsTableViewCell.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/home/rows/KOZHomeRowSupport.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

#include <algorithm>
#include <cmath>

namespace {

TextStyle pageStyle(const UIFont& font) {
    TextStyle style;
    style.font = font;
    style.color = ColorName::gray600.color();
    return style;
}

}  // namespace

// ---- Models -----------------------------------------------------------------

KOZMainV2EventsTableViewCellModel::KOZMainV2EventsTableViewCellModel(
    std::vector<std::shared_ptr<KOZBannerProtocol>> events, SelectHandler selectEventHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV2EventsTableViewCell>()),
      TableViewHeightable((SCREEN_WIDTH() - 32) * 0.25 + 59 + 32), events(std::move(events)),
      selectEventHandler(std::move(selectEventHandler)) {}

std::shared_ptr<UITableViewCell> KOZMainV2EventsTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                     const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV2EventsTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZMainV2EventCollectionViewCellModel::KOZMainV2EventCollectionViewCellModel(std::shared_ptr<KOZBannerProtocol> event)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZMainV2EventCollectionViewCell>()), event(std::move(event)) {}

std::optional<std::string> KOZMainV2EventCollectionViewCellModel::imageUrl() const {
    return firstPhotoMediumUrl(event.get());
}

std::shared_ptr<UICollectionViewCell> KOZMainV2EventCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV2EventCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

// ---- Item cell --------------------------------------------------------------

KOZMainV2EventCollectionViewCell::KOZMainV2EventCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{0, 0, SCREEN_WIDTH() - 32, 100}) {}

void KOZMainV2EventCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(contentView()->bounds());
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    contentView()->addSubview(image);
    makeConstraints(image, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    imageView = image;
}

void KOZMainV2EventCollectionViewCell::setModel(std::optional<KOZMainV2EventCollectionViewCellModel> model) {
    model_ = std::move(model);
    if (auto image = imageView.lock()) ext::load(*image, model_ ? model_->imageUrl() : std::nullopt);
}

// ---- Row cell ---------------------------------------------------------------

KOZMainV2EventsTableViewCell::KOZMainV2EventsTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), (SCREEN_WIDTH() - 32) * 0.25 + 91}),
      currentPageTextStyle(pageStyle(ext::font::medium(12))),
      defaultPageTextStyle(pageStyle(ext::font::regular(12))) {}

void KOZMainV2EventsTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    const CGFloat stripHeight = (width - 32) * 0.25 + 59;
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    layout->minimumLineSpacing = 8;
    layout->sectionInset = UIEdgeInsets{0, 16, 0, 16};
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 16, width, stripHeight}, layout);
    strip->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(strip);
    std::shared_ptr<Constraint> height;
    makeConstraints(strip, [&](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(16);
        make.left.right().equalToSuperview();
        height = make.height.equalTo(stripHeight).constraint();
    });
    if (height && !height->layoutConstraints().empty())
        collectionViewHeightConstraint = height->layoutConstraints().front();

    auto label = std::make_shared<UILabel>(CGRect{16, 16 + stripHeight, width - 32, 16});
    label->setTextAlignment(NSTextAlignment::right);
    contentView()->addSubview(label);
    pageLabel = label;

    // Connecting the outlet registers the item cell and takes the delegate.
    collectionView = strip;
    ext::register_<KOZMainV2EventCollectionViewCell>(*strip);
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
}

void KOZMainV2EventsTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (auto label = pageLabel.lock()) {
        label->setText(std::nullopt);
        label->setHidden(true);
    }
    setupDataSource();
}

void KOZMainV2EventsTableViewCell::setupDataSource() {
    dataSource = CollectionViewDataSource::make(collectionView.lock());
}

void KOZMainV2EventsTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    stretchToContentWidth(collectionView, *contentView());
}

// Every model rebuilds the carousel: a reused cell shows the banners, the
// count and the links of the row it now stands for, never its earlier one.
void KOZMainV2EventsTableViewCell::setModel(std::optional<KOZMainV2EventsTableViewCellModel> model) {
    model_ = std::move(model);
    if (!model_ || !dataSource) return;
    dataSource->removeAllSections();
    auto section = dataSource->addSection(0);
    for (const auto& event : model_->events)
        section->append(std::make_shared<KOZMainV2EventCollectionViewCellModel>(event));
    auto label = pageLabel.lock();
    if (label) label->setHidden(model_->eventsCount() <= 0);
    if (model_->eventsCount() > 0) showPage(1);
    if (auto strip = collectionView.lock()) {
        strip->setContentOffset(CGPoint{}, false);
        strip->reloadData();
    }
}

void KOZMainV2EventsTableViewCell::showPage(int page) {
    auto label = pageLabel.lock();
    if (!label) return;
    const int count = model_ ? model_->eventsCount() : 1;
    const std::string current = std::to_string(page);
    const std::string rest = " / " + std::to_string(count);
    label->setAttributedText(TextStyle::join({{current, currentPageTextStyle}, {rest, defaultPageTextStyle}}));
}

int KOZMainV2EventsTableViewCell::pageNumber(CGFloat x, CGFloat width) {
    return static_cast<int>(std::floor((x - width / 2) / width)) + 2;
}

std::optional<CGSize> KOZMainV2EventsTableViewCell::sizeForItemAt(UICollectionView& strip, UICollectionViewLayout&,
                                                                  const IndexPath&) {
    const CGSize bounds = strip.bounds().size;
    return CGSize{std::max<CGFloat>(0, bounds.width - 32), std::max<CGFloat>(0, bounds.height)};
}

void KOZMainV2EventsTableViewCell::scrollViewDidEndDecelerating(UIScrollView& scrollView) {
    const CGFloat width = scrollView.frame().size.width;
    // A carousel with no width has no pages: the counter stays as it was.
    if (!(width > 0)) return;
    showPage(pageNumber(scrollView.contentOffset().x, width));
}

void KOZMainV2EventsTableViewCell::didSelectItemAt(UICollectionView& strip, const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<KOZMainV2EventCollectionViewCell>(strip.cellForItem(indexPath));
    if (!cell || !cell->model() || !cell->model()->event) return;
    const auto banner = cell->model()->event;
    KOZStatistics2::EventBuilder::click_banner(KOZStatistics2::Screen::home.identifier(), StatPropertyValue::event,
                                               banner->ID())
        .post();
    ::open(*banner);
    using Click = KOZStatistics::click;
    Click(Click::mainV2{Click::MainTypeV2::eventBanner{banner->ID()}}).post();
}
