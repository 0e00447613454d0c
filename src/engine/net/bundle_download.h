#pragma once
// Brings one bundle version into memory: from the bundle cache when that version is there, else by
// downloading it into the cache chosen for writing and opening it from there.
//
// The download goes to a temporary file inside the cache; only a complete file that opens as a valid
// archive is moved into place. A failed, cut, stalled, aborted or unreadable download leaves no trace in
// the cache and ends with an error text. Nothing is logged as an error here: the caller decides what a
// failed download means.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/hash128.h"

namespace engine {

class AssetBundle;
class WebRequest;

class BundleDownload {
public:
    // `url` is an http(s):// or file:// address, or a plain path to a local file. The download is driven
    // by WebRequests::Poll; a cached version is loaded at once and the result is done when returned.
    static std::shared_ptr<BundleDownload> Start(std::string url, std::string bundleName, Hash128 version,
                                                 double stallTimeoutSeconds = 15);
    ~BundleDownload();
    BundleDownload(const BundleDownload&) = delete;
    BundleDownload& operator=(const BundleDownload&) = delete;

    bool IsDone() const { return done_; }
    // 0..1 while downloading, 1 once the bundle is loaded.
    float Progress() const;
    // Empty on success.
    const std::string& Error() const { return error_; }
    // The loaded bundle once done without error.
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }
    // Whether the bundle was already cached (nothing was downloaded).
    bool FromCache() const { return fromCache_; }
    long ResponseCode() const { return responseCode_; }
    const std::string& BundleName() const { return bundleName_; }
    const Hash128& Version() const { return version_; }

    // Ends a running download with the error "Request aborted".
    void Abort();

private:
    BundleDownload(std::string bundleName, Hash128 version);
    void Complete();
    void End(std::string error);
    void DropTemporary();

    std::string bundleName_;
    Hash128 version_;
    std::shared_ptr<WebRequest> request_;
    std::filesystem::path temporary_;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
    long responseCode_ = 0;
    bool done_ = false;
    bool fromCache_ = false;
};

}  // namespace engine
