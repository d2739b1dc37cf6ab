// The arithmetic of the start-up comparison: ratios of paired runs, their spread, and the
// instruction count in a callgrind output file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace morlune {

// Quartiles are interpolated linearly between the two nearest values of the sorted list, so
// the median of an even count is the mean of the middle two.
struct Spread {
  double minimum = 0;
  double lowerQuartile = 0;
  double median = 0;
  double upperQuartile = 0;
  double maximum = 0;
};

// The spread of a non-empty list; throws std::invalid_argument for an empty one.
Spread SpreadOf(std::vector<double> values);

// One ratio for each pair of runs: numerators[i] / denominators[i]. Throws
// std::invalid_argument if the lists differ in length or a denominator is not positive.
std::vector<double> PairedRatios(const std::vector<double>& numerators,
                                 const std::vector<double>& denominators);

// The total of the first event (instructions, Ir, by default) in the text of a callgrind
// output file: its "summary:" line, or its "totals:" line where there is no summary.
std::optional<std::uint64_t> CallgrindTotal(std::string_view text);

}  // namespace morlune
