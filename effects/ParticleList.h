#pragma once
// TParticleList: a drawing layer of particles. The five global layers and the table of shared particle images are
// made at start-up; the particles themselves come with the particle engine.

#include <array>
#include <memory>

class TGameImage;

// Stand-in until the particle engine: a layer that holds no particles, so managing, drawing and emptying it do
// nothing.
class TParticleList final {
public:
	int Manage() { return 0; }
	int Draw() { return 0; }
	int Clear() { return 0; }
};

inline std::shared_ptr<TParticleList> CardParticles, EffectParticles, TopParticles, AnimParticles, HUDParticles;
// 102 slots; the resource loading fills five of them from the image registry.
inline std::array<std::shared_ptr<TGameImage>, 102> ParticleImages;
