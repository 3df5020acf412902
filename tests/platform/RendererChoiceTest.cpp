// The renderer and the rasteriser's fills as the environment picks them, through the real start-up of the graphics
// (SDL_VIDEODRIVER=offscreen): each value opens the renderer it names, which shows its frames through OpenGL or not as
// it should, and a value not understood keeps the default and is named once.

#include "platform/Graphics.h"
#include "platform/RendererChoice.h"
#include "platform/SdlRenderer.h"
#include "platform/WindowProbe.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> gNotes;

void Note(const std::string& line) {
	gNotes.push_back(line);
}

class RendererChoiceTest : public ::testing::Test {
protected:
	void SetUp() override {
		gNotes.clear();
		plat::SetRendererNoteHandler(&Note);
		plat::UseSdlBackend();
	}
	void TearDown() override {
		plat::EndGraphics();
		plat::SetRendererNoteHandler(nullptr);
		// The next window opens with the fills the environment outside this test asks for.
		plat::soft::AllowAvx2Fills(plat::detail::Avx2Named(Value("KARNWYTH_AVX2")).value_or(true));
	}
	static std::string Value(const char* name) {
		const char* value = std::getenv(name);
		return value ? value : "";
	}
	// The name of the renderer the graphics start-up opened with these values.
	static std::string Opened(const char* renderer, const char* avx2 = nullptr) {
		const plat::test::ScopedEnv rendererVariable("KARNWYTH_RENDERER", renderer);
		const plat::test::ScopedEnv avx2Variable("KARNWYTH_AVX2", avx2);
		if (!plat::Graphics(64, 64)) return "(none)";
		return plat::CurrentRenderer().Name();
	}
	// The same, and whether a frame it showed reached the screen through OpenGL.
	static std::string OpenedAndShown(const char* renderer) {
		std::string opened = Opened(renderer);
		plat::Cls();
		plat::Flip(0);
		return opened + (plat::detail::ShownThroughOpenGl() ? " through OpenGL" : " without OpenGL");
	}
};

bool ProcessorHasAvx2() {
#if defined(__x86_64__)
	return __builtin_cpu_supports("avx2");
#else
	return false;
#endif
}

} // namespace

// The renderers drawn by the CPU show their frames without OpenGL, so that they work where its driver does not; the
// software renderer opens first, as in a game started with it, since the first window sets how later ones show.
TEST_F(RendererChoiceTest, EachRendererValueOpensTheRendererItNames) {
	const std::string software = OpenedAndShown("software");
	// Best, on a machine whose OpenGL is drawn by the CPU, is the rasteriser, and with a graphics card SDL's OpenGL.
	const std::string best = OpenedAndShown(nullptr);
	ASSERT_TRUE(best == "raster without OpenGL" || best == "sdl-opengl through OpenGL") << best;
	EXPECT_EQ(software, "sdl-software without OpenGL");
	const struct {
		const char* value;
		std::string opened;
	} cases[] = {
	    {"opengl", "sdl-opengl through OpenGL"},
	    {"raster", "raster without OpenGL"},
	    {"software", "sdl-software without OpenGL"},
	    {"auto", best},
	    {"", best},
	    // Reopened after another: nothing of the last choice lingers.
	    {"raster", "raster without OpenGL"},
	    {"opengl", "sdl-opengl through OpenGL"},
	    {"software", "sdl-software without OpenGL"},
	};
	for (const auto& c : cases)
		EXPECT_EQ(OpenedAndShown(c.value), c.opened) << "KARNWYTH_RENDERER=" << c.value;
	EXPECT_TRUE(gNotes.empty());
}

TEST_F(RendererChoiceTest, AnUnknownValueKeepsTheDefaultAndIsNamedOnce) {
	const std::string best = Opened(nullptr);
	for (const char* value : {"vulkan", "Raster", "raster "}) {
		gNotes.clear();
		EXPECT_EQ(Opened(value), best) << value;
		// Opened again (a full-screen switch reopens the window): not named a second time.
		EXPECT_EQ(Opened(value), best) << value;
		EXPECT_EQ(gNotes, std::vector<std::string>{"KARNWYTH_RENDERER=" + std::string(value) +
		                                           " is not understood and is ignored"});
	}
	gNotes.clear();
	EXPECT_EQ(Opened("raster", "no"), "raster");
	EXPECT_TRUE(plat::soft::Avx2Fills() == ProcessorHasAvx2());
	EXPECT_EQ(gNotes, std::vector<std::string>{"KARNWYTH_AVX2=no is not understood and is ignored"});
}

TEST_F(RendererChoiceTest, TheAvx2ValueTurnsTheFillsPlainOrLetsThemUseIt) {
	const struct {
		const char* value;
		bool avx2;
	} cases[] = {{"off", false}, {"on", ProcessorHasAvx2()}, {"off", false}, {nullptr, ProcessorHasAvx2()}};
	for (const auto& c : cases) {
		EXPECT_EQ(Opened("raster", c.value), "raster");
		EXPECT_EQ(plat::soft::Avx2Fills(), c.avx2) << (c.value ? c.value : "(unset)");
	}
	EXPECT_TRUE(gNotes.empty());
}
