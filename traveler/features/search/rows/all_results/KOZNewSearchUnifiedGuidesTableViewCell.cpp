/*
 * Shows guide hits as a row of cards that scrolls sideways. The table cell builds the strip in
 * buildInterface, connects it to a delegate and a data source when it wakes, and fills it with one
 * card model per guide when it is configured. Each card model then dequeues its card and derives
 * the photo, texts and marks from the guide. A tap travels back from the strip through the data
 * source to the card model, whose guide goes to the row model's handler.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedGuidesTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/search/rows/internal/KOZSearchCardStrip.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

namespace {

// Shared by the card's own frame and the strip's item size, so the two cannot drift apart. In the
// 192-point row a height of 176 leaves (192 - 176) / 2 = 8 points above and below.
constexpr CGSize kGuideCardSize{120, 176};

}  // namespace

KOZNewSearchUnifiedGuideCollectionViewCellModel::KOZNewSearchUnifiedGuideCollectionViewCellModel(
    std::shared_ptr<KOZSearchGuideProtocol> guide)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedGuideCollectionViewCell>()),
      guide(std::move(guide)) {}

std::shared_ptr<UICollectionViewCell> KOZNewSearchUnifiedGuideCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedGuideCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

std::optional<std::string> KOZNewSearchUnifiedGuideCollectionViewCellModel::profileImageUrl() const {
    // Either the guide or its set of image URLs may be absent; both cases end as nullopt.
    const auto urls = guide ? guide->profileImageUrls() : nullptr;
    return urls ? urls->small() : std::nullopt;
}

std::string KOZNewSearchUnifiedGuideCollectionViewCellModel::name() const {
    return guide ? guide->username() : std::string();
}

std::optional<std::string> KOZNewSearchUnifiedGuideCollectionViewCellModel::job() const {
    // A missing guide gives an empty string here, not nullopt.
    return guide ? guide->job() : std::string();
}

bool KOZNewSearchUnifiedGuideCollectionViewCellModel::isHiddenKozunaGuideBadge() const {
    // The answer is inverted for setHidden: the badge shows only for a guide that is present and
    // flagged, and a null guide hides it. isNewbieHidden follows the same rule.
    return !(guide && guide->kozunaGuide());
}

bool KOZNewSearchUnifiedGuideCollectionViewCellModel::isNewbieHidden() const { return !(guide && guide->newbie()); }

KOZNewSearchUnifiedGuideCollectionViewCell::KOZNewSearchUnifiedGuideCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{CGPoint{}, kGuideCardSize}) {}

void KOZNewSearchUnifiedGuideCollectionViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    // In a card 120 wide the photo starts at (120 - 72) / 2 = 24. The radius of 36 is half its
    // side, which together with the clipping makes it a circle.
    auto photo = std::make_shared<UIImageView>(CGRect{(width - 72) / 2, 8, 72, 72});
    photo->setContentMode(UIViewContentMode::scaleAspectFill);
    photo->setClipsToBounds(true);
    photo->layer().cornerRadius = 36;
    contentView()->addSubview(photo);
    profileImageView = photo;

    // Starts at (120 + 72) / 2 - 22 = 74, so it ends at 96 across and 80 down, on the photo's
    // lower right corner. It is added after the photo in order to lie above it.
    auto badge = std::make_shared<UIImageView>(CGRect{(width + 72) / 2 - 22, 58, 22, 22});
    badge->setImage(UIImage::named("icKozunaGuideBadge"));
    contentView()->addSubview(badge);
    kozunaguideImageView = badge;

    // The content view owns the label; the pointer returned is only for the weak members and for
    // the text set below.
    auto label = [this, width](CGFloat y, CGFloat height, const UIFont& font, const ColorName& color) {
        auto made = std::make_shared<UILabel>(CGRect{4, y, width - 8, height});
        made->setFont(font);
        made->setTextColor(color.color());
        made->setTextAlignment(NSTextAlignment::center);
        contentView()->addSubview(made);
        return made;
    };
    nameLabel = label(88, 20, ext::font::semiBold(14), ColorName::gray800);
    jobLabel = label(110, 16, ext::font::regular(12), ColorName::gray600);
    auto newbie = label(134, 18, ext::font::medium(11), ColorName::blue500);
    // This text is the same for every guide, so it is set once and updateViews changes only
    // whether it shows.
    newbie->setText(std::string("신규 가이드"));
    newbieLabel = newbie;
}

void KOZNewSearchUnifiedGuideCollectionViewCell::configureWithModel(
    const KOZNewSearchUnifiedGuideCollectionViewCellModel& value) {
    model = value;
    updateViews(value);
}

void KOZNewSearchUnifiedGuideCollectionViewCell::updateViews(const KOZNewSearchUnifiedGuideCollectionViewCellModel& value) {
    if (auto photo = profileImageView.lock()) ext::load(*photo, value.profileImageUrl());
    if (auto badge = kozunaguideImageView.lock()) badge->setHidden(value.isHiddenKozunaGuideBadge());
    if (auto name = nameLabel.lock()) name->setText(value.name());
    if (auto job = jobLabel.lock()) job->setText(value.job());
    if (auto newbie = newbieLabel.lock()) newbie->setHidden(value.isNewbieHidden());
}

KOZNewSearchUnifiedGuidesTableViewCellModel::KOZNewSearchUnifiedGuidesTableViewCellModel(
    std::vector<std::shared_ptr<KOZSearchGuideProtocol>> guides, SelectGuideHandler selectGuideHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedGuidesTableViewCell>()), guides(std::move(guides)),
      selectGuideHandler(std::move(selectGuideHandler)) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedGuidesTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedGuidesTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchUnifiedGuidesTableViewCell::KOZNewSearchUnifiedGuidesTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedGuidesTableViewCell::buildInterface() {
    auto strip = makeSearchCardStrip(
        CGRect{0, (layoutHeight - kGuideCardSize.height) / 2, bounds().size.width, kGuideCardSize.height},
        kGuideCardSize);
    contentView()->addSubview(strip);
    collectionView = strip;
}

void KOZNewSearchUnifiedGuidesTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    // Uses the strip that buildInterface made, so it has to come after it. Without a strip no data
    // source is made, and both rebuilding and taps then do nothing.
    setupCollectionView();
}

void KOZNewSearchUnifiedGuidesTableViewCell::setupCollectionView() {
    auto strip = collectionView.lock();
    if (!strip) return;
    // shared_from_this needs a cell already owned by a shared_ptr, so this cannot move into the
    // constructor.
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
    ext::register_<KOZNewSearchUnifiedGuideCollectionViewCell>(*strip);
    dataSource_ = CollectionViewDataSource::make(strip);
}

void KOZNewSearchUnifiedGuidesTableViewCell::configureWithModel(const KOZNewSearchUnifiedGuidesTableViewCellModel& value) {
    model = value;
    // Tests the incoming model, not the stored copy, whose flag is cleared below.
    if (value.isNeededRefresh) {
        updateDataSource(value.guides);
        model->isNeededRefresh = false;
    }
}

void KOZNewSearchUnifiedGuidesTableViewCell::updateDataSource(
    const std::vector<std::shared_ptr<KOZSearchGuideProtocol>>& guides) {
    if (!dataSource_) return;
    // Cards are appended, so without this a reused row would show the earlier guides ahead of the
    // new ones.
    dataSource_->removeAllSections();
    auto section = dataSource_->addSection(0);
    // Null guides are not filtered out: such an entry still gets a card, with empty texts and both
    // marks hidden.
    for (const auto& guide : guides)
        section->append(std::make_shared<KOZNewSearchUnifiedGuideCollectionViewCellModel>(guide));
    reloadSearchCardStripFromStart(collectionView.lock());
}

void KOZNewSearchUnifiedGuidesTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (!dataSource_) return;
    auto card = std::dynamic_pointer_cast<KOZNewSearchUnifiedGuideCollectionViewCellModel>(dataSource_->item(indexPath));
    // The cast gives null for an item that is not a guide card, and calling an empty std::function
    // would throw, so both are checked first.
    if (card && model && model->selectGuideHandler) model->selectGuideHandler(card->guide);
}
