#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZCountryProtocol;
class NSLayoutConstraint;
class UIButton;
class UIControl;
class UILabel;

// The first row of a country page. Its two texts are fixed when it is made:
// the country's name (empty without one) and the count line
// "<cities>개의 도시 ・ <trips>개의 여행", both numbers grouped in the
// device's locale and 0 without a country. A value copied into its cell.
class KOZCountryCityInfoTableViewCellModel : public TableViewCellModel {
public:
    KOZCountryCityInfoTableViewCellModel(std::shared_ptr<KOZCountryProtocol> country,
                                         std::function<void()> citySelectHandler);

    std::shared_ptr<KOZCountryProtocol> country;
    std::function<void()> citySelectHandler;
    std::string countryName;
    std::string countryInfo;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The country information row's cell: the name large, bold and centred
// (gray800, 30), the count line under it and the city button, which moves
// down (top 97, bottom 24) when the name is wider than the screen less 117,
// and otherwise keeps top 34, bottom 35. Missing outlets stop the process;
// the button's tap goes to the model's callback. Main thread only.
class KOZCountryCityInfoTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<UILabel> countryLabel;
    std::weak_ptr<UILabel> countryInfoLabel;
    std::weak_ptr<UIButton> cityButton;
    std::weak_ptr<NSLayoutConstraint> cityButtonConstraintTop;
    std::weak_ptr<NSLayoutConstraint> cityButtonConstraintBottom;

    const std::optional<KOZCountryCityInfoTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZCountryCityInfoTableViewCellModel& model);
    void cityButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZCountryCityInfoTableViewCellModel> model_;
};
