#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>

class KOZSearchOfferProtocol;
class UIImageView;
class UILabel;

// One offer hit of the search results, shown plainly: its photo, title and
// description. The list that shows it acts on a tap (the offer's page) and
// reads `offer` from the model.
class KOZNewSearchOfferTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZNewSearchOfferTableViewCellModel(std::shared_ptr<KOZSearchOfferProtocol> offer);

    std::shared_ptr<KOZSearchOfferProtocol> offer;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchOfferTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 112;

    KOZNewSearchOfferTableViewCell();

    std::weak_ptr<UIImageView> photoImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> descriptionLabel;
    std::optional<KOZNewSearchOfferTableViewCellModel> model;

    void buildInterface();
    void configureWithModel(const KOZNewSearchOfferTableViewCellModel& model);
};
