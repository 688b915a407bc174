#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/features/accommodation/region/KOZSelectRegionViewModel.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>

class UIButton;
class UIControl;

// The region picker: countries on the left, the cities of the country being
// browsed on the right under its all-regions row. A tap on a country shows
// its cities (reporting nothing); a tap on a city row hands the browsed
// country and that city (none for the all-regions row) to `selectHandler`
// and closes the picker; the close button (`region.close`) closes it
// without a call. Rows tap by their titles. The presenter sets `viewParam`
// and `selectHandler` before the view loads. Least form. Main thread only.
class KOZSelectRegionViewController : public KOZViewController, public UITableViewDelegate {
public:
    using SelectHandler =
        std::function<void(const std::shared_ptr<KOZCountryProtocol>&, const std::shared_ptr<KOZCityProtocol>&)>;

    KOZSelectRegionViewController();

    std::optional<KOZSelectRegionViewParam> viewParam;
    SelectHandler selectHandler;
    std::shared_ptr<KOZSelectRegionViewModel> viewModel;
    std::shared_ptr<UITableView> countryTableView;
    std::shared_ptr<UITableView> cityTableView;
    RequestState state = RequestState::notLoaded;

    void loadView() override;
    void viewDidLoad() override;
    void closeButtonAction(UIControl& sender);

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
};
