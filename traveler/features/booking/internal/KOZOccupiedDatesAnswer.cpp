#include "traveler/features/booking/internal/KOZOccupiedDatesAnswer.h"

#include "traveler/models/common/KOZCourse.h"
#include "traveler/request/core/KOZNetManager.h"

namespace koz_booking {

std::expected<std::vector<std::string>, KOZErrorData> occupiedDaysOrAlert(
    const KOZRequestResult<KOZOccupiedDatesProtocol>& result) {
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        return std::unexpected(result.error());
    }
    const auto& model = *result;
    auto dates = model ? model->dates() : std::nullopt;
    return dates ? std::move(*dates) : std::vector<std::string>{};
}

}  // namespace koz_booking
