/*
 * Turns name=value lines into an ordered list of shared TValue records. Create makes the list and
 * calls Read, which appends one record per line, so reading a second file adds to the list.
 */
#include "shell/ValueList.h"

#include "shell/ErrorReport.h"
#include "shell/TextHelpers.h"

#include <cstdio>

std::shared_ptr<TValue> TValue::Create(const std::string& name, int value) {
	auto created = std::make_shared<TValue>();
	created->name = name;
	created->value = value;
	return created;
}

void TValue::PrintValue() const {
	std::printf("%s=%d\n", name.c_str(), value);
}

std::shared_ptr<TValueList> TValueList::Create(const std::string& file) {
	auto list = std::make_shared<TValueList>();
	list->Read(file);
	return list;
}

void TValueList::AddTValue(const std::shared_ptr<TValue>& value) {
	values.push_back(value);
}

std::shared_ptr<TValue> TValueList::AddValue(const std::string& name, int value) {
	auto created = TValue::Create(name, value);
	values.push_back(created);
	return created;
}

// The index is counted down along the list; one that is negative or past the end gives null.
std::shared_ptr<TValue> TValueList::GetValueByIndex(int index) const {
	for (const auto& value : values)
		if (index-- == 0) return value;
	return nullptr;
}

// Duplicate names are all kept, and the earliest one is found.
std::shared_ptr<TValue> TValueList::GetValueByName(const std::string& name) const {
	for (const auto& value : values)
		if (value->name == name) return value;
	return nullptr;
}

void TValueList::PrintList() const {
	for (const auto& value : values)
		value->PrintValue();
}

void TValueList::Read(const std::string& file) {
	auto stream = ReadFileOrFail(file);
	if (!stream) return;
	while (!stream->Eof()) {
		std::string line = stream->ReadLine();
		// Lines are not filtered: one without "=" becomes a record with value 0.
		AddValue(IniLineKey(line), StringToInt(IniLineValue(line)));
	}
}
