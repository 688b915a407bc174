#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UITableView.h"

#include <memory>

// A screen whose root view is a table: the table is made with the view, the
// size of the screen, in the style given at creation; the controller does
// not become the table's data source or delegate by itself. Main thread only.
class UITableViewController : public UIViewController {
public:
    explicit UITableViewController(UITableViewStyle style = UITableViewStyle::plain) : style_(style) {}

    // The root view as a table; loads the view.
    std::shared_ptr<UITableView> tableView();
    void loadView() override;

private:
    UITableViewStyle style_;
};
