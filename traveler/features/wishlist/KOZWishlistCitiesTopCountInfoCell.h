#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UIButton;
class UIFont;
class UILabel;

inline constexpr std::string_view kKOZWishlistCitiesTopCountInfoCell = "KOZWishlistCitiesTopCountInfoCell";

// The count row of the wished cities: "N개의 도시 · 총 M개의 상품" (or "M개의
// 상품" without a city count above 0) and a text button whose tap goes to
// the model's handler. A value: the cell keeps its own copy.
class KOZWishlistCitiesTopCountInfoCellModel : public TableViewCellModel {
public:
    // Without a city count the row shows the offers only.
    explicit KOZWishlistCitiesTopCountInfoCellModel(std::int64_t offerCount, std::string rightInfoString = "",
                                                    std::function<void()> rightInfoHandler = nullptr);
    KOZWishlistCitiesTopCountInfoCellModel(std::int64_t cityCount, std::int64_t offerCount,
                                           std::string rightInfoString, std::function<void()> rightInfoHandler = nullptr);

    std::int64_t cityCount() const { return cityCount_; }
    std::int64_t offerCount() const { return offerCount_; }
    const std::string& rightInfoString() const { return rightInfoString_; }
    std::function<void()> rightInfoHandler;

    // The label's text.
    std::string countText() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::int64_t cityCount_ = -1;
    std::int64_t offerCount_ = 0;
    std::string rightInfoString_;
};

// The count row's cell: `infoLabel` and `rightButton`; a touched row
// highlights in gray60 and has no bottom line. Built in code
// (buildInterface) under its class name. Main thread only.
class KOZWishlistCitiesTopCountInfoCell : public KOZSeparatorTableViewCell {
public:
    KOZWishlistCitiesTopCountInfoCell() = default;

    std::optional<KOZWishlistCitiesTopCountInfoCellModel> model;
    std::weak_ptr<UILabel> infoLabel;
    std::weak_ptr<UIButton> rightButton;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const KOZWishlistCitiesTopCountInfoCellModel& model);
    void rightButtonAction();
    // The frame a label of this width, line count, font and text takes.
    static CGRect labelSizeWithString(const std::string& text, const UIFont& font, CGFloat maxWidth,
                                      int numberOfLines);
};
