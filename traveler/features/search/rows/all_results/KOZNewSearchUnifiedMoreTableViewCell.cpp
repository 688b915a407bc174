/*
 * Draws a one-line "see more" row whose text depends on whether it closes the offers or the
 * reviews. The model holds the kind, rawValue turns it into the text, and configureWithModel puts
 * that text in the label built earlier by buildInterface.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedMoreTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

namespace {

// These texts are both what the user reads and the raw values that fromRawValue compares with, so
// changing one changes both at once.
constexpr std::string_view kMoreOffersText = "여행 상품 더보기";
constexpr std::string_view kMoreReviewsText = "여행 후기 더보기";

}  // namespace

std::string_view KOZNewSearchUnifiedMoreTableViewCellModel::rawValue(MoreType type) {
    // Two-way choice: whatever is not `offer` gets the review text, so a third kind would need its
    // own branch here and in fromRawValue.
    return type == MoreType::offer ? kMoreOffersText : kMoreReviewsText;
}

std::optional<KOZNewSearchUnifiedMoreTableViewCellModel::MoreType> KOZNewSearchUnifiedMoreTableViewCellModel::fromRawValue(
    std::string_view raw) {
    // The comparison is byte for byte, so a text with an extra space or other spelling falls
    // through to nullopt.
    if (raw == kMoreOffersText) return MoreType::offer;
    if (raw == kMoreReviewsText) return MoreType::review;
    return std::nullopt;
}

KOZNewSearchUnifiedMoreTableViewCellModel::KOZNewSearchUnifiedMoreTableViewCellModel(MoreType moreType)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedMoreTableViewCell>()), moreType(moreType) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedMoreTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedMoreTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchUnifiedMoreTableViewCell::KOZNewSearchUnifiedMoreTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedMoreTableViewCell::buildInterface() {
    // The label is as tall as the row and inset by 16 points on both sides, hence width - 32; a
    // 375-point row gives it 343.
    auto label = std::make_shared<UILabel>(CGRect{16, 0, bounds().size.width - 32, layoutHeight});
    label->setFont(ext::font::medium(14));
    label->setTextColor(ColorName::blue500.color());
    label->setTextAlignment(NSTextAlignment::center);
    contentView()->addSubview(label);
    titleLabel = label;
}

void KOZNewSearchUnifiedMoreTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}

void KOZNewSearchUnifiedMoreTableViewCell::configureWithModel(const KOZNewSearchUnifiedMoreTableViewCellModel& value) {
    model = value;
    // The cell holds the label weakly, as the content view owns it; before buildInterface has run
    // there is no label and the model is merely stored.
    if (auto label = titleLabel.lock())
        label->setText(std::string(KOZNewSearchUnifiedMoreTableViewCellModel::rawValue(value.moreType)));
}
