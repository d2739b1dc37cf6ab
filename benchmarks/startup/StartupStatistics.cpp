/*
 * Computes the figures the start-up probe prints. SpreadOf sorts its own copy of the values and
 * reads five points from it through Quantile. PairedRatios divides two equal-length lists item by
 * item. CallgrindTotal reads an instruction count from callgrind's output text through
 * NumberAfter. Bad input throws std::invalid_argument.
 */
#include "StartupStatistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace morlune {
namespace {

// The value a fraction q of the way along a sorted list, between neighbours where it falls.
double Quantile(const std::vector<double>& sorted, double q) {
  // Example: {1, 2, 3, 4} at q = 0.25 gives position 0.75, so below 0, above 1, weight 0.75,
  // result 1.75.
  const double position = q * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(position));
  // At q = 1, below is already the last index; the clamp keeps above from reading past the end.
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  const double weight = position - static_cast<double>(below);
  return sorted[below] + (sorted[above] - sorted[below]) * weight;
}

// The first number after "KEY:" at the start of a line, if there is such a line.
std::optional<std::uint64_t> NumberAfter(std::string_view text, std::string_view key) {
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    // The size test comes first so that line[key.size()] is always inside the line.
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ':') {
      std::string_view rest = line.substr(key.size() + 1);
      // On a line that is blank after the colon, find_first_not_of gives npos; the min turns that
      // into dropping the whole rest.
      rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
      std::uint64_t value = 0;
      // from_chars stops at the first non-digit, so "314 15" yields 314. A key line with no digits
      // returns nullopt at once, and no later line is tried.
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
      if (error != std::errc() || end == rest.data()) return std::nullopt;
      return value;
    }
    lineStart = lineEnd + 1;
  }
  return std::nullopt;
}

}  // namespace

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) throw std::invalid_argument("the spread of no values");
  std::sort(values.begin(), values.end());
  return {values.front(), Quantile(values, 0.25), Quantile(values, 0.5), Quantile(values, 0.75),
          values.back()};
}

std::vector<double> PairedRatios(const std::vector<double>& numerators,
                                 const std::vector<double>& denominators) {
  if (numerators.size() != denominators.size()) {
    throw std::invalid_argument("paired ratios of lists of different lengths");
  }
  std::vector<double> ratios;
  ratios.reserve(numerators.size());
  for (std::size_t i = 0; i < numerators.size(); ++i) {
    // Written as !(x > 0) so that a NaN denominator is refused as well.
    if (!(denominators[i] > 0)) throw std::invalid_argument("a ratio to a figure of zero or less");
    ratios.push_back(numerators[i] / denominators[i]);
  }
  return ratios;
}

std::optional<std::uint64_t> CallgrindTotal(std::string_view text) {
  if (const auto summary = NumberAfter(text, "summary")) return summary;
  return NumberAfter(text, "totals");
}

}  // namespace morlune
