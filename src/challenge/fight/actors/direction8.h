#pragma once
// The eight facings of the fight scene's characters: the isometric characters' own enumeration.

#include "toolkit/story/scripts/direction8.h"
