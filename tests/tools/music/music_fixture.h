#pragma once
// A small song that the music tests read, arrange, render and bake. Line numbers matter to the tests.

namespace music_testing {

inline constexpr const char* kTinySong = R"(# A tiny song for the tests.

song tiny
title Tiny Tune
albums talesofquor tirlo
artist Quor
tempo 120

instrument lead pulse duty 0.25 env 0.004 0.1 0.6 0.05 volume 0.4
  echo 3/4 0.3 0.2
instrument bass triangle octave 2 volume 0.7
instrument kit kit
phrase tune step 1/2
  c5 - f#5 e5  d5 - c5 -  e5 - g5 - a5 g5 e5 d5
  c5 - - -  e5 d5 c5 b4  a4 - - -  . . . .
phrase walk step 1/2
  r - 5 - r' - 3 -
chords verse Am F C G
drums beat
  kick  x...x...x...x...
  snare ....x.......x...
section verse bars 16
  chords verse
  lead tune
  bass walk
  kit beat
  sheet lead
section chorus bars 16
  chords verse
  lead tune+12 tune
  bass walk
  kit beat
  sheet lead
play verse chorus verse chorus
)";

}  // namespace music_testing
