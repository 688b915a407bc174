#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/images/UIImage.h"
#include "traveler/extensions/ui/ColorName.h"

#include <memory>
#include <optional>
#include <string>

// One row of the reservation-detail and trip-document tables: an icon (the
// asset of that name, none when there is no such asset), a title and a
// detail in their own colours, and whether the row shows a disclosure mark
// (and highlights when touched). A value fixed when made: the asset is
// looked up once, here, so a row drawn again shows the same icon.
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

// A row model of the reservation-detail and trip-document tables that shows
// one CellFormData: the basic and purchase rows, the documents' sub-title
// rows and the generic form row. Screens read a row's content through it
// without knowing the row's class; the kind of row is asked separately
// (KOZReservationDetailRowModelProtocol), since the progress row has a kind
// but no form data.
class KOZReservationDetailItemModelProtocol {
public:
    virtual ~KOZReservationDetailItemModelProtocol() = default;
    virtual CellFormData cellFormData() const = 0;
};
