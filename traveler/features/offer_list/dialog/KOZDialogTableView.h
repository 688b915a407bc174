#pragma once

#include "platform/ui/lists/UITableView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class NSLayoutConstraint;
class TableViewDataSource;
class UIGestureRecognizer;

// The drop-down with which the offer list container switches its vertical:
// a backdrop dimming what is behind and a list sliding down from one list
// height above its resting place, one row per vertical (the current one
// checked) and a closing footer row. Its hidden flag is the state the
// container reads: show() unhides it at once, hide() hides it when the 0.25 s
// closing animation finishes. A vertical tap moves the check, reports the
// title and closes; a backdrop tap only closes. Main thread only.
class KOZDialogTableView : public UIView, public UITableViewDelegate {
public:
    enum class Section { contents = 0, footer = 1 };
    static constexpr Section allSections[] = {Section::contents, Section::footer};

    // Make with make(): the set-up needs the dialog shared.
    static std::shared_ptr<KOZDialogTableView> make(const CGRect& frame = {});
    explicit KOZDialogTableView(const CGRect& frame) : UIView(frame) {}

    std::shared_ptr<UIView> contentView;
    std::shared_ptr<TableViewDataSource> dataSource;
    std::weak_ptr<UITableView> tableView() const { return tableView_; }
    void setTableView(const std::shared_ptr<UITableView>& tableView);
    std::weak_ptr<NSLayoutConstraint> tableViewConstraintTop;
    std::weak_ptr<NSLayoutConstraint> tableViewConstraintHeight;
    std::weak_ptr<UIView> dimmedView;
    std::vector<std::string> verticals;
    std::string selectedVertical;
    std::function<void(const std::string&)> selectHandler;

    void xibSetup();
    std::shared_ptr<UIView> loadViewFromNib();
    void initView();
    void setupDataSource();
    void updateData(std::vector<std::string> verticals, std::string selected);
    void dimmedViewClick(UIGestureRecognizer& sender);
    void show();
    void hide();

    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::weak_ptr<UITableView> tableView_;
};
