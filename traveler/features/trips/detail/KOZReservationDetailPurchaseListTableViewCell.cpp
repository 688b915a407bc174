#include "traveler/features/trips/detail/KOZReservationDetailPurchaseListTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"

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
    auto content = contentView();
    // The item on the left, its price on the right, both indented under the
    // header's title.
    auto title = std::make_shared<UILabel>(CGRect{52, 8, 180, 20});
    title->setFont(ext::font::medium(13));
    title->setTextColor(ColorName::gray800.color());
    title->setNumberOfLines(0);
    auto detail = std::make_shared<UILabel>(CGRect{232, 8, 123, 20});
    detail->setFont(ext::font::medium(13));
    detail->setTextAlignment(NSTextAlignment::right);
    content->addSubview(title);
    content->addSubview(detail);
    (void)koz_trips::pin(title, A::leading, content, A::leading, 52);
    (void)koz_trips::pin(title, A::top, content, A::top, 8);
    (void)koz_trips::pin(detail, A::trailing, content, A::trailing, -20);
    (void)koz_trips::pin(detail, A::top, content, A::top, 8);
    (void)koz_trips::pin(content, A::bottom, title, A::bottom, 8);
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
    model_ = std::move(model);
    const CellFormData data = model_->cellFormData();
    if (auto title = titleLabel.lock()) title->setText(data.title);
    if (auto detail = detailLabel.lock()) {
        detail->setText(data.detail);
        detail->setTextColor(data.detailTextColor);
    }
}
