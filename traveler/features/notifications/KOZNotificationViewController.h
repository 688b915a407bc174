#pragma once

#include "traveler/config/KOZSceneNames.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string_view>

class KOZEmptyBackgroundView;
class KOZLoadFailureView;
class KOZNotificationViewModel;
class UIRefreshControl;
class UITableView;


// The notification centre, "알림 센터": the table of the signed-in
// traveller's notifications that its view model fills, a pull to refresh,
// the empty view, and the right button "알림 설정" that pushes the
// notification settings. Loading it clears the profile tab's notification
// badge; each appearance brings the consent prompt up to date and posts the
// "notification" screen record. Accepting on the prompt presents the consent
// result dialog. Made from its scene of the "Profile" storyboard and pushed;
// takes nothing. Main thread only.
class KOZNotificationViewController : public KOZViewController {
public:
    KOZNotificationViewController();

    std::weak_ptr<UITableView> tableView;
    const std::shared_ptr<UIRefreshControl> refreshControl;

    std::shared_ptr<KOZNotificationViewModel> viewModel() const { return viewModel_; }
    // Made with the screen, over the table once the view loads.
    const std::shared_ptr<KOZLoadFailureView>& loadFailureView() const { return loadFailureView_; }
    RequestState state() const { return state_; }
    // Set by the view model; `loaded` stops the loading indicator.
    void setState(RequestState state);

    void refresh();
    void setupViewModel();
    // The consent result dialog, stating `agreed`.
    void showResultView(bool agreed);
    void close();
    void rightButtonAction() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    std::shared_ptr<KOZNotificationViewModel> viewModel_;
    const std::shared_ptr<KOZEmptyBackgroundView> backgroundView_;
    const std::shared_ptr<KOZLoadFailureView> loadFailureView_;
    RequestState state_ = RequestState::notLoaded;
};
