#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/features/places/KOZSelectCityViewModel.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KOZCity;
class KOZCountry;
class KOZLoadFailureView;
class LiveBlurView;
class NSLayoutConstraint;
class UIButton;

inline constexpr std::string_view kKOZSelectCityViewController = "KOZSelectCityViewController";

// What the city selector is opened with: which list, the country, the
// opener's current city, the cities it already has (none or empty makes the
// selector load them) and, for a hotel search, the partner location id of
// the city chosen so far. A missing country stands for one with an empty
// key name.
struct KOZSelectCityViewParam {
    KOZSelectCityViewModel::ViewType viewType = KOZSelectCityViewModel::ViewType::normal;
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<std::vector<std::shared_ptr<KOZCity>>> cities;
    std::optional<std::string> ufi;

    static KOZSelectCityViewParam make(KOZSelectCityViewModel::ViewType viewType, std::shared_ptr<KOZCountry> country,
                                       std::shared_ptr<KOZCity> city = nullptr,
                                       std::optional<std::vector<std::shared_ptr<KOZCity>>> cities = std::nullopt);
    // A hotel search's list.
    static KOZSelectCityViewParam hotels(std::shared_ptr<KOZCountry> country, std::string ufi);
};

// The city selector: a sheet over a blur of the screen behind it, with a
// close button ("selectCity.close") and the table of its view model, in
// which the user taps one city. The opener sets `viewParam` and the
// handlers before the view loads and dismisses the sheet after the choice.
//
// `selectHandler` is called once, at the first tap on a city row, with the
// city (none for the all-cities row); the table then takes no more taps.
// `updatedDataHandler` gets a city list the sheet had to load. The close
// button dismisses the sheet and reports nothing. Without a `viewParam` the
// sheet shows no rows and sends nothing. Main thread only.
class KOZSelectCityViewController : public KOZViewController, public UITableViewDelegate {
public:
    KOZSelectCityViewController();

    // Registers the scene kKOZSelectCityViewController of the storyboard
    // "NewCountryCity" (idempotent).
    static void registerStoryboard();

    std::weak_ptr<NSLayoutConstraint> topSpaceConstraint;
    std::optional<KOZSelectCityViewParam> viewParam;
    std::shared_ptr<KOZSelectCityViewModel> viewModel;
    std::function<void(const std::shared_ptr<KOZCity>&)> selectHandler;
    std::function<void(const std::optional<std::vector<std::shared_ptr<KOZCity>>>&)> updatedDataHandler;
    std::weak_ptr<UIButton> closeButton;
    std::weak_ptr<LiveBlurView> liveBlurView;
    std::shared_ptr<UITableView> tableView;
    // Says why the cities failed to load while none shows; the sheet asks
    // again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;

    RequestState state() const { return state_; }
    void setState(RequestState state);

    void closeButtonAction(UIButton& sender);
    void initialize();
    void addBlurBackground();
    void initializeViewModel();
    // Loads the cities again, as the sheet first did.
    void refresh();

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didHighlightRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didUnhighlightRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didDeselectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::weak_ptr<KOZSelectCityViewController> weakSelf();
    void configureTable(const std::shared_ptr<UITableView>& table);
    void configureBlur(const std::shared_ptr<LiveBlurView>& blur);
    void hideCheckUnlessMarked(UITableView& tableView, const IndexPath& indexPath);

    RequestState state_ = RequestState::notLoaded;
};
