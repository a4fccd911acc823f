#pragma once

#include "base/Text.h"
#include "driftlet/utils/TweenGroup.h"
#include "engine/SceneObject.h"

#include <memory>
#include <optional>
#include <string>

namespace Fenro::Driftlet {

using tovrelin::Handle;
using tovrelin::OptionalText;
using tovrelin::SceneObject;

class TipsDocker;

/// The component on a tip object: it keeps the tip's time and applies the tracks. Derived classes draw the
/// text.
class BaseTipsLabel : public tovrelin::Component {
public:
    /// This tip's own position track. The other four tracks are the docker's.
    std::shared_ptr<TweenGroup> tweenPos;

    /// What the position, scale and rotation tracks move. It should be a child: left unset it is the label's
    /// own object, and the position track then overwrites the point at which the tip was shown.
    Handle<SceneObject> target;

    /// The values of the components that the tracks do not animate.
    Color defaultColor = tovrelin::white;
    Vec3 defaultPosition{0};
    Vec3 defaultRotation{0};
    Vec3 defaultScale{1};

    /// Multiplies every scale that the label applies.
    float scale = 1;
    bool updateSortingOrder = false;

    virtual OptionalText text() const { return _text; }
    virtual void setText(OptionalText value);

    /// Called once, when the docker's pool creates the tip.
    virtual void Initial(Handle<TipsDocker> docker) { tipsDocker = docker; }

    /// Starts one tip at a world position and applies the tracks at their beginning.
    void Initial(OptionalText txt, Vec3 pos, Color color, bool faceToCamera = false);

    /// Applies the tracks, then advances the time. The call that finds the time used up applies their end,
    /// resets the label and returns false.
    bool UpdateLabel(float dt);

    /// With `root` these act on the label's own object, where the position is in the world; else on `target`.
    virtual void SetPosition(Vec3 pos, bool root = true);
    virtual void SetScale(Vec3 value, bool root = true);
    virtual void SetRotation(Vec3 angles, bool root = true);

    virtual void SetColor(Color color) = 0;
    virtual void SetAlpha(float alpha) = 0;

    void listFields(tovrelin::Fields& fields) override;

protected:
    void onCreate() override;

    virtual void Reset();

    /// Whether all that the label draws with is there, and will be when pending destructions are done.
    virtual bool IsWhole() const;

    /// `t` is the fraction of the tip's life that has passed.
    virtual void UpdateSortingOrder(float t) = 0;
    void UpdateValues(float t);

    /// From 1000 down to 900, so that younger tips are drawn over older ones.
    static std::int32_t GetSortingOrder(float t);

    Handle<TipsDocker> tipsDocker;
    std::optional<std::string> _text;

private:
    friend class TipsDocker;

    float _timer = 0;

    /// Multiplies every scale too. A reused tip keeps it unless it is shown with another.
    float fontScale = 1;
};

} // namespace Fenro::Driftlet
