#pragma once

#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class NSLayoutConstraint;
class UIButton;
class UIControl;
class UILabel;
class UIStackView;

// The header above a card section: a title, an optional line under it and
// an optional right button. A value copied into its cell.
class KOZCardHeaderTableViewCellModel : public TableViewCellModel {
public:
    explicit KOZCardHeaderTableViewCellModel(float topMargin, std::string title, std::string subTitle = "",
                                             std::optional<std::string> rightButtonTitle = std::nullopt,
                                             CGFloat rightButtonTrailingMargin = 0,
                                             std::function<void()> rightButtonSelectHandler = nullptr);
    explicit KOZCardHeaderTableViewCellModel(std::string title, std::string subTitle = "",
                                             std::optional<std::string> rightButtonTitle = std::nullopt,
                                             CGFloat rightButtonTrailingMargin = 0,
                                             std::function<void()> rightButtonSelectHandler = nullptr)
        : KOZCardHeaderTableViewCellModel(44, std::move(title), std::move(subTitle), std::move(rightButtonTitle),
                                          rightButtonTrailingMargin, std::move(rightButtonSelectHandler)) {}

    std::string title;
    std::string subTitle;
    float topMargin;
    std::optional<std::string> rightButtonTitle;
    std::function<void()> rightButtonSelectHandler;
    CGFloat rightButtonTrailingMargin;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The card header's cell. It works its layout out from the model: with S
// the screen width, m the trailing margin and w the natural width of the
// button's title, a row with a button (a title, or a handler) keeps
// 50 + w + m free on the right and its labels S − (50 + w + m) wide;
// without one the labels are S − 32 wide. The button shows only with a
// non-empty title. No bottom line, no selection highlight.
class KOZCardHeaderTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::weak_ptr<NSLayoutConstraint> titleStackViewConstraintTop;
    std::weak_ptr<NSLayoutConstraint> titleStackViewConstraintBottom;
    std::weak_ptr<NSLayoutConstraint> titleStackViewConstraintWidth;
    std::weak_ptr<UIStackView> titleStackView;
    std::weak_ptr<NSLayoutConstraint> titleLabelConstraintWidth;
    std::weak_ptr<NSLayoutConstraint> subtitleLabelConstraintWidth;
    std::weak_ptr<UIButton> rightButton;
    std::weak_ptr<NSLayoutConstraint> rightButtonConstraintWidth;
    std::weak_ptr<NSLayoutConstraint> rightButtonConstraintBottom;
    std::weak_ptr<NSLayoutConstraint> rightButtonConstraintTrailing;
    std::weak_ptr<UILabel> subTitleLabel;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<NSLayoutConstraint> titleStackViewConstraintRight;

    const std::optional<KOZCardHeaderTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZCardHeaderTableViewCellModel& model);
    void rightButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZCardHeaderTableViewCellModel> model_;
};
