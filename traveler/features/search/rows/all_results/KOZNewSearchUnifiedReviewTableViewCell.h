#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <memory>
#include <optional>

class KOZSearchReviewProtocol;
class UILabel;

// One review hit of the all-results list: the review's text, and a line
// naming the reviewer (masked, see KOZSearchReviewerName.h) and the product
// reviewed: "A***님의 <title> 여행 후기", the title in the offer colour. No
// score, photo or date. The row reports no tap: the list reads `offerID` of
// a selected row. The texts are derived from the hit at each configuration.
class KOZNewSearchUnifiedReviewTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZNewSearchUnifiedReviewTableViewCellModel(std::shared_ptr<KOZSearchReviewProtocol> review);

    std::shared_ptr<KOZSearchReviewProtocol> review;
    // The id of the hit's "offer", read once here; nothing when the hit has
    // no offer or the offer no usable (positive) id, so there is nothing to open.
    std::optional<std::int64_t> offerID;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Two labels set whole from each model, so a reused row keeps nothing of
// its earlier hit. Main thread only.
class KOZNewSearchUnifiedReviewTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 96;

    KOZNewSearchUnifiedReviewTableViewCell();

    std::weak_ptr<UILabel> reviewLabel;
    std::weak_ptr<UILabel> descriptionLabel;
    std::optional<KOZNewSearchUnifiedReviewTableViewCellModel> model;

    void buildInterface();
    virtual void configureWithModel(const KOZNewSearchUnifiedReviewTableViewCellModel& model);
    virtual void updateViews(const KOZNewSearchUnifiedReviewTableViewCellModel& model);
};
