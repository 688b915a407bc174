/*
 * Shows a reservation's receipt as a table inside a table cell. The inner table does not scroll,
 * so the cell must measure its own rows and set the table's height to match. Waking the cell
 * connects the table and creates the sizing cells, which has to happen before the first receipt is
 * measured. A new model then rebuilds the titles and values, sums the row heights, updates the
 * height constraint and reloads the table. The data source methods answer from those titles and
 * look up each value by its title.
 */
#include "traveler/features/trips/documents/KOZTripConfirmationFormReceiptTableViewCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/features/trips/documents/KOZReceiptTableViewCells.h"
#include "traveler/features/trips/documents/KOZReservationDocumentContent.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/rewards/KOZCoupon.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/models/trips/KOZPayment.h"
#include "traveler/models/trips/KOZReservation.h"

// Used only for measuring and shared by all receipt cells. Each cell that wakes replaces them with
// ones from its own table, and each measurement overwrites their texts, so they carry nothing from
// one use to the next.
std::shared_ptr<KOZReceiptBasicTableViewCell> KOZTripConfirmationFormReceiptTableViewCell::Static::basicSizingCell;
std::shared_ptr<KOZReceiptDetailTableViewCell> KOZTripConfirmationFormReceiptTableViewCell::Static::detailSizingCell;

KOZTripConfirmationFormReceiptTableViewCellModel::KOZTripConfirmationFormReceiptTableViewCellModel(
    std::shared_ptr<KOZReservationProtocol> reservation)
    : TableViewCellModel(ext::reuseIdentifier<KOZTripConfirmationFormReceiptTableViewCell>()),
      reservation(std::move(reservation)) {}

std::shared_ptr<UITableViewCell> KOZTripConfirmationFormReceiptTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZTripConfirmationFormReceiptTableViewCell>(tableView, indexPath);
    cell->configure(sharedSelf<KOZTripConfirmationFormReceiptTableViewCellModel>());
    return cell;
}

void KOZTripConfirmationFormReceiptTableViewCell::setModel(
    std::shared_ptr<KOZTripConfirmationFormReceiptTableViewCellModel> model) {
    // Without a model or reservation the rows and height stay as they were.
    model_ = std::move(model);
    if (model_ && model_->reservation) updateCell(*model_->reservation);
}

void KOZTripConfirmationFormReceiptTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, fixedHeight});
    // The table is placed by constraints; leaving this on would turn its frame into further
    // constraints that conflict with them.
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    table->isScrollEnabled = false;
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    content->addSubview(table);
    koz_trips::pinSides(table, content, 0);
    (void)koz_trips::pin(table, A::top, content, A::top, 0);
    (void)koz_trips::pin(content, A::bottom, table, A::bottom, 0);
    // Only a starting height. The constraint is kept so that updateCell can change its constant
    // for each receipt.
    tableViewHeightConstraint = koz_trips::size(table, A::height, NSLayoutRelation::equal, fixedHeight);
    tableView = table;
}

void KOZTripConfirmationFormReceiptTableViewCell::awakeFromNib() {
    // The inner table must exist by now, because setupTableView returns early without it and then
    // no sizing cells are made.
    KOZTableViewCell::awakeFromNib();
    setupTableView();
}

void KOZTripConfirmationFormReceiptTableViewCell::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    // The inner table's data source and delegate are the cell itself.
    auto self = std::dynamic_pointer_cast<KOZTripConfirmationFormReceiptTableViewCell>(weak_from_this().lock());
    // The lock yields null if no shared pointer owns the cell, and the table is then left without
    // a data source and delegate.
    if (self) {
        table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
        table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    }
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 44;
    // Registration has to come before the two dequeues below, which get their sizing cells from
    // this same table.
    for (auto name : {kKOZReceiptHeaderTableViewCell, kKOZReceiptBasicTableViewCell, kKOZReceiptDetailTableViewCell})
        table->registerNib(std::string(name), std::string(name));
    Static::basicSizingCell = std::dynamic_pointer_cast<KOZReceiptBasicTableViewCell>(
        table->dequeueReusableCell(std::string(kKOZReceiptBasicTableViewCell)));
    Static::detailSizingCell = std::dynamic_pointer_cast<KOZReceiptDetailTableViewCell>(
        table->dequeueReusableCell(std::string(kKOZReceiptDetailTableViewCell)));
}

void KOZTripConfirmationFormReceiptTableViewCell::setupTitles(ReservationType type) {
    // A reused cell still has its previous groups, so they are cleared first. The titles serve as
    // row labels and as keys into details, and their positions decide which rows wrap: moving one
    // means adjusting isDetailRow as well.
    titles.clear();
    titles.push_back({"예약번호", type == ReservationType::lodging ? "체크인/아웃" : "여행일", "여행제목", "여행자"});
    titles.push_back({"여행금액", "적용된 쿠폰", "적용된 포인트", "결제금액", "결제일", "결제 수단", "포함 사항",
                      "불포함 사항"});
}

void KOZTripConfirmationFormReceiptTableViewCell::updateCell(const KOZReservationProtocol& reservation) {
    const bool lodging = reservation.type() == ReservationType::lodging;
    setupTitles(reservation.type());
    auto payment = reservation.payment();
    const std::string paidAt = payment ? ext::paymentDateText(payment->paidAt()) : std::string("-");

    // Each key must equal its title in setupTitles character for character, or that row loses its
    // value. Note "결제 수단", written with a space here. Values left from a reservation of the other
    // type do no harm, since no current title asks for them.
    details["예약번호"] = reservation.code();
    // The dash also serves as the end of a stay, so a lodging without either date reads "-~-".
    const std::string begin = reservation.beginAt().value_or("-");
    if (lodging)
        details["체크인/아웃"] = begin + "~" + reservation.endAt().value_or(begin);
    else
        details["여행일"] = begin;
    auto offer = reservation.offer();
    details["여행제목"] = offer ? offer->title() : std::string("-");
    // Nobody signed in: the name reads empty rather than failing.
    const auto& user = loginUser();
    const std::string name = user ? user->username() : std::string();
    details["여행자"] =
        lodging ? name : name + " 여행자 포함 " + std::to_string(reservation.numberOfPeople()) + "명";

    auto total = reservation.totalPrice();
    std::string amount = "₩ 0";
    // The total's own text wins over its won text, and "₩ 0" remains when there is neither.
    if (total && total->present()) amount = *total->present();
    else if (total && total->presentToKrw()) amount = *total->presentToKrw();
    details["여행금액"] = amount;
    auto couponCode = reservation.couponCode();
    auto coupon = couponCode ? couponCode->coupon() : nullptr;
    auto couponPrice = coupon ? coupon->price() : nullptr;
    details["적용된 쿠폰"] = couponPrice && couponPrice->present() ? *couponPrice->present() : "- ₩ 0";
    auto point = reservation.userPoint();
    // Points are written as bare digits: 1500 reads "1500원", and no points at all reads "- 0원".
    details["적용된 포인트"] = (point ? std::to_string(point->point()) : std::string("- 0")) + "원";
    auto paid = payment ? payment->price() : nullptr;
    details["결제금액"] = paid && paid->present() ? *paid->present() : "₩ 0";
    details["결제일"] = paidAt;
    details["결제 수단"] = payment && payment->paymentMethodName() ? *payment->paymentMethodName() : "-";
    auto service = [](const std::optional<std::string>& text) {
        return text && !text->empty() ? *text : std::string("없음");
    };
    details["포함 사항"] = service(reservation.includingService());
    details["불포함 사항"] = service(reservation.excludingService());

    // The loop adds row heights only, so everything else in the table, such as the two section
    // headers, has to fit in this starting value. Twelve rows of 30 points each would give
    // fixedHeight + 360.
    CGFloat total_height = fixedHeight;
    for (std::size_t group = 0; group < titles.size(); ++group) {
        for (std::size_t row = 0; row < titles[group].size(); ++row) {
            const std::string& title = titles[group][row];
            std::shared_ptr<UITableViewCell> sizing;
            // The same test picks the cell in cellForRowAt, so each row is measured with the kind
            // of cell that will show it.
            if (isDetailRow(IndexPath(static_cast<int>(row), static_cast<int>(group)))) {
                if (auto cell = Static::detailSizingCell) {
                    cell->updateCell(title, details[title]);
                    sizing = cell;
                }
            } else if (auto cell = Static::basicSizingCell) {
                cell->updateCell(title, details[title]);
                sizing = cell;
            }
            // A row without a sizing cell adds nothing to the height.
            if (!sizing) continue;
            // The new texts are laid out before measuring, so that a wrapped value counts with all
            // its lines.
            sizing->layoutIfNeeded();
            total_height += sizing->contentView()->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
        }
    }
    // The new height is applied by the layout pass before the reload, so the table asks for its
    // rows at its final size.
    if (auto constraint = tableViewHeightConstraint.lock()) constraint->setConstant(total_height);
    layoutIfNeeded();
    if (auto table = tableView.lock()) table->reloadData();
}

bool KOZTripConfirmationFormReceiptTableViewCell::isDetailRow(const IndexPath& indexPath) {
    // By position in setupTitles: row 2 of the first group is "여행제목", rows 6 and 7 of the second
    // are "포함 사항" and "불포함 사항". These texts can run long and need the wrapping cell.
    return (indexPath.section == 0 && indexPath.row == 2) ||
           (indexPath.section == 1 && (indexPath.row == 6 || indexPath.row == 7));
}

// Matches the two groups made by setupTitles; a third group would also need its own header title
// and height below.
int KOZTripConfirmationFormReceiptTableViewCell::numberOfSections(UITableView&) { return 2; }

int KOZTripConfirmationFormReceiptTableViewCell::numberOfRowsInSection(UITableView&, int section) {
    // Before the first receipt there are no titles yet: no rows.
    if (section < 0 || static_cast<std::size_t>(section) >= titles.size()) return 0;
    return static_cast<int>(titles[static_cast<std::size_t>(section)].size());
}

std::shared_ptr<UITableViewCell> KOZTripConfirmationFormReceiptTableViewCell::cellForRowAt(UITableView& table,
                                                                                           const IndexPath& indexPath) {
    // at() throws on an index out of range. The row counts come from the same titles, so the
    // table's own requests stay inside them.
    const std::string title = titles.at(static_cast<std::size_t>(indexPath.section)).at(static_cast<std::size_t>(indexPath.row));
    const std::string detail = details[title];
    if (isDetailRow(indexPath)) {
        auto cell = table.dequeueReusableCell(std::string(kKOZReceiptDetailTableViewCell), indexPath);
        if (auto row = std::dynamic_pointer_cast<KOZReceiptDetailTableViewCell>(cell)) row->updateCell(title, detail);
        return cell;
    }
    auto cell = table.dequeueReusableCell(std::string(kKOZReceiptBasicTableViewCell), indexPath);
    if (auto row = std::dynamic_pointer_cast<KOZReceiptBasicTableViewCell>(cell)) row->updateCell(title, detail);
    return cell;
}

std::shared_ptr<UIView> KOZTripConfirmationFormReceiptTableViewCell::viewForHeaderInSection(UITableView& table,
                                                                                          int section) {
    // A table cell serves as the section header, and only its content view is handed over. If it
    // cannot be dequeued the section has no header view, though the height below still applies.
    auto header = std::dynamic_pointer_cast<KOZReceiptHeaderTableViewCell>(
        table.dequeueReusableCell(std::string(kKOZReceiptHeaderTableViewCell)));
    if (!header) return nullptr;
    header->setTitle(section == 0 ? "예약 정보" : "여행 비용");
    return header->contentView();
}

std::optional<CGFloat> KOZTripConfirmationFormReceiptTableViewCell::heightForHeaderInSection(UITableView&,
                                                                                            int section) {
    // updateCell does not add these 44 + 70 = 114 points, so changing a height here does not
    // change the height it computes for the table.
    return section == 0 ? 44 : 70;
}
