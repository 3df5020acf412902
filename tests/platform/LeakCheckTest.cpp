// The test build's leak checker must keep judging a program that drew through the OpenGL driver: the driver's
// threads and thread-local blocks are about at exit, and on a machine of two cores the checker's tracer once crashed
// on them every time, which reported nothing about the program. A copy of the test program draws through OpenGL on two
// cores and loses one block on purpose: the checker has to name that block, and only that block.

#include "platform/Graphics.h"
#include "platform/SdlRenderer.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool LEAK_CHECKED = true;
#else
constexpr bool LEAK_CHECKED = false;
#endif

// An odd size that nothing else in the program asks for, so that the report can only be about this block.
constexpr size_t LOST_BYTES = 4243;

void* volatile Lost = nullptr;

// The child: two of the cores it may use, a frame drawn into a render target and onto the screen through OpenGL, the
// display closed as the game closes it, one block lost, and the exit the game takes.
[[noreturn]] void DrawThroughOpenGlOnTwoCoresAndLoseABlock() {
	cpu_set_t allowed;
	if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) > 2) {
		cpu_set_t two;
		CPU_ZERO(&two);
		for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu)
			if (CPU_ISSET(cpu, &allowed)) {
				CPU_SET(cpu, &two);
				++kept;
			}
		sched_setaffinity(0, sizeof(two), &two);
	}
	plat::detail::PreferRenderer(plat::RendererKind::SdlOpenGl);
	plat::UseSdlBackend();
	if (!plat::Graphics(64, 64) || !dynamic_cast<plat::SdlRenderer&>(plat::CurrentRenderer()).Accelerated())
		_exit(3);
	const plat::ImagePtr target = plat::CreateImage(16, 16, 1, 0);
	plat::SetRenderTarget(target);
	plat::SetColor(255, 0, 0);
	plat::DrawRect(4, 4, 8, 8);
	plat::SetRenderTarget(nullptr);
	plat::DrawImage(*target, 32, 32);
	plat::Flip();
	plat::EndGraphics();
	Lost = std::malloc(LOST_BYTES);
	Lost = nullptr;
	std::exit(0);
}

TEST(LeakCheckTest, AProgramThatDrewThroughOpenGlOnTwoCoresStillHasItsLeakReported) {
	if (!LEAK_CHECKED) GTEST_SKIP() << "this build has no leak checker";
	plat::test::TempDir dir;
	const std::string report = dir.File("report.txt");
	const pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		const int fd = ::open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
		if (fd < 0) _exit(4);
		::dup2(fd, 2);
		DrawThroughOpenGlOnTwoCoresAndLoseABlock();
	}
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	std::ifstream in(report);
	std::stringstream text;
	text << in.rdbuf();
	ASSERT_TRUE(WIFEXITED(status)) << text.str();
	ASSERT_NE(WEXITSTATUS(status), 3) << "no OpenGL renderer could be opened headless";
	EXPECT_EQ(text.str().find("Tracer caught"), std::string::npos) << text.str();
	EXPECT_NE(text.str().find("ERROR: LeakSanitizer: detected memory leaks"), std::string::npos) << text.str();
	EXPECT_NE(text.str().find("Direct leak of " + std::to_string(LOST_BYTES) + " byte(s) in 1 object(s)"),
	          std::string::npos)
	    << text.str();
	EXPECT_NE(text.str().find("SUMMARY: AddressSanitizer: " + std::to_string(LOST_BYTES) + " byte(s) leaked in 1"),
	          std::string::npos)
	    << "only the lost block may be reported\n"
	    << text.str();
	EXPECT_NE(WEXITSTATUS(status), 0);
}

} // namespace
