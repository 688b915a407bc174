#pragma once

#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/cells/support/KOZCountryCityFilterTypes.h"

#include <functional>
#include <optional>
#include <string>

// The offer filter screen of a list. Least form: it keeps its input and the
// callback its apply button will report to.
class KOZCountryCityFilterViewController : public KOZViewController {
public:
    KOZCountryCityFilterViewController() : KOZViewController(std::string("KOZCountryCityFilterViewController")) {}
    std::optional<KOZCountryCityFilterViewParam> viewParam;
    std::function<void(const KOZCountryCityFilterData&)> completedFilterHandler;
};
