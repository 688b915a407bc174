#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class UILabel;

// One recent search of the search screen's empty state, showing the query as
// it was typed; the screen acts on a tap and reads `text` from the model.
class KOZNewSearchRecentlyTextTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZNewSearchRecentlyTextTableViewCellModel(std::string text);

    std::string text;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchRecentlyTextTableViewCell : public KOZTableViewCell {
public:
    KOZNewSearchRecentlyTextTableViewCell();

    std::weak_ptr<UILabel> queryLabel;
    std::optional<KOZNewSearchRecentlyTextTableViewCellModel> model;

    void buildInterface();
    void configureWithModel(const KOZNewSearchRecentlyTextTableViewCellModel& model);
};

// The row under the recent searches that deletes them all; the screen acts
// on a tap. The cell answers to "search.deleteAll".
class KOZNewSearchDeleteRecentlyTextsTableViewCellModel : public TableViewCellModel {
public:
    KOZNewSearchDeleteRecentlyTextsTableViewCellModel();

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchDeleteRecentlyTextsTableViewCell : public KOZTableViewCell {
public:
    KOZNewSearchDeleteRecentlyTextsTableViewCell();

    std::weak_ptr<UILabel> titleLabel;

    void buildInterface();
};
