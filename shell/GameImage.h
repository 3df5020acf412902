#pragma once
// TGameImage: one named image of the image registry, with its frame size, its handle (top-left, centre, or the
// trim handle that puts a cropped picture where the uncropped one would be) and its trim record.

#include "platform/Image.h"

#include <memory>
#include <string>

class TShadow;
class TTrimData;

// 1: every image is uploaded to the video card as soon as it is loaded (the start-up switches it on).
inline int PrecacheImages = 0;

class TGameImage final {
public:
	// Key in the registry: the file name upper-cased without folder and extension, or the alias.
	std::string name;
	plat::ImagePtr image;
	int w = 0, h = 0;
	float w2 = 0, h2 = 0;
	int midhandled = 0;
	int tag = 0;
	std::shared_ptr<TTrimData> trimData;

	// Width x height x 4 bytes x frames.
	int CalcRAM() const;
	// The same with each side rounded up to a power of two, as the video card stores it.
	int CalcVRAM() const;
	static std::shared_ptr<TGameImage> Create(const std::string& path, int flags, int midHandle);
	// An animation strip when cellCount is above 1, else a single picture.
	static std::shared_ptr<TGameImage> CreateAuto(const std::string& path, int cellWidth, int cellHeight, int firstCell,
	                                              int cellCount, int flags, int midHandle);
	static std::shared_ptr<TGameImage> CreateFromImage(const plat::ImagePtr& image, const std::string& name,
	                                                   int midHandle);
	// The frame at (x, y), with the shadow first when one is given.
	int Draw(float x, float y, int frame, const std::shared_ptr<TShadow>& shadow);
	// The size before cropping for a trimmed image.
	int GetWidth() const;
	int GetHeight() const;
	int GetSize();
	// Fatal when the picture cannot be loaded.
	int Load(const std::string& path, int flags, int midHandle);
	int LoadAnim(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount, int flags,
	             int midHandle);
	int MidHandle(int on);
	int Precache();
	int SetTrimHandle(const std::shared_ptr<TTrimData>& trim);
};
using TGameImagePtr = std::shared_ptr<TGameImage>;
