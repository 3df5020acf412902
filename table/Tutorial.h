#pragma once
// TTutorial: The tutorial tips that card events trigger. So far only made at start-up.

#include <memory>

class TTutorial final {};

inline std::shared_ptr<TTutorial> Tutorial;
