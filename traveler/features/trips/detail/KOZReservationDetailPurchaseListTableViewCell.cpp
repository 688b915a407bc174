/*
 * Lays out and fills one row that pairs an item's text with its price. The model dequeues a cell
 * for the table and hands itself over through configure, which ends in setModel, where the
 * prepared texts and the price colour reach the two labels. Those labels come from buildInterface,
 * so it has to run before a model can show anything.
 */
#include "traveler/features/trips/detail/KOZReservationDetailPurchaseListTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"

namespace {

// Smallest gap between a wrapping item and its price. In a row 375 wide, the item starts at 52 and
// the price ends at 355, so a price 60 wide leaves the item 355 - 60 - 8 - 52 = 235 before it
// wraps.
constexpr CGFloat kPurchaseItemToPriceSpacing = 8;

}  // namespace

KOZReservationDetailPurchaseListTableViewCellModel::KOZReservationDetailPurchaseListTableViewCellModel(
    KOZReservationDetailRow row, CellFormData data)
    : KOZReservationDetailFormRowModel(ext::reuseIdentifier<KOZReservationDetailPurchaseListTableViewCell>(), row,
                                       std::move(data)) {}

std::shared_ptr<UITableViewCell> KOZReservationDetailPurchaseListTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZReservationDetailPurchaseListTableViewCell>(tableView, indexPath);
    cell->configure(*this);
    return cell;
}

void KOZReservationDetailPurchaseListTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    using Axis = UILayoutConstraintAxis;
    auto content = contentView();
    // The item on the left, its price on the right, both indented under the
    // header's title. Their constraints alone place them, at the row's
    // width: the price keeps its one line whole and the item wraps in what
    // it leaves, the row as tall as the item's lines.
    auto title = std::make_shared<UILabel>(CGRect{52, 8, 180, 20});
    title->setFont(ext::font::medium(13));
    title->setTextColor(ColorName::gray800.color());
    title->setNumberOfLines(0);
    // At 749 against the price's 751, the item is the one to give way when both do not fit, and
    // with no line limit it wraps instead of being cut.
    title->setContentCompressionResistancePriority(UILayoutPriority(749), Axis::horizontal);
    auto detail = std::make_shared<UILabel>(CGRect{232, 8, 123, 20});
    detail->setFont(ext::font::medium(13));
    detail->setTextAlignment(NSTextAlignment::right);
    detail->setContentHuggingPriority(UILayoutPriority(751), Axis::horizontal);
    detail->setContentCompressionResistancePriority(UILayoutPriority(751), Axis::horizontal);
    for (const auto& label : {title, detail}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(label);
    }
    (void)koz_trips::pin(title, A::leading, content, A::leading, 52);
    (void)koz_trips::pin(title, A::top, content, A::top, 8);
    (void)koz_trips::pin(detail, A::leading, title, A::trailing, kPurchaseItemToPriceSpacing);
    (void)koz_trips::pin(detail, A::trailing, content, A::trailing, -20);
    (void)koz_trips::pin(detail, A::top, content, A::top, 8);
    (void)koz_trips::pin(content, A::bottom, title, A::bottom, 8);
    // The cell's own references are weak: the content view keeps the labels alive, so they are
    // added to it before the local pointers go out of scope.
    titleLabel = title;
    detailLabel = detail;
}

void KOZReservationDetailPurchaseListTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    // An ordered item opens nothing, so it never highlights.
    selectionStyle = UITableViewCellSelectionStyle::none;
}

void KOZReservationDetailPurchaseListTableViewCell::setModel(
    std::optional<KOZReservationDetailPurchaseListTableViewCellModel> model) {
    if (!model) return;
    // Stored first, because the texts below are read back from the stored copy.
    model_ = std::move(model);
    const CellFormData data = model_->cellFormData();
    if (auto title = titleLabel.lock()) title->setText(data.title);
    if (auto detail = detailLabel.lock()) {
        detail->setText(data.detail);
        // Set on every pass, since a reused cell still carries the colour of the row it showed
        // before.
        detail->setTextColor(data.detailTextColor);
    }
}
