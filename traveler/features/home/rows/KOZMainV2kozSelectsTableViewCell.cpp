/*
 * Lays out banners as a fixed, non-scrolling grid of square tiles and decides where a tap on one
 * leads. Since the grid does not scroll, the row has to be as tall as all its lines:
 * configureWithModel works out that height from the number of boxes, rebuilds the tile models,
 * forces a layout and only then reloads. The tile sizes asked for during the reload come from the
 * strip's laid-out width. A tap takes its banner from the tapped tile, posts statistics, and goes
 * either to the model's handler or to the router.
 */
#include "traveler/features/home/rows/KOZMainV2kozSelectsTableViewCell.h"

#include "platform/foundation/url/URL.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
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
#include <array>
#include <cctype>

namespace {

// Serves as line spacing, as the gap between the two columns and in both size formulas. If one of
// them used another value, the computed height would no longer match the tiles.
constexpr CGFloat kGap = 7;

// Splits at every ";" and keeps empty pieces: "A;B" gives "A" and "B", "A;" gives "A" and "".
// There is always at least one piece, even for an empty title, so callers may use front() and
// back() without checking.
std::vector<std::string> titlePieces(const std::string& title) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = title.find(';', start);
        pieces.push_back(title.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

}  // namespace

KOZMainV2kozSelectsTableViewCellModel::KOZMainV2kozSelectsTableViewCellModel(
    std::vector<std::shared_ptr<KOZBannerProtocol>> themeBoxes, SelectHandler selectThemeHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV2kozSelectsTableViewCell>()), themeBoxes(std::move(themeBoxes)),
      selectThemeHandler(std::move(selectThemeHandler)) {}

std::shared_ptr<UITableViewCell> KOZMainV2kozSelectsTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                         const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV2kozSelectsTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZMainV2kozSelectsItemCollectionViewCellModel::KOZMainV2kozSelectsItemCollectionViewCellModel(
    std::shared_ptr<KOZBannerProtocol> box)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZMainV2kozSelectsItemCollectionViewCell>()),
      banner(std::move(box)) {
    titleStyle = ext::textStyle::font(ext::font::semiBold(14));
    ext::textStyle::colorName(titleStyle, ColorName::white);
    ext::textStyle::letterSpacing(titleStyle, -0.2f);
}

// Takes the first piece, so "Spa ; Seoul ; Day" gives "Spa". A missing banner is treated as an
// empty title.
NSAttributedString KOZMainV2kozSelectsItemCollectionViewCellModel::titleString() const {
    const auto pieces = titlePieces(banner ? banner->title() : std::string());
    return titleStyle.apply(ext::trimWhiteSpaceAndNewLine(pieces.front()));
}

// Takes the last piece: "Spa ; Seoul ; Day" gives "Day", and the middle piece is not shown. The
// result always holds a value, possibly an empty string.
std::optional<std::string> KOZMainV2kozSelectsItemCollectionViewCellModel::subtitleString() const {
    const auto pieces = titlePieces(banner ? banner->title() : std::string());
    return ext::trimWhiteSpaceAndNewLine(pieces.back());
}

std::optional<std::string> KOZMainV2kozSelectsItemCollectionViewCellModel::imageUrl() const {
    return firstPhotoMediumUrl(banner.get());
}

std::shared_ptr<UICollectionViewCell> KOZMainV2kozSelectsItemCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV2kozSelectsItemCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZMainV2kozSelectsItemCollectionViewCell::KOZMainV2kozSelectsItemCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{0, 0, 164, 164}) {}

void KOZMainV2kozSelectsItemCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(contentView()->bounds());
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    contentView()->addSubview(image);
    makeConstraints(image, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    imageView = image;
    // The texts keep 12 points from the item's sides and their place above
    // its bottom, at whatever size the strip gives the item.
    const auto keepToTheBottom = UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleTopMargin;
    // The label frames are written for the initial 164-point tile: 12 + 140 + 12 is its width, and
    // the subtitle ends at 150, 14 above the bottom. The autoresizing mask carries these margins
    // over to the real size.
    auto title = std::make_shared<UILabel>(CGRect{12, 112, 140, 20});
    title->setAutoresizingMask(keepToTheBottom);
    contentView()->addSubview(title);
    titleLabel = title;
    auto subtitle = std::make_shared<UILabel>(CGRect{12, 134, 140, 16});
    subtitle->setFont(ext::font::regular(12));
    subtitle->setTextColor(ColorName::white.color());
    subtitle->setAutoresizingMask(keepToTheBottom);
    contentView()->addSubview(subtitle);
    subtitleLabel = subtitle;
}

void KOZMainV2kozSelectsItemCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    if (auto label = titleLabel.lock()) label->setText(std::nullopt);
    if (auto label = subtitleLabel.lock()) label->setText(std::nullopt);
}

void KOZMainV2kozSelectsItemCollectionViewCell::configureWithModel(
    const KOZMainV2kozSelectsItemCollectionViewCellModel& value) {
    model_ = value;
    if (auto label = titleLabel.lock()) label->setAttributedText(value.titleString());
    if (auto label = subtitleLabel.lock()) label->setText(value.subtitleString());
    if (auto image = imageView.lock()) ext::load(*image, value.imageUrl());
}

KOZMainV2kozSelectsTableViewCell::KOZMainV2kozSelectsTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), SCREEN_WIDTH()}) {}

// On a 375-point screen a side is (375 - 16 - 16 - 7) / 2 = 168. Five tiles need 5 / 2 + 5 % 2 = 3
// lines, so the height is 3 * 168 + 2 * 7 = 518.
CGFloat KOZMainV2kozSelectsTableViewCell::gridHeight(std::size_t count, CGFloat screenWidth) {
    const CGFloat side = (screenWidth - 16 - 16 - kGap) / 2;
    const std::size_t lines = count / 2 + count % 2;
    // Has to come before the last line: lines is unsigned, and 0 - 1 would wrap to a huge number
    // of gaps.
    if (lines == 0) return 0;
    // The product is taken in single precision and widened afterwards, so it can differ from a
    // double product in the last digits.
    const float product = static_cast<float>(side) * static_cast<float>(lines);
    return static_cast<CGFloat>(product) + kGap * static_cast<CGFloat>(lines - 1);
}

void KOZMainV2kozSelectsTableViewCell::buildInterface() {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::vertical;
    flow->minimumLineSpacing = kGap;
    flow->minimumInteritemSpacing = kGap;
    flow->sectionInset = UIEdgeInsets{0, 16, 0, 16};
    const CGFloat width = bounds().size.width;
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 0, width, width - 32}, flow);
    strip->isScrollEnabled = false;
    contentView()->addSubview(strip);
    // Filled in by the lambda through its reference capture and read after makeConstraints, to
    // keep hold of the one constraint whose constant changes with the model.
    std::shared_ptr<Constraint> height;
    makeConstraints(strip, [&](ConstraintMaker& make) {
        make.top.left().right().equalToSuperview();
        height = make.height.equalTo(width - 32).constraint();
        // The row's content ends 16 points below the grid, so a 343-point grid makes a 359-point
        // row.
        make.bottom.equalToSuperview().offset(-16);
    });
    if (height && !height->layoutConstraints().empty()) collectionViewHeightConstraint = height->layoutConstraints().front();
    collectionView = strip;
    // The cell must already be owned by a shared_ptr here, which rules out calling this from the
    // constructor.
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
    ext::register_<KOZMainV2kozSelectsItemCollectionViewCell>(*strip);
}

void KOZMainV2kozSelectsTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    // Needs the strip from buildInterface, so the interface has to be built first.
    dataSource = CollectionViewDataSource::make(collectionView.lock());
    selectionStyle = UITableViewCellSelectionStyle::none;
    // Until a model arrives the grid has the height of two full lines: on a 375-point screen 375 -
    // 32 = 343, which equals 2 * 168 + 7.
    if (auto height = collectionViewHeightConstraint.lock()) height->setConstant(SCREEN_WIDTH() - 16 - 16);
}

void KOZMainV2kozSelectsTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    if (auto strip = collectionView.lock()) {
        const auto height = collectionViewHeightConstraint.lock();
        // The height comes from the constraint's constant, so the frame follows what
        // configureWithModel last set; without the constraint the strip keeps its present height.
        CGRect frame{0, 0, contentView()->bounds().size.width, height ? height->constant() : strip->frame().size.height};
        // Setting the frame only when it differs avoids touching the strip on layout passes that
        // change nothing.
        if (!(strip->frame() == frame)) strip->setFrame(frame);
    }
}

// Every model rebuilds the grid: a reused row shows the boxes of the feed it
// now stands for, with their handler.
void KOZMainV2kozSelectsTableViewCell::configureWithModel(const KOZMainV2kozSelectsTableViewCellModel& value) {
    model_ = value;
    // Set before the layout below, which reads this constant for the strip's frame.
    if (auto height = collectionViewHeightConstraint.lock())
        height->setConstant(gridHeight(model_->themeBoxes.size(), SCREEN_WIDTH()));
    if (dataSource) {
        // Clears the previous model's tiles; otherwise the new boxes would be added behind them.
        dataSource->removeAllSections();
        auto section = dataSource->addSection(0);
        for (const auto& box : model_->themeBoxes)
            section->append(std::make_shared<KOZMainV2kozSelectsItemCollectionViewCellModel>(box));
    }
    // Marks the row and lays it out at once instead of on the next pass, so the strip has its new
    // frame before the reload asks for tile sizes.
    setNeedsLayout();
    layoutIfNeeded();
    if (auto strip = collectionView.lock()) strip->reloadData();
}

std::optional<CGSize> KOZMainV2kozSelectsTableViewCell::sizeForItemAt(UICollectionView& strip, UICollectionViewLayout&,
                                                                      const IndexPath&) {
    // Matches the side used in gridHeight as long as the strip is as wide as the screen. The lower
    // bound matters for a strip narrower than 39 points, such as one not laid out yet, where the
    // result would be negative.
    const CGFloat side = std::max<CGFloat>(0, (strip.bounds().size.width - 32 - kGap) / 2);
    return CGSize{side, side};
}

void KOZMainV2kozSelectsTableViewCell::didSelectItemAt(UICollectionView& strip, const IndexPath& indexPath) {
    // The banner is read from the tile on screen, not from model_ by index. A tap whose tile
    // cannot be found, or has no model or banner, is dropped.
    auto cell = std::dynamic_pointer_cast<KOZMainV2kozSelectsItemCollectionViewCell>(strip.cellForItem(indexPath));
    if (!cell || !cell->model() || !cell->model()->banner) return;
    // This copy of the pointer keeps the banner alive to the end of the method, even if the
    // handler reconfigures the row.
    const auto banner = cell->model()->banner;
    const auto url = URL::fromString(banner->link());
    // Returns before any statistics, so a banner whose link does not parse posts nothing and opens
    // nothing.
    if (!url) return;
    using Click = KOZStatistics::click;
    Click(Click::mainV2{Click::MainTypeV2::eventBannerKOZ{banner->ID()}}).post();
    // The name is chosen by the tile's position and not by its banner: row 2 posts the theme name
    // whatever it shows, and rows from 4 on post only the click above. Reordering the feed changes
    // what the names stand for.
    static constexpr std::array<std::string_view, 4> names{StatPropertyValue::invites, StatPropertyValue::rentercar,
                                                           StatPropertyValue::theme, StatPropertyValue::checklist};
    if (indexPath.row >= 0 && indexPath.row < static_cast<int>(names.size()))
        KOZStatistics2::EventBuilder::select_kozselects(KOZStatistics2::Screen::home.identifier(),
                                                        names[static_cast<std::size_t>(indexPath.row)])
            .post();
    std::string host = url->host().value_or("");
    // Upper-casing makes the comparison ignore case: "hotdeals" becomes "HOTDEALS". The cast to
    // unsigned char is needed because toupper is undefined for negative values.
    for (auto& c : host) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A match anywhere in the host is enough. A link without a host gives an empty string, matches
    // neither word and goes to the router.
    if (host.find("HOTDEALS") != std::string::npos || host.find("THEMES") != std::string::npos) {
        // Such a link never falls through to the router; without a handler the tap ends here, with
        // its statistics already posted.
        if (model_ && model_->selectThemeHandler) model_->selectThemeHandler(banner);
        return;
    }
    ::open(*banner);
}
