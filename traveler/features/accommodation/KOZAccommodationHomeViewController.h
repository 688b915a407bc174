#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <memory>

class KOZAccommodationHomeHeaderView;

// The accommodation home with its hotel and guesthouse tabs. Least form: it
// shows the header (388 points high) at its top and listens to its tab.
class KOZAccommodationHomeViewController : public KOZViewController {
public:
    KOZAccommodationHomeViewController() : KOZViewController(std::string("KOZAccommodationHomeViewController")) {}

    std::shared_ptr<KOZAccommodationHomeHeaderView> headerView;

    void viewDidLoad() override;
};
