#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UILabel;

// The row that closes the offer or the review block of the all-results
// list and leads to that block's own tab. The row reports nothing itself:
// the list reads `moreType` of a selected row and moves the pager.
class KOZNewSearchUnifiedMoreTableViewCellModel : public TableViewCellModel {
public:
    // Its raw value is also the text the row shows.
    enum class MoreType { offer, review };

    static std::string_view rawValue(MoreType type);
    // Exactly the two texts the row shows; any other text gives nothing.
    static std::optional<MoreType> fromRawValue(std::string_view rawValue);

    explicit KOZNewSearchUnifiedMoreTableViewCellModel(MoreType moreType);

    MoreType moreType;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// One centred label with the kind's text; reused rows take the new text.
// Main thread only.
class KOZNewSearchUnifiedMoreTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 52;

    KOZNewSearchUnifiedMoreTableViewCell();

    std::weak_ptr<UILabel> titleLabel;
    std::optional<KOZNewSearchUnifiedMoreTableViewCellModel> model;

    void buildInterface();
    void awakeFromNib() override;
    virtual void configureWithModel(const KOZNewSearchUnifiedMoreTableViewCellModel& model);
};
