// assetgen: makes every image, font and sound of the game from the committed manifest.
//   assetgen --manifest tools/assetgen/manifest --out build/.../game/data [--palette FILE] [--jobs N] [--force]
//   assetgen --list-recipes       one line per recipe: name and the kinds it makes
//   assetgen --describe           every recipe with its parameters, as Markdown (the README's reference)

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Recipe.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Returns the exit status, so that main can report a bad command line with a plain "return
// Usage()". The text goes to stderr, apart from the listings on stdout.
int Usage() {
	std::cerr << "usage: assetgen --manifest DIR --out DIR [--palette FILE] [--jobs N] [--force] [--quiet]\n"
	             "       assetgen --list-recipes\n";
	return 2;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new family. The final return covers values outside the named ones.
const char* FamilyName(assetgen::Family family) {
	switch (family) {
	case assetgen::Family::Picture:
		return "image jpeg trimmed strip";
	case assetgen::Family::Font:
		return "font";
	case assetgen::Family::Sound:
		return "wav";
	case assetgen::Family::Music:
		return "ogg";
	case assetgen::Family::Offsets:
		return "offsets";
	}
	return "";
}

// "one of" and "list of" are unfinished phrases: Describe adds the choices after them, or replaces
// the second when there are none.
const char* TypeName(assetgen::ParamType type) {
	switch (type) {
	case assetgen::ParamType::Text:
		return "text";
	case assetgen::ParamType::Colour:
		return "colour";
	case assetgen::ParamType::OptionalColour:
		return "colour or none";
	case assetgen::ParamType::Number:
		return "number";
	case assetgen::ParamType::Integer:
		return "whole number";
	case assetgen::ParamType::Choice:
		return "one of";
	case assetgen::ParamType::Flag:
		return "yes or no";
	case assetgen::ParamType::List:
		return "list of";
	case assetgen::ParamType::Note:
		return "note";
	case assetgen::ParamType::Notes:
		return "notes";
	}
	return "";
}

void Describe() {
	for (const auto& recipe : assetgen::RecipeBook::Get().All()) {
		std::cout << "### " << recipe.name << " (" << FamilyName(recipe.family) << ")\n\n" << recipe.summary << ".\n\n";
		if (recipe.params.empty()) continue;
		std::cout << "| parameter | type | default | meaning |\n|---|---|---|---|\n";
		for (const auto& p : recipe.params) {
			std::string type = TypeName(p.type);
			if (p.type == assetgen::ParamType::List && p.choices.empty()) type = "comma-separated list";
			// The vowel parameter of the voice recipe, for example, becomes "one of: a, e, i, o,
			// u".
			if ((p.type == assetgen::ParamType::Choice || p.type == assetgen::ParamType::List) && !p.choices.empty()) {
				type += ":";
				for (size_t i = 0; i < p.choices.size(); ++i)
					type += (i ? ", " : " ") + p.choices[i];
			}
			// A minimum of -1e8 or less means there is no range worth printing. The stream keeps
			// numbers short: a tone of 40 to 900 reads "number 40 to 900", where std::to_string
			// would add six decimals.
			if ((p.type == assetgen::ParamType::Number || p.type == assetgen::ParamType::Integer) && p.min > -1e8) {
				std::ostringstream range;
				range << " " << p.min << " to " << p.max;
				type += range.str();
			}
			std::cout << "| " << p.key << " | " << type << " | " << (p.fallback.empty() ? "(empty)" : p.fallback)
			          << " | " << p.help << " |\n";
		}
		std::cout << "\n";
	}
}

} // namespace

int main(int argc, char** argv) {
	assetgen::Options options;
	for (int i = 1; i < argc; ++i) {
		std::string arg = argv[i];
		// Captures i by reference, so taking a value also moves the loop past it. It returns false
		// when the option is the last argument, and the target then keeps its old content.
		auto value = [&](std::string& into) {
			if (i + 1 >= argc) return false;
			into = argv[++i];
			return true;
		};
		if (arg == "--manifest") {
			if (!value(options.manifest)) return Usage();
		} else if (arg == "--out") {
			if (!value(options.out)) return Usage();
		} else if (arg == "--palette") {
			if (!value(options.palette)) return Usage();
		} else if (arg == "--jobs") {
			std::string jobs;
			if (!value(jobs)) return Usage();
			options.jobs = std::atoi(jobs.c_str());
		} else if (arg == "--force") {
			options.force = true;
		} else if (arg == "--quiet") {
			options.quiet = true;
		} else if (arg == "--describe") {
			// Acts as soon as it is met and ends the program, so no manifest or output directory
			// is needed and later arguments are not looked at.
			Describe();
			return 0;
		} else if (arg == "--list-recipes") {
			// A tab separates name and kinds because the kinds of one family may themselves
			// contain spaces, as in "image jpeg trimmed strip".
			for (const auto& recipe : assetgen::RecipeBook::Get().All())
				std::cout << recipe.name << "\t" << FamilyName(recipe.family) << "\n";
			return 0;
		} else {
			return Usage();
		}
	}
	// Checked only after the loop, so the options may come in any order; an empty string given as
	// a value counts as absent.
	if (options.manifest.empty() || options.out.empty()) return Usage();
	return assetgen::RunGenerator(options);
}
