// Tempo's frame step with many running tweens on dotted paths: the budget is 0.1 ms a frame for 1,000.
// The targets sit on inactive objects, so the frame is Tempo's step and little else.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "toolkit/tempo/tempo.h"

namespace {

class Mover : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<Mover>& m) {
        m.Field("offset", &Mover::offset).Property("Tint", &Mover::Tint, &Mover::SetTint);
    }
    engine::Vec3 offset{0};
    engine::Color Tint() const { return tint_; }
    void SetTint(engine::Color tint) { tint_ = tint; }

private:
    engine::Color tint_;
};

// One frame of a scene holding `count` movers, each with one endless tween on `path` (empty: no tween).
void RunTweens(benchmark::State& state, const char* path, KestradToolbox::Easing easing = {}) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    auto& tempo = KestradToolbox::Tempo::Instance();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& object = engine.CreateObject("Mover");
        object.SetActive(false);
        auto& mover = object.AddComponent<Mover>();
        if (*path) tempo.Value(mover, path, 1.f, 1e9f, easing);
    }
    engine.Frame(1 / 60.f);
    for (auto _ : state) engine.Frame(1 / 60.f);
    if (tempo.ValueCount() != (*path ? count : 0)) state.SkipWithError("tweens ended early");
    state.SetItemsProcessed(state.iterations() * count);
}

// A component of a vector property of the transform: the usual shape.
void TransformPath(benchmark::State& state) {
    RunTweens(state, "transform.localPosition.y");
}
void FieldPath(benchmark::State& state) {
    RunTweens(state, "offset.x");
}
// A component of a colour property of the target itself.
void PropertyPath(benchmark::State& state) {
    RunTweens(state, "Tint.a");
}
// An easing other than Linear's: the value goes through it boxed.
void CustomEasing(benchmark::State& state) {
    RunTweens(state, "transform.localPosition.y", KestradToolbox::Power(2).floatEasing);
}
void NoTween(benchmark::State& state) {
    RunTweens(state, "");
}

}  // namespace

BENCHMARK(TransformPath)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FieldPath)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PropertyPath)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CustomEasing)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NoTween)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
