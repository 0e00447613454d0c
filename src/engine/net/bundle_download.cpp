/*
 * Gets one bundle version into memory, either at once from the bundle cache or through a
 * WebRequest into a temporary file. Start sets up the transfer and WebRequests::Poll later calls
 * Complete, which checks the file, stores it if a cache is chosen for writing, and loads it. A
 * started download that succeeds, fails or is aborted goes through End, which sets the result,
 * lets go of the request and deletes the temporary file.
 */
#include "engine/net/bundle_download.h"

#include <random>
#include <system_error>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string AsAddress(const std::string& url) {
    if (url.find("://") != std::string::npos) return url;
    std::error_code ec;
    return "file://" + fs::absolute(url, ec).lexically_normal().string();
}

// Where a download goes when no cache is chosen for writing: it is then only loaded into memory.
fs::path ScratchFile(const std::string& bundleName) {
    static std::mt19937_64 generator{std::random_device{}()};
    std::error_code ec;
    return fs::temp_directory_path(ec) / fmt::format("quor-{}-{:016x}.part", bundleName, generator());
}

}  // namespace

BundleDownload::BundleDownload(std::string bundleName, Hash128 version)
    : bundleName_(std::move(bundleName)), version_(version) {}

BundleDownload::~BundleDownload() {
    // The callback is cleared first, then Abort closes the file, so DropTemporary deletes a file
    // that is no longer being written.
    if (request_) {
        request_->onDone = nullptr;
        request_->Abort();
    }
    DropTemporary();
}

std::shared_ptr<BundleDownload> BundleDownload::Start(std::string url, std::string bundleName,
                                                      Hash128 version, double stallTimeoutSeconds) {
    std::shared_ptr<BundleDownload> download(new BundleDownload(std::move(bundleName), version));
    if (auto cached = BundleCache::Load(download->bundleName_, version)) {
        download->bundle_ = std::move(cached);
        download->fromCache_ = true;
        download->done_ = true;
        return download;
    }

    download->temporary_ = BundleCache::IncomingPath(download->bundleName_, version)
                               .value_or(ScratchFile(download->bundleName_));
    auto request = WebRequest::Get(AsAddress(url));
    request->downloadFile = download->temporary_;
    request->stallTimeoutSeconds = stallTimeoutSeconds;
    // The download owns the request, so a strong pointer here would form a cycle and keep a
    // dropped download running until the transfer ended.
    request->onDone = [weak = std::weak_ptr(download)](WebRequest&) {
        if (auto self = weak.lock()) self->Complete();
    };
    download->request_ = request;
    Log::Info("Downloading bundle {} ({}) from {}", download->bundleName_, version.ToString(), request->url);
    request->Send();
    return download;
}

float BundleDownload::Progress() const {
    if (done_) return bundle_ ? 1.0f : 0.0f;
    return request_ ? request_->Progress() : 0.0f;
}

void BundleDownload::Abort() {
    if (done_ || !request_) return;
    // Without this the next poll would call Complete on a download that has already ended here.
    request_->onDone = nullptr;
    request_->Abort();
    End(request_->Error());
}

void BundleDownload::Complete() {
    responseCode_ = request_->ResponseCode();
    if (!request_->Error().empty()) return End(request_->Error());

    if (auto check = AssetBundle::Check(temporary_); !check) {
        Log::Info("Downloaded bundle {} rejected: {}", bundleName_, check.error);
        return End(fmt::format("The downloaded bundle {} is damaged", bundleName_));
    }
    if (BundleCache::CurrentCacheForWriting()) {
        if (auto stored = BundleCache::StoreFile(bundleName_, version_, temporary_)) {
            bundle_ = BundleCache::Load(bundleName_, version_);
        } else {
            Log::Warning("{}", stored.error);
        }
    }
    if (!bundle_) {
        // Not cached (no cache for writing, or storing failed): keep it in memory for this run.
        if (auto bytes = Platform::ReadBytes(temporary_))
            bundle_ = AssetBundle::LoadFromMemory(std::move(bytes.data), bundleName_);
    }
    End(bundle_ ? std::string() : fmt::format("The bundle {} cannot be opened", bundleName_));
}

// The error is taken by value because callers pass the request's own text, and request_ is
// released here.
void BundleDownload::End(std::string error) {
    error_ = std::move(error);
    if (!error_.empty()) Log::Info("Download of bundle {} failed: {}", bundleName_, error_);
    done_ = true;
    request_.reset();
    DropTemporary();
}

void BundleDownload::DropTemporary() {
    if (temporary_.empty()) return;
    std::error_code ec;
    // StoreFile may already have moved the file away; with an error code, a missing file is no
    // failure.
    fs::remove(temporary_, ec);
    temporary_.clear();
}

}  // namespace engine
