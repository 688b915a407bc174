#pragma once

#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

class KOZOfferProtocol;
class UILabel;

// What a price includes or what the traveller pays on top, as the offer
// wrote it (not trimmed).
class KOZNewOfferDetailPriceAndInformationContentTableViewModel : public TableViewCellModel {
public:
    struct including {
        std::string content;
    };
    struct excluding {
        std::string content;
    };
    using CellType = std::variant<including, excluding>;

    explicit KOZNewOfferDetailPriceAndInformationContentTableViewModel(CellType type);

    CellType type;

    // "가격포함 (포함사항)" or "여행자 부담 (불포함사항)".
    std::string title() const;
    const std::string& content() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// A heading and the included or excluded text beneath it. The text keeps
// the label's designed look (regular 14, gray600, line spacing 5) whatever
// it holds; each configure replaces both texts. Main thread only.
class KOZNewOfferDetailPriceAndInformationContentTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> contentLabel;

    const std::optional<KOZNewOfferDetailPriceAndInformationContentTableViewModel>& model() const { return model_; }
    void configure(const KOZNewOfferDetailPriceAndInformationContentTableViewModel& model);

    void buildInterface();

private:
    std::optional<KOZNewOfferDetailPriceAndInformationContentTableViewModel> model_;
};

// An offer's how-to-use text: its "attention", trimmed of white space and
// line breaks at both ends; none when the offer has no attention.
class KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel : public TableViewCellModel {
public:
    explicit KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel(
        std::shared_ptr<KOZOfferProtocol> offer);

    std::shared_ptr<KOZOfferProtocol> offer;

    std::optional<std::string> howToUseString() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The how-to-use text in the label's designed look (regular 14, gray600,
// line spacing 5). An absent or blank text empties the label rather than
// leaving the text of a row it showed before. Main thread only.
class KOZNewOfferDetailPriceAndInformationContentForTicketTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    std::weak_ptr<UILabel> howToUseLabel;

    const std::optional<KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel>& model() const {
        return model_;
    }
    void configure(const KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel& model);

    void buildInterface();

private:
    std::optional<KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel> model_;
};
