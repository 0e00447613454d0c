#pragma once
// Loads a configured scene in the background and shows its progress as a whole percentage ("42%").

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class AsyncOperation;
class TextMesh;
}  // namespace engine

class LoadingScreenManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<LoadingScreenManager>& m);

    std::string levelName;                          // the scene to load
    std::shared_ptr<engine::AsyncOperation> async;  // the load, once started
    engine::Ref<engine::TextMesh> text;             // where the percentage is written
    bool first = false;                             // the load has been started

    // Lets the loaded scene activate (when its operation was told to wait).
    void ActivateScene();

protected:
    void Update() override;
};
