/*
 * Turns one CellFormData into a drawn row: the table asks the model for a cell, the model dequeues
 * one and passes itself to configure, and the cell stores a copy and binds its labels from it.
 */
#include "traveler/features/trips/detail/KOZReservationDetailBasicTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

// The identifier comes from the cell class, as it does in the cell's own constructor; the two must
// agree for dequeue to find the cell.
KOZReservationDetailBasicTableViewCellModel::KOZReservationDetailBasicTableViewCellModel(KOZReservationDetailRow row,
                                                                                         CellFormData data)
    : KOZReservationDetailFormRowModel(ext::reuseIdentifier<KOZReservationDetailBasicTableViewCell>(), row,
                                       std::move(data)) {}

std::shared_ptr<UITableViewCell> KOZReservationDetailBasicTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZReservationDetailBasicTableViewCell>(tableView, indexPath);
    cell->configure(*this);
    return cell;
}

KOZReservationDetailBasicTableViewCell::KOZReservationDetailBasicTableViewCell()
    : KOZTableViewCell(UITableViewCellStyle::value1, ext::reuseIdentifier<KOZReservationDetailBasicTableViewCell>()) {}

void KOZReservationDetailBasicTableViewCell::setModel(
    std::optional<KOZReservationDetailBasicTableViewCellModel> model) {
    if (!model) return;
    // The copy is stored before binding, so model() and what is drawn come from the same data.
    model_ = std::move(model);
    bind(model_->cellFormData());
}

// Values are written without testing for absent ones, which is what clears an earlier row's
// leftovers from a reused cell.
void KOZReservationDetailBasicTableViewCell::bind(const CellFormData& data) {
    if (auto icon = imageView()) icon->setImage(data.image);
    if (auto title = textLabel()) {
        title->setText(data.title);
        title->setTextColor(data.titleTextColor);
        title->setFont(ext::font::medium(14));
    }
    if (auto detail = detailTextLabel()) {
        detail->setText(data.detail);
        detail->setTextColor(data.detailTextColor);
        detail->setFont(ext::font::medium(14));
    }
    applyDisclosure(*this, data.disclosureIndicator);
}
