#pragma once

#include "platform/ui/controls/UIControl.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/text/NSAttributedString.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIButton;

// Where the selection indicator of a segmented control sits.
enum class SegmentedControlSelectionIndicatorLocation { up = 0, down = 1, none = 2 };
// How the selected segment is marked: a stripe as wide as its title, a
// stripe as wide as the segment, a box behind it, or an arrow.
enum class SegmentedControlSelectionStyle { textWidthStripe = 0, fullWidthStripe = 1, box = 2, arrow = 3 };

// A row of equally wide text segments with a selection indicator. Each
// segment is a button titled with its section title, so a finger (or the
// console) taps it by its title; a tap selects the segment, then sends
// valueChanged and calls indexChangeBlock with the new index. Selecting by
// code (setSelectedSegmentIndex) sends nothing, as the pager that owns the
// control moves it while the user swipes.
//
// Titles take titleTextAttributes, the selected one
// selectedTitleTextAttributes (colour and font are read); changing an
// attribute restyles at the next layout. Indexes out of range are ignored.
// Main thread only.
class SegmentedControl : public UIControl {
public:
    using UIControl::UIControl;

    void setSectionTitles(std::vector<std::string> titles);
    const std::vector<std::string>& sectionTitles() const { return sectionTitles_; }

    // -1 when no segment is selected (no titles).
    int selectedSegmentIndex() const { return selectedSegmentIndex_; }
    void setSelectedSegmentIndex(int index, bool animated = false);

    NSAttributes titleTextAttributes;
    NSAttributes selectedTitleTextAttributes;
    SegmentedControlSelectionIndicatorLocation selectionIndicatorLocation =
        SegmentedControlSelectionIndicatorLocation::up;
    SegmentedControlSelectionStyle selectionStyle = SegmentedControlSelectionStyle::textWidthStripe;
    std::optional<UIColor> selectionIndicatorColor;
    CGFloat selectionIndicatorHeight = 5;

    std::function<void(int index)> indexChangeBlock;

    const std::vector<std::shared_ptr<UIButton>>& segmentButtons() const { return buttons_; }
    // The indicator's view; hidden when nothing is selected or the location is none.
    const std::shared_ptr<UIView>& selectionIndicator() const { return indicator_; }

    void layoutSubviews() override;

private:
    void segmentTapped(int index);
    void restyle();

    std::vector<std::string> sectionTitles_;
    std::vector<std::shared_ptr<UIButton>> buttons_;
    std::shared_ptr<UIView> indicator_;
    int selectedSegmentIndex_ = -1;
};
