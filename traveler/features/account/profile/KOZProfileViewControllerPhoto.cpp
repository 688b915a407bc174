// The profile photo change of the profile tab: the source sheet, the picker
// and the upload.
#include "traveler/features/account/profile/KOZProfileViewController.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"

void KOZProfileViewController::changeProfileImage() {
    auto sheet = std::make_shared<UIAlertController>(std::nullopt, std::nullopt, UIAlertControllerStyle::actionSheet);
    sheet->addAction(std::make_shared<UIAlertAction>("사진 촬영하기", UIAlertActionStyle::default_,
                                                     [](UIAlertAction&) { KOZLog("촬영하기"); }));
    sheet->addAction(std::make_shared<UIAlertAction>("라이브러리에서 사진 선택하기", UIAlertActionStyle::default_));
    sheet->addAction(
        std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel));
    present(sheet, true);
}
