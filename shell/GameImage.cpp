/*
 * Wraps a platform image with the key, size, handle and trim record needed to place it. The
 * factories create an object and fill it by loading a file or by taking an image already loaded,
 * setting the key first, then the size, then the handle. An object without an image draws nothing
 * and counts as zero bytes.
 */
#include "shell/GameImage.h"

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/ErrorReport.h"
#include "shell/NumberHelpers.h"
#include "shell/TextHelpers.h"
#include "shell/TrimDataMap.h"
#include "toolkit/Shadow.h"

namespace {

// "art/Ship.png" becomes "SHIP", so files that differ only in folder, extension or letter case
// share a key.
std::string KeyOfPath(const std::string& path) {
	return UpperCase(plat::StripExt(plat::StripDir(path)));
}

} // namespace

int TGameImage::CalcRAM() const {
	int frames = image ? image->FrameCount() : 0;
	return w * h * 4 * frames;
}

// One frame of 100 x 60 counts as 128 x 64 x 4 = 32768 bytes here, against 24000 in CalcRAM.
int TGameImage::CalcVRAM() const {
	int frames = image ? image->FrameCount() : 0;
	return NextPowerOf2(w) * 4 * NextPowerOf2(h) * frames;
}

TGameImagePtr TGameImage::Create(const std::string& path, int flags, int midHandle) {
	auto created = std::make_shared<TGameImage>();
	created->Load(path, flags, midHandle);
	return created;
}

TGameImagePtr TGameImage::CreateAuto(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                                     int cellCount, int flags, int midHandle) {
	auto created = std::make_shared<TGameImage>();
	// For a count of 1 or less the cell size and first cell are ignored and the whole picture is
	// loaded.
	if (cellCount > 1)
		created->LoadAnim(path, cellWidth, cellHeight, firstCell, cellCount, flags, midHandle);
	else
		created->Load(path, flags, midHandle);
	return created;
}

TGameImagePtr TGameImage::CreateFromImage(const plat::ImagePtr& image, const std::string& name, int midHandle) {
	auto created = std::make_shared<TGameImage>();
	// The name is kept as given, without the upper-casing that Load applies.
	created->name = name;
	created->image = image;
	created->GetSize();
	created->MidHandle(midHandle);
	return created;
}

int TGameImage::Draw(float x, float y, int frame, const std::shared_ptr<TShadow>& shadow) {
	if (!image) return 0;
	if (shadow) {
		plat::SetColor(0, 0, 0);
		plat::SetAlpha(shadow->Alpha);
		plat::DrawImage(*image, x + shadow->X, y + shadow->Y, frame);
		// With a shadow the picture itself is drawn in white at full alpha, whatever the caller
		// had set; without one the caller's colour and alpha stay in force.
		plat::SetAlpha(1);
		plat::SetColor(255, 255, 255);
	}
	plat::DrawImage(*image, x, y, frame);
	return 0;
}

int TGameImage::GetWidth() const {
	return trimData ? trimData->originalWidth : w;
}

int TGameImage::GetHeight() const {
	return trimData ? trimData->originalHeight : h;
}

int TGameImage::GetSize() {
	if (!image) return 0;
	w = image->width;
	h = image->height;
	// The halving is done in integers, so a width of 33 gives 16, not 16.5.
	w2 = static_cast<float>(w / 2);
	h2 = static_cast<float>(h / 2);
	return 0;
}

int TGameImage::Load(const std::string& path, int flags, int midHandle) {
	name = KeyOfPath(path);
	image = LoadImageOrFail(path, flags);
	GetSize();
	MidHandle(midHandle);
	if (PrecacheImages) Precache();
	return 0;
}

int TGameImage::LoadAnim(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                         int flags, int midHandle) {
	name = KeyOfPath(path);
	image = LoadAnimImageOrFail(path, cellWidth, cellHeight, firstCell, cellCount, flags);
	GetSize();
	MidHandle(midHandle);
	if (PrecacheImages) Precache();
	return 0;
}

int TGameImage::MidHandle(int on) {
	midhandled = on ? 1 : 0;
	if (!image) return 0;
	if (on)
		plat::MidHandleImage(*image);
	else
		plat::SetImageHandle(*image, 0, 0);
	return 0;
}

int TGameImage::Precache() {
	if (image) plat::PrecacheImage(*image);
	return 0;
}

int TGameImage::SetTrimHandle(const std::shared_ptr<TTrimData>& trim) {
	trimData = trim;
	if (image && trim)
		plat::SetImageHandle(*image, -static_cast<float>(trim->xOffset), -static_cast<float>(trim->yOffset));
	return 0;
}
