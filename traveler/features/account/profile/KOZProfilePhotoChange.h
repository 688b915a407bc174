#pragma once

#include "platform/foundation/values/Data.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZViewController;
class UIImage;
class UIImagePickerController;
struct UIImagePickerResult;

// The profile photo change, one flow for every screen that offers it: a
// sheet offers the camera or the library; the chosen source opens the
// screen's own picker with cropping on; the picture the user confirms is
// scaled to PROFILE_IMAGEVIEW_SIZE wide, encoded as PNG and sent as the
// account's "profile_image" through the account service, under the
// screen's loading indicator; a toast says how it went. One whose answer
// was lost says "요청 결과를 확인하고 있습니다." and, settled, how it went
// once (KOZWriteTeller). A denied camera or a missing library does nothing.
// Main thread only.
namespace profile_photo {

// Presents the source sheet over `screen` (titled when `title` is given).
// The sheet's actions hold the screen weakly.
void presentSourceSheet(KOZViewController& screen, const std::shared_ptr<UIImagePickerController>& picker,
                        std::optional<std::string> title = std::nullopt);
// The sheet's two sources, each on the screen's picker.
void openCamera(KOZViewController& screen, UIImagePickerController& picker);
void openLibrary(KOZViewController& screen, UIImagePickerController& picker);

// What the picker handed over: dismisses it, then uploads the cropped (else
// the original) picture. A picture that cannot be scaled and encoded is not
// sent: the failure toast says so. `uploaded` gets the PNG bytes sent, after
// the success toast, only while the screen still exists.
void upload(KOZViewController& screen, UIImagePickerController& picker, const UIImagePickerResult& info,
            std::function<void(const Data& pngBytes)> uploaded = nullptr);

}  // namespace profile_photo
