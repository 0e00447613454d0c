/*
 * Holds at most one in-process backend server in a function-local static pointer that the three
 * methods share; null means stopped.
 */
#include "data/state/embedded_backend.h"

#include <memory>

#include "backend/backend_server.h"
#include "data/songs/asset_bundles_helper.h"
#include "engine/core/log.h"

namespace {

// Destroyed at exit at the latest, which stops the server's thread.
std::unique_ptr<backend::BackendServer>& Server() {
    static std::unique_ptr<backend::BackendServer> server;
    return server;
}

}  // namespace

std::string EmbeddedBackend::Start() {
    auto& server = Server();
    if (server) return server->Url();
    const auto content = AssetBundlesHelper::AssetBundlesFolder();
    std::string error;
    // A failed start leaves the pointer null, so the next call tries again instead of returning
    // the address of a server that is not there.
    server = backend::StartEmbeddedBackend(content, error);
    if (!server) {
        engine::Log::Error("The game backend cannot start in the game: {}", error);
        return "";
    }
    engine::Log::Info("Game backend started at {}, serving {}", server->Url(), content.string());
    return server->Url();
}

void EmbeddedBackend::Stop() {
    Server().reset();
}

bool EmbeddedBackend::Running() {
    return Server() != nullptr;
}
