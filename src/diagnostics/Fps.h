#pragma once

#include "engine/ui/Widgets.h"

namespace tovrelin {

/// Asks for 60 frames per second and shows how many there are.
class Fps : public Component {
public:
    Handle<TextLabel> text;

    /// Seconds of real time between two measurements.
    float updateInterval = 0.5f;

    /// The instance that registered first and still lives; not set if there is none.
    static Handle<Fps> Instance() { return mfps; }

    /// Registers this instance if none is, and sets the target frame rate. It may be run again.
    void onCreate() override;

    void listFields(Fields& fields) override;

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    static inline Handle<Fps> mfps;

    double lastInterval = 0;
    std::int32_t frames = 0;
    float fps = 0;
};

} // namespace tovrelin
