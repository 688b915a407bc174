/*
 * Shows a titled, sideways-scrolling strip of landmark tiles as one table row, with an optional
 * button at the right of the title. The model holds the data and callbacks; when the table asks
 * for a row, it dequeues a cell and hands itself over. The cell then rebuilds its data source,
 * picks one height for the whole strip and fills in the tiles. That height links the strip's
 * constraint with the tile size, so it is settled before the strip reloads. Taps come back by row
 * index, which relies on tiles and landmarks staying in the same order.
 */
#include "traveler/features/offer_list/cells/KOZOfferListHorizontalCollectionTableViewCell.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/landmark/KOZLandmarkCollectionViewCell.h"

namespace {

constexpr CGFloat kTileWidth = 120;
// Strip and tile height when every name fits on one line. With 50 points above the strip and 24
// below, the row comes to 50 + 100 + 24 = 174 points, or 201 with the two-line height.
constexpr CGFloat kOneLineHeight = 100;
constexpr CGFloat kTwoLineHeight = 127;

// Walks from landmark to landscape to urls and gives no value as soon as one link is null, so a
// landmark without a picture still gets a tile.
std::optional<std::string> mediumLandscape(const std::shared_ptr<KOZLandmarkProtocol>& landmark) {
    if (!landmark) return std::nullopt;
    auto landscape = landmark->landscape();
    if (!landscape) return std::nullopt;
    auto urls = landscape->urls();
    return urls ? urls->medium() : std::nullopt;
}

}  // namespace

KOZOfferListHorizontalCollectionTableViewCellModel::KOZOfferListHorizontalCollectionTableViewCellModel(
    std::string title, std::vector<std::shared_ptr<KOZLandmarkProtocol>> landmarks, bool needScrollToTop,
    TouchHandler touchHandler, std::function<void()> rightButtonHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZOfferListHorizontalCollectionTableViewCell>()),
      title(std::move(title)),
      landmarks(std::move(landmarks)),
      touchHandler(std::move(touchHandler)),
      rightButtonHandler(std::move(rightButtonHandler)),
      needScrollToTop(needScrollToTop) {}

std::shared_ptr<UITableViewCell> KOZOfferListHorizontalCollectionTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZOfferListHorizontalCollectionTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    // The cell receives this same model object rather than a copy, which is why a flag the cell
    // clears on it stays cleared the next time the row is shown.
    cell->configureWithModel(sharedSelf<KOZOfferListHorizontalCollectionTableViewCellModel>());
    return cell;
}

void KOZOfferListHorizontalCollectionTableViewCell::buildInterface() {
    auto content = contentView();
    auto label = std::make_shared<UILabel>(CGRect{16, 16, 280, 22});
    auto button = std::make_shared<UIButton>(CGRect{295, 12, 64, 30});
    button->setTitle("전체보기", UIControlState::normal);
    // A link's size beside the title, so its four letters fit the button.
    if (auto title = button->titleLabel()) title->setFont(ext::font::regular(14));
    button->setAccessibilityIdentifier("landmarks.more");
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    layout->minimumInteritemSpacing = 8;
    layout->minimumLineSpacing = 8;
    // The vertical insets are zero because the tiles are as tall as the strip. A top or bottom
    // inset would leave less room than a tile needs.
    layout->sectionInset = UIEdgeInsets{0, 16, 0, 16};
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 50, 375, kOneLineHeight}, layout);
    strip->showsHorizontalScrollIndicator = false;
    strip->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(label);
    content->addSubview(button);
    content->addSubview(strip);
    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    // Kept in a field as well, because setModel changes its constant when a name needs the taller
    // strip.
    auto height = std::make_shared<NSLayoutConstraint>(strip, A::height, R::equal, nullptr, A::notAnAttribute, 1,
                                                       kOneLineHeight);
    auto top = std::make_shared<NSLayoutConstraint>(strip, A::top, R::equal, content, A::top, 1, 50);
    // Ties the bottom of the content to the strip, so a taller strip makes the row taller by the
    // same amount.
    auto bottom = std::make_shared<NSLayoutConstraint>(content, A::bottom, R::equal, strip, A::bottom, 1, 24);
    // The title at the left, the link 16 points from the right edge and the
    // strip across the row, at whatever width the list has.
    for (const auto& part : {std::static_pointer_cast<UIView>(label), std::static_pointer_cast<UIView>(button)})
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Puts the outer view first for trailing edges, so margins stay positive: content trailing =
    // button trailing + 16. In a 375-point row the button starts at 375 - 16 - 64 = 295.
    auto make = [](const AnyObject& first, A a, R relation, const AnyObject& second, A b, CGFloat constant) {
        return std::make_shared<NSLayoutConstraint>(first, a, relation, second, b, 1, constant);
    };
    // Must come after the addSubview calls, since constraints between views can only be activated
    // once the views share an ancestor.
    NSLayoutConstraint::activate({
        height, top, bottom,
        make(strip, A::leading, R::equal, content, A::leading, 0),
        make(content, A::trailing, R::equal, strip, A::trailing, 0),
        make(label, A::leading, R::equal, content, A::leading, 16),
        make(label, A::top, R::equal, content, A::top, 16),
        make(label, A::height, R::equal, nullptr, A::notAnAttribute, 22),
        make(label, A::trailing, R::lessThanOrEqual, button, A::leading, 0),
        make(content, A::trailing, R::equal, button, A::trailing, 16),
        make(button, A::top, R::equal, content, A::top, 12),
        make(button, A::width, R::equal, nullptr, A::notAnAttribute, 64),
        make(button, A::height, R::equal, nullptr, A::notAnAttribute, 30),
    });
    titleLabel = label;
    rightButton = button;
    collectionViewHeightConstraint = height;
    setCollectionView(strip);
}

// Needs the cell to be owned by a shared_ptr already, because shared_from_this is used to make it
// the delegate; it therefore cannot run from the constructor.
void KOZOfferListHorizontalCollectionTableViewCell::setCollectionView(
    const std::shared_ptr<UICollectionView>& collection) {
    collectionView_ = collection;
    if (!collection) return;
    // A status-bar tap scrolls to the top only when a single visible scroll view allows it, so the
    // strip opts out in favour of the list around it.
    collection->scrollsToTop = false;
    collection->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
    ext::register_<KOZLandmarkCollectionViewCell>(*collection);
}

void KOZOfferListHorizontalCollectionTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setupDataSource();
}

// Without a live collection view this returns early and leaves dataSource_ as it was, so callers
// must check it for null.
void KOZOfferListHorizontalCollectionTableViewCell::setupDataSource() {
    auto collection = collectionView_.lock();
    if (!collection) return;
    dataSource_ = CollectionViewDataSource::make(collection);
    dataSource_->removeAllSections();
    for (auto section : allSections) dataSource_->addSection(static_cast<int>(section));
}

// With a null model the title, height and scroll position are left untouched.
void KOZOfferListHorizontalCollectionTableViewCell::setModel(
    std::shared_ptr<KOZOfferListHorizontalCollectionTableViewCellModel> newModel) {
    model_ = std::move(newModel);
    setupDataSource();
    if (!model_ || !dataSource_) return;
    if (titleLabel) titleLabel->setText(model_->title);
    auto contents = dataSource_->section(static_cast<int>(Section::contents));
    contents->removeAll();

    // The strip takes the height of its tallest caption; measuring stops at
    // the first name that needs two lines.
    bool oneLine = true;
    // Starts from the short height on each call, so a reused cell does not keep the tall one from
    // an earlier model.
    cellViewHeight = kOneLineHeight;
    for (const auto& landmark : model_->landmarks) {
        // A null landmark is measured with an empty name, just as its tile is built below.
        if (KOZLandmarkCollectionViewCell::nameLabelLineCount(landmark ? landmark->name() : std::string()) != 1) {
            oneLine = false;
            cellViewHeight = kTwoLineHeight;
            break;
        }
    }
    if (auto height = collectionViewHeightConstraint.lock()) height->setConstant(cellViewHeight);
    // Runs as a second pass because each tile is told whether the whole strip is one-line, known
    // only after measuring. Null landmarks get a tile too; skipping them would shift the rows that
    // didSelectItemAt uses as indexes.
    for (const auto& landmark : model_->landmarks)
        contents->append(std::make_shared<KOZLandmarkCollectionViewCellModel>(
            landmark ? landmark->name() : std::string(), mediumLandscape(landmark), nullptr, oneLine));
    auto collection = collectionView_.lock();
    if (collection) collection->reloadData();

    if (model_->needScrollToTop) {
        std::weak_ptr<UICollectionView> weakStrip = collection;
        // Delayed so that the reload can settle first. The weak pointer lets the strip go away in
        // the meantime.
        DispatchQueue::main().asyncAfter(0.1, [weakStrip] {
            if (auto strip = weakStrip.lock()) strip->setContentOffset(CGPoint{0, 0}, false);
        });
        // Cleared so the jump to the start happens once per model; showing the same model again
        // keeps the user's position.
        model_->needScrollToTop = false;
    }
}

void KOZOfferListHorizontalCollectionTableViewCell::configureWithModel(
    const std::shared_ptr<KOZOfferListHorizontalCollectionTableViewCellModel>& newModel) {
    setModel(newModel);
    auto button = rightButton.lock();
    if (button) {
        if (newModel && newModel->rightButtonHandler) {
            button->setHidden(false);
            auto handler = newModel->rightButtonHandler;
            const int token = button->addTarget([handler](UIControl&) { handler(); }, UIControlEvents::touchUpInside);
            std::weak_ptr<UIButton> weakButton = button;
            // Ties the button's handler to the cell's dispose bag. The token removes just this
            // registration, so a reused cell can drop the handler of its previous model.
            ext::disposeBag(*this)->insert(Disposable::create([weakButton, token] {
                if (auto b = weakButton.lock()) b->removeTarget(token);
            }));
        } else {
            button->setHidden(true);
        }
    }
    // Applies the strip height set by setModel at once instead of at the next layout pass.
    contentView()->layoutIfNeeded();
}

void KOZOfferListHorizontalCollectionTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (!model_ || indexPath.row < 0) return;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A tap on a tile the model no longer has is ignored.
    if (row >= model_->landmarks.size() || !model_->touchHandler) return;
    // The landmark passed on may be null, since null entries have tiles as well.
    model_->touchHandler(model_->landmarks[row]);
}

std::optional<CGSize> KOZOfferListHorizontalCollectionTableViewCell::sizeForItemAt(UICollectionView&,
                                                                                   UICollectionViewLayout&,
                                                                                   const IndexPath&) {
    // Matches the height constraint's constant, so the tiles form a single row that fills the
    // strip.
    return CGSize{kTileWidth, cellViewHeight};
}
