/*
 * Stretches one label over a collection item and fills it through the protocol, so any adopting
 * model can drive it once buildInterface has made the label.
 */
#include "traveler/ui/cells/generic/KOZFullLabelTableViewCell.h"

#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

void KOZFullLabelTableViewCell::buildInterface() {
    auto label = std::make_shared<UILabel>();
    // Font and line count are starting values that each configure with a model replaces; colour,
    // alignment and truncation stay as set here.
    label->setFont(ext::font::regular(14));
    label->setTextColor(ColorName::gray800.color());
    label->setTextAlignment(NSTextAlignment::left);
    label->setLineBreakMode(NSLineBreakMode::byTruncatingTail);
    label->setNumberOfLines(0);
    addFilling(contentView(), label);
    titleLabel = label;
}

void KOZFullLabelTableViewCell::configureWithModel(std::shared_ptr<KOZFullLabelTableViewCellProtocol> newModel) {
    model = std::move(newModel);
    if (!model) return;
    auto label = titleLabel.lock();
    if (!label) return;
    label->setText(model->labelText());
    label->setFont(model->labelFont());
    label->setNumberOfLines(model->labelNumberOfLines());
}
