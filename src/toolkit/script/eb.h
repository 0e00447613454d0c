#pragma once
// EB: the scene's beat events. Each frame every registered event is handed the song clock's current beat;
// an event that reports itself done is removed. EBMethod calls a callback once the song reaches its beat.
//
//     EBMethod::New(32, [&] { prop.SetActive(true); });

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"

class EBBase;

class EB : public engine::Component {
public:
    EB() = default;
    // A copy (a cloned object) has no event.
    EB(const EB& other) : engine::Component(other) {}

    // The current scene's runner (created as the object "EB" when the scene has none).
    static EB& Instance();

    std::vector<std::shared_ptr<EBBase>>& Actions() { return actions_; }
    // Drops every event without calling it.
    void CancelAll() { actions_.clear(); }

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<EBBase>> actions_;
    std::vector<std::shared_ptr<EBBase>> snapshot_;  // reused every frame
};

class EBBase {
public:
    // Only EBBase makes one: events are created through New(), which registers them.
    class Passkey {
        Passkey() = default;
        friend class EBBase;
    };

    explicit EBBase(Passkey) {}
    virtual ~EBBase() = default;
    EBBase(const EBBase&) = delete;
    EBBase& operator=(const EBBase&) = delete;

    // Handed the song's current beat every frame; true when the event is done and must be removed.
    virtual bool Update(float currentBeat) = 0;

    // Creates a T (its constructor takes the Passkey first) and registers it with EB::Instance().
    template <typename T, typename... Args>
    static T& Create(Args&&... args) {
        auto event = std::make_shared<T>(Passkey{}, std::forward<Args>(args)...);
        T& made = *event;
        EB::Instance().Actions().push_back(std::move(event));
        return made;
    }
};

class EBMethod : public EBBase {
public:
    using EBCall = std::function<void()>;

    EBMethod(Passkey key, float beat_, EBCall call_) : EBBase(key), call(std::move(call_)), beat(beat_) {}

    // Calls `call` in the first frame in which the song's beat is at least `beat`.
    static EBMethod& New(float beat, EBCall call) { return Create<EBMethod>(beat, std::move(call)); }

    bool Update(float currentBeat) override;

    EBCall call;
    float beat;
};
