#pragma once

#include "platform/foundation/values/Object.h"

#include <memory>
#include <optional>

class KOZProfileViewController;
class TableViewDataSource;
class UITableView;

// The profile tab's rows for the present sign-in state (read from the
// process-wide login state at every rebuild), in five fixed sections whose
// number is their position; the screen routes plain menu-row taps by those
// positions. Each rebuild replaces every row model and reloads the table;
// nothing is kept between rebuilds. Row actions hold this view model weakly
// and reach the screen through the weak `delegate`: once either is gone,
// an action does only what comes before that step (its analytics event,
// the screen it made). Main thread only.
class KOZProfileViewModel : public Object {
public:
    enum class Section : int { loginArea = 0, reservation = 1, invite = 2, customerCenter = 3, gudieAppInfo = 4 };
    static std::optional<Section> sectionFromRawValue(int rawValue);

    KOZProfileViewModel() = default;
    explicit KOZProfileViewModel(std::weak_ptr<KOZProfileViewController> delegate) : delegate(std::move(delegate)) {}

    std::weak_ptr<KOZProfileViewController> delegate;
    std::shared_ptr<TableViewDataSource> tableViewDataSource;

    // Binds a new data source to the table with the five empty sections,
    // then fills them.
    void setupTableViewSection(const std::shared_ptr<UITableView>& tableView);
    // Rebuilds every row and reloads the table; nothing before the table is set up.
    void updateNewValue();

private:
    std::weak_ptr<KOZProfileViewModel> weakSelf();
};
