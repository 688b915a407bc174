/*
 * Builds a row-wrapping set of chips from a data source and keeps track of which are selected.
 * reloadData throws the old chips away and makes new ones, and layoutSubviews then places them and
 * sets the view's own height. A chip's tap comes back through tagClicked or tagCancelled, is
 * turned into an index by indexOf and is passed on to the view's delegate. A chip's position in
 * tags is its index in the data source, and the selection is stored only in the chips' own
 * selected flags.
 */
#include "traveler/ui/kit/chips/ChipTagView.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/UILabel.h"
#include "traveler/ui/kit/ColorName.h"

#include <algorithm>

std::shared_ptr<ChipTagView> ChipTagView::make(const CGRect& frame) {
    auto view = std::make_shared<ChipTagView>(frame);
    view->tagMainTextColor = ColorName::white.color();
    view->tagBorderColor_ = ColorName::white.color();
    view->tagSelectedBorderColor_ = ColorName::white.color();
    view->configure();
    view->reloadData(false);
    return view;
}

void ChipTagView::setDataSource(std::weak_ptr<ChipTagViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    reloadData(true);
}

void ChipTagView::applyBorderColour(ChipTag& chip) const {
    // A layer has one border colour whatever the button's state, so this has to run again whenever
    // a chip's selection or either colour changes.
    chip.layer().borderColor = chip.isSelected() ? tagSelectedBorderColor_ : tagBorderColor_;
}

void ChipTagView::setTagBorderWidth(CGFloat width) {
    tagBorderWidth_ = width;
    for (const auto& chip : tags) chip->layer().borderWidth = width;
    layoutIfNeeded();
}

void ChipTagView::setTagBorderColor(std::optional<UIColor> color) {
    tagBorderColor_ = std::move(color);
    for (const auto& chip : tags) applyBorderColour(*chip);
    layoutIfNeeded();
}

void ChipTagView::setTagSelectedBorderColor(std::optional<UIColor> color) {
    tagSelectedBorderColor_ = std::move(color);
    for (const auto& chip : tags) applyBorderColour(*chip);
    layoutIfNeeded();
}

void ChipTagView::setTagCornerRadiusToHeightRatio(CGFloat ratio) {
    ratio_ = ratio;
    // The radius is a share of the height: a ratio of 0.5 on a 32-point chip gives 16, which makes
    // its ends round.
    for (const auto& chip : tags) chip->layer().cornerRadius = chip->frame().size.height * ratio;
    layoutIfNeeded();
}

void ChipTagView::setTagContentEdgeInsets(const UIEdgeInsets& insets) {
    insets_ = insets;
    for (const auto& chip : tags) chip->setContentInsets(insets);
}

void ChipTagView::setFontSize(CGFloat size) {
    fontSize_ = size;
    for (const auto& chip : tags) chip->setTagFontSize(size);
    layoutIfNeeded();
    invalidateIntrinsicContentSize();
}

std::vector<int> ChipTagView::selectedIndices() const {
    std::vector<int> indices;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // Cancel chips are flagged selected just for their look, so they are left out here.
        if (!tags[i]->withCancelButton() && tags[i]->isSelected()) indices.push_back(static_cast<int>(i));
    }
    return indices;
}

bool ChipTagView::isSelectChip(int index) {
    // The type is asked of the data source each time. Without a source the answer is false, so
    // selecting and deselecting change nothing.
    auto source = dataSource();
    return source && source->tagTypeAtIndex(*this, index) == ChipTagType::select;
}

void ChipTagView::reloadData(bool preserveSelection) {
    auto source = dataSource();
    // Without a data source the present chips stay as they are.
    if (!source) return;
    // Read before the chips are cleared, as the selection lives in them. It is kept by position,
    // not by title: if chip 1 was selected, the new chip 1 will be, whatever it says.
    const std::vector<int> previous = selectedIndices();
    for (const auto& chip : tags) chip->removeFromSuperview();
    tags.clear();
    // A negative count breaks the data source's contract: no chips.
    const int count = std::max(0, source->numberOfTags(*this));
    auto self = std::static_pointer_cast<ChipTagView>(sharedView());
    for (int i = 0; i < count; ++i) {
        auto chip = ChipTag::make();
        // The chip holds its delegate weakly, so the view and its chips don't keep each other
        // alive.
        chip->delegate = std::static_pointer_cast<ChipTagDelegate>(self);
        if (source->tagTypeAtIndex(*this, i) == ChipTagType::cancel) {
            chip->setWithCancelButton(true);
            // Gives a cancel chip the selected colours from the start; taps don't change this,
            // since isSelectChip excludes it.
            chip->setSelected(true);
        } else {
            chip->setWithCancelButton(false);
            if (preserveSelection && std::ranges::find(previous, i) != previous.end()) chip->setSelected(true);
        }
        chip->setContentInsets(insets_);
        if (auto label = chip->titleLabel()) label->setFont(label->font().withSize(fontSize_));
        chip->setBackColors(tagMainBackColor, tagSecondBackColor);
        chip->setTextColors(tagMainTextColor, tagSecondTextColor);
        chip->layer().cornerRadius = chip->frame().size.height * ratio_;
        applyBorderColour(*chip);
        chip->layer().borderWidth = tagBorderWidth_;
        // setTagString lays the chip out, so by the time layoutSubviews below reads its frame, the
        // size reflects the title with the insets and font set above.
        chip->setTagString(source->titleOfTagAtIndex(*this, i));
        addSubview(chip);
        tags.push_back(chip);
    }
    // Called directly so that the chips have their places before the intrinsic size, which is read
    // from the last chip's frame, is declared stale.
    layoutSubviews();
    invalidateIntrinsicContentSize();
}

void ChipTagView::layoutSubviews() {
    auto source = dataSource();
    if (!source) return;
    CGRect own = frame();
    if (source->numberOfTags(*this) == 0) {
        own.size.height = 0;
        setFrame(own);
        return;
    }
    const CGFloat width = own.size.width;
    CGFloat x = marg, y = marg;
    for (const auto& chip : tags) {
        const CGSize size = chip->frame().size;
        // Starts a new row when the chip would cross the right margin. With a width of 100, marg
        // 10 and btwTags 5, a first chip 45 wide spans 10 to 55; a second would end at 60 + 45 =
        // 105, past 90, so it moves down. The step uses the moved chip's height, so rows are even
        // as long as the chips share one height.
        if (x + size.width > width - marg) {
            y += size.height + btwLines;
            x = marg;
        }
        chip->setFrame({x, y, size.width, size.height});
        x += size.width + btwTags;
    }
    own.size.height = y + (tags.empty() ? 0 : tags.back()->frame().size.height) + marg;
    setFrame(own);
}

CGSize ChipTagView::intrinsicContentSize() const {
    if (tags.empty()) return {noIntrinsicMetric, 0};
    const CGRect last = tags.back()->frame();
    // The same sum layoutSubviews uses for the frame height, so both agree when there are chips.
    // The width is left to the host.
    return {noIntrinsicMetric, last.origin.y + last.size.height + marg};
}

// Selects one chip and, unless multiselect is set, clears the other select chips. Without
// multiselect, an index that matches no chip therefore clears them all. Cancel chips are skipped
// and keep their selected look.
void ChipTagView::selectTagAtIndex(int index) {
    for (std::size_t j = 0; j < tags.size(); ++j) {
        const int at = static_cast<int>(j);
        if (!isSelectChip(at)) continue;
        ChipTag& chip = *tags[j];
        if (at != index && !multiselect) {
            chip.setSelected(false);
        } else if (at == index) {
            chip.setSelected(true);
        }
        applyBorderColour(chip);
    }
}

void ChipTagView::deselectTagAtIndex(int index) {
    // An index from outside is checked: no chip there, nothing to do.
    if (index < 0 || static_cast<std::size_t>(index) >= tags.size() || !isSelectChip(index)) return;
    ChipTag& chip = *tags[static_cast<std::size_t>(index)];
    chip.setSelected(false);
    chip.layer().borderColor = tagBorderColor_;
}

// Compares addresses, so two chips with the same title stay distinct, and a chip dropped by a
// reload is not found.
std::optional<int> ChipTagView::indexOf(const ChipTag& chip) const {
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].get() == &chip) return static_cast<int>(i);
    }
    return std::nullopt;
}

void ChipTagView::tagClicked(ChipTag& tag) {
    const auto index = indexOf(tag);
    if (!index) return;
    if (isSelectChip(*index)) {
        // A tap on a selected chip clears it even without multiselect, so having no selection is a
        // valid state.
        if (tag.isSelected()) {
            deselectTagAtIndex(*index);
        } else {
            selectTagAtIndex(*index);
        }
    }
    // Sent after the change, so the listener receives the new selection.
    if (auto listener = delegate.lock()) listener->tagSelectionDidChange(*this, selectedIndices());
}

void ChipTagView::tagCancelled(ChipTag& tag) {
    const auto index = indexOf(tag);
    if (!index) return;
    // Just reports the index; the chip stays in tags until the next reloadData.
    if (auto listener = delegate.lock()) listener->didCancelTagAtIndex(*this, *index);
}
