#pragma once
// A list of callbacks raised together: the judgement event of the sheet runtime and the level's pause and
// death events.
//
// Subscribe returns a Subscription that unsubscribes when it is destroyed, so a component that keeps its
// subscription as a field stops listening with its object. Listeners run in subscription order. One added
// while the signal is raised waits for the next raise; one removed meanwhile is skipped. A listener that
// throws is logged as an error naming the signal, and the others still run.
//
// Copying a signal (a cloned component) gives a signal without listeners; copying a subscription gives one
// that listens to nothing.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

template <typename... Args>
class Signal {
    struct Slot {
        std::uint64_t id;
        std::function<void(Args...)> call;
    };
    struct State {
        std::string name;
        std::vector<Slot> slots;  // subscription order; an entry with an empty call has been removed
        std::uint64_t nextId = 1;
        int raising = 0;
    };

public:
    class [[nodiscard]] Subscription {
    public:
        Subscription() = default;
        Subscription(const Subscription&) {}
        Subscription& operator=(const Subscription& other) {
            if (this != &other) Reset();
            return *this;
        }
        Subscription(Subscription&& other) noexcept
            : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Reset();
                state_ = std::move(other.state_);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        ~Subscription() { Reset(); }

        // Stops listening; nothing when it listens to nothing or the signal is gone.
        void Reset() {
            if (auto state = state_.lock()) Signal::Remove(*state, id_);
            state_.reset();
            id_ = 0;
        }
        bool Active() const { return id_ != 0 && !state_.expired(); }

    private:
        friend class Signal;
        Subscription(std::weak_ptr<State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}

        std::weak_ptr<State> state_;
        std::uint64_t id_ = 0;
    };

    explicit Signal(std::string name = "signal") : state_(std::make_shared<State>()) {
        state_->name = std::move(name);
    }
    Signal(const Signal& other) : Signal(other.state_->name) {}
    Signal& operator=(const Signal&) = delete;

    Subscription Subscribe(std::function<void(Args...)> listener) {
        const std::uint64_t id = state_->nextId++;
        state_->slots.push_back({id, std::move(listener)});
        return Subscription(state_, id);
    }

    void Raise(Args... args) const {
        // The state is held for the raise: a listener may destroy the signal's owner.
        const std::shared_ptr<State> state = state_;
        const size_t count = state->slots.size();
        ++state->raising;
        for (size_t i = 0; i < count; ++i) {
            // A copy: the listener may unsubscribe itself, or subscribe others, while it runs.
            std::function<void(Args...)> call = state->slots[i].call;
            if (!call) continue;
            try {
                call(args...);
            } catch (const std::exception& e) {
                engine::Log::Error("A listener of {} failed: {}", state->name, e.what());
            }
        }
        if (--state->raising == 0) Compact(*state);
    }

    int ListenerCount() const {
        int count = 0;
        for (const Slot& slot : state_->slots) count += slot.call ? 1 : 0;
        return count;
    }

private:
    static void Remove(State& state, std::uint64_t id) {
        for (Slot& slot : state.slots)
            if (slot.id == id) slot.call = nullptr;
        if (state.raising == 0) Compact(state);
    }
    static void Compact(State& state) {
        std::erase_if(state.slots, [](const Slot& slot) { return !slot.call; });
    }

    std::shared_ptr<State> state_;
};
