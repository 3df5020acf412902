#pragma once
// A copy of the game in a child process that reports back through a pipe. It can end as a killed program ends
// (SIGKILL, so that nothing of the exit runs), or end itself as the game does after an error it reported (status 1,
// reporting nothing), or run as an unprivileged user: file permissions do not stop the superuser, and tests may run as
// one, so a file the game cannot read needs a child that they bind.

#include "platform/Audio.h"

#include <csignal>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

// Opens every folder from `top` down to `folder` to all users, so that an unprivileged child can work there.
inline void OpenFoldersToAll(const std::string& top, const std::string& folder) {
	for (std::filesystem::path path = folder; !path.empty(); path = path.parent_path()) {
		::chmod(path.c_str(), 0777);
		if (path == std::filesystem::path(top) || path == path.parent_path()) break;
	}
}

// No one but the superuser may read or write the file any more.
inline void ShutOut(const std::string& path) {
	::chmod(path.c_str(), 0);
}

enum class ChildRuns { AsItself, Unprivileged };
enum class ChildEnds { Normally, Killed, InError };

// Runs `body` in a child process and returns the text it reported, or "<the child failed>" when it did not end as
// asked. An unprivileged child is the user "nobody" when the tests run as the superuser.
inline std::string InChild(const std::function<std::string()>& body, ChildRuns runs = ChildRuns::AsItself,
                           ChildEnds ends = ChildEnds::Normally) {
	// A forked copy has no audio thread: one that held the mixer's lock at the fork would leave it locked for ever.
	// Without an output the channels move only when mixed by hand, in the parent as in the child.
	plat::CloseAudio();
	int fds[2];
	if (::pipe(fds) != 0) return "<the child failed>";
	const pid_t child = ::fork();
	if (child == 0) {
		::close(fds[0]);
		constexpr uid_t nobody = 65534;
		if (runs == ChildRuns::Unprivileged && ::geteuid() == 0 &&
		    (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
			_exit(1);
		// An error that escapes the body ends the child as one that escapes the program ends it, not in the test
		// framework's hands, which would go on with the test in the child.
		std::string report;
		try {
			report = body();
		} catch (...) {
			std::terminate();
		}
		size_t written = 0;
		while (written < report.size()) {
			const ssize_t n = ::write(fds[1], report.data() + written, report.size() - written);
			if (n <= 0) _exit(1);
			written += static_cast<size_t>(n);
		}
		::close(fds[1]);
		if (ends == ChildEnds::Killed) ::raise(SIGKILL);
		_exit(0);
	}
	::close(fds[1]);
	std::string report;
	char buffer[4096];
	for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
		report.append(buffer, static_cast<size_t>(n));
	::close(fds[0]);
	int status = 0;
	::waitpid(child, &status, 0);
	const bool asAsked = ends == ChildEnds::Killed    ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL
	                     : ends == ChildEnds::InError ? WIFEXITED(status) && WEXITSTATUS(status) == 1
	                                                  : WIFEXITED(status) && WEXITSTATUS(status) == 0;
	return asAsked ? report : "<the child failed>";
}

} // namespace test
