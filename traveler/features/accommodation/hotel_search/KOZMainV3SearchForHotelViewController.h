#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/models/search/KOZSearchHotelModel.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZExternalHotelInfoProtocol;
class KOZMainV3SearchForHotelResultsViewController;
class KOZMainV3SearchForHotelViewControllerModel;
class UITextField;

// The hotel destination search: the recent and popular destinations below a
// search field (`hotelSearch.field`), and while the field holds text the
// results list over them. Typing searches after a pause of 1.1 s (at once
// when the text ends in a blank; a newer keystroke cancels the pending
// search); the keyboard's search button takes the first result once the
// last query's answer is in, else searches at once. A chosen destination
// (a tapped row or result) closes the search and goes to
// `selectItemHandler`. Least form: no clearing of the recent list. The
// opener sets `popularHotels` before the view loads. Main thread only.
class KOZMainV3SearchForHotelViewController : public KOZViewController, public UITableViewDelegate {
public:
    static constexpr double searchDelay = 1.1;

    KOZMainV3SearchForHotelViewController();
    ~KOZMainV3SearchForHotelViewController() override;

    std::optional<std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>>> popularHotels;
    std::function<void(const KOZSearchHotelModel&)> selectItemHandler;
    std::shared_ptr<KOZMainV3SearchForHotelViewControllerModel> viewModel;
    std::shared_ptr<KOZMainV3SearchForHotelResultsViewController> resultsViewController;
    std::shared_ptr<UITableView> tableView;
    std::shared_ptr<UITextField> searchField;

    void loadView() override;
    void viewDidLoad() override;

    // What the field reports on every change, and its search button.
    void textDidChange(const std::string& text);
    void searchButtonClicked();
    void search(const std::string& query);

    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void choose(const KOZSearchHotelModel& hotel);

    bool answered_ = false;
};
