#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

class KOZCityProtocol;
class KOZSearchOfferProtocol;
class UIButton;
class UIImageView;
class UILabel;
class UIStackView;

struct KOZNewSearchOfferEtcKeyCases {
    enum class Case : std::uint8_t { originalPrice, mainPrice, instantBooking };
    static constexpr std::array<std::pair<Case, std::string_view>, 3> rawValues{{
        {Case::originalPrice, "originalPrice"},
        {Case::mainPrice, "mainPrice"},
        {Case::instantBooking, "instantBooking"},
    }};
};

// The inputs of an offer row's price line (`KOZNewSearchOfferTableViewCellModel::EtcKey`).
class KOZNewSearchOfferEtcKey : public RawValueEnum<KOZNewSearchOfferEtcKey, KOZNewSearchOfferEtcKeyCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const KOZNewSearchOfferEtcKey originalPrice;
    static const KOZNewSearchOfferEtcKey mainPrice;
    static const KOZNewSearchOfferEtcKey instantBooking;
};

inline constexpr KOZNewSearchOfferEtcKey KOZNewSearchOfferEtcKey::originalPrice{Case::originalPrice};
inline constexpr KOZNewSearchOfferEtcKey KOZNewSearchOfferEtcKey::mainPrice{Case::mainPrice};
inline constexpr KOZNewSearchOfferEtcKey KOZNewSearchOfferEtcKey::instantBooking{Case::instantBooking};

// One offer hit of a search, as a row of the all-results and offers lists:
// thumbnail, title and description with the search's "<em>" spans drawn in
// semibold, the first city as a button, and the price line. The lists read
// `offer` back from the row they select; the row itself reports only a tap
// on its city, through `cityTouchHandler`. Everything shown is read from the
// hit's JSON on every read; bad or missing keys show as empty. Main thread.
class KOZNewSearchOfferTableViewCellModel : public TableViewCellModel {
public:
    using EtcKey = KOZNewSearchOfferEtcKey;
    // A price text (the server's "present") or the instant-booking flag.
    using EtcValue = std::variant<std::string, bool>;
    using CityTouchHandler = std::function<void(const std::shared_ptr<KOZCityProtocol>&)>;

    explicit KOZNewSearchOfferTableViewCellModel(std::shared_ptr<KOZSearchOfferProtocol> offer,
                                                 CityTouchHandler cityTouchHandler = nullptr);

    std::shared_ptr<KOZSearchOfferProtocol> offer;
    CityTouchHandler cityTouchHandler;

    // "search_title" and "search_description", tags and entities as sent.
    std::string searchTitle() const;
    std::string searchDescription() const;
    // The hit's first city, or null.
    std::shared_ptr<KOZCityProtocol> city() const;
    // The small image of the main photo, or none.
    std::optional<std::string> pictureUrl() const;
    // The price texts that exist and the instant-booking flag (always there).
    std::unordered_map<EtcKey, EtcValue> etcDatas() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

class KOZNewSearchOfferTableViewCell : public KOZTableViewCell {
public:
    // The height its layout is made for; the lists size the row by it.
    static constexpr CGFloat layoutHeight = 148;
    // The badge that closes the price line of an instantly bookable offer.
    static constexpr const char* instantBookingImageName = "ic_instantbooking_yellow_small";

    KOZNewSearchOfferTableViewCell();

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> descriptionLabel;
    std::weak_ptr<UIImageView> offerImageView;
    std::weak_ptr<UIButton> cityButton;
    std::weak_ptr<UIStackView> stackView;
    std::optional<KOZNewSearchOfferTableViewCellModel> model;

    void buildInterface();
    // Binds every part of the row anew, so a reused row keeps nothing of its
    // earlier hit.
    virtual void configureWithModel(const KOZNewSearchOfferTableViewCellModel& model);
    // The title and description texts as sent: entities decoded, "<em>"
    // spans in semibold, the tags not shown.
    virtual void updateTitle(const std::string& title);
    virtual void updateDescription(const std::string& description);
    // Shows the city's name on the button, or hides the button without one.
    virtual void updateCity(const std::shared_ptr<KOZCityProtocol>& city);
    virtual void updateStackView(
        const std::unordered_map<KOZNewSearchOfferEtcKey, KOZNewSearchOfferTableViewCellModel::EtcValue>& data);
    // Hands the row's city to its handler; nothing without either.
    virtual void cityButtonAction();
};
