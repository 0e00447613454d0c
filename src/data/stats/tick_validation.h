#pragma once
// The judgement of one tick. The numbers are stored and compared: never reorder.

enum class TickValidation { Miss = 0, Bad = 1, Cool = 2, Perfect = 3 };
