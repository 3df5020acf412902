#pragma once
// TTrimDataMap: the trim offsets of images stored cropped to their visible pixels (global TrimDataMap). So far
// only made at start-up; reading the "offsets.ini" files comes with the registries.

#include <memory>

class TTrimDataMap final {};

inline std::shared_ptr<TTrimDataMap> TrimDataMap;
