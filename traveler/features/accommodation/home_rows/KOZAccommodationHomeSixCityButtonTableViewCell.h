#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <vector>

class KOZCityProtocol;
class NSLayoutConstraint;
class UIButton;
class UIControl;
class UILabel;

// A tab's popular cities as a row of six buttons, one marked as chosen.
// Made once per tab build and then changed in place with update(); the
// caller reloads the table afterwards. The handler hears the position of
// the city the user tapped (and looks the city up by it); owners capture
// themselves weakly in it.
class KOZAccommodationHomeSixCityButtonTableViewCellModel : public TableViewCellModel {
public:
    using SelectHandler = std::function<void(int)>;

    KOZAccommodationHomeSixCityButtonTableViewCellModel(std::vector<std::shared_ptr<KOZCityProtocol>> cities,
                                                        std::shared_ptr<KOZCityProtocol> selectedCity,
                                                        SelectHandler selectHandler);

    SelectHandler selectHandler;
    std::shared_ptr<KOZCityProtocol> selectedCity;
    std::vector<std::shared_ptr<KOZCityProtocol>> cities;

    void update(std::vector<std::shared_ptr<KOZCityProtocol>> cities, std::shared_ptr<KOZCityProtocol> selectedCity,
                SelectHandler selectHandler);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The six-city row's cell. Button i (tag i) shows city i's name; under it
// sits title label i, the same name drawn 16 points wider than the button's
// text, shown only for the chosen button. A city is the chosen one when its
// ID equals the model's selected city's (a missing selected city counts as
// ID 0); when several match, the last one wins. Every configuration first
// clears all titles, label texts and marks, so nothing of a former city list
// stays. A tap marks its button and hands its tag to the model's handler,
// also on the chosen button; a button without a city does nothing. No
// bottom line, no highlight. Main thread only.
class KOZAccommodationHomeSixCityButtonTableViewCell : public KOZSeparatorTableViewCell {
public:
    static constexpr int buttonCount = 6;

    std::vector<std::shared_ptr<UIButton>> buttons;
    std::vector<std::shared_ptr<UILabel>> buttonTitleLabels;
    std::vector<std::shared_ptr<NSLayoutConstraint>> buttonTitleLabelConstraintWidths;

    const std::shared_ptr<KOZAccommodationHomeSixCityButtonTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const std::shared_ptr<KOZAccommodationHomeSixCityButtonTableViewCellModel>& model);

    void selectButtonAction(UIControl& sender);
    void highlightButtonAction(UIControl& sender);
    void selectButtonProcess(UIButton& button, bool isProcessHandler);

    void buildInterface();
    void awakeFromNib() override;

private:
    void showTitleLabel(std::int64_t tag);

    std::shared_ptr<KOZAccommodationHomeSixCityButtonTableViewCellModel> model_;
    std::vector<bool> highlightRegistered_;
};
