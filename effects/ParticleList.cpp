/*
 * Holds a layer's particles in a linked list and runs drawing, movement and the bulk changes as
 * passes through ForEach. While passes_ is above zero, a removal only empties the entry and parks
 * the particle in removed_; the outermost pass sweeps both when it ends. Outside a pass, entries
 * are erased directly. Adding a particle gives it a plain pointer back to the layer, so the layer
 * has to clear that pointer before it goes away.
 */
#include "effects/ParticleList.h"

#include "effects/Particle.h"
#include "platform/Graphics.h"
#include "shell/Game.h"
#include "shell/GameImage.h"

#include <algorithm>

// Whole-number division after the multiplication: a burst of 3 at a setting of 50 makes 1
// particle.
int ParticleCount(int n) {
	return n * Game->Particles / 100;
}

// Others may still hold a particle, and its plain pointer to this layer would dangle.
TParticleList::~TParticleList() {
	for (const auto& particle : particles_)
		if (particle) particle->Particles = nullptr;
}

template <class F> void TParticleList::ForEach(F f) {
	passes_++;
	// Insertions leave list iterators valid: a particle added at the back is still reached by this
	// pass, one added at the front waits for the next.
	for (auto it = particles_.begin(); it != particles_.end(); ++it)
		if (TParticle* particle = it->get()) f(*particle);
	// A callback can start a pass inside a pass. Sweeping in the inner one would erase nodes the
	// outer iterator may stand on.
	if (--passes_ > 0) return;
	if (holes_) {
		particles_.remove(nullptr);
		holes_ = false;
	}
	// Ending a particle may run code that touches this layer again; it finds the list already tidy.
	std::vector<TParticlePtr> ended;
	ended.swap(removed_);
}

void TParticleList::Drop(std::shared_ptr<TParticle>& entry) {
	removed_.push_back(std::move(entry));
	holes_ = true;
}

std::shared_ptr<TParticle> TParticleList::AddNew(int px, int py, const std::shared_ptr<TGameImage>& image, float dx,
                                                 float dy, float gravity, float fadeMs, int lightBlend, int rotate,
                                                 float rotationSpeed, float scale, float scaleSpeed, int lifeMs,
                                                 int addFirst) {
	auto particle = TParticle::CreateSpecial(image, static_cast<float>(px), static_cast<float>(py), dx, dy, gravity,
	                                         fadeMs, lightBlend, rotate, rotationSpeed, scale, scaleSpeed, lifeMs);
	if (addFirst == 1) {
		AddFirst(particle);
	} else {
		AddLast(particle);
	}
	return particle;
}

void TParticleList::AddFirst(const std::shared_ptr<TParticle>& particle) {
	particle->Particles = this;
	particles_.push_front(particle);
}

void TParticleList::AddLast(const std::shared_ptr<TParticle>& particle) {
	particle->Particles = this;
	particles_.push_back(particle);
}

void TParticleList::Remove(const TParticle* particle) {
	const auto found =
	    std::find_if(particles_.begin(), particles_.end(), [&](const auto& entry) { return entry.get() == particle; });
	if (found == particles_.end()) return;
	if (passes_ > 0)
		Drop(*found);
	else
		particles_.erase(found);
}

void TParticleList::Clear() {
	for (auto& particle : particles_) {
		if (!particle) continue;
		particle->Particles = nullptr;
		if (passes_ > 0) Drop(particle);
	}
	if (passes_ == 0) particles_.clear();
}

// Emptied entries are left out, so the number is right in the middle of a pass too.
size_t TParticleList::Count() const {
	return static_cast<size_t>(std::count_if(particles_.begin(), particles_.end(), [](const auto& p) { return !!p; }));
}

// The copy holds its own references, so a caller can add or remove particles while walking through
// it.
std::vector<std::shared_ptr<TParticle>> TParticleList::Items() const {
	std::vector<std::shared_ptr<TParticle>> items;
	for (const auto& particle : particles_)
		if (particle) items.push_back(particle);
	return items;
}

int TParticleList::Draw() {
	ForEach([](TParticle& particle) { particle.Draw(); });
	return 0;
}

int TParticleList::Move() {
	ForEach([](TParticle& particle) { particle.Move(); });
	return 0;
}

int TParticleList::Animate() {
	ForEach([](TParticle& particle) {
		if (particle.DelayCounter == 0) particle.ManageAnim();
	});
	return 0;
}

int TParticleList::Manage() {
	ForEach([](TParticle& particle) {
		// A zero from Move ends the step here, before the animation is looked at.
		if (!particle.Move()) return;
		if (particle.DelayCounter == 0 && particle.ManageAnim() && particle.KillAfterAnim == 1) particle.Kill();
	});
	return 0;
}

int TParticleList::FadeAll(int ms) {
	const float length = Game->CalcAnimLength(ms);
	ForEach([&](TParticle& particle) {
		particle.FadeLength = particle.FadeCounter = length;
		particle.UseAlpha = 1;
	});
	return 0;
}

int TParticleList::SetUseAlpha(int useAlpha) {
	ForEach([&](TParticle& particle) { particle.UseAlpha = useAlpha; });
	return 0;
}

int TParticleList::SetBaseScale(float scaleX, float scaleY) {
	ForEach([&](TParticle& particle) {
		particle.BaseScaleX = scaleX;
		particle.BaseScaleY = scaleY;
	});
	return 0;
}

int TParticleList::EnableUpdateOriginalCoords() {
	ForEach([](TParticle& particle) {
		// Coordinates are stored only on the first call, so a repeated call does not overwrite
		// them with places that have moved since.
		if (particle.UpdateOriginalCoords) return;
		particle.StoreOriginalCoords();
		particle.UpdateOriginalCoords = 1;
	});
	return 0;
}

int TParticleList::ScaleCoords() {
	ForEach([](TParticle& particle) { particle.ScaleOriginalCoords(); });
	return 0;
}

int TParticleList::AddOffsets(float offsetX, float offsetY) {
	ForEach([&](TParticle& particle) {
		particle.x += offsetX;
		particle.y += offsetY;
	});
	return 0;
}

int TParticleList::ProcessScale(float scaleX, float scaleY, float offsetX, float offsetY) {
	ForEach([&](TParticle& particle) {
		particle.BaseScaleX = scaleX;
		particle.BaseScaleY = scaleY;
		// The place is worked out from ox and oy, so repeated calls do not pile up as in
		// AddOffsets: ox 100, scale 1.5 and offset 20 give 170 each time.
		particle.x = particle.ox * scaleX + offsetX;
		particle.y = particle.oy * scaleY + offsetY;
	});
	return 0;
}

int TParticleList::Collide() {
	ForEach([](TParticle& particle) {
		// Particles without a picture, such as those showing only a label, take no part. The place
		// is cut to whole pixels: 10.9 becomes 10.
		if (!particle.image || !particle.image->image) return;
		plat::CollideImage(*particle.image->image, static_cast<float>(static_cast<int>(particle.x)),
		                   static_cast<float>(static_cast<int>(particle.y)), particle.ImageFrame, 0, 1,
		                   &particle);
	});
	return 0;
}
