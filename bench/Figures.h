#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tovrelin::bench {

/// One row of the table.
struct Figure {
    std::string name;
    double value;
    std::string unit;
    double reference;
    std::string referenceName;

    /// The highest value that meets the target, and how it is derived. Some figures have none.
    std::optional<double> limit{};
    std::string limitName{};
};

using Figures = std::vector<Figure>;

double median(std::vector<double> values);
void printTable(const Figures& figures);

Figures measureStarts();
Figures measureDownloads();
Figures measureSmallBundles();
Figures measureTips();

} // namespace tovrelin::bench
