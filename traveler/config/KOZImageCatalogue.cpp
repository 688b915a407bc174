#include "traveler/config/KOZImageCatalogue.h"

#include "platform/foundation/system/Bundle.h"
#include "platform/ui/images/UIImage.h"

#include <filesystem>

namespace KOZImageCatalogue {

std::string folder() { return (std::filesystem::path(Bundle::main().resourcePath()) / folderName).string(); }

void registerBundled() { UIImage::registerCatalogue(folder()); }

}  // namespace KOZImageCatalogue
