#pragma once

// The seeded randomness of the window test and the texts a user might type:
// plausible numbers with either mark, the special words the reading knows
// ("+INF", "-NAN"), huge exponents, Cyrillic words and long strings.

#include <cstdint>
#include <random>

#include <QString>

#include "calc/input_fields.h"

namespace tavrolen::random_test {

// A seeded source. Plain modulo instead of the standard distributions, so a
// seed replays the same events with any standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool Percent(int chance) { return Below(100) < chance; }

  private:
    std::mt19937_64 engine_;
};

// A text for an edit field, short enough to type key by key.
QString RandomFieldText(Random& random);

// A number within `range` as a user types it (a comma or a point, up to
// three decimals), so that runs get past the input check to a report.
QString InRangeText(Random& random, const ValueRange& range);
// A text for a count field: mostly small whole numbers.
QString RandomCountText(Random& random);
// A long text to paste, up to beyond an edit field's length limit.
QString RandomLongText(Random& random);

}  // namespace tavrolen::random_test
