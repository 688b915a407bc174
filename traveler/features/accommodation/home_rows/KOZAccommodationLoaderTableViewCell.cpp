#include "traveler/features/accommodation/home_rows/KOZAccommodationLoaderTableViewCell.h"

#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/loader/Loader.h"

#include <vector>

KOZAccommodationLoaderRowCell::KOZAccommodationLoaderRowCell(CGFloat height, const std::vector<CGRect>& blocks)
    : KOZTableViewCell(CGRect{0, 0, 375, height}), height_(height), blocks_(blocks) {}

void KOZAccommodationLoaderRowCell::buildBlocks() {
    auto loader = std::make_shared<UIView>(CGRect{0, 0, 375, height_});
    for (const auto& frame : blocks_) {
        auto block = std::make_shared<UIView>(frame);
        block->setBackgroundColor(ColorName::gray100.color());
        loader->addSubview(block);
    }
    addFilling(contentView(), loader);
    loaderView = loader;
}

void KOZAccommodationLoaderRowCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (auto loader = loaderView.lock()) Loader::addLoaderToViews({loader});
}

namespace {

// Three cards of the given size in a row, 16 points in and 8 apart, under
// `top`.
std::vector<CGRect> cardBlocks(CGFloat top, CGSize card) {
    std::vector<CGRect> blocks;
    for (int i = 0; i < 3; ++i) blocks.push_back(CGRect{16 + i * (card.width + 8), top, card.width, card.height});
    return blocks;
}

std::vector<CGRect> homeBlocks() {
    std::vector<CGRect> blocks{{16, 40, 120, 24}};
    for (int i = 0; i < 6; ++i) blocks.push_back(CGRect{16.0 + i * 58, 84, 50, 20});
    for (const auto& card : cardBlocks(124, CGSize{160, 192})) blocks.push_back(card);
    return blocks;
}

}  // namespace

KOZAccommodationLoaderTableViewCell::KOZAccommodationLoaderTableViewCell()
    : KOZAccommodationLoaderRowCell(332, homeBlocks()) {}
KOZHotelCollectionViewCellLoaderTableViewCell::KOZHotelCollectionViewCellLoaderTableViewCell()
    : KOZAccommodationLoaderRowCell(218, cardBlocks(16, CGSize{160, 192})) {}
KOZOfferCollectionViewCellLoaderTableViewCell::KOZOfferCollectionViewCellLoaderTableViewCell()
    : KOZAccommodationLoaderRowCell(239, cardBlocks(16, CGSize{160, 213})) {}
