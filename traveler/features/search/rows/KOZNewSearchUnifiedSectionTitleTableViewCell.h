#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class UILabel;

// The plain title over a section of the all-results list ("여행 상품").
class KOZNewSearchUnifiedSectionTitleTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZNewSearchUnifiedSectionTitleTableViewCellModel(std::string title);

    std::string title;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchUnifiedSectionTitleTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 56;

    KOZNewSearchUnifiedSectionTitleTableViewCell();

    std::weak_ptr<UILabel> titleLabel;
    std::optional<KOZNewSearchUnifiedSectionTitleTableViewCellModel> model;

    void buildInterface();
    void configureWithModel(const KOZNewSearchUnifiedSectionTitleTableViewCellModel& model);
};
