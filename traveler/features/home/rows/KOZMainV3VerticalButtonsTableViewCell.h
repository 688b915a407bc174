#pragma once

#include "traveler/models/catalogue/KOZMainV2SelectableItem.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class UIButton;
class UIControl;

// The home feed's first row: four shortcuts, one per vertical of the
// marketplace. A tap hands its vertical to the screen's action.
class KOZMainV3VerticalButtonsTableViewCellModel : public TableViewCellModel {
public:
    // A vertical, by the tag of its button.
    class VerticalCase : public KOZMainV2SelectableItem {
    public:
        enum class Case : std::uint8_t { tourAndTicket, flight, accommodations, airtel };
        static const VerticalCase tourAndTicket, flight, accommodations, airtel;

        explicit VerticalCase(Case value) : value_(value) {}
        std::int64_t rawValue() const { return 101 + static_cast<std::int64_t>(value_); }
        static std::optional<VerticalCase> fromRawValue(std::int64_t raw);
        Case value() const { return value_; }
        friend bool operator==(const VerticalCase& a, const VerticalCase& b) { return a.value_ == b.value_; }

    private:
        Case value_;
    };
    using Action = std::function<void(VerticalCase)>;

    explicit KOZMainV3VerticalButtonsTableViewCellModel(Action action = nullptr);

    Action action;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

inline const KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase
    KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase::tourAndTicket{Case::tourAndTicket};
inline const KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase
    KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase::flight{Case::flight};
inline const KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase
    KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase::accommodations{Case::accommodations};
inline const KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase
    KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase::airtel{Case::airtel};

// Four buttons tagged 101 to 104, each sending buttonAction. Main thread only.
class KOZMainV3VerticalButtonsTableViewCell : public KOZTableViewCell {
public:
    KOZMainV3VerticalButtonsTableViewCell();

    std::optional<KOZMainV3VerticalButtonsTableViewCellModel> model;

    void configureWithModel(const KOZMainV3VerticalButtonsTableViewCellModel& value) { model = value; }
    void buttonAction(const UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;
};
