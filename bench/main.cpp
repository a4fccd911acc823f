#include "Figures.h"
#include "Probe.h"

#include <iostream>

int main(int argc, char** argv) try {
    using namespace tovrelin::bench;

    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 4 && words[0] == "probe") {
        runProbe(words[1], words[2], words[3] == "online");
        return 0;
    }
    if (!words.empty()) {
        std::cerr << "tovrelin-bench takes no arguments\n";
        return 2;
    }

    Figures figures;
    for (const auto measure : {measureStarts, measureDownloads, measureSmallBundles, measureTips}) {
        std::ranges::move(measure(), std::back_inserter(figures));
    }
    printTable(figures);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tovrelin-bench: " << error.what() << '\n';
    return 1;
}
