#pragma once

#include <string>
#include <string_view>

// The application's image catalogue: the folder "Images" among the bundled
// resources, one PNG file a name ("ic_close@2x.png" is the image
// "ic_close" at scale 2), written by scripts/make-image-catalogue.
// Registering it makes UIImage::named answer the application's image names,
// as the phone's asset catalogue does; the files are decoded when a name is
// first asked for. A missing folder leaves every name unknown (nullptr), as
// before. Main thread, at start; tests register it where they need the
// shipped images.
namespace KOZImageCatalogue {

inline constexpr std::string_view folderName = "Images";

// The catalogue's folder in the bundle's resources (KOZ_RESOURCES, else the
// source tree's traveler/resources).
std::string folder();

// Registers folder() as UIImage's catalogue, in place of any earlier one.
void registerBundled();

}  // namespace KOZImageCatalogue
