#pragma once

#include "driftlet/tips/BaseTipsLabel.h"
#include "driftlet/utils/GObjectPoolManager.h"
#include "driftlet/utils/TweenGroup.h"

#include <map>
#include <memory_resource>
#include <optional>

namespace Fenro::Driftlet {

/// Which time step a docker gives its tips in each frame.
enum class EUpdateType : std::int32_t {
    /// None: the owner calls `UpdateTips`.
    None = 0,
    /// The frame's step, which follows the time scale.
    Scale = 1,
    /// The engine's fixed step, however long the frame took.
    Fixed = 2,
};

/// Shows short texts that fly out from a scene point and move, scale, turn, colour and fade along keyframe
/// tracks. Its tracks and pools are built on creation, and are its own.
class TipsDocker : public tovrelin::Component {
public:
    /// The parent of all tips; the docker's own object if it is not set.
    Handle<SceneObject> tipsContainer;

    /// The template of one tip. Its root carries a tip label.
    std::shared_ptr<tovrelin::ObjectTemplate> tipsPrefab;
    EUpdateType updateType = EUpdateType::Scale;
    bool faceToCamera = false;

    /// The key times of all tracks, in seconds: at least two, ascending. The last is the length of a tip's
    /// life.
    SharedArray<float> times;

    /// For every track without ease types of its own.
    SharedArray<EaseType> defaultEaseTypes;

    /// Only y counts: the distance along the tip's random direction. The one track that must have keys.
    SharedArray<Vec3> positions;
    SharedArray<EaseType> positionEaseTypes;
    EVectorRank positionRanks = EVectorRank::All;

    SharedArray<Vec3> scales;
    SharedArray<EaseType> scaleEaseTypes;
    EVectorRank scaleRanks = EVectorRank::All;

    SharedArray<float> alphas;
    SharedArray<EaseType> alphaEaseTypes;

    SharedArray<Color> colors;
    SharedArray<EaseType> colorEaseTypes;
    EVectorRank colorRanks = EVectorRank::All;

    /// Euler angles in degrees.
    SharedArray<Vec3> rotations;
    SharedArray<EaseType> rotationEaseTypes;
    EVectorRank rotateRanks = EVectorRank::All;

    /// Shows one tip at a world position. A negative `fontScale` leaves a reused tip the one it had. Throws,
    /// and shows nothing, if the configuration is faulty or the text cannot be drawn.
    void ShowTips(Vec3 position, OptionalText text, Color color, float fontScale = -1);

    /// Advances every live tip and takes back those that finish. With warm pools it allocates nothing.
    void UpdateTips(float dt);

    /// Both destroy the character sprites that no tip holds.
    void Clear();
    void Destory() { Clear(); }

    void listFields(tovrelin::Fields& fields) override;

protected:
    void onCreate() override;
    void onFrame() override;

private:
    friend class BaseTipsLabel;
    friend class SpriteLabel;

    using Pooled = std::shared_ptr<PoolableGObject>;
    using Track = std::optional<TweenGroup>;

    /// The label is the wrapper's `component`, cast once here rather than in every update.
    struct LiveTip {
        Handle<BaseTipsLabel> label;
        Pooled wrapper;
    };

    // For the labels. A track is absent if it has no keys.
    const Track& tweenColor() const { return _tweenColor; }
    const Track& tweenAlpha() const { return _tweenAlpha; }
    const Track& tweenScale() const { return _tweenScale; }
    const Track& tweenRotation() const { return _tweenRotation; }
    float duration() const { return _duration; }
    Pooled AllocateChar() { return AllocateIntact(*_charPool); }
    void RecycleChar(const Pooled& obj) { _charPool->Recycle(obj); }

    /// Null if the configuration is sound.
    const char* FindConfigurationFault() const;
    std::string Complaint(std::string_view fault) const;

    void BuildSharedTracks();
    void AdoptNewTip(PoolableGObject& tip);
    std::shared_ptr<TweenGroup> MakePositionTrack() const;
    const SharedArray<EaseType>& EasesOrDefault(const SharedArray<EaseType>& own) const;

    /// Discards the cached objects that game code has destroyed, wholly or in part, on its way to a sound
    /// one.
    Pooled AllocateIntact(GObjectPoolManager& pool);
    static bool IsIntact(const PoolableGObject& pooled);

    static bool Advance(const LiveTip& tip, float dt);
    void ForgetDestroyedObjects();

    Track _tweenColor;
    Track _tweenAlpha;
    Track _tweenScale;
    Track _tweenRotation;
    float _duration = 0;

    std::optional<GObjectPoolManager> _pool;
    std::optional<GObjectPoolManager> _charPool;

    /// The live tips by id. Ids follow creation, so the walk goes through memory in the order in which it was
    /// handed out; the nodes come from a pool of their own and lie side by side.
    std::pmr::unsynchronized_pool_resource _labelNodes;
    std::pmr::map<std::uint32_t, LiveTip> _labels{&_labelNodes};
    std::vector<Pooled> _removeable;
};

} // namespace Fenro::Driftlet
