#pragma once
// Test helpers for the platform tests: a fresh temporary folder removed afterwards, and environment variables set
// for one test and put back after it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace plat::test {

class TempDir final {
public:
	TempDir() {
		std::string pattern = (std::filesystem::temp_directory_path() / "karnwyth-test-XXXXXX").string();
		path_ = ::mkdtemp(pattern.data()) ? pattern : "";
	}
	~TempDir() {
		std::error_code error;
		std::filesystem::remove_all(path_, error);
	}
	TempDir(const TempDir&) = delete;
	TempDir& operator=(const TempDir&) = delete;

	const std::string& Path() const { return path_; }
	std::string File(const std::string& name) const { return path_ + "/" + name; }
	// Writes the bytes to a file under the folder, making the folders on the way.
	std::string Write(const std::string& name, const std::string& bytes) const {
		std::filesystem::path file = File(name);
		std::filesystem::create_directories(file.parent_path());
		std::ofstream(file, std::ios::binary) << bytes;
		return file.string();
	}
	std::string Read(const std::string& name) const {
		std::ifstream in(File(name), std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

private:
	std::string path_;
};

class ScopedEnv final {
public:
	// A null value unsets the variable for the life of the object.
	ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
		if (const char* old = std::getenv(name_.c_str())) old_ = old;
		if (value)
			::setenv(name_.c_str(), value, 1);
		else
			::unsetenv(name_.c_str());
	}
	~ScopedEnv() {
		if (old_)
			::setenv(name_.c_str(), old_->c_str(), 1);
		else
			::unsetenv(name_.c_str());
	}
	ScopedEnv(const ScopedEnv&) = delete;
	ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
	std::string name_;
	std::optional<std::string> old_;
};

} // namespace plat::test
