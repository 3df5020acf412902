/*
 * Owns the moving objects of a screen and runs each step over them in the order they were added.
 * Items holds the objects, and an object made by AddNew points back weakly, so its own Kill can
 * call Remove without keeping the list alive.
 */
#include "toolkit/GameObjectList.h"

#include "platform/Graphics.h"
#include "shell/GameImage.h"
#include "shell/NumberHelpers.h"
#include "toolkit/GameObject.h"

namespace {

constexpr uint32_t CollisionLayer1 = 1;

} // namespace

std::shared_ptr<TGameObjectList> TGameObjectList::Create() {
	return std::make_shared<TGameObjectList>();
}

std::shared_ptr<TGameObject> TGameObjectList::AddNew(int x, int y, const std::shared_ptr<TGameImage>& image) {
	auto object = TGameObject::Create(image, static_cast<float>(x), static_cast<float>(y));
	// Needs the list to be owned by a shared_ptr, as Create makes it; otherwise the link is empty
	// and Kill cannot remove the object.
	object->GameObjects = weak_from_this();
	Items.push_back(object);
	return object;
}

int TGameObjectList::Collide() {
	for (const auto& object : Items)
		if (object->image && object->image->image)
			plat::CollideImage(*object->image->image, static_cast<float>(RoundToInt(object->x)),
			                   static_cast<float>(RoundToInt(object->y)), 0, 0, CollisionLayer1, object.get());
	return 1;
}

int TGameObjectList::Draw() {
	for (const auto& object : Items) object->Draw();
	return 1;
}

// Copies are walked: an object that moves off the screen or is killed leaves the list on the way.
int TGameObjectList::Kill() {
	// The copied pointers also keep an object alive while its Kill takes it out of Items.
	const auto objects = Items;
	for (const auto& object : objects) object->Kill();
	return 1;
}

int TGameObjectList::Move() {
	const auto objects = Items;
	for (const auto& object : objects) object->Move();
	return 1;
}

void TGameObjectList::Remove(const TGameObject* object) {
	Items.remove_if([object](const std::shared_ptr<TGameObject>& item) { return item.get() == object; });
}
