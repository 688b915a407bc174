#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <functional>

// The onboarding shown on the first launch. Least form: as its view loads it
// records that the tutorial was shown ("ShowedTutorial" = true), so it is
// shown at most once per installation; its one button "시작하기"
// (accessibility identifier "tutorial.start") runs `startHandler`, which the
// application sets to bring up the main window.
class KOZTutorialViewController : public KOZViewController {
public:
    KOZTutorialViewController();
    void viewDidLoad() override;
    std::function<void()> startHandler;
};
