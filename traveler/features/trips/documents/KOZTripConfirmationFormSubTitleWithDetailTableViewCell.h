#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"

#include <memory>
#include <optional>
#include <string>

class UILabel;

// A plain document row of three texts, filled by one call; no content
// builder makes one, the document table only registers it. Main thread only.
class KOZTripConfirmationFormSubTitleWithDetailTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> subTitleLabel;
    std::weak_ptr<UILabel> detailLabel;

    // An absent text clears its label.
    void updateCell(const std::string& title, std::optional<std::string> subTitle = std::nullopt,
                    std::optional<std::string> detail = std::nullopt);

    void buildInterface();
};

// The nibs of the document rows and the document scene; the builders of
// every reservation's documents. The application calls it once at start.
void registerTripDocuments();
