#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/base/KOZTableViewCell.h"

#include <memory>
#include <string_view>
#include <vector>

class KOZCommonTableViewCellDelegate;
class KOZReservationOnGoingTableViewCell;
class KOZReservationProtocol;
class KOZUpcommingTravelProtocol;
class NSLayoutConstraint;
class UIImageView;
class UILabel;

inline constexpr std::string_view kKOZReservationPlannedTableViewCell = "KOZReservationPlannedTableViewCell";

// One confirmed trip to a country: its landscape photo, "<country> 여행",
// a D-day count to the first reservation's day, the country's greeting, and
// the trip's reservations as ongoing cards in a nested table tall enough to
// show them all (each card but the last shows its connector). Taps on a
// nested card go straight to `delegate`, handed on to every nested card.
//
// Every assignment of `upcommingTravel` replaces everything the card shows,
// the D-day too (none without a first day that reads as "yyyy-MM-dd"), so a
// reused card keeps nothing of its last trip. The nested cards are measured
// on one shared card that is never shown. Makes no request. Owned by its
// table; main thread only.
class KOZReservationPlannedTableViewCell : public KOZTableViewCell, public UITableViewDataSource {
public:
    KOZReservationPlannedTableViewCell() = default;

    std::weak_ptr<UIImageView> countryImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> dDayLabel;
    std::weak_ptr<UILabel> helloMessageLabel;
    std::weak_ptr<UITableView> tableView;
    std::shared_ptr<NSLayoutConstraint> tableViewHeightConstraint;

    // Weak: the delegate is the screen that owns the table. Setting it hands
    // it on to the nested cards already shown too (the nested table loads its
    // cards when the trip is set, which comes first).
    const std::weak_ptr<KOZCommonTableViewCellDelegate>& delegate() const { return delegate_; }
    void setDelegate(std::weak_ptr<KOZCommonTableViewCellDelegate> delegate);

    const std::shared_ptr<KOZUpcommingTravelProtocol>& upcommingTravel() const { return upcommingTravel_; }
    void setUpcommingTravel(std::shared_ptr<KOZUpcommingTravelProtocol> travel);

    // The card every upcoming travel card measures its nested cards on.
    static std::shared_ptr<KOZReservationOnGoingTableViewCell>& sizingCell();

    // The D-day text for a first day; none when the day does not read.
    // Today's day and later days count from the start of today.
    static std::optional<std::string> dDayText(std::string_view beginAt);

    void buildInterface();
    void awakeFromNib() override;
    void setupTableView();

    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void bind(const KOZUpcommingTravelProtocol& travel);

    std::weak_ptr<KOZCommonTableViewCellDelegate> delegate_;
    std::shared_ptr<KOZUpcommingTravelProtocol> upcommingTravel_;
    std::vector<std::shared_ptr<KOZReservationProtocol>> reservations_;
};
