#pragma once

#include "traveler/features/places/KOZPlacesTableViewModel.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZCity;
class KOZCountry;
class KOZPopularsProtocol;
struct KOZSelectCityViewParam;

// The rows of the city selector: a header row (title and subtitle) in
// section `topInfo`, then the choice rows in section `city`: for `normal`
// and `popular` an all-cities row for the country page itself followed by
// the country's cities, for `bookingHotels` the country's hotel cities.
// The row of the opener's current city is marked (by key name, or by the
// partner location id of a hotel search) and centred in the table.
//
// requestPopularCities() loads the country's cities (GET
// "/countries/popular-cities"), hands the list to `updatedDataHandler`,
// appends it and rebuilds the rows. Every answer ends loading: a failure
// shows the request layer's alert, an answer without a model changes no
// row. The completion holds the model weakly. Main thread only.
class KOZSelectCityViewModel : public KOZPlacesTableViewModel, public KOZBaseViewModelProtocol {
public:
    enum class ViewType { normal = 0, popular = 1, bookingHotels = 2 };
    enum class Section { topInfo = 0, city = 1 };

    // Made through KOZBaseViewModel::make(tableView, viewParam).
    explicit KOZSelectCityViewModel(const KOZSelectCityViewParam& viewParam);

    ViewType viewType = ViewType::normal;
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<std::vector<std::shared_ptr<KOZCity>>> cities;
    std::optional<std::string> ufi;
    std::function<void(const std::optional<std::vector<std::shared_ptr<KOZCity>>>&)> updatedDataHandler;
    // The failure of the last load of the cities, none once one goes out.
    std::optional<KOZErrorData> loadFailure;

    void setupDataSource() override;
    void updateNewValue() override;
    // Appends the rows for the current values, reloads, then centres the
    // current city's row.
    void update();
    void requestPopularCities(bool refresh = false, bool isHotel = false);
    void processPopularCitiesResult(const KOZRequestResult<KOZPopularsProtocol>& result, bool refresh = false);

private:
    std::weak_ptr<KOZSelectCityViewModel> weakSelf();
};
