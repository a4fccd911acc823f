#include "Figures.h"

#include <fmt/core.h>

#include <algorithm>

namespace tovrelin::bench {

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

void printTable(const Figures& figures) {
    const auto amount = [](double value, const std::string& unit) {
        return fmt::format("{:.{}f} {}", value, value < 100 && unit != "frames" ? 1 : 0, unit);
    };
    constexpr const char* row = "{:<40}{:>10}  {:>10} {:<34}{}\n";
    fmt::print(row, "Figure", "Measured", "Reference", "", "Target");
    for (const Figure& figure : figures) {
        const std::string target =
            figure.limit
                ? fmt::format("{}: {}", figure.limitName, figure.value <= *figure.limit ? "met" : "MISSED")
                : "-";
        fmt::print(row, figure.name, amount(figure.value, figure.unit), amount(figure.reference, figure.unit),
                   figure.referenceName, target);
    }
}

} // namespace tovrelin::bench
