/*
 * Moves a sprite and, once it is out of bounds, kills it, which also takes it off its list.
 */
#include "toolkit/GameObject.h"

#include "toolkit/GameObjectList.h"

std::shared_ptr<TGameObject> TGameObject::Create(const std::shared_ptr<TGameImage>& picture, float px, float py) {
	auto object = std::make_shared<TGameObject>();
	object->image = picture;
	object->x = px;
	object->y = py;
	object->GetSize();
	return object;
}

int TGameObject::Move() {
	TSprite::Move();
	if (OutOfBoundsCheckEnabled && OutOfBounds()) Kill();
	return 0;
}

int TGameObject::Kill() {
	TSprite::Kill();
	if (auto list = GameObjects.lock()) list->Remove(this);
	// With the link gone, a second Kill no longer reaches the list.
	GameObjects.reset();
	return 0;
}
