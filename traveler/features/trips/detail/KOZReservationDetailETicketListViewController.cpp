/*
 * Lists the document addresses of one ticket kind and opens the tapped one in a web page.
 * ticketType is the single source: the title, the row count, the row texts, the page title and the
 * screen statistics are all derived from it when asked for, with nothing cached. It must therefore
 * be set before viewDidLoad, which builds the table and writes the title once.
 */
#include "traveler/features/trips/detail/KOZReservationDetailETicketListViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/text/NSMutableAttributedString.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/base/KOZNavigationController.h"

namespace {

constexpr const char* kETicketListCell = "cell";

}  // namespace

std::optional<std::string> KOZReservationDetailETicketListViewController::TicketType::title() const {
    if (is<eVoucher>()) return "e-바우처";
    if (is<eTicket>()) return "e-티켓";
    return std::nullopt;
}

// Position and count are printed as given, without a range check, so the caller passes a position
// counted from 1.
std::optional<std::string> KOZReservationDetailETicketListViewController::TicketType::pageTitle(
    std::size_t position, std::size_t count) const {
    const std::string place = "(" + std::to_string(position) + "/" + std::to_string(count) + ")";
    // The e-ticket page keeps a blank before its bracket, the e-voucher page none.
    if (is<eTicket>()) return "e-티켓 " + place;
    if (is<eVoucher>()) return "e-바우처" + place;
    return std::nullopt;
}

// Returns a copy, by value, on each call. Rows, title and taps go through this method, so an
// override changes them together.
std::vector<std::string> KOZReservationDetailETicketListViewController::invoiceUrls() const {
    if (const auto* voucher = std::get_if<TicketType::eVoucher>(&ticketType.value())) return voucher->urls;
    if (const auto* ticket = std::get_if<TicketType::eTicket>(&ticketType.value())) return ticket->urls;
    return {};
}

// Makes this controller the table's data source and delegate. The view owns the table after
// addSubview, while the tableView member is weak and does not keep it alive.
void KOZReservationDetailETicketListViewController::buildTable() {
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAccessibilityIdentifier("eTicketList.table");
    table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(sharedController()));
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    // Font, colour and arrow are the same for each row and are set once here; cellForRowAt then
    // fills in the text alone.
    table->registerCell(
        [] {
            auto cell = std::make_shared<UITableViewCell>(UITableViewCellStyle::default_, kETicketListCell);
            cell->accessoryType = UITableViewCellAccessoryType::disclosureIndicator;
            cell->textLabel()->setFont(ext::font::regular(15));
            cell->textLabel()->setTextColor(ColorName::gray800.color());
            return cell;
        },
        kETicketListCell);
    view()->addSubview(table);
    tableView = table;
}

void KOZReservationDetailETicketListViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    buildTable();
    setupNavigationBar();
}

// The number of documents follows the kind directly, with no blank, in blue: three e-ticket
// addresses give "e-티켓3". With no kind it returns before touching the title.
void KOZReservationDetailETicketListViewController::setupNavigationBar() {
    const auto kind = ticketType.title();
    if (!kind) return;
    NSMutableAttributedString title{NSAttributedString(*kind)};
    title.append(NSAttributedString(
        std::to_string(invoiceUrls().size()),
        NSAttributes{{std::string(NSAttributedStringKey::foregroundColor), ColorName::blue500.color()}}));
    updateNavigation(title);
}

// Runs on each appearance, not just the first, so the line under the bar is switched off again
// after a return from a pushed page.
void KOZReservationDetailETicketListViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
}

// Posts the statistics event and sets the screen name as a pair, from the same screen entry. As
// this runs on each appearance, coming back from a document counts as another view.
void KOZReservationDetailETicketListViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    if (ticketType.is<TicketType::eVoucher>()) {
        KOZStatistics2::Screen::make.e_voucher().post();
        ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::e_voucher.identifier()));
    } else if (ticketType.is<TicketType::eTicket>()) {
        KOZStatistics2::Screen::make.e_ticket().post();
        ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::e_ticket.identifier()));
    }
}

int KOZReservationDetailETicketListViewController::numberOfRowsInSection(UITableView&, int) {
    return static_cast<int>(invoiceUrls().size());
}

std::shared_ptr<UITableViewCell> KOZReservationDetailETicketListViewController::cellForRowAt(
    UITableView& table, const IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(kETicketListCell, indexPath);
    // Rows count from 0 and labels from 1, so row 0 of the e-tickets reads "e-티켓 1".
    cell->textLabel()->setText(ticketType.title().value_or("") + " " + std::to_string(indexPath.row + 1));
    return cell;
}

void KOZReservationDetailETicketListViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    // Taken once, so that the range check, the address and the count in the page title all refer
    // to the same list.
    const auto urls = invoiceUrls();
    // The sign is tested before the cast to an unsigned type, and an index past the end is ignored
    // instead of reading outside the list.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= urls.size()) return;
    const auto position = static_cast<std::size_t>(indexPath.row);
    // The address comes from the server: only a web page opens.
    if (!ext::isWebAddress(urls[position])) return;
    // The title wants a position from 1: a tap on row 1 of three addresses asks for pageTitle(2,
    // 3).
    navigator().push(KOZWebLink(WebViewType::customUrl{urls[position], ticketType.pageTitle(position + 1, urls.size())}),
                     nullptr, true);
}
