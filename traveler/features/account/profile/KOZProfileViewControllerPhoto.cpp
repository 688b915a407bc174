// The profile photo change as the profile tab runs it: an untitled sheet,
// and only a toast once the photo is sent.
#include "traveler/features/account/profile/KOZProfileViewController.h"

#include "traveler/features/account/profile/KOZProfilePhotoChange.h"

void KOZProfileViewController::changeProfileImage() { profile_photo::presentSourceSheet(*this, imagePicker); }

void KOZProfileViewController::imagePickerControllerDidFinishPicking(UIImagePickerController& picker,
                                                                     const UIImagePickerResult& info) {
    profile_photo::upload(*this, picker, info);
}
