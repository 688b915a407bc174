#include "platform/ui/lists/internal/StandardCellLayout.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"

#include <algorithm>
#include <limits>

namespace {

// The phone's standard row, the space it leaves above and below the
// built-in labels and beside them, the gap between them side by side and
// the width of a value2 cell's leading column.
constexpr CGFloat kStandardCellRowHeight = 44;
constexpr CGFloat kStandardCellVerticalMargin = 11;
constexpr CGFloat kStandardCellSideMargin = 16;
constexpr CGFloat kStandardCellLabelGap = 8;
constexpr CGFloat kStandardCellValue2Column = 91;

bool showsText(const UILabel* label) {
    return label && !label->isHidden() && label->text() && !label->text()->empty();
}

// The label's width on one line, no wider than `most`.
CGFloat standardCellLabelWidth(const UILabel* label, CGFloat most) {
    if (!showsText(label)) return 0;
    const CGFloat natural = label->sizeThatFits({std::numeric_limits<CGFloat>::max(), std::numeric_limits<CGFloat>::max()}).width;
    return std::clamp<CGFloat>(natural, 0, std::max<CGFloat>(0, most));
}

CGFloat standardCellLabelHeight(const UILabel* label, CGFloat width) {
    if (!showsText(label) || width <= 0) return 0;
    return label->sizeThatFits({width, std::numeric_limits<CGFloat>::max()}).height;
}

}  // namespace

StandardCellFrames standardCellFrames(UITableViewCellStyle style, CGSize size, const UIImageView* image,
                                      const UILabel* text, const UILabel* detail) {
    StandardCellFrames frames;
    CGFloat leading = kStandardCellSideMargin;
    if (image && !image->isHidden() && image->image()) {
        const CGSize shown = image->image()->size();
        frames.image = {leading, (size.height - shown.height) / 2, shown.width, shown.height};
        leading += shown.width + kStandardCellSideMargin;
    }
    const CGFloat trailing = size.width - kStandardCellSideMargin;
    const CGFloat room = std::max<CGFloat>(0, trailing - leading);
    CGFloat textWidth = room;
    CGFloat detailX = leading;
    CGFloat detailWidth = 0;
    switch (style) {
    case UITableViewCellStyle::default_:
        break;
    case UITableViewCellStyle::value1: {
        const CGFloat wanted = standardCellLabelWidth(detail, room);
        const CGFloat gap = wanted > 0 ? kStandardCellLabelGap : 0;
        const CGFloat textWanted = standardCellLabelWidth(text, room);
        detailWidth = textWanted + gap + wanted <= room ? wanted : std::max(std::min(wanted, room / 2), room - textWanted - gap);
        textWidth = std::max<CGFloat>(0, room - detailWidth - gap);
        detailX = trailing - detailWidth;
        break;
    }
    case UITableViewCellStyle::value2:
        textWidth = std::min(room, kStandardCellValue2Column);
        detailX = leading + textWidth + kStandardCellLabelGap;
        detailWidth = std::max<CGFloat>(0, trailing - detailX);
        break;
    case UITableViewCellStyle::subtitle:
        detailWidth = room;
        break;
    }
    const CGFloat textHeight = standardCellLabelHeight(text, textWidth);
    const CGFloat detailHeight = standardCellLabelHeight(detail, detailWidth);
    if (style == UITableViewCellStyle::subtitle) {
        frames.labelsHeight = textHeight + detailHeight;
        const CGFloat top = (size.height - frames.labelsHeight) / 2;
        frames.text = {leading, top, textWidth, textHeight};
        frames.detail = {leading, top + textHeight, detailWidth, detailHeight};
    } else {
        frames.labelsHeight = std::max(textHeight, detailHeight);
        frames.text = {leading, (size.height - textHeight) / 2, textWidth, textHeight};
        frames.detail = {detailX, (size.height - detailHeight) / 2, detailWidth, detailHeight};
    }
    return frames;
}

std::optional<CGFloat> StandardCellFit::height(CGFloat width) const {
    if (!showsText(text) && !showsText(detail)) return std::nullopt;
    const CGFloat labels = standardCellFrames(style, {width, 0}, image, text, detail).labelsHeight;
    if (labels <= 0) return std::nullopt;
    return std::max(kStandardCellRowHeight, labels + 2 * kStandardCellVerticalMargin);
}
