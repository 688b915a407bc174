#pragma once

#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include <functional>
#include <memory>

class KOZInviteEventProtocol;
class KOZInviteFriendViewController;
class UITableView;

// The friend-invitation screen's rows and data: four one-row sections
// (banner, share buttons, how it works, terms) over the invitation event
// (GET /invite_friends). The rows exist before the event arrives (a banner
// without picture); each successful fetch with an event rebuilds them. The
// share buttons reach the screen's actions through the three handlers at
// tap time. Owned by the screen; it holds the screen weakly and its rows
// hold it weakly. Main thread only.
class KOZInviteFriendViewModel : public std::enable_shared_from_this<KOZInviteFriendViewModel> {
public:
    enum class Section { topBanner = 0, share = 1, info = 2, terms = 3 };

    KOZInviteFriendViewModel() = default;
    explicit KOZInviteFriendViewModel(std::weak_ptr<KOZInviteFriendViewController> delegate)
        : delegate(std::move(delegate)) {}

    std::weak_ptr<KOZInviteFriendViewController> delegate;
    std::shared_ptr<TableViewDataSource> tableViewDataSource;
    std::function<void()> kakaoHandler;
    std::function<void()> facebookHandler;
    std::function<void()> urlLinkHandler;
    std::shared_ptr<KOZInviteEventProtocol> inviteFriendModel;

    virtual ~KOZInviteFriendViewModel() = default;
    // Rebuilds the four rows from the event held now and reloads the table.
    virtual void updateNewValue();
    virtual void setupTableViewSection(const std::shared_ptr<UITableView>& tableView);
    // A failed fetch is a load of the heal (watching the table): asked again
    // once when the network answers while the screen shows, else when it is
    // shown again (shown()).
    virtual void fetchInviteFriendInfo();
    void shown() { (void)heal_.shown(); }

private:
    void bannerTapped();
    KOZLoadHeal heal_;
};
