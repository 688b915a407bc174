#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class KOZSearchReviewProtocol;
class UILabel;

// One review hit of the search results, shown plainly: the reviewed offer's
// title and the review's message. The list acts on a tap (the reviewed
// offer's page) and reads `review` from the model.
class KOZNewSearchUnifiedReviewTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZNewSearchUnifiedReviewTableViewCellModel(std::shared_ptr<KOZSearchReviewProtocol> review);

    std::shared_ptr<KOZSearchReviewProtocol> review;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchUnifiedReviewTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 96;

    KOZNewSearchUnifiedReviewTableViewCell();

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> messageLabel;
    std::optional<KOZNewSearchUnifiedReviewTableViewCellModel> model;

    void buildInterface();
    void configureWithModel(const KOZNewSearchUnifiedReviewTableViewCellModel& model);
};
