#pragma once
// TParticleList: a drawing layer of particles. It creates particles on itself and moves, animates and draws all of
// them in one pass, front to back, so that later particles are drawn over earlier ones. A particle's callbacks may
// kill particles of the layer or add new ones while a pass runs: killed particles leave the list at once for
// everyone reading it, and a pass skips the ones it has not reached yet.
//
// The game has five global layers, made once at start-up and drawn at fixed depths of the screens, the table of
// shared particle images and the seven rainbow colours of the burst recipes.

#include <array>
#include <list>
#include <memory>
#include <vector>

class TColor;
class TGameImage;
class TParticle;

class TParticleList final {
public:
	TParticleList() = default;
	TParticleList(const TParticleList&) = delete;
	TParticleList& operator=(const TParticleList&) = delete;
	~TParticleList();

	// A particle made by TParticle::CreateSpecial, put at the front (drawn first, so under the others) with
	// addFirst 1, else at the back.
	std::shared_ptr<TParticle> AddNew(int x, int y, const std::shared_ptr<TGameImage>& image, float dx, float dy,
	                                  float gravity, float fadeMs, int lightBlend, int rotate, float rotationSpeed,
	                                  float scale, float scaleSpeed, int lifeMs, int addFirst);
	int Draw();
	// Each particle's tick.
	int Move();
	// The frame animations of the particles whose delay is over.
	int Animate();
	// Move, then the frame animation; a particle with KillAfterAnim dies when its animation passes an end.
	int Manage();
	// Every particle fades out over that time from where its alpha stands, and dies.
	int FadeAll(int ms);
	int SetUseAlpha(int useAlpha);
	int SetBaseScale(float scaleX, float scaleY);
	int EnableUpdateOriginalCoords();
	int ScaleCoords();
	int AddOffsets(float offsetX, float offsetY);
	int ProcessScale(float scaleX, float scaleY, float offsetX, float offsetY);
	// Writes every particle's picture into collision layer 1, with the particle as its object.
	int Collide();

	// The list itself. Clear drops every particle at once, without killing it.
	void AddFirst(const std::shared_ptr<TParticle>& particle);
	void AddLast(const std::shared_ptr<TParticle>& particle);
	void Remove(const TParticle* particle);
	void Clear();
	size_t Count() const;
	// The particles in drawing order.
	std::vector<std::shared_ptr<TParticle>> Items() const;

private:
	// Runs f on every particle in order; entries removed meanwhile are left empty and swept afterwards.
	template <class F> void ForEach(F f);
	// Takes a particle's entry out of the list, or, while a pass runs, out of its place.
	void Drop(std::shared_ptr<TParticle>& entry);
	std::list<std::shared_ptr<TParticle>> particles_;
	// The particles removed while a pass runs, kept alive until the last pass ends: a particle removed by its own
	// callback lives to the end of its step without every step holding a reference of its own.
	std::vector<std::shared_ptr<TParticle>> removed_;
	int passes_ = 0;
	bool holes_ = false;
};
using TParticleListPtr = std::shared_ptr<TParticleList>;

// How many particles a burst of n makes under the player's particle setting (0 to 100 percent), the fraction
// dropped; single particles (projectiles, texts, rings) are made whatever the setting.
int ParticleCount(int n);

inline std::shared_ptr<TParticleList> CardParticles, EffectParticles, TopParticles, AnimParticles, HUDParticles;
// 102 slots; the resource loading fills slot 0 "VeskSparkle", 1 "Sparkle", 2 "sparklegold", 4 "MagicHighlight" and
// 5 "WhiteDust" from the image registry, and no recipe reads the others.
inline std::array<std::shared_ptr<TGameImage>, 102> ParticleImages;
// The seven rainbow colours of the burst recipes, filled by the play screen at start-up. They are shared: a particle
// given one must not fade its colour.
inline std::array<std::shared_ptr<TColor>, 7> ColorArray;
