#include "traveler/features/booking/KOZWebViewController.h"

#include "traveler/config/settings/KOZGlobals.h"

#include <string>
#include <vector>

namespace {

// "&" written as HTML wants it, in attribute and text alike.
std::string htmlEscapedLink(const std::string& link) {
    std::string escaped;
    for (char c : link) escaped += c == '&' ? std::string("&amp;") : std::string(1, c);
    return escaped;
}

std::string deeplinkTestBlock(const std::vector<std::string>& links) {
    std::string block;
    for (const auto& link : links) {
        const std::string shown = htmlEscapedLink(link);
        block += "<a href=\"" + shown + "\">" + shown + "</a><br><br>\n";
    }
    return block;
}

}  // namespace

std::string KOZWebViewController::getDeeplinkTestHtml() {
    const std::string web = "https://" + getWEBUrlHost();
    const std::string flights = "https://" + getFlightUrlHost();
    const std::string liveFlights = "https://" + std::string(builtInFlightUrlHost());
    const std::vector<std::string> general{
        "koz://main",
        "koz://search",
        "koz://search?q=tokyo",
        "koz://rooms",
        "koz://rooms/1",
        "koz://rooms/2",
        "koz://reservations",
        "koz://reservations/1",
        "koz://reservations/2",
        "koz://reservations/1/reviews/new",
        "koz://user",
        "koz://offers?country=japan",
        "koz://offers?country=japan&city=tokyo",
        "koz://offers?country=japan&city=tokyo&group=experience",
        "koz://offers?country=japan&city=tokyo&group=hot_deal",
        "koz://offers?country=japan&city=tokyo&group=hotel",
        "koz://offers?country=japan&city=osaka&group=experience&category=tour",
        "koz://offers?country=japan&category=tour",
        "koz://offers?country=japan&ignore_wait_confirm=true",
        "koz://offers?theme_id=1&category=tour&order=price",
        "koz://offers/1",
        "koz://themes",
        "koz://guides/1",
        "koz://wishlist",
        "koz://web?url=" + web,
        "koz://web?url=" + flights + "/list",
        "koz://web?url=" + liveFlights + "/list",
        "koz://externalweb?url=" + web,
        "koz://verification",
        "koz://points",
        "koz://coupons",
        "koz://coupons?code=WELCOME2024",
        "koz://hotdeals?area=east_asia&classification=airtel",
        "koz://invitation/friends",
        "koz://experiences",
        "koz://accommodations",
        "koz://accommodations/hotel",
        "koz://accommodations/lodgings",
        "koz://lodgings",
        "koz://lodgings?country=japan",
        "koz://lodgings?country=japan&city=tokyo",
        "koz://flights",
        "koz://signup?invite_friend_code=KOZ1234",
    };
    const std::vector<std::string> places{
        "koz://countries/japan",
        "koz://countries/south%20korea",
        "koz://countries/hong%20kong",
        "koz://cities/tokyo",
        "koz://cities/new%20york",
        "koz://cities/osaka%2Ckyoto",
        "koz://cities/paris%2C%20france",
    };
    return "<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width, initial-scale=1\"></head>\n<body>\n<h3>\n" +
           deeplinkTestBlock(general) + "<br>---------- 국가 / 도시 ----------<br><br>\n" +
           deeplinkTestBlock(places) + "</h3>\n</body>\n</html>\n";
}
