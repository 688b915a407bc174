#include "traveler/config/KOZCommonFunctions.h"

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/ColorName.h"

std::string getFormattedDateString(long long dateInt) {
    if (dateInt <= 0) return "";
    DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    return formatter.string(Date(static_cast<double>(dateInt)));
}

void rateApp(std::function<void(bool)> completion) {
    auto url = URL::fromString("itms-apps://itunes.apple.com/app/id" + kAppsFlyerKOZAppID());
    if (!url) {
        if (completion) completion(false);
        return;
    }
    UIApplication::shared().open(*url, std::move(completion));
}

TextStyle getAttributedString(std::string name, std::optional<UIFont> font, std::optional<UIColor> color,
                              bool isUnderline) {
    TextStyle style;
    style.name = std::move(name);
    style.font = font ? *font : ext::font::regular(14);
    style.color = color ? *color : ColorName::gray500.color();
    if (isUnderline) style.underlineColor = style.color;
    return style;
}
