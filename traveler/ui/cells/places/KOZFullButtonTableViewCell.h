#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIButton;
class UIControl;

// A row of one button inviting to every trip of a place: its title is the
// place's name followed directly by "의 모든 여행 보기". A value copied
// into its cell.
class KOZFullButtonTableViewCellModel : public TableViewCellModel {
public:
    KOZFullButtonTableViewCellModel(std::string buttonName, std::function<void()> buttonSelectHandler);

    std::string buttonName;
    std::function<void()> buttonSelectHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The full-width button row's cell: only the button's title changes with
// the model; its tap goes to the model's callback, a tap on the row itself
// shows nothing. A missing button stops the process. Main thread only.
class KOZFullButtonTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UIButton> countryButton;

    const std::optional<KOZFullButtonTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZFullButtonTableViewCellModel& model);
    void countryButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZFullButtonTableViewCellModel> model_;
};
