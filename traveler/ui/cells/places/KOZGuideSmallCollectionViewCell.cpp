#include "traveler/ui/cells/places/KOZGuideSmallCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/places/KOZGuide.h"

KOZGuideSmallCollectionViewCellModel::KOZGuideSmallCollectionViewCellModel(std::shared_ptr<KOZGuideProtocol> guide,
                                                                           bool isOneLine)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZGuideSmallCollectionViewCell>()), guide(std::move(guide)),
      isOneLine(isOneLine) {}

std::shared_ptr<UICollectionViewCell> KOZGuideSmallCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZGuideSmallCollectionViewCell>(collectionView, indexPath);
    cell->configure(*this);
    return cell;
}

int KOZGuideSmallCollectionViewCell::nameLabelLineCount(std::string_view name) {
    return ext::height(name, 82, ext::font::medium(12)) > 15 ? 2 : 1;
}

void KOZGuideSmallCollectionViewCell::buildInterface() {
    auto label = std::make_shared<UILabel>(CGRect{2, 62, 82, 30});
    contentView()->addSubview(label);
    nameLabel = label;
}

void KOZGuideSmallCollectionViewCell::configure(const KOZGuideSmallCollectionViewCellModel& item) {
    model = item;
    if (auto label = nameLabel.lock()) {
        label->setNumberOfLines(item.isOneLine ? 1 : 2);
        label->setText(item.guide ? item.guide->name() : std::string());
    }
}
