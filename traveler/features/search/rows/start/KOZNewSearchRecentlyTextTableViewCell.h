#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class UILabel;

// One recent search of the search screen's empty state, showing the query as
// it was typed; the screen tells it by its cell class and reads `text` from
// the model on a tap.
class KOZNewSearchRecentlyTextTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZNewSearchRecentlyTextTableViewCellModel(std::string text);

    std::string text;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Each configuration replaces both the stored model and the label's text, so
// a reused row shows only its new query. Main thread only.
class KOZNewSearchRecentlyTextTableViewCell : public KOZTableViewCell {
public:
    KOZNewSearchRecentlyTextTableViewCell();

    std::weak_ptr<UILabel> searchTextLabel;
    std::optional<KOZNewSearchRecentlyTextTableViewCellModel> model;

    void buildInterface();
    virtual void configureWithModel(const KOZNewSearchRecentlyTextTableViewCellModel& model);
};
