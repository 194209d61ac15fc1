#pragma once

#include "mediaplayer.h"

#include <QString>
#include <memory>

namespace vemiro
{

// The real MIDI player: FluidSynth with a General MIDI soundfont. Commands are handed to a
// worker thread, so loading the soundfont or probing for an audio device never holds up the
// window; whatever is missing (file, soundfont, device) turns the commands into no-ops.
std::unique_ptr<MidiBackend> makeFluidSynthBackend(const QString& soundFontPath);

} // namespace vemiro
