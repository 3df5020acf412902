#pragma once
// TExplosionList: the explosions playing on a screen; each leaves the list when its frames have played.

#include <list>
#include <memory>

class TExplosion;
class TGameImage;

class TExplosionList final : public std::enable_shared_from_this<TExplosionList> {
public:
	std::list<std::shared_ptr<TExplosion>> Items;

	static std::shared_ptr<TExplosionList> Create();
	std::shared_ptr<TExplosion> AddNew(int x, int y, const std::shared_ptr<TGameImage>& image);
	int Draw();
	int Manage();
	void Remove(const TExplosion* explosion);
};
