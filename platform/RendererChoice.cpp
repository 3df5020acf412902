/*
 * Turns two environment variables into a renderer kind and a switch for the AVX2 fills.
 * RendererFromEnvironment passes both through Read, which supplies the fallback and the note,
 * while the fills query the switch through Avx2Fills. The switch is atomic, but the note handler
 * and the remembered values are not, so those need one thread at a time.
 */
#include "platform/RendererChoice.h"

#include <atomic>
#include <cstdlib>

namespace plat {

namespace {

constexpr const char* kRendererVariable = "KARNWYTH_RENDERER";
constexpr const char* kAvx2Variable = "KARNWYTH_AVX2";

void (*gNote)(const std::string&) = nullptr;

std::string_view Environment(const char* name) {
	const char* value = std::getenv(name);
	// A string_view must not be built from null, so an unset variable reads as empty, which both
	// parsers accept as the default.
	return value ? value : "";
}

bool Avx2FromEnvironment() {
	return detail::Avx2Named(Environment(kAvx2Variable)).value_or(true);
}

std::atomic<bool>& Avx2Allowed() {
	static std::atomic<bool> allowed{Avx2FromEnvironment()};
	return allowed;
}

// Each window opens with the variables read afresh, but a value not understood is named once, not at every reopen.
template <typename T>
T Read(const char* name, std::optional<T> (*named)(std::string_view), T fallback, std::string& reported) {
	const std::string_view value = Environment(name);
	if (const std::optional<T> known = named(value)) return *known;
	// Only the last bad value is remembered, even with no handler set: "foo", "on", "foo" gives
	// one note, "foo", "bar", "foo" gives three.
	if (value != reported) {
		reported = value;
		if (gNote) gNote(std::string(name) + "=" + reported + " is not understood and is ignored");
	}
	return fallback;
}

} // namespace

void SetRendererNoteHandler(void (*handler)(const std::string& line)) {
	gNote = handler;
}

namespace detail {

std::optional<RendererKind> RendererNamed(std::string_view value) {
	if (value.empty() || value == "auto") return RendererKind::Best;
	if (value == "opengl") return RendererKind::SdlOpenGl;
	if (value == "raster") return RendererKind::Raster;
	if (value == "software") return RendererKind::SdlSoftware;
	return std::nullopt;
}

std::optional<bool> Avx2Named(std::string_view value) {
	if (value.empty() || value == "on") return true;
	if (value == "off") return false;
	return std::nullopt;
}

RendererKind RendererFromEnvironment() {
	static std::string rendererReported, avx2Reported;
	// This overwrites whatever an earlier AllowAvx2Fills call set.
	soft::AllowAvx2Fills(Read(kAvx2Variable, &Avx2Named, true, avx2Reported));
	return Read(kRendererVariable, &RendererNamed, RendererKind::Best, rendererReported);
}

} // namespace detail

namespace soft {

bool Avx2Fills() {
#if defined(__x86_64__)
	static const bool processor = __builtin_cpu_supports("avx2");
	return processor && Avx2Allowed().load(std::memory_order_relaxed);
#else
	return false;
#endif
}

void AllowAvx2Fills(bool allowed) {
	Avx2Allowed().store(allowed, std::memory_order_relaxed);
}

} // namespace soft

} // namespace plat
