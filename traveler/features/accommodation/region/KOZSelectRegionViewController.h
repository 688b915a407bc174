#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/features/accommodation/region/KOZSelectRegionViewModel.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KOZCity;
class UIButton;
class UIControl;

// The region picker: countries on the left, the cities of the country being
// browsed on the right under its all-regions row. A tap on a country shows
// its cities (reporting nothing, the picker stays); a tap on a city row
// hands the browsed country and that city (none for the all-regions row) to
// `selectHandler` and closes the picker; the close button (`region.close`)
// closes it without a call. Rows are 56 points and tap by their titles.
//
// The presenter sets `viewParam` and `selectHandler` before the view loads;
// one main-queue turn after loading, the row of the chosen country (else
// the first) is selected in the country table without a tap. Nothing here
// requests anything; `state` only mirrors the view model's and shows the
// loading indicator while it is isLoading. Owns its view model; its
// closures hold it weakly. Main thread only.
class KOZSelectRegionViewController : public KOZViewController, public UITableViewDelegate {
public:
    using SelectHandler =
        std::function<void(const std::shared_ptr<KOZCountryProtocol>&, const std::shared_ptr<KOZCityProtocol>&)>;
    using UpdatedDataHandler = std::function<void(const std::optional<std::vector<std::shared_ptr<KOZCity>>>&)>;

    static constexpr CGFloat rowHeight = 56;

    KOZSelectRegionViewController();

    std::optional<KOZSelectRegionViewParam> viewParam;
    std::shared_ptr<KOZSelectRegionViewModel> viewModel;
    SelectHandler selectHandler;
    // Handed to the view model when it is built, which keeps it.
    UpdatedDataHandler updatedDataHandler;
    RequestState state() const { return state_; }
    // isLoading shows the loading indicator, any other state hides it.
    void setState(RequestState state);
    std::weak_ptr<UIButton> closeButton;
    std::shared_ptr<UITableView> countryTableView() const { return countryTableView_.lock(); }
    std::shared_ptr<UITableView> cityTableView() const { return cityTableView_.lock(); }
    // Each sets its table up: its cell, the picker as delegate, row sizes.
    void setCountryTableView(const std::shared_ptr<UITableView>& table);
    void setCityTableView(const std::shared_ptr<UITableView>& table);

    virtual void closeButtonAction(UIControl& sender);
    virtual void initialize();
    virtual void initializeViewModel();
    virtual void refresh() {}

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void setUpTable(UITableView& table);

    RequestState state_ = RequestState::notLoaded;
    std::weak_ptr<UITableView> countryTableView_;
    std::weak_ptr<UITableView> cityTableView_;
};
