// Our four pieces of background music, each described by its style.
#pragma once

#include "music_style.h"

namespace mizuto::generator::audio {

// A slow, glassy piece in A minor: bells over rolling arpeggios (shipped as Ogg Vorbis).
PieceStyle IcePalace();
// A driving piece in D minor for a four-channel module.
PieceStyle AWorldAgainstMe2();
// A calm pentatonic piece in G for flute and koto (shipped as a MIDI file).
PieceStyle BambooGarden();
// A bright, dancing piece in F major (shipped as MP3 where an encoder is at hand).
PieceStyle LanternFestival();

}  // namespace mizuto::generator::audio
