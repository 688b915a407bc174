/*
 * Lists a fixed table of banks and reports the tapped one to the delegate by name and code, then
 * goes back. The rows are copied from the table when the view loads, and the data source and the
 * tap handler both index that same copy, so row and bank stay matched.
 */
#include "traveler/features/trips/cancel/KOZReservationCancelRequestBanksViewController.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <array>

namespace {

// Built once on first use and shared by reference afterwards. The codes are strings, which keeps
// leading zeros such as "03". The array size is part of the type: adding an entry means raising 26
// in both places, and a size larger than the list would leave blank rows at the end.
const std::array<KOZReservationCancelRequestBanksViewController::Bank, 26>& refundBankTable() {
    static const std::array<KOZReservationCancelRequestBanksViewController::Bank, 26> table{{
        {"03", "기업은행"},     {"04", "국민은행"}, {"05", "외환은행"}, {"07", "수협"},
        {"11", "농협"},         {"12", "농업협동조합"}, {"16", "축산협동조합"}, {"20", "우리은행"},
        {"21", "조흥은행"},     {"23", "제일은행"}, {"25", "서울은행"}, {"26", "(구)신한은행"},
        {"27", "한미은행"},     {"31", "대구은행"}, {"32", "부산은행"}, {"34", "광주은행"},
        {"35", "제주은행"},     {"37", "전북은행"}, {"38", "강원은행"}, {"39", "경남은행"},
        {"53", "씨티은행"},     {"54", "HSBC"},     {"71", "우체국"},   {"81", "하나은행"},
        {"83", "평화은행"},     {"88", "신한은행"},
    }};
    return table;
}

}  // namespace

KOZReservationCancelRequestBanksViewController::KOZReservationCancelRequestBanksViewController()
    : KOZViewController(std::string("KOZReservationCancelRequestBanksViewController")) {}

void KOZReservationCancelRequestBanksViewController::loadView() {
    // What the interface file held: one full-screen table with a basic row.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    root->setBackgroundColor(ColorName::white.color());
    auto table = std::make_shared<UITableView>(root->bounds());
    table->setAccessibilityIdentifier("refund.banks");
    // The factory makes rows on demand; its identifier must equal the one cellForRowAt dequeues
    // with.
    table->registerCell(
        [] {
            auto cell = std::make_shared<UITableViewCell>(UITableViewCellStyle::default_, std::string(kBasicCell));
            cell->textLabel()->setFont(ext::font::regular(15));
            cell->textLabel()->setTextColor(ColorName::gray800.color());
            return cell;
        },
        std::string(kBasicCell));
    root->addSubview(table);
    setView(root);
    tableView = table;
}

void KOZReservationCancelRequestBanksViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>("은행목록"));
    // Filled before the table gets its data source, so the first row count it asks for is already
    // 26.
    settingBanks();
    if (auto table = tableView.lock()) {
        table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(sharedController()));
        table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    }
}

void KOZReservationCancelRequestBanksViewController::settingBanks() {
    // Appends rather than replaces: a second call would give 52 rows, each bank listed twice.
    banks_.insert(banks_.end(), refundBankTable().begin(), refundBankTable().end());
}

int KOZReservationCancelRequestBanksViewController::numberOfRowsInSection(UITableView&, int) {
    return static_cast<int>(banks_.size());
}

std::shared_ptr<UITableViewCell> KOZReservationCancelRequestBanksViewController::cellForRowAt(
    UITableView& table, const IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(std::string(kBasicCell), indexPath);
    // The sign is tested before the cast, because -1 as std::size_t becomes a huge number. With 26
    // banks the rows 0 to 25 get a name; any other row leaves the cell's text as it was.
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < banks_.size())
        cell->textLabel()->setText(banks_[static_cast<std::size_t>(indexPath.row)].name);
    // A reused row never keeps the mark of an earlier tap.
    cell->setAccessoryView(nullptr);
    return cell;
}

void KOZReservationCancelRequestBanksViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    // A row outside the list ends here, with no bank reported and the screen still open.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= banks_.size()) return;
    // The table may have no cell for the row, in which case only the check mark is skipped and the
    // choice still counts.
    if (auto cell = table.cellForRow(indexPath))
        cell->setAccessoryView(std::make_shared<UIImageView>(UIImage::named("ic_check")));
    const auto& bank = banks_[static_cast<std::size_t>(indexPath.row)];
    // The delegate hears the choice before the screen goes back. If it no longer exists, the
    // screen still goes back.
    if (auto told = delegate.lock()) told->didSelectBank(bank.name, bank.code);
    pop();
}
