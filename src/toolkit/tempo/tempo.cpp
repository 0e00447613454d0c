/*
 * Runs delayed value tweens and delayed method calls on members named by a path. Tempo owns both
 * lists and steps them from its Update, calls first; a ValueTempo writes its eased value and a
 * MethodTempo calls its method once its delay has run out. Steps can run code that adds or cancels
 * entries, so cancelling just flags an entry, and the outermost Walk erases flagged ones when it
 * ends. Errors marked silent drop the entry concerned or leave it listed, while others reach the
 * caller.
 */
#include "toolkit/tempo/tempo.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "toolkit/tempo/scene_service.h"

namespace KestradToolbox {

using DynamicValue = KestradToolbox::Value;

namespace {

MemberError NullReference(const std::string& path) {
    return MemberError(MemberFailure::NullReference, "No target for \"" + path + "\"");
}

MemberError DestroyedTarget(const std::string& path) {
    return MemberError(MemberFailure::DestroyedTarget, "The target of \"" + path + "\" has been destroyed");
}

void CheckTarget(const ObjectRef& source, const std::string& path) {
    // The null test comes first, so that an absent target and a destroyed one are reported as
    // different failures. Passing this check also allows source.members to be dereferenced.
    if (source.IsNull() || !source.members) throw NullReference(path);
    if (source.IsDestroyed()) throw DestroyedTarget(path);
}

bool Matches(const ObjectRef& entrySource, const std::string& entryPath, const ObjectRef& source,
             const std::string_view* path) {
    // A null path is a wildcard matching all entries of the source; otherwise the path text must
    // be identical.
    return entrySource == source && (!path || entryPath == *path);
}

using LinearEasing = DynamicValue (*)(const DynamicValue&, const DynamicValue&, float);

// The linear rule applied to the values themselves: what Linear's easing of T would give, written directly.
template <typename T>
bool SetLinearOf(const MemberPath& resolved, const ObjectRef& source, const DynamicValue& from,
                 const DynamicValue& to, float progress) {
    const T* a = from.TryGet<T>();
    const T* b = to.TryGet<T>();
    // False when either value is not a T or the direct write is refused; SetValue then falls back
    // to the boxed easing.
    return a && b && resolved.SetDirect(source, LinearStep(*a, *b, progress));
}

}  // namespace

// ---------------------------------------------------------------------------------------------- ValueTempo

struct ValueTempo::LinearForm {
    LinearEasing easing;
    ValueKind kind;  // of the values it takes
};

ValueTempo::ValueTempo(ObjectRef source_, std::string path_, std::optional<DynamicValue> from_,
                       DynamicValue to_, float length_, Easing easing_, float delay_)
    : easing(std::move(easing_)),
      delay(delay_),
      length(length_),
      source(std::move(source_)),
      path(std::move(path_)),
      to(std::move(to_)) {
    // Must precede the path lookups below, which dereference source.members. The members are used
    // from here on because the parameters have been moved from.
    CheckTarget(source, path);
    if (from_) {
        from = std::move(*from_);
        // A path that cannot be resolved yet fails when the tween first writes.
        try {
            resolved_ = MemberPath::Shared(*source.members, path);
        } catch (const MemberError&) {
        }
    } else {
        // Without a start value the current one is read now, at creation, not when the delay ends.
        // A path that cannot be resolved therefore fails here at once.
        from = Resolved().Get(source);
    }
    if (from.IsAbsent() || to.IsAbsent()) throw NullReference(path);
    // No conversion is attempted: an int start with a float end is refused.
    if (from.Type() != to.Type())
        throw MemberError(MemberFailure::TypeMismatch, "Les types spécifiés en valeur de début (" +
                                                           from.TypeName() + ") et en valeur de fin (" +
                                                           to.TypeName() + ") ne sont pas les même.");
    if (!easing) {
        easing = DefaultEasingFor(from);
        if (!easing)
            throw MemberError(
                MemberFailure::TypeMismatch,
                "Le type " + from.TypeName() +
                    " n'est pas pris en charge par la temporisation. Spécifiez manuellement une "
                    "fonction d'interpolation ou utilisez un autre type.");
    }
    static const LinearForm kLinearForms[] = {
        {&Linear::floatEasing, ValueKind::Float},   {&Linear::vector3Easing, ValueKind::Vec3},
        {&Linear::colorEasing, ValueKind::Color},   {&Linear::vector2Easing, ValueKind::Vec2},
        {&Linear::boolEasing, ValueKind::Bool},     {&Linear::intEasing, ValueKind::Int},
        {&Linear::doubleEasing, ValueKind::Double},
    };
    // target() returns a pointer only if the function holds exactly this plain function type, so
    // the closures of Power give null and linear_ is left unset. A linear easing passed explicitly
    // is recognised just like the default one. The table is static, so linear_ can point into it
    // for the tween's whole life.
    if (const LinearEasing* plain = easing.target<LinearEasing>())
        for (const LinearForm& form : kLinearForms)
            if (form.easing == *plain) linear_ = &form;
}

const MemberPath& ValueTempo::Resolved() {
    // Assigned only on success, so if the lookup throws, the next call tries again.
    if (!resolved_) resolved_ = MemberPath::Shared(*source.members, path);
    return *resolved_;
}

bool ValueTempo::SetLinear(const MemberPath& resolved, float progress) {
    // The easing can be replaced after construction, so it is compared again at each write before
    // the shortcut is trusted.
    const LinearEasing* current = easing.target<LinearEasing>();
    if (!current || *current != linear_->easing) {
        linear_ = nullptr;  // replaced since: boxed from now on
        return false;
    }
    switch (linear_->kind) {
        case ValueKind::Float:
            return SetLinearOf<float>(resolved, source, from, to, progress);
        case ValueKind::Vec3:
            return SetLinearOf<engine::Vec3>(resolved, source, from, to, progress);
        case ValueKind::Color:
            return SetLinearOf<engine::Color>(resolved, source, from, to, progress);
        case ValueKind::Vec2:
            return SetLinearOf<engine::Vec2>(resolved, source, from, to, progress);
        case ValueKind::Bool:
            return SetLinearOf<bool>(resolved, source, from, to, progress);
        case ValueKind::Int:
            return SetLinearOf<int>(resolved, source, from, to, progress);
        case ValueKind::Double:
            return SetLinearOf<double>(resolved, source, from, to, progress);
        default:
            return false;
    }
}

// Counts the delay down, then the progress up. Time left over when the delay ends is carried into
// the tween: with delay 0.5 and two steps of 0.3, the delay reaches -0.1 and the first value is
// written at count 0.1. With no delay the first step already advances by the full elapsed time.
// The cap at length keeps the count from overshooting.
void ValueTempo::Update(float elapsedTime) {
    if (hasBegun) {
        if (count < length) count = std::min(count + elapsedTime, length);
    } else {
        delay -= elapsedTime;
        if (delay > 0) return;
        hasBegun = true;
        count = std::min(-delay, length);
        delay = 0;
    }
    SetValue();
}

// The path's walk reports an absent or destroyed target itself.
void ValueTempo::SetValue() {
    const MemberPath& resolved = Resolved();
    const float progress = Progress();
    if (linear_ && SetLinear(resolved, progress)) return;
    resolved.Set(source, easing(from, to, progress));
}

void ValueTempo::SetToEnd() {
    // Writes the end value itself instead of easing at full progress, so the result is exact
    // whatever the easing returns, and a tween still in its delay jumps to its end too. The count
    // moves only once the write has succeeded.
    Resolved().Set(source, to);
    count = length;
}

// ---------------------------------------------------------------------------------------------- MethodTempo

MethodTempo::MethodTempo(ObjectRef source_, std::string path_, std::vector<DynamicValue> parameters_,
                         float delay_)
    : delay(delay_), source(std::move(source_)), path(std::move(path_)), parameters(std::move(parameters_)) {}

void MethodTempo::Update(float elapsedTime) {
    // std::min stores the delay itself once it is reached, which makes the equality test below
    // exact: 0.9 + 0.2 with a delay of 1 gives 1, not 1.1.
    if (count < delay) count = std::min(count + elapsedTime, delay);
    if (count == delay && !executed) TryExecute();
}

void MethodTempo::TryExecute() {
    // The constructor does not check the target, so a null or destroyed one is first reported
    // here, when the call is due or is forced by a cancel.
    CheckTarget(source, path);
    if (!resolved_) resolved_ = MemberPath::ResolveMethod(*source.members, path);
    resolved_->Call(source, parameters);
    // Set after the call returns; a call that throws does not count as executed.
    executed = true;
}

// ---------------------------------------------------------------------------------------------- Tempo

Tempo& Tempo::Instance() {
    // The reference outlives scenes; once the cached service is gone or being destroyed, the
    // lookup finds or creates another.
    static engine::Ref<Tempo> cache;
    return FindOrCreateSceneService(cache, "Tempo");
}

float Tempo::Elapsed() const {
    const engine::Time& time = engine::Engine::Current().time;
    return useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
}

void Tempo::AddValue(ObjectRef source, std::string_view path, std::optional<DynamicValue> from,
                     DynamicValue to, float length, Easing easing, float delay, bool deleteDuplicate) {
    // Runs before source is moved from. The older tween is dropped without jumping to its end, so
    // a new tween with no start value continues from wherever the member stands.
    if (deleteDuplicate) CancelValues(source, &path, false);
    try {
        // Built before it is listed, so a constructor that throws leaves the list as it was; a
        // silent error then simply means no tween is added.
        auto tween = std::make_unique<ValueTempo>(std::move(source), std::string(path), std::move(from),
                                                  std::move(to), length, std::move(easing), delay);
        values_.push_back({std::move(tween)});
    } catch (const MemberError& error) {
        if (!error.Silent()) throw;
    }
}

void Tempo::AddMethod(ObjectRef source, std::string_view path, float delay,
                      std::vector<DynamicValue> parameters) {
    calls_.push_back(
        {std::make_unique<MethodTempo>(std::move(source), std::string(path), std::move(parameters), delay)});
}

void Tempo::Update() {
    if (pause) return;
    const float elapsed = Elapsed();
    const Walk walk(*this);

    // Each pass sees the list as it was when the pass began: entries added meanwhile sit past `count`, and
    // entries removed meanwhile are only flagged, so they still get their step.
    const size_t callCount = calls_.size();
    for (size_t i = 0; i < callCount; ++i) {
        // Refers to the heap object, not the list entry: the call may add entries and reallocate
        // the vector, which moves the owning pointers but not the tween. For the same reason the
        // flag is set through calls_[i] afresh.
        MethodTempo& call = *calls_[i].tempo;
        try {
            call.Update(elapsed);
            if (call.count == call.delay) calls_[i].removed = true;
        } catch (const MemberError& error) {
            if (!error.Silent()) throw;
            calls_[i].removed = true;
        }
    }
    // Read after the calls have run, so a tween added by a call gets its first step in this same
    // frame, whereas a call added by a call waits for the next.
    const size_t valueCount = values_.size();
    for (size_t i = 0; i < valueCount; ++i) {
        ValueTempo& tween = *values_[i].tempo;
        try {
            tween.Update(elapsed);
            if (tween.IsFinished()) values_[i].removed = true;
        } catch (const MemberError& error) {
            if (!error.Silent()) throw;
            values_[i].removed = true;
        }
    }
}

void Tempo::OnDestroy() {
    CancelEverything(false, false);
}

void Tempo::CancelValues(const ObjectRef& source, const std::string_view* path, bool setToEnd) {
    const Walk walk(*this);
    const size_t count = values_.size();
    // The size is fixed up front because writing an end value may add tweens; those are not
    // cancelled by this pass.
    for (size_t i = 0; i < count; ++i) {
        if (values_[i].removed) continue;
        ValueTempo& tween = *values_[i].tempo;
        if (!Matches(tween.source, tween.path, source, path)) continue;
        if (setToEnd) {
            try {
                tween.SetToEnd();
            } catch (const MemberError& error) {
                if (!error.Silent()) throw;
                continue;  // stays listed; its own next step drops it
            }
        }
        // Flagged, not erased, because this may run inside Update, whose loop still indexes the
        // list.
        values_[i].removed = true;
    }
}

void Tempo::CancelMethods(const ObjectRef& source, const std::string_view* path, bool execute) {
    const Walk walk(*this);
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].removed) continue;
        MethodTempo& call = *calls_[i].tempo;
        if (!Matches(call.source, call.path, source, path)) continue;
        if (execute) {
            try {
                call.TryExecute();
            } catch (const MemberError& error) {
                if (!error.Silent()) throw;
                // The call stays listed and is tried again when its own delay runs out.
                continue;
            }
        }
        calls_[i].removed = true;
    }
}

void Tempo::CancelEverything(bool setValuesToEnd, bool executeMethods) {
    const Walk walk(*this);
    for (size_t i = 0, count = values_.size(); i < count; ++i) {
        if (values_[i].removed) continue;
        if (setValuesToEnd) {
            try {
                values_[i].tempo->SetToEnd();
            } catch (const MemberError& error) {
                if (!error.Silent()) throw;
                continue;
            }
        }
        values_[i].removed = true;
    }
    // Calls come after values, so tweens started by a method executed here are not cancelled;
    // neither are calls it adds, which lie past the count.
    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        if (calls_[i].removed) continue;
        if (executeMethods) {
            try {
                calls_[i].tempo->TryExecute();
            } catch (const MemberError& error) {
                if (!error.Silent()) throw;
                continue;
            }
        }
        calls_[i].removed = true;
    }
}

// Counts nesting depth. When a method called from Update cancels a tween, the depth goes 1, 2, 1
// and nothing is erased until Update's own Walk ends. The destructor also runs when an error
// leaves the loop, so the depth stays balanced.
Tempo::Walk::Walk(Tempo& tempo) : tempo_(tempo) {
    ++tempo_.walking_;
}

Tempo::Walk::~Walk() {
    if (--tempo_.walking_ == 0) tempo_.Compact();
}

// Erasing shifts indices, so this must run with no Walk open. The order of the remaining entries
// is kept.
void Tempo::Compact() {
    std::erase_if(values_, [](const Entry<ValueTempo>& e) { return e.removed; });
    std::erase_if(calls_, [](const Entry<MethodTempo>& e) { return e.removed; });
}

int Tempo::ValueCount() const {
    // Flagged entries may still be in the list during a Walk, so its size would count cancelled
    // tweens.
    return static_cast<int>(
        std::count_if(values_.begin(), values_.end(), [](auto& e) { return !e.removed; }));
}

int Tempo::MethodCount() const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [](auto& e) { return !e.removed; }));
}

}  // namespace KestradToolbox
