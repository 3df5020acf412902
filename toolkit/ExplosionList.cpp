/*
 * Owns the running explosions, and draws and steps them in the order they were added. The caller
 * starts the animation on what AddNew returns.
 */
#include "toolkit/ExplosionList.h"

#include "toolkit/Explosion.h"

std::shared_ptr<TExplosionList> TExplosionList::Create() {
	return std::make_shared<TExplosionList>();
}

std::shared_ptr<TExplosion> TExplosionList::AddNew(int x, int y, const std::shared_ptr<TGameImage>& image) {
	auto explosion = TExplosion::Create(image, static_cast<float>(x), static_cast<float>(y));
	// The link back is weak, so list and explosion do not keep each other alive. It works only for
	// a list owned by a shared pointer, as Create makes it.
	explosion->Explosions = weak_from_this();
	Items.push_back(explosion);
	return explosion;
}

int TExplosionList::Draw() {
	for (const auto& explosion : Items) explosion->Draw();
	return 1;
}

// A copy is walked, since an explosion that ends leaves the list during its own Manage.
int TExplosionList::Manage() {
	// The copied pointers also keep an explosion alive until its own Manage has returned.
	const auto playing = Items;
	for (const auto& explosion : playing) explosion->Manage();
	return 1;
}

void TExplosionList::Remove(const TExplosion* explosion) {
	Items.remove_if([explosion](const std::shared_ptr<TExplosion>& item) { return item.get() == explosion; });
}
