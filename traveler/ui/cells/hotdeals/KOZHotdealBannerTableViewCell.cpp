#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "platform/ui/drawing/CALayer.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"

#include <algorithm>

namespace {

constexpr CGFloat kHotdealBannerHeight = 200;

std::optional<std::int64_t> firstBannerID(const KOZBannerPagerTableViewCell::Banners& banners) {
    if (banners.empty() || !banners.front()) return std::nullopt;
    return banners.front()->ID();
}

const TextStyle& counterStyle(bool current) {
    static const TextStyle white = [] {
        TextStyle style;
        style.name = "white";
        style.font = ext::font::medium(12);
        style.color = ColorName::white.color();
        return style;
    }();
    static const TextStyle grey = [] {
        TextStyle style;
        style.name = "grey";
        style.font = ext::font::medium(12);
        style.color = ext::alpha(ColorName::white.color(), 0.8);
        return style;
    }();
    return current ? white : grey;
}

}  // namespace

KOZBannerPageCell::KOZBannerPageCell() : imageView(std::make_shared<UIImageView>()) {
    addFilling(contentView(), imageView);
}

// ---- The pager both banner rows share -------------------------------------------

void KOZBannerPagerTableViewCell::setPagerView(const std::shared_ptr<InfiniteCollectionView>& pager) {
    pagerView_ = pager;
    if (!pager) return;
    pager->registerClass<KOZBannerPageCell>("cell");
    pager->setAutomaticSlidingInterval(slidingInterval_);
}

std::shared_ptr<InfiniteCollectionView> KOZBannerPagerTableViewCell::pager() const {
    return koz_cells::outlet(pagerView_, "KOZBannerPagerTableViewCell", "pagerView");
}

KOZBannerPagerTableViewCell::Binding KOZBannerPagerTableViewCell::bindBanners(const Banners& before,
                                                                             const std::function<void()>& store) {
    auto view = pager();
    auto self = std::dynamic_pointer_cast<KOZBannerPagerTableViewCell>(sharedView());
    view->setInfiniteDataSource(std::static_pointer_cast<InfiniteCollectionViewDataSource>(self));
    view->setInfiniteDelegate(std::static_pointer_cast<InfiniteCollectionViewDelegate>(self));
    const auto oldFirst = firstBannerID(before);
    const auto oldCount = before.size();
    const int oldPage = view->currentIndex();
    store();
    const auto& now = shownBanners();
    const int count = static_cast<int>(now.size());
    view->setAutomaticSlidingInterval(count >= 2 ? slidingInterval_ : 0);
    view->reloadData();
    if (firstBannerID(now) != oldFirst) return {Rebind::toFirst, 0};
    if (now.size() == oldCount) return {Rebind::kept, oldPage};
    // The same first banner but another number of them: stay on the page in
    // view, or on the last one when that page is gone.
    const int page = std::clamp(oldPage, 0, std::max(count - 1, 0));
    view->scrollToPage(page, false);
    return {Rebind::clamped, page};
}

int KOZBannerPagerTableViewCell::numberOfItems(InfiniteCollectionView&, int) {
    return static_cast<int>(shownBanners().size());
}

std::shared_ptr<UICollectionViewCell> KOZBannerPagerTableViewCell::cellForItemAt(InfiniteCollectionView& collectionView,
                                                                                const IndexPath& dequeueIndexPath,
                                                                                const IndexPath& usableIndexPath) {
    auto page = std::dynamic_pointer_cast<KOZBannerPageCell>(collectionView.dequeueReusableCell("cell", dequeueIndexPath));
    if (!page) return std::make_shared<UICollectionViewCell>();
    // Every page is loaded again, so a reused page never keeps another banner's photo.
    ext::load(*page->imageView, pageImageURL(static_cast<std::size_t>(usableIndexPath.item())), nullptr, true);
    page->imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    page->imageView->setClipsToBounds(true);
    return page;
}

std::optional<CGSize> KOZBannerPagerTableViewCell::sizeForItemAt(InfiniteCollectionView& collectionView,
                                                                 const IndexPath&) {
    return collectionView.bounds().size;
}

void KOZBannerPagerTableViewCell::didSelectItemAt(InfiniteCollectionView& collectionView,
                                                  const IndexPath& usableIndexPath) {
    const int page = usableIndexPath.item();
    if (page < 0 || static_cast<std::size_t>(page) >= shownBanners().size()) return;
    collectionView.deselectPage(page, true);
    collectionView.scrollToPage(page, true);
    pageTapped(static_cast<std::size_t>(page));
}

void KOZBannerPagerTableViewCell::didScroll(InfiniteCollectionView& collectionView) { pagerScrolled(collectionView); }

// ---- The hot-deal banner row ------------------------------------------------------

KOZHotdealBannerTableViewCellModel::KOZHotdealBannerTableViewCellModel(
    std::vector<std::shared_ptr<KOZBannerInOffersProtocol>> banners, bool needUseSecontPhoto,
    TouchHandler touchButtonHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZHotdealBannerTableViewCell>()), banners(std::move(banners)),
      needUseSecontPhoto(needUseSecontPhoto), touchButtonHandler(std::move(touchButtonHandler)) {}

std::optional<std::string> KOZHotdealBannerTableViewCellModel::imageURL(std::size_t page) const {
    if (page >= banners.size() || !banners[page]) return std::nullopt;
    const auto photos = banners[page]->photos();
    const std::size_t chosen = needUseSecontPhoto ? 1 : 0;
    if (chosen >= photos.size() || !photos[chosen]) return std::nullopt;
    const auto urls = photos[chosen]->urls();
    return urls ? urls->iosMedium() : std::nullopt;
}

std::shared_ptr<UITableViewCell> KOZHotdealBannerTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                     const IndexPath& indexPath) {
    auto cell = dequeue<KOZHotdealBannerTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZHotdealBannerTableViewCellModel>());
    return cell;
}

void KOZHotdealBannerTableViewCell::buildInterface() {
    auto content = contentView();
    auto pager = InfiniteCollectionView::make(CGRect{0, 0, SCREEN_WIDTH(), kHotdealBannerHeight});
    pager->setAccessibilityIdentifier("hotdeal.banner");
    addFilling(content, pager);
    sizeConstraint(pager, NSLayoutAttribute::height, kHotdealBannerHeight);
    auto label = std::make_shared<UILabel>(CGRect{SCREEN_WIDTH() - 64, kHotdealBannerHeight - 36, 48, 20});
    label->setAccessibilityIdentifier("hotdeal.banner.page");
    label->setTextAlignment(NSTextAlignment::center);
    label->setBackgroundColor(ext::alpha(UIColor::black(), 0.4));
    label->layer().cornerRadius = 10;
    content->addSubview(label);
    setPagerView(pager);
    pageLabel = label;
}

void KOZHotdealBannerTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

const KOZBannerPagerTableViewCell::Banners& KOZHotdealBannerTableViewCell::shownBanners() const {
    static const Banners none;
    return model_ ? model_->banners : none;
}

std::optional<std::string> KOZHotdealBannerTableViewCell::pageImageURL(std::size_t page) const {
    return model_ ? model_->imageURL(page) : std::nullopt;
}

void KOZHotdealBannerTableViewCell::configureWithModel(const std::shared_ptr<KOZHotdealBannerTableViewCellModel>& model) {
    if (!model) return;
    const Banners before = shownBanners();
    const auto binding = bindBanners(before, [&] { model_ = model; });
    needUpdateLabel = binding.how == Rebind::toFirst;
    if (needUpdateLabel) {
        updateNumberLabel(0);
        needUpdateLabel = false;
        pager()->selectPage(0, false);
    } else if (binding.how == Rebind::clamped) {
        updateNumberLabel(binding.page);
    }
}

void KOZHotdealBannerTableViewCell::updateNumberLabel(int currentIndex) {
    auto label = koz_cells::outlet(pageLabel, "KOZHotdealBannerTableViewCell", "pageLabel");
    const std::string number = std::to_string(currentIndex + 1);
    const std::string rest = " / " + std::to_string(model_ ? model_->banners.size() : 0);
    label->setAttributedText(TextStyle::join({{number, counterStyle(true)}, {rest, counterStyle(false)}}));
}

void KOZHotdealBannerTableViewCell::pageTapped(std::size_t page) {
    updateNumberLabel(static_cast<int>(page));
    if (model_ && model_->touchButtonHandler && page < model_->banners.size())
        model_->touchButtonHandler(model_->banners[page]);
}

void KOZHotdealBannerTableViewCell::pagerScrolled(InfiniteCollectionView& pager) {
    // The pager reports scrolls only once a configuration made the cell its delegate.
    updateNumberLabel(pager.currentIndex());
}
