#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/kit/chips/ChipTagView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NSLayoutConstraint;
class UIImageView;
class UILabel;
class UISwitch;
class UIView;

// The instant-use switch of the offer filter ("filter.instant"). Usable only
// while the list holds instant-use offers (`ignoreWaitCount` above 0);
// otherwise it shows off and disabled while `isOn` keeps its value. A toggle
// writes `isOn` first, then tells `switchHandler`.
class KOZFilterIgnoreWaitTableViewCellModel : public TableViewCellModel {
public:
    KOZFilterIgnoreWaitTableViewCellModel(bool isOn, std::int64_t ignoreWaitCount,
                                          std::function<void(bool)> switchHandler);

    bool isOn = false;
    std::int64_t ignoreWaitCount = 0;
    std::function<void(bool)> switchHandler;

    void set(bool isOn) { this->isOn = isOn; }
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZFilterIgnoreWaitTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZFilterIgnoreWaitTableViewCell() = default;

    std::shared_ptr<KOZFilterIgnoreWaitTableViewCellModel> model;
    std::weak_ptr<UISwitch> switchControl;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> subtitleLabel;

    // Sets state, enabled, both colours and the subtitle in either branch.
    void configureWithModel(std::shared_ptr<KOZFilterIgnoreWaitTableViewCellModel> model);
    void switchAction(UISwitch& sender);

    void buildInterface();
    void awakeFromNib() override;
};

// The title above a group of filter choices, with optional lines, a fold
// arrow shown only for a group with children, and two heights: 83 (named
// `openedHeight`, the height of a folded title or of one marked for a bottom
// line) and 62 (`closedHeight`, an open group's title).
class KOZCountryCityFilterTitleTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZCountryCityFilterTitleTableViewCellModel(const std::string& title, std::int64_t childCount = 0,
                                                         bool isNeedTopSeparator = false,
                                                         bool isNeedBottomSeparator = false);

    std::optional<std::string> title;
    bool isNeedTopSeparator = false;
    bool isNeedBottomSeparator = false;
    std::int64_t childCount = 0;
    // Written only by the cell's fold operations.
    bool isOpeded = true;

    // Leaves isOpeded as it is.
    void set(const std::string& title, std::int64_t childCount = 0, bool isNeedTopSeparator = false,
             bool isNeedBottomSeparator = false);
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZCountryCityFilterTitleTableViewCell : public KOZSeparatorTableViewCell {
public:
    static constexpr CGFloat openedHeight = 83.0;
    static constexpr CGFloat closedHeight = 62.0;

    KOZCountryCityFilterTitleTableViewCell() = default;

    std::shared_ptr<KOZCountryCityFilterTitleTableViewCellModel> model;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIView> heightView;
    std::weak_ptr<NSLayoutConstraint> heightViewConstraintHeight;
    std::weak_ptr<UIImageView> arrowImageView;

    void configureWithModel(std::shared_ptr<KOZCountryCityFilterTitleTableViewCellModel> model);
    void unFold(bool animated = true);
    void fold(bool animated = true);

    void buildInterface();
    void awakeFromNib() override;
};

// The offer tags as chips (tapped by their titles); any number can be
// chosen. Every tap reports the whole list of chosen words in keyword order,
// after `selectedKeywords` has become that list.
class KOZSelectTagsTableViewCellModel : public TableViewCellModel {
public:
    KOZSelectTagsTableViewCellModel(std::vector<std::string> keywords, std::vector<std::string> selectedKeywords,
                                    std::function<void(const std::vector<std::string>&)> touchedTagHandler);

    std::int64_t index = 0;
    CGFloat height;
    std::vector<std::string> keywords;
    std::vector<std::string> selectedKeywords;

    const std::function<void(const std::vector<std::string>&)>& touchedTagHandler() const { return touchedTagHandler_; }
    void set(std::vector<std::string> keywords, std::vector<std::string> selectedKeywords);
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::function<void(const std::vector<std::string>&)> touchedTagHandler_;
};

class KOZSelectTagsTableViewCell : public KOZSeparatorTableViewCell,
                                   public ChipTagViewDataSource,
                                   public ChipTagViewDelegate {
public:
    KOZSelectTagsTableViewCell() = default;

    std::shared_ptr<KOZSelectTagsTableViewCellModel> model;
    std::weak_ptr<ChipTagView> tagView;

    // Rebuilds every chip and selects exactly the model's chosen words.
    void configureWithModel(std::shared_ptr<KOZSelectTagsTableViewCellModel> model);

    int numberOfTags(ChipTagView& view) override;
    std::string titleOfTagAtIndex(ChipTagView& view, int index) override;
    ChipTagType tagTypeAtIndex(ChipTagView& view, int index) override;
    void tagSelectionDidChange(ChipTagView& view, const std::vector<int>& selectedIndices) override;
    void didCancelTagAtIndex(ChipTagView& view, int index) override;

    void buildInterface();
    void awakeFromNib() override;
    // The chips wrap at the width their side pins give the tag view.
    void layoutSubviews() override;
};

// Registers the nibs of the three filter rows (idempotent).
void registerCountryCityFilterNibs();
