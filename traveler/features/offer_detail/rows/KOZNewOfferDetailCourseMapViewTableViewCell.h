#pragma once

#include "platform/ui/maps/MKAnnotation.h"
#include "platform/ui/maps/MKMapView.h"
#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZLocationProtocol;
class UIGestureRecognizer;

// The pin of a meeting place: its callout reads the title over the
// location name (the subtitle); the discipline says where the pin comes from.
class Artwork : public MKAnnotation {
public:
    Artwork(std::optional<std::string> title, std::string locationName, std::string discipline,
            CLLocationCoordinate2D coordinate)
        : title_(std::move(title)), locationName_(std::move(locationName)), discipline_(std::move(discipline)),
          coordinate_(coordinate) {}

    std::optional<std::string> title() const override { return title_; }
    const std::string& locationName() const { return locationName_; }
    const std::string& discipline() const { return discipline_; }
    CLLocationCoordinate2D coordinate() const override { return coordinate_; }
    std::optional<std::string> subtitle() const override { return locationName_; }

private:
    std::optional<std::string> title_;
    std::string locationName_;
    std::string discipline_;
    CLLocationCoordinate2D coordinate_;
};

// The small map of a meeting place. A tap on the map offers Apple's maps,
// Google Maps and copying the address; the row only calls the handler
// chosen, with the model's location (or its meeting point for the copy).
// An absent handler makes its action do nothing.
class KOZNewOfferDetailCourseMapViewTableViewModel : public TableViewCellModel {
public:
    struct CellType {
        static CellType mapView(std::shared_ptr<KOZLocationProtocol> location) { return {std::move(location)}; }
        std::shared_ptr<KOZLocationProtocol> location;
    };
    using LocationHandler = std::function<void(const std::shared_ptr<KOZLocationProtocol>&)>;
    using ClipBoardHandler = std::function<void(const std::optional<std::string>&)>;

    explicit KOZNewOfferDetailCourseMapViewTableViewModel(CellType type, LocationHandler googleMapHandler = nullptr,
                                                          LocationHandler appleMapHandler = nullptr,
                                                          ClipBoardHandler clipBoardHandler = nullptr);

    const CellType type;
    const LocationHandler googleMapHandler;
    const LocationHandler appleMapHandler;
    const ClipBoardHandler clipBoardHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Builds its map once, on its first configuration: centred on the meeting
// point over 500 by 500 metres, not scrollable, with the user's location,
// compass and scale, and one pin. A reused cell keeps that map and moves it
// to its new model's place, its pin view reused. A tap shows the action
// sheet of the model of the moment. Main thread only.
class KOZNewOfferDetailCourseMapViewTableViewCell : public KOZNewOfferDetailTableViewCell, public MKMapViewDelegate {
public:
    enum class State : std::uint8_t { loaded, notLoaded };

    static constexpr CLLocationDistance regionDistance = 500;
    static constexpr const char* pinIdentifier = "pin";

    KOZNewOfferDetailCourseMapViewTableViewCell();

    std::weak_ptr<UIView> contentsView;
    std::shared_ptr<KOZNewOfferDetailCourseMapViewTableViewModel> model;
    State state() const { return state_; }
    // The map made by the first configuration; null before.
    const std::shared_ptr<MKMapView>& mapView() const { return mapView_; }
    const std::shared_ptr<Artwork>& artwork() const { return artwork_; }

    void buildInterface();
    void configure(const std::shared_ptr<KOZNewOfferDetailCourseMapViewTableViewModel>& model);
    void tapped(UIGestureRecognizer* recognizer);

    std::shared_ptr<MKAnnotationView> viewFor(MKMapView& mapView, const std::shared_ptr<MKAnnotation>& annotation) override;

private:
    void buildMap();
    void showPlace(const KOZLocationProtocol& location);

    State state_ = State::notLoaded;
    std::shared_ptr<MKMapView> mapView_;
    std::shared_ptr<Artwork> artwork_;
};
