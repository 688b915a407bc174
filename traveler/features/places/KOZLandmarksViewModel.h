#pragma once

#include "traveler/features/places/KOZLandmarksViewController.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZBaseCollectionViewModel.h"
#include "traveler/ui/base/KOZBaseViewModel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class KOZCity;
class KOZCountry;
class KOZLandmarkListProtocol;
class KOZLandmarkProtocol;
class KOZOffersParent;
class UICollectionView;

// The view model of the landmark list: asks GET "/landmarks" for the
// country (and city) in one request, and turns the answer into a summary
// row ("<place> 여행자들이 많이 찾는 <n>개의 관광 명소입니다.") and one tile
// per landmark, in answer order.
//
// Each answer replaces `landmarks` and the tiles together, so the i-th tile
// is always `landmarks[i]`. The summary row is made once and updated in
// place. Every answer ends the loading state: a failure shows the request
// layer's alert and keeps what was shown; an answer without a list changes
// no row. A second request while one is under way is not sent. The request
// holds the view model weakly. Made with make(); main thread only.
class KOZLandmarksViewModel : public KOZBaseCollectionViewModel, public KOZBaseViewModelProtocol {
public:
    enum class Section { info = 0, landmark = 1 };
    static constexpr std::array<Section, 2> allSections{Section::info, Section::landmark};

    static std::shared_ptr<KOZLandmarksViewModel> make(const KOZLandmarksViewParam& viewParam,
                                                       const std::shared_ptr<UICollectionView>& collectionView);
    explicit KOZLandmarksViewModel(const KOZLandmarksViewParam& viewParam);

    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::vector<std::shared_ptr<KOZLandmarkProtocol>> landmarks;
    // Why the last request failed (set before the state turns loaded); none
    // once one has answered.
    std::optional<KOZErrorData> loadFailure;
    std::optional<Variant::Map> parameter;

    // Two empty sections, sorted 0 and 1; no reload.
    void setupDataSource() override;
    // Empties every section's items and reloads.
    void updateNewValue() override;
    // Loads the landmarks; `refresh` scrolls back to the top on the next turn
    // of the main queue, `isMore` loads without reporting `isLoading`.
    virtual void requestLandmarks(bool refresh = false, bool isMore = false);
    virtual void processLandmarksResult(const KOZRequestResult<KOZLandmarkListProtocol>& result, bool refresh);
    // The summary row for the answer's place and landmark count; no reload.
    virtual void updateInfoCell(const std::shared_ptr<KOZOffersParent>& offersParent, std::int64_t count);
    // The tiles anew, one per landmark; no reload.
    virtual void addLandmarks(const std::optional<std::vector<std::shared_ptr<KOZLandmarkProtocol>>>& landmarks);

private:
    std::uint64_t requestNumber_ = 0;
    bool loading_ = false;
};
