#pragma once

#include "traveler/ui/cells/carousel/offer_list/KOZOfferListChipRow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One option of the guide-tour row: its type, whether the owner marks it
// chosen, the owner's tap handler and its title.
class KOZOfferListGuideTourOptionButtonRule {
public:
    virtual ~KOZOfferListGuideTourOptionButtonRule() = default;
    std::string type;
    bool isSelected = false;
    std::function<void()> touchHandler;
    virtual NSAttributedString attributedString() const = 0;
};

// A guide-tour option: its title in the neutral chip style (the chip then
// takes the selected or unselected look).
class KOZOfferListGuideTourOptionButton : public KOZOfferListGuideTourOptionButtonRule {
public:
    KOZOfferListGuideTourOptionButton(std::string type, std::string title, bool isSelected,
                                      std::function<void()> touchHandler);
    std::string title;
    void update(bool value) { isSelected = value; }
    NSAttributedString attributedString() const override;
};

// The guide-tour option row of the offer list page: selectable chips
// (white on gray600 when chosen, gray500 on gray60 when not), never a
// badge. The row marks what the owner marks, one or several.
class KOZOfferListGuideTourOptionButtonCellViewModel : public KOZOfferListChipRow {
public:
    using Items = std::vector<std::shared_ptr<KOZOfferListGuideTourOptionButtonRule>>;

    explicit KOZOfferListGuideTourOptionButtonCellViewModel(Items items);

    Items items;

protected:
    std::size_t chipCount() const override { return items.size(); }
    NSAttributedString chipTitle(std::size_t index) const override;
    void touchChip(std::size_t index) override;
    std::shared_ptr<KOZFullLabelCollectionViewCellModel> makeChip(std::size_t index) const override;
    void restyleChip(std::size_t index, CollectionViewCellModel& item) const override;
};
