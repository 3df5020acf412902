/*
 * Turns manifest rows into file bytes and writes those whose stamps no longer fit. RunGenerator
 * loads the palette and manifest, hashes what a row depends on into a key, and queues rows with
 * another key or changed files. Worker threads then call Make, which picks the renderer by the
 * row's kind, and write the outputs before the stamp. They share a read-only Context, an atomic
 * index into the queue and a locked error list. Pruning waits until the threads have joined.
 */
#include "tools/assetgen/Generator.h"

#include "tools/assetgen/BitmapFont.h"
#include "tools/assetgen/Files.h"
#include "tools/assetgen/FontLibrary.h"
#include "tools/assetgen/Hash.h"
#include "tools/assetgen/Picture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kJpegQuality = 90;
constexpr float kVorbisQuality = 0.3f;
const char* const kStampFolder = ".assetgen";

struct Context {
	const Manifest& manifest;
	const Palette& palette;
	const FontLibrary& fonts;
	uint64_t environment = 0; // generator binary, palette and fonts
};

// The path is part of the seed, so two rows with the same seed parameter still get different
// random streams, and moving a row to another path changes its look.
uint64_t SeedOf(const Row& row) {
	return Hash().Field(row.path).Add(static_cast<uint64_t>(row.params.Integer("seed"))).Value();
}

// Draws one frame of a picture row.
Picture RenderFrame(const Context& ctx, const Row& row, int frame) {
	Canvas canvas(row.width, row.height);
	uint64_t seed = SeedOf(row);
	// Frame 0 starts from the row's seed itself and later frames from a fixed step further on, so
	// a frame's randomness does not depend on which frames were drawn before it.
	Random random(seed + static_cast<uint64_t>(frame) * 0x9E37);
	// The fraction frame / frames stops short of 1: four frames get 0, 0.25, 0.5 and 0.75, so a
	// loop does not show its first frame twice.
	PictureJob job{
	    canvas.Context(), row.width,   row.height, frame,  row.frames, static_cast<double>(frame) / row.frames,
	    row.params,       ctx.palette, ctx.fonts,  random, seed};
	row.recipe->draw(job);
	if (cairo_status(canvas.Context()) != CAIRO_STATUS_SUCCESS)
		throw std::runtime_error(std::string("drawing failed: ") +
		                         cairo_status_to_string(cairo_status(canvas.Context())));
	return canvas.ToPicture();
}

Picture RenderPicture(const Context& ctx, const Row& row) {
	if (row.frames == 1) return RenderFrame(ctx, row, 0);
	Picture strip(row.width * row.frames, row.height);
	for (int f = 0; f < row.frames; ++f)
		strip.Paste(RenderFrame(ctx, row, f), f * row.width, 0);
	return strip;
}

std::vector<float> Synthesize(const Row& row) {
	uint64_t seed = SeedOf(row);
	Random random(seed);
	// The length is counted per channel: 0.5 seconds gives 22050, and a recipe with two channels
	// must then return 44100 interleaved values.
	SoundJob job{row.params,           kSampleRate, static_cast<int>(std::lround(row.seconds * kSampleRate)),
	             row.recipe->channels, random,      seed};
	std::vector<float> samples = row.recipe->synth(job);
	if (samples.size() != static_cast<size_t>(job.samples) * job.channels)
		throw std::logic_error("recipe " + row.recipe->name + " returned the wrong number of samples");
	return samples;
}

// Renders the trimmed images again instead of reading their files, so the result does not depend
// on which worker finishes first. Each line holds the corner of the visible box and the size
// before cropping.
std::string OffsetsFile(const Context& ctx, const Row& row) {
	std::string text = "[offsets]\n";
	for (const Row* image : ctx.manifest.TrimmedIn(row.Folder())) {
		Box box = RenderPicture(ctx, *image).VisibleBox();
		text += image->FileName() + "=" + std::to_string(box.x) + "," + std::to_string(box.y) + "," +
		        std::to_string(image->width) + "," + std::to_string(image->height) + "\n";
	}
	return text;
}

// Makes every file of a row: relative path to bytes.
std::map<std::string, std::string> Make(const Context& ctx, const Row& row) {
	std::map<std::string, std::string> files;
	switch (row.kind) {
	case Kind::Image:
	case Kind::Strip:
		files[row.path] = EncodePng(RenderPicture(ctx, row));
		break;
	case Kind::Trimmed: {
		Picture full = RenderPicture(ctx, row);
		files[row.path] = EncodePng(full.Crop(full.VisibleBox()));
		break;
	}
	case Kind::Jpeg:
		files[row.path] = EncodeJpeg(RenderPicture(ctx, row), kJpegQuality);
		break;
	case Kind::Font: {
		// The second output is the glyph page; the description is given its file name without the
		// folder.
		std::string page = row.Outputs()[1];
		BitmapFontFiles font = MakeBitmapFont(row, ctx.fonts, fs::path(page).filename().string());
		files[row.path] = font.description;
		files[page] = EncodePng(font.page);
		break;
	}
	case Kind::Wav:
		files[row.path] = EncodeWav(Synthesize(row), 1, kSampleRate);
		break;
	case Kind::Ogg:
		files[row.path] = EncodeOgg(Synthesize(row), row.recipe->channels, kSampleRate, kVorbisQuality);
		break;
	case Kind::Offsets:
		files[row.path] = OffsetsFile(ctx, row);
		break;
	}
	return files;
}

// What decides a row's outputs: the environment, the row itself and, for an offsets row, the rows it places.
uint64_t KeyOf(const Context& ctx, const Row& row) {
	// The environment includes the hash of the program itself, so a rebuilt generator with
	// different bytes makes all rows stale.
	Hash hash;
	hash.Add(ctx.environment).Field(row.Canonical());
	if (row.kind == Kind::Offsets)
		for (const Row* image : ctx.manifest.TrimmedIn(row.Folder()))
			hash.Field(image->Canonical());
	return hash.Value();
}

// Appends to the full name instead of replacing the extension, so a.png and a.wav keep separate
// stamps: ui/a.png is stamped at .assetgen/ui/a.png.stamp.
std::string StampPath(const std::string& out, const std::string& rel) {
	return (fs::path(out) / kStampFolder / (rel + ".stamp")).string();
}

// A stamp lists the row's key and, per output, its hash and size: the row is up to date when the key matches and
// every output is still there unchanged.
std::string StampText(uint64_t key, const std::map<std::string, std::string>& files) {
	std::string text = "key " + HexOf(key) + "\n";
	// One line per output: sixteen hex digits, a space, then the relative path, in the path order
	// of the map.
	for (const auto& [rel, bytes] : files)
		text += HexOf(Hash().Add(bytes).Value()) + " " + rel + "\n";
	return text;
}

struct StampEntry {
	std::string hash, rel;
};

// Returns false for an absent or malformed stamp; entries may then be partly filled, so callers
// use them only on success.
bool ReadStamp(const std::string& path, std::string& key, std::vector<StampEntry>& entries) {
	std::ifstream in(path);
	if (!in) return false;
	std::string line;
	if (!std::getline(in, line) || line.rfind("key ", 0) != 0) return false;
	key = line.substr(4);
	while (std::getline(in, line)) {
		// Splits at the first space, since the hash has none, so a path with spaces stays whole.
		size_t space = line.find(' ');
		if (space == std::string::npos) return false;
		entries.push_back({line.substr(0, space), line.substr(space + 1)});
	}
	return true;
}

bool OutputMatches(const std::string& out, const StampEntry& entry) {
	uint64_t hash = 0;
	return HashFile((fs::path(out) / entry.rel).string(), hash) && HexOf(hash) == entry.hash;
}

// Compares the key first, which spares hashing the outputs of a row that is stale anyway. The
// count check catches a stamp that lists fewer or more files than the row now makes.
bool UpToDate(const Options& options, const Row& row, uint64_t key) {
	std::string stampKey;
	std::vector<StampEntry> entries;
	if (!ReadStamp(StampPath(options.out, row.path), stampKey, entries) || stampKey != HexOf(key)) return false;
	if (entries.size() != row.Outputs().size()) return false;
	return std::all_of(entries.begin(), entries.end(),
	                   [&](const StampEntry& e) { return OutputMatches(options.out, e); });
}

// Removes what rows no longer in the manifest made, but only files still exactly as they were generated.
int Prune(const Options& options, const Manifest& manifest) {
	fs::path stamps = fs::path(options.out) / kStampFolder;
	std::error_code error;
	if (!fs::is_directory(stamps, error)) return 0;
	std::set<std::string> live;
	for (const Row& row : manifest.Rows())
		live.insert(row.path + ".stamp");
	// Stale stamps are gathered first and deleted afterwards, so the folder does not change under
	// the iterator.
	std::vector<fs::path> stale;
	for (auto it = fs::recursive_directory_iterator(stamps, error); !error && it != fs::recursive_directory_iterator();
	     it.increment(error)) {
		if (!it->is_regular_file()) continue;
		std::string rel = fs::relative(it->path(), stamps).generic_string();
		if (!live.count(rel)) stale.push_back(it->path());
	}
	for (const fs::path& stamp : stale) {
		std::string key;
		std::vector<StampEntry> entries;
		// Paths come from the stamp's text, so absolute ones and those containing ".." are skipped
		// to keep deletion inside the output folder. A file edited since it was made no longer
		// matches its hash and stays, though its stamp goes.
		if (ReadStamp(stamp.string(), key, entries))
			for (const StampEntry& e : entries)
				if (fs::path(e.rel).is_relative() && e.rel.find("..") == std::string::npos &&
				    OutputMatches(options.out, e))
					fs::remove(fs::path(options.out) / e.rel, error);
		fs::remove(stamp, error);
	}
	// Counts rows, by their stamps, not deleted files.
	return static_cast<int>(stale.size());
}

// A rough weight that matters only in comparison: three seconds of music give 600, a single 1000
// by 1000 picture 500.
double CostOf(const Row& row) {
	switch (FamilyOf(row.kind)) {
	case Family::Music:
		return row.seconds * 200;
	case Family::Font:
		return row.pixelSize * 40.0;
	case Family::Offsets:
		return 500;
	case Family::Sound:
		return row.seconds * 20;
	case Family::Picture:
		return static_cast<double>(row.width) * row.height * row.frames / 2000.0;
	}
	return 0;
}

} // namespace

int RunGenerator(const Options& options) {
	auto started = std::chrono::steady_clock::now();
	Palette palette;
	Manifest manifest;
	try {
		fs::path folder = fs::path(options.manifest).lexically_normal();
		// A trailing slash leaves an empty file name. Without this step "data/manifest/" would
		// look for the palette inside the manifest folder instead of in "data".
		if (folder.filename().empty()) folder = folder.parent_path();
		palette.Load(options.palette.empty() ? (folder.parent_path() / "palette.tsv").string() : options.palette);
		manifest.Load(options.manifest, palette);
	} catch (const std::exception& e) {
		std::cerr << "assetgen: " << e.what() << "\n";
		return 1;
	}

	FontLibrary fonts;
	uint64_t binary = 0;
	// If the program's file cannot be read, it counts as 0 and the environment rests on the
	// palette and fonts alone.
	if (!HashFile("/proc/self/exe", binary)) binary = 0;
	Context ctx{manifest, palette, fonts, Hash().Add(binary).Field(palette.Source()).Add(fonts.Fingerprint()).Value()};

	// Rows are kept by address, so the manifest must stay unchanged until the workers are done.
	std::vector<std::pair<const Row*, uint64_t>> work;
	for (const Row& row : manifest.Rows()) {
		uint64_t key = KeyOf(ctx, row);
		if (options.force || !UpToDate(options, row, key)) work.emplace_back(&row, key);
	}
	// Starts the costly rows first, so that a long one does not begin last and keep a single
	// thread busy while the others idle.
	std::stable_sort(work.begin(), work.end(),
	                 [](const auto& a, const auto& b) { return CostOf(*a.first) > CostOf(*b.first); });

	std::atomic<size_t> next{0};
	std::mutex errorLock;
	std::vector<std::string> errors;
	auto worker = [&] {
		// The atomic increment gives an index to one worker only, so the queue itself needs no
		// lock.
		for (size_t i = next++; i < work.size(); i = next++) {
			const Row& row = *work[i].first;
			try {
				std::map<std::string, std::string> files = Make(ctx, row);
				for (const auto& [rel, bytes] : files)
					WriteFileAtomic((fs::path(options.out) / rel).string(), bytes);
				// The stamp comes after the outputs, so a row that fails halfway is not recorded
				// as made.
				WriteFileAtomic(StampPath(options.out, row.path), StampText(work[i].second, files));
			} catch (const std::exception& e) {
				std::lock_guard<std::mutex> lock(errorLock);
				errors.push_back(row.Where() + ": " + row.path + ": " + e.what());
			}
		}
	};
	int threads = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
	// The calling thread works too, so eight threads mean seven started ones. With an empty queue
	// the count is still 1 and the worker returns at once.
	threads = std::max(1, std::min<int>(threads, static_cast<int>(work.size())));
	std::vector<std::thread> pool;
	for (int t = 1; t < threads; ++t)
		pool.emplace_back(worker);
	worker();
	for (auto& t : pool)
		t.join();

	int pruned = Prune(options, manifest);
	// Threads fail in no fixed order; sorting makes the report the same from run to run.
	std::sort(errors.begin(), errors.end());
	for (const auto& e : errors)
		std::cerr << "assetgen: " << e << "\n";
	if (!options.quiet) {
		double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
		std::ostringstream line;
		// A row adds at most one error, so the subtraction holds: of 10 rows with 4 queued and 1
		// failed, 3 are made and 6 up to date.
		line << "assetgen: " << work.size() - errors.size() << " made, " << manifest.Rows().size() - work.size()
		     << " up to date, " << pruned << " removed, " << errors.size() << " failed";
		line.precision(2);
		line << std::fixed << " (" << seconds << " s)";
		std::cout << line.str() << "\n";
	}
	return errors.empty() ? 0 : 1;
}

void AddOffsetsRecipes(std::vector<Recipe>& book) {
	// Carries no drawing function, because Make sends rows of this kind to OffsetsFile.
	book.push_back({"trim",
	                Family::Offsets,
	                1,
	                "the offsets.ini of the trimmed rows in the same folder: name=x,y,original width,original height",
	                {},
	                nullptr});
}

} // namespace assetgen
