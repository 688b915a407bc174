#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/base/KOZBaseViewModel.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string>
#include <string_view>

class TableViewDataSource;
struct KOZStatisticsData;

inline constexpr std::string_view kKOZProfileCSViewController = "KOZProfileCSViewController";

// The customer-service table, built in memory once: the greeting, then the
// general and the flight-ticket contacts, each a heading, a telephone row,
// an e-mail row and the opening hours. The contacts are the configured
// company contacts (Constants::Company). Main thread only.
class KOZProfileCSViewModel : public Object, public KOZBaseViewModelProtocol {
public:
    enum class Section : int { title = 0, csGeneral = 1, csFlight = 2 };

    explicit KOZProfileCSViewModel(const std::shared_ptr<UITableView>& tableView);

    const std::shared_ptr<TableViewDataSource> dataSource;

    void setupDataSource() override;
    // Removes every row.
    void updateNewValue() override;
    // Appends the nine rows; called once.
    void updateView();
};

// The customer-service screen, "고객센터". A telephone row asks first (an
// alert whose message is the number, "취소" then "전화걸기"; the call opens
// "tel://" + the number); an e-mail row opens "mailto:" + the address at
// once. Each contact tap posts its analytics event at the tap, whatever
// follows; each appearance posts the "cs_center" screen record. Made from
// its scene of the "Profile" storyboard, by the profile tab and the
// reservation detail; takes nothing. Main thread only.
class KOZProfileCSViewController : public KOZViewController, public UITableViewDelegate {
public:
    KOZProfileCSViewController();

    std::weak_ptr<UITableView> tableView;
    std::shared_ptr<KOZProfileCSViewModel> viewModel;

    void setupViewModel();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    // The analytics event of one contact, made for the screen's name.
    using ContactEvent = KOZStatisticsData (*)(std::string_view screen);

private:
    void call(const std::string& number, ContactEvent event);
    void mail(const std::string& address, ContactEvent event);
};
