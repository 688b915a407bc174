#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class UIButton;
class UIControl;

inline constexpr std::string_view kKOZRegistReviewBottomMenuCell = "KOZRegistReviewBottomMenuCell";

// The two buttons ending a step of the review form, titled by the form. The
// handler hears true from the confirm side and false from the cancel side,
// whatever the titles. Shared by its section and its cell.
class KOZRegistReviewBottomMenuModel : public TableViewCellModel {
public:
    KOZRegistReviewBottomMenuModel(std::string cancelString, std::string confirmString,
                                   std::function<void(bool)> buttonActionHandler);

    int index = 0;
    std::function<void(bool)> buttonActionHandler;
    std::string cancelString;
    std::string confirmString;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The row: each button is named by its title, so it is tapped by title. A
// tap without a model or handler does nothing. Main thread only.
class KOZRegistReviewBottomMenuCell : public KOZSeparatorTableViewCell {
public:
    KOZRegistReviewBottomMenuCell();

    std::shared_ptr<KOZRegistReviewBottomMenuModel> model;
    std::weak_ptr<UIButton> cancelButton;
    std::weak_ptr<UIButton> confirmButton;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZRegistReviewBottomMenuModel>& model);
    void cancelAction(UIControl& sender);
    void confirmAction(UIControl& sender);
};
