#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <optional>
#include <string>

// The customer service screen, "고객센터", a scene of the "Profile"
// storyboard under its class name, pushed with nothing set. Least form: its
// title.
class KOZProfileCSViewController : public KOZViewController {
public:
    KOZProfileCSViewController() : KOZViewController(std::string("KOZProfileCSViewController")) {}

    void viewDidLoad() override {
        KOZViewController::viewDidLoad();
        updateNavigation(std::optional<std::string>("고객센터"));
    }
};
