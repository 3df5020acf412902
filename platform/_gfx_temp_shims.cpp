// Temporary stand-ins, private to the graphics branch, for the parts of the platform layer that are being written
// elsewhere (Files, SdlContext, Input). They do the least the graphics code and its demo need and go away when the
// real ones land.

#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/SdlContext.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace plat {

std::string ResolvePath(const std::string& path) {
	std::string out = path;
	for (char& c : out)
		if (c == '\\') c = '/';
	return out;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out) {
	std::ifstream in(path, std::ios::binary);
	if (!in) return false;
	out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	return !in.bad();
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
	const std::string temp = path + ".tmp";
	{
		std::ofstream out(temp, std::ios::binary | std::ios::trunc);
		if (!out) return false;
		out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
		if (!out.flush()) {
			std::remove(temp.c_str());
			return false;
		}
	}
	if (std::rename(temp.c_str(), path.c_str()) != 0) {
		std::remove(temp.c_str());
		return false;
	}
	return true;
}

// Only what the demo needs: the window's close button and Esc.
bool PollEvent(Event& event) {
	if (!detail::SdlSubsystemActive(SDL_INIT_VIDEO)) return false;
	SDL_Event e;
	while (SDL_PollEvent(&e)) {
		if (e.type == SDL_QUIT) {
			event = Event{EVENT_WINDOWCLOSE, 0, 0, 0};
			return true;
		}
		if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
			event = Event{EVENT_KEYDOWN, VK_ESCAPE, 0, 0};
			return true;
		}
	}
	return false;
}

namespace detail {

bool EnsureSdlSubsystem(uint32_t flags) {
	if (SDL_WasInit(flags) == flags) return true;
	return SDL_InitSubSystem(flags) == 0;
}

bool SdlSubsystemActive(uint32_t flags) {
	return flags != 0 && SDL_WasInit(flags) == flags;
}

} // namespace detail
} // namespace plat
