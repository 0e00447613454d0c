/*
 * Places decor pieces one after another along x, each positioned from the one before. Start()
 * prepares the spawner and makes the first piece; Update() then compares the camera with the
 * newest piece's edge and asks CreateNext() for at most one more per call. CreateNext() picks the
 * template and leaves making and placing to the subclass's Create(). Create() calls Measure()
 * before it computes a distance, because `current` and the two widths are the state carried from
 * piece to piece.
 */
#include "effects/backgrounds/constant_background_updater.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "effects/backgrounds/scrolling_auto_destroyer.h"
#include "effects/backgrounds/scrolling_measures.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/base/pool_manager.h"

namespace {
const bool kCopyMembers = KestradToolbox::RegisterMembers<ConstantBackgroundUpdater>();
const bool kPoolMembers = KestradToolbox::RegisterMembers<ConstantBackgroundUpdaterPool>();
}  // namespace

// ---------------------------------------------------------------------------------------------- shared

engine::Bounds BackgroundSpawner::GetBoundsWithChildren(const engine::Object& piece) const {
    return scrolling::BoundsWithChildren(piece);
}

float BackgroundSpawner::RandomRange(float min, float max) {
    return engine::Engine::Current().random.Range(min, max);
}

void BackgroundSpawner::Start() {
    cameraWidth = scrolling::MainCameraSize().width;
    fixedListProgression = 0;
    // Must precede the first CreateNext(): the pooled spawner makes its pools here.
    Prepare();
    CreateNext(true);
    if (engine::Object* first = current.Get()) {
        // Shifts the first piece by up to half the distance range either way: with distances 4 to
        // 10 the shift lies between -3 and 3. The widths are offsets from the position, so they
        // stay valid.
        const float spread = (maxDistance - minDistance) / 2;
        engine::Transform& transform = first->GetTransform();
        transform.SetPosition(transform.Position() + engine::Vec3(RandomRange(-spread, spread), 0, 0));
    }
}

void BackgroundSpawner::Update() {
    if (Stopped() || !current) return;
    const std::optional<engine::Vec3> camera = scrolling::CameraPosition();
    if (!camera) return;
    const float x = current->GetTransform().Position().x;
    const float edge = createOnRightBoundEnter ? x + rightWidth : x - leftWidth;
    // With a camera 20 wide and a margin of 0.1 the camera looks 12 units ahead: a piece at x 30
    // with leftWidth 4 has its edge at 26, so the next one comes once the camera reaches x 14.
    if (camera->x + (triggerMargin + 0.5f) * cameraWidth >= edge) CreateNext(false);
}

void BackgroundSpawner::CreateNext(bool init) {
    const int count = static_cast<int>(toCreate.size());
    if (count == 0) return;  // a spawner without templates is the scene's mistake
    int index = 0;
    // Taking the forced index uses it up even when it is out of range and no piece results.
    if (const std::optional<int> forced = TakeForced())
        index = *forced;
    else if (fixedList)
        index = fixedListProgression;
    else
        index = engine::Engine::Current().random.Range(0, count);
    engine::Object* model =
        index >= 0 && index < count ? toCreate[static_cast<size_t>(index)].Get() : nullptr;
    if (!model) return;
    if (engine::Object* made = Create(*model, init)) current = made;
    // Forced pieces advance the list too: at position 1 of three templates, forcing template 0
    // makes the following list piece template 2.
    ++fixedListProgression;
    if (fixedList && fixedListProgression > count - 1) fixedListProgression = 0;
}

// Called once per new piece, since edge-to-edge spacing needs the old piece's right width with the
// new one's left width, and this call overwrites the former.
float BackgroundSpawner::Measure(const engine::Object& piece) {
    const float previous = rightWidth;
    const engine::Bounds bounds = GetBoundsWithChildren(piece);
    const float x = piece.GetTransform().Position().x;
    rightWidth = bounds.Max().x - x;
    leftWidth = x - bounds.Min().x;
    return previous;
}

float BackgroundSpawner::GrandparentScaleX() const {
    const engine::Object* parent = GetObject().Parent();
    const engine::Object* grandparent = parent ? parent->Parent() : nullptr;
    return grandparent ? grandparent->GetTransform().LocalScale().x : 1.f;
}

float BackgroundSpawner::InitDistance() const {
    // Relies on Measure() having run for the new piece. A box ending at 12 and a leftWidth of 3
    // give 15, which puts the piece's left edge at 12.
    return initAfter ? GetBoundsWithChildren(*initAfter).Max().x + leftWidth : 0.f;
}

// ---------------------------------------------------------------------------------------------- copies

void ConstantBackgroundUpdater::DeclareMembers(KestradToolbox::Members<ConstantBackgroundUpdater>& m) {
    m.Field("fixedList", &ConstantBackgroundUpdater::fixedList)
        .Field("minDistance", &ConstantBackgroundUpdater::minDistance)
        .Field("maxDistance", &ConstantBackgroundUpdater::maxDistance)
        .Field("createOnRightBoundEnter", &ConstantBackgroundUpdater::createOnRightBoundEnter)
        .Field("creationSpace", &ConstantBackgroundUpdater::creationSpace)
        .Field("triggerMargin", &ConstantBackgroundUpdater::triggerMargin);
}

engine::Object* ConstantBackgroundUpdater::Create(engine::Object& model, bool init) {
    engine::Engine& engine = engine::Engine::Current();
    engine::Object& piece = engine.Instantiate(model);
    // Templates wait inactive in the scene; their copies are the decor.
    piece.SetActive(true);
    piece.SetParent(&GetObject(), true);
    engine::Transform& transform = piece.GetTransform();
    // Keeps only the mirroring, not the size: an x scale of -0.8 becomes -1. It has to come before
    // Measure(), which reads the resulting bounds.
    transform.SetLocalScale(transform.LocalScale().x < 0 ? engine::Vec3(-1, 1, 1) : engine::Vec3(1, 1, 1));

    const float previousRight = Measure(piece);
    const engine::Vec3 base = current ? current->GetTransform().LocalPosition() : engine::Vec3(0);
    float distance = 0;
    if (init)
        distance = InitDistance();
    else if (maxDistance == 0)
        distance = previousRight + leftWidth + creationSpace;  // edge to edge
    else
        distance = RandomRange(minDistance, maxDistance) + creationSpace;
    // Edge to edge, a previous right width of 5, a leftWidth of 3 and a creationSpace of 1 make 9
    // world units, or 4.5 local ones under a grandparent scale of 2. Height and depth are copied
    // from the previous piece, so the row stays level.
    transform.SetLocalPosition({base.x + distance / GrandparentScaleX(), base.y, base.z});
    return &piece;
}

// ---------------------------------------------------------------------------------------------- pools

void ConstantBackgroundUpdaterPool::DeclareMembers(
    KestradToolbox::Members<ConstantBackgroundUpdaterPool>& m) {
    m.Field("fixedList", &ConstantBackgroundUpdaterPool::fixedList)
        .Field("minDistance", &ConstantBackgroundUpdaterPool::minDistance)
        .Field("maxDistance", &ConstantBackgroundUpdaterPool::maxDistance)
        .Field("addWidthToDistance", &ConstantBackgroundUpdaterPool::addWidthToDistance)
        .Field("createOnRightBoundEnter", &ConstantBackgroundUpdaterPool::createOnRightBoundEnter)
        .Field("useGlobalPos", &ConstantBackgroundUpdaterPool::useGlobalPos)
        .Field("triggerMargin", &ConstantBackgroundUpdaterPool::triggerMargin)
        .Property("Stop", &ConstantBackgroundUpdaterPool::Stop, &ConstantBackgroundUpdaterPool::SetStop)
        .Method("ForceNext", &ConstantBackgroundUpdaterPool::ForceNext)
        .Method("RemoveToCreate", &ConstantBackgroundUpdaterPool::RemoveToCreate);
}

void ConstantBackgroundUpdaterPool::RemoveToCreate(int pos) {
    if (pos < 0 || pos >= static_cast<int>(toCreate.size())) return;  // the scene's mistake
    toCreate.erase(toCreate.begin() + pos);
    // Removing one of four templates while the position is 3 leaves indices 0 to 2, so the list
    // starts again at 0. An emptied list also gives 0, and CreateNext() then makes nothing.
    if (fixedListProgression > static_cast<int>(toCreate.size()) - 1) fixedListProgression = 0;
}

std::optional<int> ConstantBackgroundUpdaterPool::TakeForced() {
    if (toForce == -1) return std::nullopt;
    return std::exchange(toForce, -1);
}

void ConstantBackgroundUpdaterPool::Prepare() {
    poolManager = KestradToolbox::PoolManager::Instance();
    if (engine::Object* end = stopAt.Get()) {
        const auto* renderer = end->GetComponent<engine::SpriteRenderer>();
        const float left = renderer ? renderer->GetBounds().Min().x : end->GetTransform().Position().x;
        // The end's left edge is kept as an offset, so the test in Create() follows the end if it
        // moves. Without a sprite renderer the offset is 0 and the position itself is the edge.
        stopAtLeftWidth = end->GetTransform().Position().x - left;
    }
    // A template listed twice, to appear more often or in a set order, still gets a single pool,
    // which Create() finds by the template's name.
    std::set<const engine::Object*> seen;
    for (const auto& model : toCreate)
        if (model && seen.insert(model.Get()).second)
            poolManager->CreatePool(model->name, GetObject(), *model, InstancesPerTemplate);
}

engine::Object* ConstantBackgroundUpdaterPool::Create(engine::Object& model, bool init) {
    if (!poolManager) return nullptr;
    KestradToolbox::PooledObject& entry = poolManager->GetObjectFromPool(model.name);
    engine::Object* piece = entry.gameObject.Get();
    if (!piece) return nullptr;
    auto* recycler = piece->GetComponent<ScrollingAutoDestroyerPool>();
    // The recycler needs its pool entry before Free() can be called on it below.
    if (recycler) recycler->SetPooledObject(&entry);

    const float previousRight = Measure(*piece);
    engine::Transform& transform = piece->GetTransform();
    if (useGlobalPos) {
        const engine::Vec3 base = (current ? current->GetTransform() : GetTransform()).Position();
        // World placement skips the grandparent scale. Subtracting base.x makes the first piece
        // land exactly on InitDistance(): for 15 and a base of 2 the distance is 13. Without
        // `initAfter` it lands on the spawner's own position.
        const float distance = init ? InitDistance() - (initAfter ? base.x : 0.f)
                                    : (addWidthToDistance ? previousRight + leftWidth : 0.f) +
                                          RandomRange(minDistance, maxDistance);
        transform.SetPosition({base.x + distance, base.y, base.z});
    } else {
        const engine::Vec3 base = current ? current->GetTransform().LocalPosition() : engine::Vec3(0);
        const float distance = init ? InitDistance()
                                    : (addWidthToDistance ? previousRight + leftWidth : 0.f) +
                                          RandomRange(minDistance, maxDistance);
        transform.SetLocalPosition({base.x + distance / GrandparentScaleX(), base.y, base.z});
    }

    // The piece that reaches the end goes at once, and nothing more comes.
    const engine::Object* end = stopAt.Get();
    const engine::Object* endParent = end ? end->Parent() : nullptr;
    // Tested after placing, as it needs the final position. With the end at 100 and an offset of
    // 4, a piece at 90 with rightWidth 7 reaches 97, past 96, and ends the spawning. An end that
    // is inactive, or has no active parent, does not stop anything.
    if (end && end->ActiveInHierarchy() && endParent && endParent->ActiveInHierarchy() &&
        transform.Position().x + rightWidth >= end->GetTransform().Position().x - stopAtLeftWidth) {
        if (recycler) recycler->Free();
        stop = true;
    }
    return piece;
}
