/*
 * Stacks three labels in a document row and fills them in one call. registerTripDocuments() then
 * registers this row, the receipt row with the rows inside it, the document builders and the
 * document scene, so that they can be found before a document is opened.
 */
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleWithDetailTableViewCell.h"

#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/documents/KOZReceiptTableViewCells.h"
#include "traveler/features/trips/documents/KOZReservationDocumentContent.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormReceiptTableViewCell.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormViewController.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"
#include "traveler/ui/cells/contract/CellNib.h"

void KOZTripConfirmationFormSubTitleWithDetailTableViewCell::updateCell(const std::string& title,
                                                                        std::optional<std::string> subTitle,
                                                                        std::optional<std::string> detail) {
    if (auto label = titleLabel.lock()) label->setText(title);
    if (auto label = subTitleLabel.lock()) label->setText(std::move(subTitle));
    if (auto label = detailLabel.lock()) label->setText(std::move(detail));
}

void KOZTripConfirmationFormSubTitleWithDetailTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    // `above` and `attribute` name the edge the next label hangs from: first the content's top,
    // then the bottom of the label just placed. The gaps are constants, so 15 + 4 + 4 + 15 = 38
    // points are added to the heights of the labels.
    std::shared_ptr<UIView> above = content;
    auto attribute = A::top;
    // Walks over the addresses of the outlets, so that one loop can tell the title from the others
    // by address and also store each label in its place.
    for (auto* outlet : {&titleLabel, &subTitleLabel, &detailLabel}) {
        auto label = std::make_shared<UILabel>(CGRect{20, 0, 335, 18});
        label->setFont(outlet == &titleLabel ? ext::font::medium(14) : ext::font::regular(12));
        label->setTextColor(outlet == &titleLabel ? ColorName::gray800.color() : ColorName::gray500.color());
        label->setNumberOfLines(0);
        content->addSubview(label);
        koz_trips::pinSides(label, content, 20);
        (void)koz_trips::pin(label, A::top, above, attribute, outlet == &titleLabel ? 15 : 4);
        above = label;
        attribute = A::bottom;
        *outlet = label;
    }
    (void)koz_trips::pin(content, A::bottom, above, A::bottom, 15);
}

void registerTripDocuments() {
    registerCellNib<KOZTripConfirmationFormSubTitleWithDetailTableViewCell>();
    registerCellNib<KOZTripConfirmationFormReceiptTableViewCell>();
    registerReceiptRowNibs();
    registerReservationDocumentBuilders();
    KOZTripConfirmationFormViewController::registerStoryboard();
}
