/*
 * Runs the life of tips from two pools, one for whole tips and one for the character sprites that
 * sprite labels borrow. `onCreate` checks the keys and builds shared tracks and pools; without the
 * tip pool `ShowTips` throws. `ShowTips` takes a tip, gives it text and a random flight, and
 * enters it in `_labels`. `UpdateTips` advances the entries there and returns finished tips to
 * their pool. Objects destroyed elsewhere are noticed through their handles and struck from both
 * pools.
 */
#include "driftlet/tips/TipsDocker.h"

#include "engine/Clock.h"
#include "engine/Fields.h"
#include "engine/Random.h"
#include "engine/render/Renderers.h"

#include <cmath>

namespace Fenro::Driftlet {

using namespace tovrelin;

void TipsDocker::listFields(Fields& fields) {
    fields("tipsContainer", tipsContainer);
    fields("tipsPrefab", tipsPrefab);
    fields("updateType", updateType, "None Type mode, you need invoke UpdateTips yourself");
    fields("faceToCamera", faceToCamera);
    fields("times", times, "keyframe times");
    fields("defaultEaseTypes", defaultEaseTypes, "default ease types, can be empty, or use line types");
    fields("positions", positions, "position keyframes");
    fields("positionEaseTypes", positionEaseTypes, "position ease types, can be empty, or use line types");
    fields("positionRanks", positionRanks, "position used ranks");
    fields("scales", scales, "scale keyframes");
    fields("scaleEaseTypes", scaleEaseTypes, "scale ease types, can be empty, or use line types");
    fields("scaleRanks", scaleRanks, "scale used ranks");
    fields("alphas", alphas, "alpha keyframes");
    fields("alphaEaseTypes", alphaEaseTypes, "alpha ease types, can be empty, or use line types");
    fields("colors", colors, "color keyframes");
    fields("colorEaseTypes", colorEaseTypes, "color ease types, can be empty, or use line types");
    fields("colorRanks", colorRanks, "color used ranks");
    fields("rotations", rotations, "rotation keyframes in angle");
    fields("rotationEaseTypes", rotationEaseTypes, "ratation ease types, can be empty, or use line types");
    fields("rotateRanks", rotateRanks, "rotate used ranks");
}

void TipsDocker::onCreate() {
    // A docker without key times gets no pools and logs nothing; the complaint comes when
    // `ShowTips` is called.
    if (times.empty()) {
        return;
    }
    if (const char* fault = FindConfigurationFault()) {
        Log::error(Complaint(fault));
        return;
    }
    _duration = times.back();
    if (!tipsContainer) {
        tipsContainer = &object();
    }
    _charPool.emplace("sprite_char", ComponentType::of<SpriteRenderer>());
    BuildSharedTracks();
    _pool.emplace(0, std::nullopt, ComponentType::of<BaseTipsLabel>(),
                  [this](auto& tip) { AdoptNewTip(tip); });
    _pool->prefab = tipsPrefab;
}

const char* TipsDocker::FindConfigurationFault() const {
    if (times.size() < 2) {
        return "\"times\" needs at least two entries";
    }
    // Written as a negation so that a NaN is refused as well.
    if (!(times.back() > 0)) {
        return "the last entry of \"times\" must be positive";
    }
    return positions.empty() ? "\"positions\" needs at least one key" : nullptr;
}

std::string TipsDocker::Complaint(std::string_view fault) const {
    return fmt::format("The tips docker on \"{}\" cannot show tips: {}", object().name(), fault);
}

// Built once and read by all the docker's tips. An empty key list leaves its track absent, and the
// labels then skip that property.
void TipsDocker::BuildSharedTracks() {
    if (!scales.empty()) {
        _tweenScale.emplace(times).SetVectors(scales, EasesOrDefault(scaleEaseTypes), scaleRanks);
    }
    if (!colors.empty()) {
        _tweenColor.emplace(times).SetColors(colors, EasesOrDefault(colorEaseTypes), colorRanks);
    }
    if (!alphas.empty()) {
        _tweenAlpha.emplace(times).SetValues(alphas, EasesOrDefault(alphaEaseTypes));
    }
    if (!rotations.empty()) {
        _tweenRotation.emplace(times).SetVectors(rotations, EasesOrDefault(rotationEaseTypes), rotateRanks);
    }
}

const SharedArray<EaseType>& TipsDocker::EasesOrDefault(const SharedArray<EaseType>& own) const {
    return own.empty() ? defaultEaseTypes : own;
}

void TipsDocker::AdoptNewTip(PoolableGObject& tip) {
    // The new object is useless without a label, so it is destroyed at once. The throw leaves
    // through the allocation in `ShowTips`, before any tip is live.
    if (!tip.component) {
        tip.Destory();
        const std::string complaint = Complaint("\"tipsPrefab\" carries no tip label");
        Log::error(complaint);
        throw Error(complaint);
    }
    // Must come before the first `setText`: a sprite label without a docker lays nothing out.
    tip.component.as<BaseTipsLabel>()->Initial(this);
}

void TipsDocker::ShowTips(Vec3 position, OptionalText text, Color color, float fontScale) {
    // Checked again on each call, because the key arrays are public and may have changed since
    // creation.
    if (const char* fault = FindConfigurationFault(); fault != nullptr || !_pool) {
        throw Error(Complaint(fault ? fault : "it has never been active, or had no keys when it first was"));
    }
    // Made before a tip is taken, so a failure here has nothing to give back.
    std::shared_ptr<TweenGroup> track = MakePositionTrack();

    // A tip becomes live only once it has its place and its text; until then a failure sends it back.
    const Pooled tip = AllocateIntact(*_pool);
    const Handle<BaseTipsLabel> label = tip->component.as<BaseTipsLabel>();
    try {
        tip->gObject()->setParent(*tipsContainer);
        label->setText(text);
    } catch (...) {
        _pool->Recycle(tip);
        throw;
    }
    _labels.emplace(tip->id(), LiveTip{label, tip});

    // The font scale and the position track must be in place before `Initial`, which already
    // applies the tracks at 0.
    if (fontScale >= 0) {
        label->fontScale = fontScale;
    }
    label->tweenPos = std::move(track);
    label->Initial(text, position, color, faceToCamera);
}

std::shared_ptr<TweenGroup> TipsDocker::MakePositionTrack() const {
    auto track = std::make_shared<TweenGroup>(times);

    // Always towards the viewer, and up to 48 degrees to either side.
    constexpr float spread = 1.11f;
    const float rx = Random::between(-spread, spread);
    const float ry = Random::between(-spread, spread);
    // Divided by its length, so that a key's y is a true distance: offsets of 1 and 0 give about
    // (0.71, 0, -0.71), and a key with y = 2 lands at (1.41, 0, -1.41).
    const Vec3 direction = Vec3(rx, ry, -1) / std::sqrt(rx * rx + ry * ry + 1);

    auto keys = SharedArray<Vec3>::OfSize(positions.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = direction * positions[i].y;
    }
    track->SetVectors(keys, EasesOrDefault(positionEaseTypes), positionRanks);
    return track;
}

void TipsDocker::onFrame() {
    // With `None` neither branch runs, and time passes only when the owner calls `UpdateTips`.
    if (updateType == EUpdateType::Fixed) {
        UpdateTips(Clock::fixedStep());
    } else if (updateType == EUpdateType::Scale) {
        UpdateTips(Clock::frameStep());
    }
}

void TipsDocker::UpdateTips(float dt) {
    // Finished tips are only collected here; erasing one inside this loop would invalidate the
    // iterator that the loop stands on.
    for (const auto& [id, tip] : _labels) {
        if (!Advance(tip, dt)) {
            _removeable.push_back(tip.wrapper);
        }
    }

    bool anyDestroyed = false;
    for (const Pooled& tip : _removeable) {
        // `_removeable` shares ownership of the wrapper, so it outlives its entry in the map.
        _labels.erase(tip->id());
        // A wrapper whose object is gone cannot serve again, so it is not recycled but struck from
        // the pools below.
        if (tip->gObject()) {
            _pool->Recycle(tip);
        } else {
            anyDestroyed = true;
        }
    }
    _removeable.clear();
    if (anyDestroyed) {
        ForgetDestroyedObjects();
    }
}

bool TipsDocker::Advance(const LiveTip& tip, float dt) {
    try {
        // An empty label handle means that the tip was destroyed elsewhere; it counts as finished.
        return tip.label && tip.label->UpdateLabel(dt);
    } catch (...) {
        // A tip that has lost a part would fail in every update, and hold up those behind it.
        logCaughtException();
        tip.wrapper->Destory();
        return false;
    }
}

TipsDocker::Pooled TipsDocker::AllocateIntact(GObjectPoolManager& pool) {
    bool anyDiscarded = false;
    // Works from the top of the stack and stops at the first intact entry. With A intact below
    // broken B and C, it discards C, then B, and leaves A; whatever lies deeper is not examined
    // until it reaches the top.
    for (auto& cached = pool.GetStack(); !cached.empty() && !IsIntact(*cached.back()); cached.pop_back()) {
        cached.back()->Destory();
        anyDiscarded = true;
    }
    if (anyDiscarded) {
        ForgetDestroyedObjects();
    }
    return pool.Allocate();
}

bool TipsDocker::IsIntact(const PoolableGObject& pooled) {
    // Serves both pools: a character sprite has no label, so the cast comes back empty and only
    // the object itself has to survive.
    const Handle<BaseTipsLabel> label = pooled.component.as<BaseTipsLabel>();
    return Survives(pooled.gObject()) && (!label || label->IsWhole());
}

void TipsDocker::ForgetDestroyedObjects() {
    // Both pools, because a tip takes its character sprites with it.
    const auto destroyed = [](const Pooled& pooled) { return !pooled->gObject(); };
    // Both pools exist by now, since this runs only after something was allocated from them.
    for (GObjectPoolManager* pool : {&*_pool, &*_charPool}) {
        std::erase_if(pool->GetStack(), destroyed);
        std::erase_if(pool->GetUsing(), destroyed);
    }
}

void TipsDocker::Clear() {
    // Before a successful creation there is no pool, and the call does nothing.
    if (_charPool) {
        _charPool->Clear();
    }
}

} // namespace Fenro::Driftlet
