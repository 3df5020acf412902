#pragma once
// The display number a virtual X server started with -displayfd writes on its pipe: the whole line, read to its end,
// for the server ends when it cannot write the rest of it. Empty when the server ended first. The pipe is closed.

#include <string>

#include <unistd.h>

inline std::string ReadDisplayNumber(int fd) {
	std::string number;
	char c = 0;
	while (read(fd, &c, 1) == 1 && c != '\n')
		number += c;
	close(fd);
	return number;
}
