/*
 * Presents guide-tour options as a row of selectable chips. Titles, new chips and restyled chips
 * are built by index from the current items. A tap runs the option's own handler and changes no
 * mark here, so isSelected moves only when the owner changes it.
 */
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListGuideTourOptionButtonCellViewModel.h"

#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"

KOZOfferListGuideTourOptionButton::KOZOfferListGuideTourOptionButton(std::string optionType, std::string optionTitle,
                                                                     bool selected, std::function<void()> handler)
    : title(std::move(optionTitle)) {
    type = std::move(optionType);
    isSelected = selected;
    touchHandler = std::move(handler);
}

NSAttributedString KOZOfferListGuideTourOptionButton::attributedString() const { return labelStyle().apply(title); }

KOZOfferListGuideTourOptionButtonCellViewModel::KOZOfferListGuideTourOptionButtonCellViewModel(Items options)
    : items(std::move(options)) {
    // Called once items is filled: a base constructor runs before items exists and cannot reach
    // this class's overrides.
    updateModel();
}

NSAttributedString KOZOfferListGuideTourOptionButtonCellViewModel::chipTitle(std::size_t index) const {
    // A null option keeps its place in the row with an empty title. The index itself is not
    // checked and must be below items.size().
    return items[index] ? items[index]->attributedString() : NSAttributedString();
}

void KOZOfferListGuideTourOptionButtonCellViewModel::touchChip(std::size_t index) {
    if (items[index] && items[index]->touchHandler) items[index]->touchHandler();
}

std::shared_ptr<KOZFullLabelCollectionViewCellModel> KOZOfferListGuideTourOptionButtonCellViewModel::makeChip(
    std::size_t index) const {
    return std::make_shared<KOZFullLabelSelectCollectionViewCellModel>(
        chipTitle(index), false, false, items[index] && items[index]->isSelected, KOZFullLabelCollectionViewCellModel::defaultLabelMargin);
}

void KOZOfferListGuideTourOptionButtonCellViewModel::restyleChip(std::size_t index,
                                                                 CollectionViewCellModel& item) const {
    auto* chip = dynamic_cast<KOZFullLabelSelectCollectionViewCellModel*>(&item);
    // An item of another class is left as it is.
    if (!chip) return;
    chip->update(chipTitle(index), false, items[index] && items[index]->isSelected, KOZFullLabelCollectionViewCellModel::defaultLabelMargin);
}
