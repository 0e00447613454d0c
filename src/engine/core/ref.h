#pragma once
// Tracked objects and the references that know when their target is gone.
//
// Scene objects, components, materials and textures derive from Tracked. Everyone who does not own a tracked
// thing holds a Ref<T>: it reads as empty once the target is destroyed and throws DeadReference when it is
// followed then. Copying a Tracked gives the copy a life of its own.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct LifeToken {
    bool alive = true;
};

class DeadReference : public std::logic_error {
public:
    explicit DeadReference(const std::string& what) : std::logic_error(what) {}
};

class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) : token_(std::make_shared<LifeToken>()) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { token_->alive = false; }

    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

protected:
    // Marks the object dead before its memory goes (destruction happens at the end of the frame).
    void Kill() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

namespace detail {
// While a hierarchy is being cloned, every Ref copied into the clone is noted here so that it can be pointed
// at the copy of its target once all copies exist.
struct RefBase;
std::vector<RefBase*>* CloneRefList();
void SetCloneRefList(std::vector<RefBase*>* list);
struct RefBase {
    Tracked* target = nullptr;
    std::shared_ptr<LifeToken> token;
    void NoteIfCloning() {
        if (auto* list = CloneRefList()) list->push_back(this);
    }
};
}  // namespace detail

template <typename T>
class Ref : private detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Reset(other.Get()); }
    Ref(const Ref& other) : detail::RefBase(other) { NoteIfCloning(); }
    Ref& operator=(const Ref& other) {
        target = other.target;
        token = other.token;
        return *this;
    }
    Ref& operator=(T* t) {
        Reset(t);
        return *this;
    }

    void Reset(T* t = nullptr) {
        target = t;
        token = t ? static_cast<const Tracked*>(t)->Token() : nullptr;
    }

    bool Alive() const { return target && token && token->alive; }
    explicit operator bool() const { return Alive(); }

    // The target, or nullptr once it is gone.
    T* Get() const { return Alive() ? static_cast<T*>(target) : nullptr; }
    T* operator->() const { return &Follow(); }
    T& operator*() const { return Follow(); }

    // Same target (both dead compare equal to empty).
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <typename U>
    friend class Ref;
    friend struct CloneAccess;
    T& Follow() const {
        if (!Alive()) throw DeadReference(target ? "Reference to a destroyed object" : "Empty reference");
        return *static_cast<T*>(target);
    }
};

}  // namespace engine
