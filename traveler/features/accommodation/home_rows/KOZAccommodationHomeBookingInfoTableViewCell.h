#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>

class UILabel;

// The hotel partner's customer-service contacts, the last row of the
// accommodation home's hotel tab. It carries no data: the contacts are the
// application's constants.
class KOZAccommodationHomeBookingInfoTableViewCellModel : public TableViewCellModel {
public:
    KOZAccommodationHomeBookingInfoTableViewCellModel();
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The contact row's cell: the partner's e-mail address and its domestic and
// international telephone numbers, each shown as stored, bold and
// underlined. A tap on a text asks the system to open "mailto:" + the
// address or "tel://" + the number; the row shows nothing itself. Every
// configuration replaces the labels' recognisers, so a label holds exactly
// one however often the cell is reused. No bottom line, no highlight.
class KOZAccommodationHomeBookingInfoTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UILabel> emailLabel;
    std::weak_ptr<UILabel> domesticPhoneLabel;
    std::weak_ptr<UILabel> internationalPhoneLabel;

    const std::shared_ptr<KOZAccommodationHomeBookingInfoTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const std::shared_ptr<KOZAccommodationHomeBookingInfoTableViewCellModel>& model);

    void tappedEmailLabel();
    void tappedDomesticPhoneLabel();
    void tappedInternationalPhoneLabel();

    // The links the three texts open.
    static std::string emailLink();
    static std::string domesticPhoneLink();
    static std::string internationalPhoneLink();

    void buildInterface();
    void awakeFromNib() override;

private:
    std::shared_ptr<KOZAccommodationHomeBookingInfoTableViewCellModel> model_;
};
