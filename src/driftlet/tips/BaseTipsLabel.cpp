/*
 * Plays one tip from start to end. `Initial` with a text sets the starting state and applies the
 * tracks at 0; after that each `UpdateLabel` turns the elapsed time into a fraction and applies
 * them again. Most tracks are read from the docker, so the label must have been given its docker
 * first. Derived classes supply colour, alpha and sorting.
 */
#include "driftlet/tips/BaseTipsLabel.h"

#include "base/Numbers.h"
#include "driftlet/tips/TipsDocker.h"
#include "engine/Fields.h"
#include "engine/render/Camera.h"

namespace Fenro::Driftlet {

using namespace tovrelin;

void BaseTipsLabel::listFields(Fields& fields) {
    fields("target", target);
    fields("defaultColor", defaultColor);
    fields("defaultPosition", defaultPosition);
    fields("defaultRotation", defaultRotation);
    fields("defaultScale", defaultScale);
    fields("_text", _text);
    fields("scale", scale, "Text Scale");
    fields("updateSortingOrder", updateSortingOrder, "auto set sorting layer");
}

void BaseTipsLabel::onCreate() {
    if (!target) {
        target = &object();
    }
}

void BaseTipsLabel::setText(OptionalText value) {
    if (value != _text) {
        _text = value.copy();
    }
}

// The colour is kept as the default too, since a colour track takes the components it does not
// animate from there. It is applied before the tracks, so that it stands where there is no colour
// track.
void BaseTipsLabel::Initial(OptionalText txt, Vec3 pos, Color color, bool faceToCamera) {
    setText(txt);
    _timer = 0;
    defaultColor = color;
    SetPosition(pos, true);
    SetColor(color);
    UpdateValues(0);
    if (faceToCamera) {
        const Handle<Camera> camera = Camera::findMain();
        if (!camera) {
            throw LookupError("a tip cannot face the camera: the scene has none");
        }
        object().setForward(camera->object().forward());
    }
}

bool BaseTipsLabel::UpdateLabel(float dt) {
    const float duration = tipsDocker->duration();
    const bool running = _timer < duration;
    // With a duration of 1 and steps of 0.4 the calls see 0, 0.4 and 0.8; the fourth finds 1.2 on
    // the timer, applies exactly 1 and ends the tip.
    const float t = running ? _timer / duration : 1;

    UpdateValues(t);
    _timer += dt;
    if (!running) {
        Reset();
    }
    if (updateSortingOrder) {
        UpdateSortingOrder(t);
    }
    return running;
}

bool BaseTipsLabel::IsWhole() const {
    return Survives(target);
}

void BaseTipsLabel::UpdateValues(float t) {
    const TipsDocker& docker = *tipsDocker;
    if (const auto& track = docker.tweenColor()) {
        SetColor(track->GetColorAtPrecent(t, defaultColor));
    }
    // After the colour, because `SetColor` writes the alpha as well and would undo this one.
    if (const auto& track = docker.tweenAlpha()) {
        SetAlpha(track->GetValueAtPrecent(t));
    }
    if (tweenPos) {
        SetPosition(tweenPos->GetVectorAtPrecent(t, defaultPosition), false);
    }
    if (const auto& track = docker.tweenScale()) {
        SetScale(track->GetVectorAtPrecent(t, defaultScale), false);
    }
    if (const auto& track = docker.tweenRotation()) {
        SetRotation(track->GetVectorAtPrecent(t, defaultRotation), false);
    }
}

void BaseTipsLabel::SetPosition(Vec3 pos, bool root) {
    if (root) {
        object().setWorldPosition(pos);
    } else {
        target->local.position = pos;
    }
}

// The three factors multiply: a track value of 1 with `scale` 1.5 and `fontScale` 2 gives 3.
void BaseTipsLabel::SetScale(Vec3 value, bool root) {
    (root ? object() : *target).local.scale = value * scale * fontScale;
}

void BaseTipsLabel::SetRotation(Vec3 angles, bool root) {
    (root ? object() : *target).local.eulerAngles = angles;
}

void BaseTipsLabel::Reset() {
    _timer = 0;
    target->local.position = Vec3(0);
    target->local.scale = Vec3(1);
}

// A quarter of the way through, the order is 1000 - 25 = 975.
std::int32_t BaseTipsLabel::GetSortingOrder(float t) {
    return truncateTo<std::int32_t>(1000 - 100 * t);
}

} // namespace Fenro::Driftlet
