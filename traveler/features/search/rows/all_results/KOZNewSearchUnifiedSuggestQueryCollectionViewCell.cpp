/*
 * Shows one suggested query as a single line of text. The model dequeues a cell and configures it
 * with itself; the cell keeps a copy and puts the query in its label. The label is owned by the
 * content view and held weakly here, so buildInterface has to run before a configuration can be
 * seen.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSuggestQueryCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

KOZNewSearchUnifiedSuggestQueryCollectionViewCellModel::KOZNewSearchUnifiedSuggestQueryCollectionViewCellModel(
    std::string query)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedSuggestQueryCollectionViewCell>()),
      query(std::move(query)) {}

std::shared_ptr<UICollectionViewCell> KOZNewSearchUnifiedSuggestQueryCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedSuggestQueryCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchUnifiedSuggestQueryCollectionViewCell::KOZNewSearchUnifiedSuggestQueryCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{0, 0, SCREEN_WIDTH(), itemHeight}) {}

void KOZNewSearchUnifiedSuggestQueryCollectionViewCell::buildInterface() {
    // The 20 point label with 6 points above and below fills the item height of 32.
    auto label = std::make_shared<UILabel>(CGRect{16, 6, bounds().size.width - 32, 20});
    label->setFont(ext::font::regular(15));
    label->setTextColor(ColorName::gray800.color());
    label->setNumberOfLines(1);
    // A query too wide for the line ends in an ellipsis; the stored query stays whole.
    label->setLineBreakMode(NSLineBreakMode::byTruncatingTail);
    contentView()->addSubview(label);
    queryLabel = label;
}

void KOZNewSearchUnifiedSuggestQueryCollectionViewCell::configureWithModel(
    const KOZNewSearchUnifiedSuggestQueryCollectionViewCellModel& value) {
    model = value;
    if (auto label = queryLabel.lock()) label->setText(value.query);
}
