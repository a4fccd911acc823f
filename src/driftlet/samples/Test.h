#pragma once

#include "driftlet/tips/TipsDocker.h"

#include <array>
#include <vector>

namespace Fenro::Driftlet {

/// The package's sample: a button for each of four dockers, and one that showers them all with tips.
class Test : public tovrelin::Component {
public:
    std::vector<Handle<TipsDocker>> tipsDockers;

    void listFields(tovrelin::Fields& fields) override;

protected:
    void onFrame() override;
    void onGuiPass(tovrelin::Gui& gui) override;

private:
    static constexpr float batchInterval = 0.1f;
    static constexpr std::array buttonTexts{"Add Tips 1", "Add Tips 2(3D)", "Add Tips 3(Custom Material)",
                                            "Add Tips 3(TextMesh)", "Benchmark(On/Off)"};

    /// One random tip on the docker at `index`, or on every docker if it is negative.
    void ShowTips(int index = -1);

    bool _benchmark = false;

    /// Seconds of benchmark time until the next batch.
    float _timer = batchInterval;
};

} // namespace Fenro::Driftlet
