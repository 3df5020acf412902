/*
 * Builds the sorted list of recipes once and finds them by name. The first call of Get creates the
 * book, whose constructor lets the themes append their recipes, adds the shared parameters and
 * sorts. Nothing changes the list afterwards, so pointers from Find stay valid.
 */
#include "tools/assetgen/Recipe.h"

#include <algorithm>

namespace assetgen {

namespace {

// Parameters every recipe takes.
void AddCommonParams(Recipe& recipe) {
	recipe.params.push_back(
	    {"seed", ParamType::Integer, "0", {}, 0, 1e9, "varies the random details (noise, stars, shapes)"});
}

} // namespace

RecipeBook::RecipeBook() {
	AddBackgroundRecipes(recipes);
	AddInterfaceRecipes(recipes);
	AddCardRecipes(recipes);
	AddItemCardRecipes(recipes);
	AddIconRecipes(recipes);
	AddEffectRecipes(recipes);
	AddFontRecipes(recipes);
	AddSoundRecipes(recipes);
	AddMusicRecipes(recipes);
	AddOffsetsRecipes(recipes);
	// Has to follow the last theme, or that theme's recipes would lack seed.
	for (Recipe& recipe : recipes)
		AddCommonParams(recipe);
	std::sort(recipes.begin(), recipes.end(), [](const Recipe& a, const Recipe& b) { return a.name < b.name; });
}

const RecipeBook& RecipeBook::Get() {
	static const RecipeBook book;
	return book;
}

const Recipe* RecipeBook::Find(const std::string& name) const {
	auto it = std::find_if(recipes.begin(), recipes.end(), [&](const Recipe& r) { return r.name == name; });
	return it == recipes.end() ? nullptr : &*it;
}

} // namespace assetgen
