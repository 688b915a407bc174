#include "traveler/config/vocabulary/TabBarMenu.h"

#include "platform/ui/images/UIImage.h"
#include "traveler/ui/base/KOZTabBarItemContentView.h"

namespace {

struct Row {
    const char* title;
    const char* normal;
    const char* selected;
};

Row row(TabBarMenu::Case value) {
    switch (value) {
    case TabBarMenu::Case::all: return {"", "", ""};
    case TabBarMenu::Case::main: return {"홈", "ic_home_md_gray_600", "ic_home_md_blue_500"};
    case TabBarMenu::Case::wishlist: return {"위시리스트", "ic_wishlist_md_gray_600", "ic_wishlist_md_blue_500"};
    case TabBarMenu::Case::ask: return {"메시지", "ic_message_md_gray_600", "ic_message_md_blue_500"};
    case TabBarMenu::Case::reservation:
        return {"예약내역", "ic_reservation_md_gray_600", "ic_reservation_md_blue_500"};
    case TabBarMenu::Case::profile: return {"프로필", "ic_person_md_gray_600", "ic_person_md_blue_500"};
    }
    return {"", "", ""};
}

std::shared_ptr<UIImage> icon(const char* name) {
    if (*name == '\0') return std::make_shared<UIImage>(std::string(), CGSize{0, 0});
    auto image = UIImage::named(name);
    return image ? image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal) : nullptr;
}

}  // namespace

TabBarMenu::TabBarParts TabBarMenu::tabBar() const {
    const Row r = row(caseValue());
    return {icon(r.normal), icon(r.selected), r.title};
}

std::shared_ptr<UITabBarItem> TabBarMenu::item() const {
    TabBarParts parts = tabBar();
    return std::make_shared<UIContentTabBarItem>(std::make_shared<KOZTabBarItemContentView>(CGRect{}), parts.title,
                                                 parts.image, parts.selectedImage);
}
