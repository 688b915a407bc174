#pragma once

#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class OfferNoticeProtocol;
class UIImageView;
class UILabel;

// The offer's notice: an icon beside its title (the icon goes with an
// empty title), then its text in the 12-point notice style with 4 points
// between lines. Display only; shared by its section and its cell.
class KOZNewOfferDetailNoticeModel : public TableViewCellModel {
public:
    explicit KOZNewOfferDetailNoticeModel(const OfferNoticeProtocol& notice);

    std::optional<std::string> title;
    std::optional<std::string> content;
    bool isHiddenTitleIcon = true;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The notice row's cell. The content label has no line limit, so the row's
// automatic height shows the whole text. Every binding sets title, icon and
// content again.
class KOZNewOfferDetailNoticeTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    std::weak_ptr<UIImageView> titleIconImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> contentLabel;

    const std::shared_ptr<KOZNewOfferDetailNoticeModel>& model() const { return model_; }
    void configureWithModel(std::shared_ptr<KOZNewOfferDetailNoticeModel> model);

    void buildInterface();

private:
    std::shared_ptr<KOZNewOfferDetailNoticeModel> model_;
};
