#pragma once
// What a recipe is: a named, versioned way of making one kind of asset from a manifest row's parameters, and the
// book of every recipe the generator knows.

#include "tools/assetgen/Params.h"
#include "tools/assetgen/Random.h"

#include <cairo.h>
#include <string>
#include <vector>

namespace assetgen {

class FontLibrary;

enum class Family {
	Picture, // drawn with cairo: image, jpeg, trimmed and strip rows
	Font,    // a bitmap font: .fnt and .png page
	Sound,   // a WAV cue
	Music,   // an Ogg Vorbis loop
	Offsets, // the offsets.ini of the trimmed images of a folder
};

// Everything a picture recipe draws with. The surface is cleared to transparent; for strips the recipe is called
// once per frame with `frame` counting from 0 and `phase` = frame / frames.
struct PictureJob {
	cairo_t* cr = nullptr;
	int width = 0, height = 0;
	int frame = 0, frames = 1;
	double phase = 0;
	const Params& params;
	const Palette& palette;
	const FontLibrary& fonts;
	Random& random;
	uint64_t seed = 0; // for noise fields: the same within a row across frames
};

// Everything a sound recipe needs; it returns `samples` frames of `channels` interleaved samples in [-1, 1].
struct SoundJob {
	const Params& params;
	int rate = 44100;
	int samples = 0;
	int channels = 1;
	Random& random;
	uint64_t seed = 0;
};

struct Recipe {
	std::string name;
	Family family = Family::Picture;
	int version = 1; // raise when the recipe's output changes, so that stamps fall out of date
	std::string summary;
	std::vector<ParamSpec> params;
	void (*draw)(PictureJob&) = nullptr;
	std::vector<float> (*synth)(SoundJob&) = nullptr;
	int channels = 1;
};

class RecipeBook final {
  public:
	static const RecipeBook& Get();
	const Recipe* Find(const std::string& name) const;
	const std::vector<Recipe>& All() const { return recipes; }

  private:
	RecipeBook();
	std::vector<Recipe> recipes;
};

// Each theme's file adds its recipes.
void AddBackgroundRecipes(std::vector<Recipe>& book);
void AddInterfaceRecipes(std::vector<Recipe>& book);
void AddCardRecipes(std::vector<Recipe>& book);
void AddItemCardRecipes(std::vector<Recipe>& book);
void AddIconRecipes(std::vector<Recipe>& book);
void AddEffectRecipes(std::vector<Recipe>& book);
void AddFontRecipes(std::vector<Recipe>& book);
void AddSoundRecipes(std::vector<Recipe>& book);
void AddMusicRecipes(std::vector<Recipe>& book);
void AddOffsetsRecipes(std::vector<Recipe>& book);

} // namespace assetgen
