/*
 * Checks a new completion value before storing it, so a refused zero changes nothing.
 */
#include "data/achievements/achievement.h"

namespace Kestrad::Achievements {

void Achievement::SetMaxValue(std::uint16_t value) {
    if (value == 0) throw ArgumentOutOfRangeError("MaxValue", "Value must be greater than 0.");
    maxValue = value;
}

}  // namespace Kestrad::Achievements
