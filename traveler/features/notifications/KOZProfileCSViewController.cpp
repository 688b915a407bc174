/*
 * Shows the customer-service contacts in a table and starts a call or a mail when a contact row is
 * tapped. viewDidLoad builds the table, then the view model over it, then asks the view model to
 * fill its three sections. The view model supplies the rows, while the controller is the table's
 * delegate and recognises a tapped contact by section and row number alone. The order in which
 * updateView appends rows is therefore a contract with didSelectRowAt. Appearances and contact
 * taps are also posted to analytics.
 */
#include "traveler/features/notifications/KOZProfileCSViewController.h"

#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/notifications/KOZProfileCSTableViewCells.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <utility>

namespace {

// The same number adds a section, finds it again and is compared with indexPath.section on a tap,
// so a section's position in the table has to equal its enum value.
int sectionIndex(KOZProfileCSViewModel::Section section) { return static_cast<int>(section); }

// A line from x to the right edge of the screen, one physical pixel thick: at scale 3 that is a
// third of a point. With x = 16 on a screen 375 wide it is 359 long.
std::shared_ptr<KOZSeparatorView> contactLine(CGFloat x) {
    return std::make_shared<KOZSeparatorView>(CGRect{x, 0, SCREEN_WIDTH() - x, 1 / UIWindow::screenScale()},
                                              ColorName::gray200.color(), true);
}

std::shared_ptr<KOZProfileCSContentTableViewCellModel> phoneRow(const std::string& number) {
    return std::make_shared<KOZProfileCSContentTableViewCellModel>(UIImage::named("ic_cs_contact"), "전화 문의", number,
                                                                   "전화걸기", contactLine(16));
}

// The mail row is the last contact of its block, and its line spans the full width; the phone row
// above it starts its line at 16. The opening hours that follow draw none.
std::shared_ptr<KOZProfileCSContentTableViewCellModel> mailRow(const std::string& address) {
    return std::make_shared<KOZProfileCSContentTableViewCellModel>(UIImage::named("ic_cs_emailaddress"), "이메일 문의",
                                                                   address, "문의하기", contactLine(0));
}

// The event is a builder function chosen by the tapped row; it is given this screen's identifier
// here, so callers need not know it.
void postContactEvent(KOZProfileCSViewController::ContactEvent event) {
    event(KOZStatistics2::Screen::cs_center.identifier()).post();
}

}  // namespace

// ---- View model ------------------------------------------------------------------

KOZProfileCSViewModel::KOZProfileCSViewModel(const std::shared_ptr<UITableView>& tableView)
    : dataSource(TableViewDataSource::make(tableView)) {
    // The sections must exist before updateView looks them up.
    setupDataSource();
}

void KOZProfileCSViewModel::setupDataSource() {
    dataSource->removeAllSections();
    for (auto section : {Section::title, Section::csGeneral, Section::csFlight})
        dataSource->addSection(sectionIndex(section));
}

// Empties the sections but keeps them in place. updateView appends to what is already there, so
// filling the table a second time without this step would show the rows twice.
void KOZProfileCSViewModel::updateNewValue() {
    for (const auto& section : dataSource->sections()) section->removeAll();
    dataSource->reloadData();
}

void KOZProfileCSViewModel::updateView() {
    using Company = Constants::Company;
    dataSource->section(sectionIndex(Section::title))
        ->append(std::make_shared<KOZProfileCSUpperTableViewCellModel>(
            "여행자님, 도움이 필요하신가요? 전화 또는 이메일로 문의해주세요."));
    // Both contact blocks have the same row order: 0 heading, 1 phone, 2 mail, 3 opening hours.
    // didSelectRowAt relies on 1 and 2, so a row inserted before them must be matched there.
    auto general = dataSource->section(sectionIndex(Section::csGeneral));
    general->append(std::make_shared<KOZProfileCSHeaderTableViewCellModel>("일반 문의 (항공권 문의 제외)"));
    general->append(phoneRow(Company::csPhoneNumber()));
    general->append(mailRow(Company::csEmailAddress()));
    general->append(
        std::make_shared<KOZProfileCSFooterTableViewCellModel>("운영시간: 365일 연중무휴 09:00~22:00 (한국시간 기준)"));
    auto flight = dataSource->section(sectionIndex(Section::csFlight));
    flight->append(std::make_shared<KOZProfileCSHeaderTableViewCellModel>("항공권 문의"));
    flight->append(phoneRow(Company::csFlightPhoneNumber()));
    flight->append(mailRow(Company::csFlightEmailAddress()));
    flight->append(std::make_shared<KOZProfileCSFooterTableViewCellModel>(
        "운영시간: 한국시간 기준 평일 09:00~18:00 (토/일 공휴일 휴무)"));
    // One reload after all three sections are filled, so the table does not show a half-built
    // list.
    dataSource->reloadData();
}

// ---- Screen ------------------------------------------------------------------------

KOZProfileCSViewController::KOZProfileCSViewController() : KOZViewController(std::string(kKOZProfileCSViewController)) {}

void KOZProfileCSViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // The scene's table, prepared as the outlet is connected.
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAccessibilityIdentifier("customerService.table");
    // The nibs are registered before updateView reloads the table, because a cell can be dequeued
    // only under a registered identifier.
    table->registerNib(ext::nibName<KOZProfileCSHeaderTableViewCell>(), ext::reuseIdentifier<KOZProfileCSHeaderTableViewCell>());
    table->registerNib(ext::nibName<KOZProfileCSFooterTableViewCell>(), ext::reuseIdentifier<KOZProfileCSFooterTableViewCell>());
    table->registerNib(ext::nibName<KOZProfileCSUpperTableViewCell>(), ext::reuseIdentifier<KOZProfileCSUpperTableViewCell>());
    table->registerNib(ext::nibName<KOZProfileCSContentTableViewCell>(),
                       ext::reuseIdentifier<KOZProfileCSContentTableViewCell>());
    // Lets a text row grow with its wrapped lines; the estimate serves until a row has been
    // measured.
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 100;
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    view()->addSubview(table);
    // The controller refers to the table weakly and its view keeps it alive, so the table is added
    // to the view first. setupViewModel locks this reference and must run after it is set.
    tableView = table;

    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
    updateNavigation(std::optional<std::string>("고객센터"));
    setupViewModel();
    if (viewModel) viewModel->updateView();
}

// Without a live table no view model is made, which is why viewDidLoad tests it before filling the
// rows.
void KOZProfileCSViewController::setupViewModel() {
    if (auto table = tableView.lock()) viewModel = std::make_shared<KOZProfileCSViewModel>(table);
}

void KOZProfileCSViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // The bar belongs to the navigation controller and is shared with its other screens, so the
    // border is set again at each appearance.
    if (auto navigation = navigationController())
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
}

void KOZProfileCSViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // Runs at each appearance, so coming back to this screen posts another screen record.
    KOZStatistics2::Screen::make.cs_center().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::cs_center.identifier()));
}

void KOZProfileCSViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    using Company = Constants::Company;
    const bool general = indexPath.section == sectionIndex(KOZProfileCSViewModel::Section::csGeneral);
    const bool flight = indexPath.section == sectionIndex(KOZProfileCSViewModel::Section::csFlight);
    // The greeting section has no action. In the other two, rows 0 and 3 match neither branch
    // below and are just deselected. Row 2 of csFlight, for example, opens a mail to the flight
    // address with click_flightemail.
    if (!general && !flight) return;
    using Events = KOZStatistics2::Event::Builder;
    if (indexPath.row == 1)
        call(general ? Company::csPhoneNumber() : Company::csFlightPhoneNumber(),
             general ? &Events::click_nomalcall : &Events::click_flightcall);
    else if (indexPath.row == 2)
        mail(general ? Company::csEmailAddress() : Company::csFlightEmailAddress(),
             general ? &Events::click_nomalemail : &Events::click_flightemail);
}

void KOZProfileCSViewController::call(const std::string& number, ContactEvent event) {
    auto cancel = std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel);
    // The number is captured by value: the handler runs after call() has returned, when the
    // reference parameter may no longer be valid. If no URL can be formed, nothing is opened.
    auto dial = std::make_shared<UIAlertAction>(std::string("전화걸기"), UIAlertActionStyle::default_,
                                                [number](UIAlertAction&) {
                                                    if (auto url = URL::fromString("tel://" + number))
                                                        UIApplication::shared().open(*url);
                                                });
    showAlert(nullptr, std::nullopt, number, UIAlertControllerStyle::alert, {cancel, dial});
    // Posted once the alert has been requested, without waiting for the traveller's choice, so the
    // event counts taps on the row and not calls placed.
    postContactEvent(event);
}

void KOZProfileCSViewController::mail(const std::string& address, ContactEvent event) {
    // Unlike a call, a mail is opened without asking first. The event below is posted even when no
    // URL could be formed.
    if (auto url = URL::fromString("mailto:" + address)) UIApplication::shared().open(*url);
    postContactEvent(event);
}
