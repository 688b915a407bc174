#pragma once

#include <optional>
#include <string>

// Facts of the device the application believes it runs on. They come from
// configuration (the environment variables KOZ_DEVICE_MODEL,
// KOZ_DEVICE_MODEL_NAME and KOZ_OS_VERSION), else the values of the reference
// device: an iPhone 8 class phone on iOS 12.1.
class UIDevice {
public:
    static UIDevice& current();

    const std::string& model() const { return model_; }                    // "iPhone"
    const std::string& systemName() const { return systemName_; }          // "iOS"
    const std::string& systemVersion() const { return systemVersion_; }    // "12.1"
    const std::string& modelIdentifier() const { return modelIdentifier_; } // "iPhone10,1"
    const std::string& modelName() const { return modelName_; }            // "iPhone 8"

    void setModel(std::string value) { model_ = std::move(value); }
    void setSystemVersion(std::string value) { systemVersion_ = std::move(value); }
    void setModelIdentifier(std::string value) { modelIdentifier_ = std::move(value); }
    void setModelName(std::string value) { modelName_ = std::move(value); }

    // Orientation notifications are wanted while the begin calls outnumber
    // the end calls; the harness posts them either way, so this only records
    // whether someone asked.
    void beginGeneratingDeviceOrientationNotifications() { ++orientationNotificationRequests_; }
    void endGeneratingDeviceOrientationNotifications() {
        if (orientationNotificationRequests_ > 0) --orientationNotificationRequests_;
    }
    bool isGeneratingDeviceOrientationNotifications() const { return orientationNotificationRequests_ > 0; }

    // The vendor identifier: a random (version 4) UUID in upper-case text
    // form ("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), made on the first call and
    // kept in the data folder's "identifierForVendor" file, so it stays the
    // same across launches until the data folder is wiped. A file that does
    // not hold a UUID, or anything but a file in its place, is set aside
    // (with one line naming both names) and a fresh one made. Nothing when
    // the test hook says the phone gives none, or when the file cannot be
    // read, set aside or written (an identifier that is not kept would change
    // on every call), said once.
    std::optional<std::string> identifierForVendor() const;
    // Removes the copies of the identifier's file a killed write left in the
    // data folder, once for each folder in the process. identifierForVendor()
    // does it too; whoever reads the identifier from elsewhere (a keychain
    // that holds it) calls this at each start, so none stays because the
    // file itself was not read.
    void removeLeftovers() const;
    // Test hook: false makes identifierForVendor() give nothing, as the phone
    // may (before the first unlock, for one).
    void setIdentifierForVendorAvailable(bool available) { identifierForVendorAvailable_ = available; }

private:
    UIDevice();
    std::string model_ = "iPhone";
    std::string systemName_ = "iOS";
    std::string systemVersion_ = "12.1";
    std::string modelIdentifier_ = "iPhone10,1";
    std::string modelName_ = "iPhone 8";
    bool identifierForVendorAvailable_ = true;
    int orientationNotificationRequests_ = 0;
};
