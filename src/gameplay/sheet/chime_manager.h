#pragma once
// A chime on every hit (every judgement but Miss), restarted by each one. The chime chosen in the
// preferences is not consulted.

#include <memory>

#include "data/stats/tick_validation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "gameplay/sheet/musicsheet_manager.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class ChimeManager : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> chime1;  // scene setting

    engine::AudioSource* Source() const { return audioSource_.Get(); }

protected:
    // Takes the object's audio source (adding one when it has none) and gives it the chime.
    void Start() override;

private:
    void OnTickValidated(TickValidation judgement);

    engine::Ref<engine::AudioSource> audioSource_;
    Signal<const QUORLibrary::Tick&, TickValidation>::Subscription validated_;
};
