#pragma once
// A fresh game world for each test: a temporary HOME (the per-user folder lives under its Documents), a fake
// clock, the recording graphics backend, the error hook that records messages and turns a fatal error into an
// exception, and the long-lived objects made as the start-up makes them. TearDown drops every global again.

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class WorldTest : public ::testing::Test {
protected:
	void SetUp() override;
	void TearDown() override;

	// Makes the game object as the start-up does: paths, crash detection, settings, audio and clock.
	void StartGame();
	// Makes the per-user folder, as a previous run would have.
	void MakeUserFolder();
	std::string ReadUserFile(const std::string& name) const;
	void WriteUserFile(const std::string& name, const std::string& text) const;
	bool UserFileExists(const std::string& name) const;

	plat::FakeClock clock;
	std::string home;
	// The per-user folder, ending in "/".
	std::string userFolder;
	// Every message shown through ShowError, in order.
	std::vector<std::string> messages;
};

// The messages of an error log, one per entry.
std::vector<std::string> ErrorLogMessages(const std::string& logText);
