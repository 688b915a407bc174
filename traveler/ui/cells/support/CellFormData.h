#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/ColorName.h"

#include <memory>
#include <optional>
#include <string>

// One row of the reservation-detail and trip-document tables: an icon (the
// asset of that name, none when there is no such asset), a title and a
// detail in their own colours, and whether the row shows a disclosure mark.
struct CellFormData {
    explicit CellFormData(std::optional<std::string> imageNamed, std::string title,
                          UIColor titleTextColor = ColorName::gray800.color(),
                          std::optional<std::string> detail = std::nullopt,
                          UIColor detailTextColor = ColorName::gray800.color(), bool disclosureIndicator = false)
        : image(imageNamed ? UIImage::named(*imageNamed) : nullptr), title(std::move(title)),
          titleTextColor(std::move(titleTextColor)), detail(std::move(detail)),
          detailTextColor(std::move(detailTextColor)), disclosureIndicator(disclosureIndicator) {}

    std::shared_ptr<UIImage> image;
    std::string title;
    UIColor titleTextColor;
    std::optional<std::string> detail;
    UIColor detailTextColor;
    bool disclosureIndicator;
};

// The items of the reservation-detail and trip-document tables.
class KOZReservationDetailItemModelProtocol {
public:
    virtual ~KOZReservationDetailItemModelProtocol() = default;
    virtual CellFormData cellFormData() const = 0;
};
