#include "traveler/features/booking/internal/KOZOccupiedDatesAnswer.h"

#include "traveler/models/common/KOZCourse.h"
#include "traveler/request/core/KOZNetManager.h"

namespace koz_booking {

std::optional<std::vector<std::string>> occupiedDaysOrAlert(
    const KOZRequestResult<KOZOccupiedDatesProtocol>& result) {
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        return std::nullopt;
    }
    const auto& model = *result;
    return model ? model->dates() : std::nullopt;
}

}  // namespace koz_booking
