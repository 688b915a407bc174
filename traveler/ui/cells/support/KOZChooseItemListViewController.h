#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/drawing/UIColor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NSLayoutConstraint;
class UIGestureRecognizer;
class UIImageView;
class UITableView;

// A bottom sheet listing plain texts, the current one in blue with a check
// mark; a row tap makes that row current, reloads, reports its index and
// dismisses the sheet (after 0.3 s, over 0.1 s); a tap above the list
// dismisses it without reporting. The list spans the sheet's width on its
// bottom edge, as tall as its rows. It knows nothing of what the texts stand
// for. Made for one choice and not reused; its view is built in code when
// first asked for. A missing list shows no rows. Main thread only.
class KOZChooseItemListViewController : public UIViewController {
public:
    static constexpr CGFloat rowHeight = 49;

    KOZChooseItemListViewController();

    std::optional<std::vector<std::string>> items;
    std::optional<int> currentSelectedItemIndex;
    std::function<void(int)> completeHandler;
    std::weak_ptr<NSLayoutConstraint> tableViewHeightConstraint;
    std::weak_ptr<UITableView> tableView() const { return tableView_; }
    // Setting the list also sets its row height and top inset.
    void setTableView(const std::shared_ptr<UITableView>& tableView);

    const UIColor selectedColor;
    const UIColor deselectedColor;
    // One check mark per sheet; it moves with the current row.
    const std::shared_ptr<UIImageView> checkedImageView;

    // A tap on the row at `index`; an index outside the list is ignored.
    void selectRow(int index);
    void tappedInOutside(UIGestureRecognizer& recognizer);

    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    std::weak_ptr<UITableView> tableView_;
    std::shared_ptr<class ChooseItemRows> rows_;
};
