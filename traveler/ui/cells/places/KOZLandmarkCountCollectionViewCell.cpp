/*
 * Fills a tile with a landmark's photo, name and number of offers, and accepts a null landmark.
 * The model dequeues a tile and passes itself in; the tile stores a copy and rewrites its views
 * from it. Those views are held weakly and belong to the content view, so buildInterface has to
 * run before configure.
 */
#include "traveler/ui/cells/places/KOZLandmarkCountCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/ui/cells/support/CellOutlets.h"

#include <string>

namespace {
constexpr std::string_view kLandmarkCountTile = "KOZLandmarkCountCollectionViewCell";
}  // namespace

KOZLandmarkCountCollectionViewCellModel::KOZLandmarkCountCollectionViewCellModel(
    std::shared_ptr<KOZLandmarkProtocol> landmark)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZLandmarkCountCollectionViewCell>()),
      landmark(std::move(landmark)) {}

std::shared_ptr<UICollectionViewCell> KOZLandmarkCountCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZLandmarkCountCollectionViewCell>(collectionView, indexPath);
    cell->configure(*this);
    return cell;
}

void KOZLandmarkCountCollectionViewCell::buildInterface() {
    const auto content = contentView();
    auto photo = std::make_shared<UIImageView>(CGRect{0, 0, 165, 110});
    photo->setClipsToBounds(true);
    auto title = std::make_shared<UILabel>(CGRect{0, 116, 165, 20});
    auto count = std::make_shared<UILabel>(CGRect{0, 138, 165, 16});
    // Placed for a 165-point tile: the photo keeps the tile's width and its
    // own proportion, the two lines keep their place under it.
    namespace M = UIViewAutoresizingMask;
    // When the tile grows, the photo takes the extra height and the lines move down with it. At a
    // height of 200 instead of 160 the photo becomes 150 high and the title starts at 156, which
    // keeps the 6-point gap.
    photo->setAutoresizingMask(M::flexibleWidth | M::flexibleHeight);
    title->setAutoresizingMask(M::flexibleWidth | M::flexibleTopMargin);
    count->setAutoresizingMask(M::flexibleWidth | M::flexibleTopMargin);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{photo, title, count})
        content->addSubview(view);
    // The fields are weak, so it is the content view's hold on its subviews that keeps these alive
    // after the locals end.
    landmarkImageView = photo;
    titleLabel = title;
    countLabel = count;
}

void KOZLandmarkCountCollectionViewCell::configure(const KOZLandmarkCountCollectionViewCellModel& item) {
    model = item;
    auto photo = koz_cells::outlet(landmarkImageView, kLandmarkCountTile, "landmarkImageView");
    auto title = koz_cells::outlet(titleLabel, kLandmarkCountTile, "titleLabel");
    auto count = koz_cells::outlet(countLabel, kLandmarkCountTile, "countLabel");
    const auto& landmark = item.landmark;
    std::optional<std::string> url;
    // Each step may yield null, a missing landmark included; the url then stays unset and the load
    // below still runs, replacing the picture of an earlier landmark.
    if (const auto landscape = landmark ? landmark->landscape() : nullptr)
        if (const auto urls = landscape->urls()) url = urls->medium();
    ext::load(*photo, url);
    // A null landmark leaves a bare "#" as the title and a count of zero below it, so the labels
    // still lose their earlier text. With a landmark named "Tower" and 12 offers the lines read
    // "#Tower" and "12개의 상품".
    title->setText("#" + (landmark ? landmark->name() : std::string()));
    count->setText(std::to_string(landmark ? landmark->offersCount() : 0) + "개의 상품");
    // The tile is named by its landmark, so the console can tap it by name.
    setAccessibilityIdentifier(landmark ? landmark->name() : std::string());
}
