/*
 * Steps a sprite through a timed animation and then takes it off its list. StartAnim must follow
 * Create, since it sets the counter that Manage runs down: from 30, with a LogicDelta of 1, the
 * thirtieth Manage calls Kill.
 */
#include "toolkit/Explosion.h"

#include "shell/FixedRateLogic.h"
#include "shell/Game.h"
#include "shell/NumberHelpers.h"
#include "toolkit/ExplosionList.h"

std::shared_ptr<TExplosion> TExplosion::Create(const std::shared_ptr<TGameImage>& picture, float px, float py) {
	auto explosion = std::make_shared<TExplosion>();
	explosion->image = picture;
	explosion->x = px;
	explosion->y = py;
	explosion->GetSize();
	return explosion;
}

void TExplosion::StartAnim(int lengthMs, int frames) {
	AnimLength = RoundToInt(Game->CalcAnimLength(lengthMs));
	AnimCounter = static_cast<float>(AnimLength);
	FramesTotal = frames;
}

int TExplosion::Move() {
	return TSprite::Move();
}

int TExplosion::Manage() {
	Move();
	ManageScale();
	ManageRotation();
	AnimCounter -= LogicDelta;
	if (AnimCounter <= 0) Kill();
	return 1;
}

int TExplosion::Kill() {
	TSprite::Kill();
	// With no list, or after an earlier Kill, the lock gives null and nothing is removed.
	if (auto list = Explosions.lock()) list->Remove(this);
	Explosions.reset();
	return 0;
}
