#pragma once
// Pictures for tests that draw through the recording backend: blank images of a size and frame count, with the
// handle at the centre or at the top left.

#include "platform/Image.h"
#include "shell/GameImage.h"

#include <memory>
#include <string>

inline std::shared_ptr<TGameImage> TestImage(int w, int h, int midHandle = 0, int frames = 1,
                                             const std::string& name = "TEST") {
	return TGameImage::CreateFromImage(plat::CreateImage(w, h, frames, 0), name, midHandle);
}
