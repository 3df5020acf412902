#pragma once
// TGameObjectList: the moving objects of a screen, which can write themselves into a collision layer.

#include <list>
#include <memory>

class TGameImage;
class TGameObject;

class TGameObjectList final : public std::enable_shared_from_this<TGameObjectList> {
public:
	std::list<std::shared_ptr<TGameObject>> Items;

	static std::shared_ptr<TGameObjectList> Create();
	std::shared_ptr<TGameObject> AddNew(int x, int y, const std::shared_ptr<TGameImage>& image);
	// Every object's picture into collision layer 1, with the object as its identifier.
	int Collide();
	int Draw();
	int Kill();
	int Move();
	void Remove(const TGameObject* object);
};
