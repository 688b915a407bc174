#pragma once

#include "platform/foundation/values/Object.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/ui/base/KOZBaseViewModel.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZCity;
class KOZCityProtocol;
class KOZCountryProtocol;
class TableViewDataSource;
class UIImageView;
class UILabel;
class UITableView;

// What the region picker opens with: the country and city chosen so far and
// the countries (with their cities) it offers, in display order.
struct KOZSelectRegionViewParam {
    std::shared_ptr<KOZCountryProtocol> selectedCountry;
    std::shared_ptr<KOZCityProtocol> selectedCity;
    std::vector<std::shared_ptr<KOZCountryProtocol>> countries;
};

// The view model of the region picker's two tables: the countries, and the
// cities of the country being browsed under an all-regions row ("<name>
// 전체", or "전체 지역" when the country is not a listed KOZCountry).
// Countries match by key name, cities by id. `originCountry` is the
// country the picker opened with (the first listed one when none matches);
// its all-regions row is marked while no city is chosen, a city row while
// its id is the chosen city's. The selected country is always an element of
// `countries` or absent. Nothing here loads: `state` stays notLoaded.
//
// The screen writes selectedCountry and selectedCity on taps and then asks
// for updateDataWithSelectCountry(). Main thread only.
class KOZSelectRegionViewModel : public Object, public KOZBaseViewModelProtocol {
public:
    enum class Section { contents = 0 };
    static constexpr std::array<Section, 1> allSections{Section::contents};

    KOZSelectRegionViewModel(const KOZSelectRegionViewParam& viewParam,
                             const std::shared_ptr<UITableView>& countryTableView,
                             const std::shared_ptr<UITableView>& cityTableView);

    std::shared_ptr<TableViewDataSource> dataSourceCountry;
    std::shared_ptr<TableViewDataSource> dataSourceCity;
    RequestState state() const { return state_; }
    void setState(RequestState state);
    std::function<void(RequestState)> updateStateHandlerBlock;
    std::shared_ptr<KOZCountryProtocol> originCountry;
    std::shared_ptr<KOZCountryProtocol> selectedCountry;
    std::shared_ptr<KOZCityProtocol> selectedCity;
    std::vector<std::shared_ptr<KOZCountryProtocol>> countries;
    // Takes a loaded city list, as the city selector's does; the screen
    // passes its own on, and since nothing here loads it is never called.
    std::function<void(const std::optional<std::vector<std::shared_ptr<KOZCity>>>&)> updatedDataHandler;

    // Empties every row of both tables and reloads them.
    void updateNewValue() override;
    // One empty section in each data source.
    void setupDataSource() override;
    // The country rows, then the first city list.
    void updateInitData();
    // The city rows of the selected country.
    void updateDataWithSelectCountry();

private:
    RequestState state_ = RequestState::notLoaded;
};

// One row of the country table: its title.
class KOZSelectRegionCountryTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZSelectRegionCountryTableViewCellModel(std::string country);
    std::string country;
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The country row: a title whose colour and weight follow the table's own
// selection (dark and medium when selected, gray and regular otherwise) and
// a right separator shown only while the row is not selected.
class KOZSelectRegionCountryTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::optional<KOZSelectRegionCountryTableViewCellModel> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIView> rightSeparatorView;

    void configureWithModel(const KOZSelectRegionCountryTableViewCellModel& newModel);
    void buildInterface();
    void awakeFromNib() override;
    void setSelected(bool selected, bool animated) override;
};

// One row of the city table: its title and whether it shows as chosen.
class KOZSelectRegionCityTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZSelectRegionCityTableViewCellModel(std::string city, bool selected = false);
    std::string city;
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The city row: the title and a check mark shown while the row is selected;
// a highlight shows it too, and its end hides it. A tenth of a second after
// a configuration the row takes its model's selected flag (without
// animation), unless it was configured again meanwhile. No selection
// colour; its bottom line starts 16 points in.
class KOZSelectRegionCityTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::optional<KOZSelectRegionCityTableViewCellModel> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIImageView> checkImageView;

    void configureWithModel(const KOZSelectRegionCityTableViewCellModel& newModel);
    void buildInterface();
    void awakeFromNib() override;
    void setSelected(bool selected, bool animated) override;
    void setHighlighted(bool highlighted, bool animated) override;

private:
    std::uint64_t configuration_ = 0;
};
