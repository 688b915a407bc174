#include "traveler/models/accommodation/KOZHotel.h"

std::int64_t KOZHotelProtocol::hotelID() const { return json()["hotel_id"].intValue(); }
std::string KOZHotelProtocol::hotelName() const { return json()["hotel_name"].stringValue(); }
std::optional<std::string> KOZHotelProtocol::imageUrl() const { return json()["image_url"].optString(); }
std::optional<std::string> KOZHotelProtocol::linkUrl() const { return json()["link_url"].optString(); }
std::int64_t KOZHotelProtocol::minPrice() const { return json()["min_price"].intValue(); }
double KOZHotelProtocol::reviewScore() const {
    return static_cast<double>(static_cast<float>(json()["review_score"].doubleValue()));
}
std::int64_t KOZHotelProtocol::reviewCount() const { return json()["review_count"].intValue(); }
std::optional<std::string> KOZHotelProtocol::reviewScoreWord() const {
    return json()["review_score_word"].optString();
}
