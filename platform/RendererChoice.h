#pragma once
// The way the window draws, as a player or developer picks it in the environment:
//  KARNWYTH_RENDERER  "opengl": SDL's OpenGL renderer, even where that OpenGL is drawn by the CPU; "raster": the
//                     game's own rasteriser, even with a graphics card; "software": SDL's software renderer;
//                     "auto" or unset: the best one (see RendererKind).
//  KARNWYTH_AVX2      "off": the rasteriser's fills stay plain, as on a processor without AVX2 (the same pixels);
//                     "on" or unset: AVX2 where the processor has it.
// Any other value is ignored, and named once in the note the game keeps (its error log).

#include "platform/SdlRenderer.h"

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Where a value that is not understood is reported; unset, it is not reported.
void SetRendererNoteHandler(void (*handler)(const std::string& line));

namespace detail {
// What a value of each variable asks for; nothing for a value not understood.
std::optional<RendererKind> RendererNamed(std::string_view value);
std::optional<bool> Avx2Named(std::string_view value);
// The renderer the environment asks for, with the AVX2 fills allowed or not as it says; read as each window opens.
RendererKind RendererFromEnvironment();
} // namespace detail

namespace soft {
// Whether the fills take their AVX2 forms: the processor has AVX2 and it is allowed. Allowed from the start as the
// environment says, then as each window opens; tests that compare the two forms set it between frames.
bool Avx2Fills();
void AllowAvx2Fills(bool allowed);
} // namespace soft

} // namespace plat
