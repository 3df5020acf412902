#pragma once
// Writing the generated files: PNG and JPEG through libpng and libjpeg, WAV by hand, Ogg Vorbis through vorbisenc.
// Every encoder is set up so that the same input gives the same bytes: no time stamps, fixed compression, a fixed
// stream serial number.

#include "tools/assetgen/Picture.h"

#include <string>
#include <vector>

namespace assetgen {

std::string EncodePng(const Picture& picture);
// The picture over black, as a baseline JPEG of fixed quality.
std::string EncodeJpeg(const Picture& picture, int quality);
// 16-bit PCM of interleaved samples in [-1, 1].
std::string EncodeWav(const std::vector<float>& samples, int channels, int rate);
std::string EncodeOgg(const std::vector<float>& samples, int channels, int rate, float quality);

// Writes through a temporary file renamed over the target, making folders as needed. Throws on failure.
void WriteFileAtomic(const std::string& path, const std::string& bytes);

} // namespace assetgen
