#pragma once

// Marks what a home-feed section lets the user tap (banners, offers, places,
// flights, vertical buttons); it asks nothing. A tap handler recovers the
// concrete kind with dynamic_cast.
class KOZMainV2SelectableItem {
public:
    virtual ~KOZMainV2SelectableItem() = default;

protected:
    KOZMainV2SelectableItem() = default;
    KOZMainV2SelectableItem(const KOZMainV2SelectableItem&) = default;
    KOZMainV2SelectableItem& operator=(const KOZMainV2SelectableItem&) = default;
};
