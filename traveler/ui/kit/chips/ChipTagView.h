#pragma once

#include "platform/ui/UIColor.h"
#include "platform/ui/UIView.h"
#include "traveler/ui/kit/chips/ChipTag.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ChipTagView;

enum class ChipTagType { cancel, select };

class ChipTagViewDataSource {
public:
    virtual ~ChipTagViewDataSource() = default;
    virtual int numberOfTags(ChipTagView& view) = 0;
    virtual std::string titleOfTagAtIndex(ChipTagView& view, int index) = 0;
    virtual ChipTagType tagTypeAtIndex(ChipTagView& view, int index) = 0;
};

// Both optional.
class ChipTagViewDelegate {
public:
    virtual ~ChipTagViewDelegate() = default;
    virtual void didCancelTagAtIndex(ChipTagView& view, int index) { (void)view, (void)index; }
    virtual void tagSelectionDidChange(ChipTagView& view, const std::vector<int>& selectedIndices) {
        (void)view, (void)selectedIndices;
    }
};

// Tag chips in left-aligned rows that wrap, each sized to its title. The
// data source says how many chips, their titles and whether each is a
// select chip (switched by taps, single or multiple selection) or a cancel
// chip (always shown selected; a tap asks the owner to remove that choice).
// The view fits its height to its rows at every layout pass and reports it
// as its intrinsic height. Every reload makes new chips; the flag keeps the
// selection by position. Data source and delegate are weak (the owning cell
// is both). make() runs the set-up. Main thread only.
class ChipTagView : public UIView, public ChipTagDelegate {
public:
    static std::shared_ptr<ChipTagView> make(const CGRect& frame = {});
    using UIView::UIView;

    std::shared_ptr<ChipTagViewDataSource> dataSource() const { return dataSource_.lock(); }
    // Reloads, keeping the selection.
    void setDataSource(std::weak_ptr<ChipTagViewDataSource> dataSource);
    std::weak_ptr<ChipTagViewDelegate> delegate;
    bool multiselect = true;
    CGFloat marg = 20;
    CGFloat btwTags = 8;
    CGFloat btwLines = 8;
    UIColor tagMainBackColor = UIColor(100.0 / 255.0, 200.0 / 255.0, 205.0 / 255.0, 1);
    UIColor tagMainTextColor;
    UIColor tagSecondBackColor = UIColor::lightGray();
    UIColor tagSecondTextColor = UIColor::darkText();
    CGFloat tagBorderWidth() const { return tagBorderWidth_; }
    void setTagBorderWidth(CGFloat width);
    const std::optional<UIColor>& tagBorderColor() const { return tagBorderColor_; }
    void setTagBorderColor(std::optional<UIColor> color);
    const std::optional<UIColor>& tagSelectedBorderColor() const { return tagSelectedBorderColor_; }
    void setTagSelectedBorderColor(std::optional<UIColor> color);
    CGFloat tagCornerRadiusToHeightRatio() const { return ratio_; }
    void setTagCornerRadiusToHeightRatio(CGFloat ratio);
    const UIEdgeInsets& tagContentEdgeInsets() const { return insets_; }
    void setTagContentEdgeInsets(const UIEdgeInsets& insets);
    CGFloat fontSize() const { return fontSize_; }
    void setFontSize(CGFloat size);
    std::vector<std::shared_ptr<ChipTag>> tags;

    // Ascending indices of the selected select chips; cancel chips never count.
    std::vector<int> selectedIndices() const;

    virtual void configure() {}
    virtual void reloadData(bool preserveSelection = true);
    virtual void selectTagAtIndex(int index);
    virtual void deselectTagAtIndex(int index);
    void tagClicked(ChipTag& tag) override;
    void tagCancelled(ChipTag& tag) override;

    void layoutSubviews() override;
    CGSize intrinsicContentSize() const override;

private:
    void applyBorderColour(ChipTag& chip) const;
    std::optional<int> indexOf(const ChipTag& chip) const;
    bool isSelectChip(int index);

    std::weak_ptr<ChipTagViewDataSource> dataSource_;
    CGFloat tagBorderWidth_ = 0;
    std::optional<UIColor> tagBorderColor_;
    std::optional<UIColor> tagSelectedBorderColor_;
    CGFloat ratio_ = 0.2;
    UIEdgeInsets insets_{8, 8, 8, 8};
    CGFloat fontSize_ = 14;
};
