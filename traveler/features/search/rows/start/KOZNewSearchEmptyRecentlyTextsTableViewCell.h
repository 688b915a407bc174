#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIButton;
class UIStackView;

// The row the search screen's empty state shows instead of the recent
// searches while none is stored: one button per recommended keyword. The
// handler is set by the view model that makes the row and gets the tapped
// keyword, trimmed as it is shown.
class KOZNewSearchEmptyRecentlyTextsTableViewCellModel : public TableViewCellModel {
public:
    using SelectHandler = std::function<void(const std::string&)>;

    explicit KOZNewSearchEmptyRecentlyTextsTableViewCellModel(SelectHandler selectHandler);

    SelectHandler selectHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Rebuilds its buttons from the global keyword list at every configuration,
// so a reused cell never keeps an earlier set, and a list that changed since
// shows at the next configuration. Each button carries its keyword as its
// accessibility identifier, so it can be named on its own. Main thread only.
class KOZNewSearchEmptyRecentlyTextsTableViewCell : public KOZTableViewCell {
public:
    KOZNewSearchEmptyRecentlyTextsTableViewCell();

    std::weak_ptr<UIStackView> stackView;
    std::optional<KOZNewSearchEmptyRecentlyTextsTableViewCellModel> model;

    void buildInterface();

    virtual void configureWithModel(const KOZNewSearchEmptyRecentlyTextsTableViewCellModel& model);
    virtual void updateRecommendedKeywords();
    // A keyword button was tapped: its title goes to the model's handler;
    // without a title or a model nothing happens.
    virtual void buttonAction(UIButton& sender);
};
