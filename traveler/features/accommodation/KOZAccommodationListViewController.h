#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZCity;
class KOZCountry;

// What a city's accommodation list shows.
struct KOZAccommodationListViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

// The accommodation list of a country or city. Least form: it keeps its
// input and the callbacks its loads and drags will report to.
class KOZAccommodationListViewController : public KOZViewController {
public:
    KOZAccommodationListViewController() : KOZViewController(std::string("KOZAccommodationListViewController")) {}
    std::optional<KOZAccommodationListViewParam> viewParam;
    std::function<void(const std::shared_ptr<KOZCountry>&, const std::shared_ptr<KOZCity>&)> requestCompleteHandler;
    std::function<void(bool)> navigationBarHiddenHandler;
};
