#pragma once
// A small list of names with int values read from name=value lines. Kept with the settings code; nothing in the
// game builds one.

#include <list>
#include <memory>
#include <string>

class TValue final {
public:
	std::string name;
	int value = 0;
	static std::shared_ptr<TValue> Create(const std::string& name, int value);
	void PrintValue() const;
};

class TValueList final {
public:
	std::list<std::shared_ptr<TValue>> values;

	// A new list filled from the file; a file that cannot be read is a fatal error.
	static std::shared_ptr<TValueList> Create(const std::string& file);
	void AddTValue(const std::shared_ptr<TValue>& value);
	std::shared_ptr<TValue> AddValue(const std::string& name, int value);
	std::shared_ptr<TValue> GetValueByIndex(int index) const;
	std::shared_ptr<TValue> GetValueByName(const std::string& name) const;
	void PrintList() const;
	void Read(const std::string& file);
};
