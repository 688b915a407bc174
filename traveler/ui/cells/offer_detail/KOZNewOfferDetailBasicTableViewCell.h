#pragma once

#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>
#include <variant>

class KOZOfferProtocol;
class UILabel;

// A titled line of the offer page that opens a page of its own. Its one
// kind is the offer's cancellation and refund policy. Shared by its
// section and its cell.
class KOZNewOfferDetailBasicModel : public TableViewCellModel {
public:
    struct CellType {
        struct cancelPolicy {
            std::shared_ptr<KOZOfferProtocol> offer;
        };
        std::variant<cancelPolicy> value;

        // "취소 및 환불 규정".
        std::string description() const;
    };

    explicit KOZNewOfferDetailBasicModel(CellType type);

    CellType type;

    // What a tap on the row does, for the screen to call after it deselects
    // the row: "click_crpolicy", then the offer's policy page pushed through
    // the router. A policy without an offer does nothing.
    void didSelect() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The line's title; the platform's selection style over the gray60
// background. Main thread only.
class KOZNewOfferDetailBasicTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    std::weak_ptr<UILabel> titleLabel;

    const std::shared_ptr<KOZNewOfferDetailBasicModel>& model() const { return model_; }
    void configureWithModel(std::shared_ptr<KOZNewOfferDetailBasicModel> model);

    void buildInterface();

private:
    std::shared_ptr<KOZNewOfferDetailBasicModel> model_;
};
