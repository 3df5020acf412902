// Runs the built asset generator as the build does and checks what it writes: the same bytes every run, stamps that
// skip unchanged rows, errors that name the file and line of a bad row, fonts that the game's fixed-width reader
// can take, valid WAV headers, and pictures of the sizes the manifest asks for.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The source folder is a macro set by the build, so the tests read the committed manifest and
// palette themselves, not copies.
const fs::path kSource = KARNWYTH_SOURCE_DIR;
const fs::path kManifest = kSource / "tools/assetgen/manifest";
const fs::path kPalette = kSource / "tools/assetgen/palette.tsv";

// The status stays -1 if the command could not be started or did not exit normally, so a check for
// 0 fails in those cases too. The output holds both stdout and stderr.
struct Outcome {
	int status = -1;
	std::string output;
};

// Makes one argument that a POSIX shell passes on unchanged, whatever spaces or symbols it holds.
// Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped quote
// and opens it again: a'b becomes 'a'\''b'.
std::string Quote(const std::string& text) {
	std::string quoted = "'";
	for (char c : text) {
		if (c == '\'')
			quoted += "'\\''";
		else
			quoted.push_back(c);
	}
	quoted.push_back('\'');
	return quoted;
}

// Runs the generator through the shell and waits for it to end, so its files are complete when
// this returns.
Outcome Assetgen(const std::vector<std::string>& args) {
	std::string command = Quote(KARNWYTH_ASSETGEN);
	for (const auto& a : args) {
		command.push_back(' ');
		command += Quote(a);
	}
	// Left unquoted because the shell has to act on it. Without it the error messages that the
	// tests search would miss the pipe.
	command += " 2>&1";
	Outcome run;
	FILE* pipe = popen(command.c_str(), "r");
	if (!pipe) return run;
	std::array<char, 4096> buffer{};
	size_t n;
	// Reads to the end before pclose; a child with more output than the pipe holds would otherwise
	// not get to finish writing.
	while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
		run.output.append(buffer.data(), n);
	int status = pclose(pipe);
	// The exit code means something only if the process exited by itself; after a signal the
	// result is -1.
	run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	return run;
}

// A file that cannot be opened gives an empty string and no error, so callers notice it through
// their own size, header or content checks.
std::string ReadFile(const fs::path& path) {
	std::ifstream in(path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

// Creates the parent folders and replaces any old content. The stream closes within the statement,
// so the generator can read the file at once.
void WriteFile(const fs::path& path, const std::string& text) {
	fs::create_directories(path.parent_path());
	std::ofstream(path, std::ios::binary) << text;
}

// A folder of its own for each object, removed with everything in it on destruction. Don't copy
// one: the copy's destructor would remove the folder under the original.
class TempDir {
  public:
	TempDir() {
		// mkdtemp replaces the six X's in place, so it needs a writable string that ends in them.
		std::string pattern = (fs::temp_directory_path() / "assetgen-test-XXXXXX").string();
		path = mkdtemp(pattern.data());
	}
	~TempDir() {
		// The overload with an error code keeps a failed removal from throwing out of the
		// destructor.
		std::error_code error;
		fs::remove_all(path, error);
	}
	fs::path path;
};

// Every file under a folder, relative path to bytes.
std::map<std::string, std::string> Tree(const fs::path& root) {
	// Keys use forward slashes on every platform, so trees from two folders can be compared by
	// key.
	std::map<std::string, std::string> files;
	for (const auto& entry : fs::recursive_directory_iterator(root))
		if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = ReadFile(entry.path());
	return files;
}

struct ManifestRow {
	std::string path, kind, size, recipe;
	// Each entry is a whole "key=value" field; the order in the row is lost.
	std::set<std::string> params;
};

// The committed manifest read independently of the generator: tab-separated, '#' comments.
std::vector<ManifestRow> CommittedRows() {
	std::vector<ManifestRow> rows;
	std::vector<fs::path> files;
	// Folder order is unspecified, so no test may rely on the order of the rows.
	for (const auto& entry : fs::directory_iterator(kManifest))
		if (entry.path().extension() == ".tsv") files.push_back(entry.path());
	for (const auto& file : files) {
		std::istringstream in(ReadFile(file));
		std::string line;
		while (std::getline(in, line)) {
			if (line.empty() || line[0] == '#') continue;
			std::vector<std::string> fields;
			std::string field;
			std::istringstream split(line);
			// Empty fields are dropped, so several tabs in a row, used to align columns, count as
			// one.
			while (std::getline(split, field, '\t'))
				if (!field.empty()) fields.push_back(field);
			// The first four fields are path, kind, size and recipe, and the rest are parameters.
			// Shorter rows are passed over here.
			if (fields.size() >= 4)
				rows.push_back({fields[0], fields[1], fields[2], fields[3], {fields.begin() + 4, fields.end()}});
		}
	}
	return rows;
}

// The committed manifest's outputs: the data folder the build generated beside the game, or else generated here
// once per test process.
const fs::path& Generated() {
#ifdef KARNWYTH_GAME_DIR
	static const fs::path built = fs::path(KARNWYTH_GAME_DIR) / "data";
	// The stamp folder shows that the generator has run there; a data folder without it is not
	// used.
	if (fs::is_directory(built / ".assetgen")) return built;
#endif
	static TempDir dir;
	// A function-local static is initialised once, so the slow run happens on the first call only.
	// It yields true even after a failure, so a broken generator is reported here once and not run
	// again for each caller.
	static bool made = [] {
		Outcome run = Assetgen({"--manifest", kManifest.string(), "--out", dir.path.string()});
		EXPECT_EQ(run.status, 0) << run.output;
		return true;
	}();
	(void)made;
	return dir.path;
}

// The casts through uint8_t matter where char is signed: a byte of 0x80 or more would otherwise
// widen to a negative number. The caller must make sure that four bytes are there.
uint32_t BigEndian(const std::string& bytes, size_t at) {
	return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
	       (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

// Starts from the last byte, the most significant one: 44 AC 00 00 gives 0xAC44 = 44100. Count may
// be at most 4.
uint32_t LittleEndian(const std::string& bytes, size_t at, int count) {
	uint32_t value = 0;
	for (int i = count - 1; i >= 0; --i)
		value = (value << 8) | uint8_t(bytes[at + i]);
	return value;
}

// A PNG starts with an 8-byte signature, then the IHDR chunk's length and name, so width and
// height lie at 16 and 20. Anything else, an empty string from a missing file included, gives {-1,
// -1}.
std::pair<int, int> PngSize(const std::string& bytes) {
	if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {-1, -1};
	return {int(BigEndian(bytes, 16)), int(BigEndian(bytes, 20))};
}

// Walks the segments after the two-byte start marker until a frame header, C0 to C3, turns up.
// That header stores the height before the width, and the pair is returned the other way round.
std::pair<int, int> JpegSize(const std::string& bytes) {
	for (size_t i = 2; i + 9 < bytes.size();) {
		if (uint8_t(bytes[i]) != 0xFF) return {-1, -1};
		uint8_t marker = uint8_t(bytes[i + 1]);
		size_t length = (uint8_t(bytes[i + 2]) << 8) | uint8_t(bytes[i + 3]);
		if (marker >= 0xC0 && marker <= 0xC3)
			return {(uint8_t(bytes[i + 7]) << 8) | uint8_t(bytes[i + 8]),
			        (uint8_t(bytes[i + 5]) << 8) | uint8_t(bytes[i + 6])};
		// The stored length includes its own two bytes but not the marker's two.
		i += 2 + length;
	}
	return {-1, -1};
}

// Reads "WxH" or "WxHxN", where N is the number of frames; without N, `frames` keeps the caller's
// value. A length such as "1s" gives {1, 0}, which is harmless because callers use the result for
// pictures only.
std::pair<int, int> ParseSize(const std::string& text, int* frames = nullptr) {
	int w = 0, h = 0, n = 1;
	char x1 = 0, x2 = 0;
	std::istringstream in(text);
	in >> w >> x1 >> h;
	if (in >> x2 >> n && frames) *frames = n;
	return {w, h};
}

// Decodes valid UTF-8 and does no checking, so a cut-off sequence would read past the end. The
// first byte gives the number of bytes that follow: for the euro sign, E2 82 AC, two follow, the
// mask 0x0F leaves 2, and adding 6 bits from each gives 0x20AC.
std::vector<uint32_t> CodePoints(const std::string& utf8) {
	std::vector<uint32_t> codes;
	for (size_t i = 0; i < utf8.size();) {
		uint8_t c = uint8_t(utf8[i]);
		int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
		uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
		for (int k = 1; k <= extra; ++k)
			code = (code << 6) | (uint8_t(utf8[i + k]) & 0x3F);
		codes.push_back(code);
		i += 1 + extra;
	}
	return codes;
}

// The build's data folder is one run of the generator on every core (in a working tree often several incremental
// runs); a fresh run on two threads has to write the very same files with the same bytes, stamps included. The
// stamps list every file a row wrote, so the two folders' stamps being alike covers the files as well.
TEST(Assetgen, GivesTheSameBytesOnEveryRunAndThreadCount) {
	TempDir fresh;
	Outcome run = Assetgen({"--manifest", kManifest.string(), "--out", fresh.path.string(), "--jobs", "2"});
	ASSERT_EQ(run.status, 0) << run.output;
	const fs::path& built = Generated();
	auto made = Tree(fresh.path), stamps = Tree(built / ".assetgen");
	ASSERT_FALSE(made.empty());
	// A file the build lacks reads as empty and so shows up as a difference.
	for (const auto& [rel, bytes] : made)
		EXPECT_TRUE(bytes == ReadFile(built / rel)) << rel << " differs from the build's " << (built / rel);
	// The loop above cannot see files that only the build has; this one finds them through their
	// stamps.
	for (const auto& [rel, bytes] : stamps)
		EXPECT_TRUE(made.count(".assetgen/" + rel)) << "the build made " << rel << ", this run did not";
	// A second run into the same folder must find every row up to date. The space before the 0
	// keeps "10 made," from matching.
	Outcome again = Assetgen({"--manifest", kManifest.string(), "--out", fresh.path.string()});
	EXPECT_EQ(again.status, 0);
	EXPECT_NE(again.output.find(" 0 made,"), std::string::npos) << again.output;
}

// A small manifest in a folder of its own, with the palette beside the manifest folder as in the
// source tree. Each Write replaces all rows, while Generate keeps writing to the same output
// folder, so later runs within a test are incremental.
class ScratchManifest : public ::testing::Test {
  protected:
	void SetUp() override { fs::copy_file(kPalette, dir.path / "palette.tsv"); }
	void Write(const std::string& rows) { WriteFile(dir.path / "manifest" / "rows.tsv", rows); }
	Outcome Generate() {
		return Assetgen({"--manifest", (dir.path / "manifest").string(), "--out", (dir.path / "out").string()});
	}
	TempDir dir;
};

TEST_F(ScratchManifest, RemakesOnlyChangedRowsAndRemovesDroppedOnes) {
	const std::string coin = "icons/coin.png\timage\t32x32\ticon\tsymbol=coin\n";
	const std::string star = "icons/star.png\timage\t32x32\ticon\tsymbol=star\n";
	Write(coin + star);
	Outcome first = Generate();
	ASSERT_EQ(first.status, 0) << first.output;
	EXPECT_NE(first.output.find("2 made, 0 up to date"), std::string::npos) << first.output;

	// Only one parameter of the star changes, so the coin must be left alone.
	Write(coin + "icons/star.png\timage\t32x32\ticon\tsymbol=star\tcolour=silver\n");
	Outcome changed = Generate();
	EXPECT_NE(changed.output.find("1 made, 1 up to date"), std::string::npos) << changed.output;

	// The rows are unchanged here, so this passes only if the generator also checks the written
	// file against its stamp.
	WriteFile(dir.path / "out/icons/coin.png", "tampered");
	Outcome repaired = Generate();
	EXPECT_NE(repaired.output.find("1 made, 1 up to date"), std::string::npos) << repaired.output;
	EXPECT_EQ(PngSize(ReadFile(dir.path / "out/icons/coin.png")), std::make_pair(32, 32));

	// Without its row the star's file must go, or old pictures would pile up in the data folder.
	Write(coin);
	Outcome dropped = Generate();
	EXPECT_NE(dropped.output.find("0 made, 1 up to date, 1 removed"), std::string::npos) << dropped.output;
	EXPECT_FALSE(fs::exists(dir.path / "out/icons/star.png"));
}

TEST_F(ScratchManifest, BadPaletteLineNamesFileAndLine) {
	// Five digits do not make a colour. The line is added at the end, so its number is one more
	// than the newlines in the committed palette, which is what the count below works out.
	WriteFile(dir.path / "palette.tsv", ReadFile(kPalette) + "sunset\t#12345\n");
	Write("icons/coin.png\timage\t32x32\ticon\tsymbol=coin\n");
	Outcome run = Generate();
	EXPECT_NE(run.status, 0);
	int line = 1;
	for (char c : ReadFile(kPalette))
		line += c == '\n';
	EXPECT_NE(run.output.find("palette.tsv:" + std::to_string(line) + ": "), std::string::npos) << run.output;
}

// The name becomes part of the test's name, so it may hold only letters and digits. The message is
// a fragment that the error text must contain.
struct BadRow {
	const char* name;
	const char* row;
	const char* message;
};

// GoogleTest finds this by argument lookup, so it must stay in BadRow's namespace. It makes
// failures show the row instead of raw bytes.
void PrintTo(const BadRow& bad, std::ostream* out) { *out << bad.row; }

class MalformedRow : public ScratchManifest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(MalformedRow, FailsNamingFileAndLine) {
	Write(std::string("# a comment\nicons/good.png\timage\t32x32\ticon\n") + GetParam().row + "\n");
	Outcome run = Generate();
	EXPECT_NE(run.status, 0);
	EXPECT_NE(run.output.find("rows.tsv:3: "), std::string::npos) << run.output;
	EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
	EXPECT_FALSE(fs::exists(dir.path / "out/icons/good.png")) << "nothing is made from a bad manifest";
}

INSTANTIATE_TEST_SUITE_P(
    Assetgen, MalformedRow,
    ::testing::Values(BadRow{"TooFewColumns", "icons/a.png\timage\t32x32", "at least"},
                      BadRow{"UnknownKind", "icons/a.png\tpicture\t32x32\ticon", "unknown kind"},
                      BadRow{"BadSize", "icons/a.png\timage\t32by32\ticon", "WxH"},
                      BadRow{"UnknownRecipe", "icons/a.png\timage\t32x32\tsketch", "unknown recipe"},
                      BadRow{"UnknownParameter", "icons/a.png\timage\t32x32\ticon\tcolor=gold",
                             "unknown parameter 'color'"},
                      BadRow{"UnknownColour", "icons/a.png\timage\t32x32\ticon\tcolour=mauve", "palette"},
                      BadRow{"ValueOutOfRange", "cards/a.png\timage\t104x158\tcardface\tvalue=11", "outside"},
                      BadRow{"ParameterWithoutValue", "icons/a.png\timage\t32x32\ticon\tsymbol", "key=value"},
                      BadRow{"PathLeavingTheFolder", "../a.png\timage\t32x32\ticon", "'..'"},
                      BadRow{"AbsolutePath", "/tmp/a.png\timage\t32x32\ticon", "relative"},
                      BadRow{"WrongExtension", "icons/a.png\tjpeg\t32x32\tbackground", ".jpg"},
                      BadRow{"SameFileInOtherCase", "ICONS/Good.png\timage\t32x32\ticon", "also written"},
                      BadRow{"BadDuration", "a.wav\twav\tlong\tclick", "duration"},
                      BadRow{"BadNoteName", "a.wav\twav\t1s\tchime\tnotes=C5,H9", "note name"},
                      BadRow{"RecipeOfAnotherKind", "a.wav\twav\t1s\ticon", "does not make wav"}),
    [](const ::testing::TestParamInfo<BadRow>& info) { return std::string(info.param.name); });

// The game reads a font description by position: the value of each key is the fixed number of characters right
// after the key's first occurrence in the line. This reader does the same, independently of the generator.
struct Glyph {
	int x, y, width, height, xoffset, yoffset, xadvance;
};

// Takes up to `width` characters after the key, and atoi stops at the first one that is not part
// of the number. A missing key fails the test and gives 0, so the caller can go on.
int Take(const std::string& line, const std::string& key, int width) {
	size_t at = line.find(key);
	EXPECT_NE(at, std::string::npos) << key << " missing in: " << line;
	if (at == std::string::npos) return 0;
	return std::atoi(line.substr(at + key.size(), width).c_str());
}

TEST(Assetgen, FontsReadByFieldWidthAndCoverTheText) {
	const std::vector<std::string> names = {
	    "Button",         "ButtonSmall",   "DialogFont",        "GUIFont",       "GUIFontSmall",
	    "Header",         "LargeWhite",    "LevelEndFont",      "NumericFont",   "SubtitleFont",
	    "TutorialHeader", "cardNameFont",  "cardNameFontSmall", "cardfont",      "cardfontitalic",
	    "damagefont",     "largestatfont", "mediumstatfont",    "smallstatfont", "storyfont"};
	// Mixes ASCII, Latin-1 and characters beyond it, such as curly quotes, dashes and the euro
	// sign, which the two range checks at the end do not reach.
	const std::string text = "Zoë’s “café” — 10½ gold… • Ærøskøbing ÿ €5! ‘Ñ’ – {x} ~ Œuvre ™";
	for (const auto& name : names) {
		SCOPED_TRACE(name);
		std::istringstream in(ReadFile(Generated() / "fonts" / (name + ".fnt")));
		auto page = PngSize(ReadFile(Generated() / "fonts" / (name + ".png")));
		std::vector<std::string> lines;
		for (std::string line; std::getline(in, line);) {
			EXPECT_LT(line.size(), 256u);
			lines.push_back(line);
		}
		ASSERT_GE(lines.size(), 5u);
		// The first line is passed over. The info, page and chars lines are optional; the line
		// with the scale is not, and the glyphs follow.
		size_t at = 1;
		if (lines[at].rfind("info", 0) == 0) ++at;
		EXPECT_EQ(Take(lines[at], "scaleW=", 4), page.first);
		EXPECT_EQ(Take(lines[at], "scaleH=", 4), page.second);
		++at;
		if (lines[at].rfind("page", 0) == 0) ++at;
		if (lines[at].rfind("chars", 0) == 0) ++at;
		std::map<int, Glyph> glyphs;
		for (; at < lines.size(); ++at) {
			const std::string& l = lines[at];
			// The position is found by the first match of its short key, so it has to come before
			// the offsets on the line.
			ASSERT_LT(l.find("x="), l.find("xoffset=")) << l;
			ASSERT_LT(l.find("y="), l.find("yoffset=")) << l;
			Glyph g{Take(l, "x=", 4),       Take(l, "y=", 4),       Take(l, "width=", 3),   Take(l, "height=", 3),
			        Take(l, "xoffset=", 3), Take(l, "yoffset=", 3), Take(l, "xadvance=", 3)};
			int id = Take(l, "id=", 5);
			// atoi gives 0 for text that is not a number, so this also catches an unreadable id.
			ASSERT_GT(id, 0) << l;
			EXPECT_LE(g.x + g.width, page.first) << l;
			EXPECT_LE(g.y + g.height, page.second) << l;
			glyphs[id] = g;
		}
		for (uint32_t code : CodePoints(text)) {
			// Has to stop the test, because operator[] on the next line would insert an empty
			// glyph for a missing code.
			ASSERT_TRUE(glyphs.count(int(code))) << "no glyph for U+" << std::hex << code;
			EXPECT_GT(glyphs[int(code)].xadvance, 0) << code;
		}
		EXPECT_GT(glyphs['A'].height, 0);
		EXPECT_EQ(glyphs[' '].width, 0);
		for (uint32_t code = 32; code <= 126; ++code)
			EXPECT_TRUE(glyphs.count(int(code))) << code;
		for (uint32_t code = 160; code <= 255; ++code)
			EXPECT_TRUE(glyphs.count(int(code))) << code;
	}
}

TEST(Assetgen, WavCuesArePcm16Mono44100OfTheirLength) {
	int checked = 0;
	for (const ManifestRow& row : CommittedRows()) {
		if (row.kind != "wav") continue;
		SCOPED_TRACE(row.path);
		std::string bytes = ReadFile(Generated() / row.path);
		// The header is 44 bytes; stopping here keeps the fixed offsets and the size subtractions
		// below in range.
		ASSERT_GE(bytes.size(), 44u);
		EXPECT_EQ(bytes.substr(0, 4), "RIFF");
		// The RIFF size leaves out the first 8 bytes, its own tag and itself.
		EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
		EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
		EXPECT_EQ(LittleEndian(bytes, 16, 4), 16u);
		EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u);     // PCM
		EXPECT_EQ(LittleEndian(bytes, 22, 2), 1u);     // mono
		EXPECT_EQ(LittleEndian(bytes, 24, 4), 44100u); // rate
		EXPECT_EQ(LittleEndian(bytes, 28, 4), 88200u); // bytes per second
		EXPECT_EQ(LittleEndian(bytes, 32, 2), 2u);     // block
		EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);    // bits
		EXPECT_EQ(bytes.substr(36, 4), "data");
		EXPECT_EQ(LittleEndian(bytes, 40, 4), bytes.size() - 44);
		// atof stops at the unit, so "1s" gives 1. At two bytes a sample that means 88200 bytes of
		// data, or 44100 samples, with one sample allowed for rounding.
		double seconds = std::atof(row.size.c_str());
		EXPECT_NEAR((bytes.size() - 44) / 2.0, seconds * 44100, 1.0);
		++checked;
	}
	// Without this the test would pass if no wav row were found.
	EXPECT_GT(checked, 0);
}

TEST(Assetgen, EveryPictureHasTheRequestedSize) {
	for (const ManifestRow& row : CommittedRows()) {
		SCOPED_TRACE(row.path);
		std::string bytes;
		if (row.kind == "image" || row.kind == "jpeg" || row.kind == "strip" || row.kind == "trimmed")
			bytes = ReadFile(Generated() / row.path);
		int frames = 1;
		auto wanted = ParseSize(row.size, &frames);
		if (row.kind == "image") {
			EXPECT_EQ(PngSize(bytes), wanted);
		} else if (row.kind == "strip") {
			// The frames stand side by side, so only the width grows: 64x64x8 makes a picture of
			// 512 by 64.
			EXPECT_EQ(PngSize(bytes), std::make_pair(wanted.first * frames, wanted.second));
		} else if (row.kind == "jpeg") {
			EXPECT_EQ(JpegSize(bytes), wanted);
		}
		// The size of a trimmed row is that of the full frame, so the cropped picture may be
		// smaller but never larger. The check above 0 also rejects the -1 of an unreadable file.
		if (row.kind == "trimmed") {
			auto got = PngSize(bytes);
			EXPECT_GT(got.first, 0);
			EXPECT_LE(got.first, wanted.first);
			EXPECT_LE(got.second, wanted.second);
		}
		if (row.kind == "ogg") {
			EXPECT_EQ(ReadFile(Generated() / row.path).substr(0, 4), "OggS");
		}
	}
}

TEST(Assetgen, ManifestExercisesEveryRecipe) {
	Outcome list = Assetgen({"--list-recipes"});
	ASSERT_EQ(list.status, 0);
	std::set<std::string> used;
	for (const ManifestRow& row : CommittedRows())
		used.insert(row.recipe);
	std::istringstream in(list.output);
	int recipes = 0;
	for (std::string line; std::getline(in, line); ++recipes) {
		// The name ends at the first tab; a line without one is taken whole.
		std::string name = line.substr(0, line.find('\t'));
		EXPECT_TRUE(used.count(name)) << "no manifest row uses the recipe " << name;
	}
	EXPECT_GT(recipes, 20);
}

// The game writes no rules text on a gear card at rest in a row of gear, nor a weapon's type
// (duel/CollectibleCardDraw.cpp): every such card, and only such a card, is drawn without their box and ribbon.
TEST(Assetgen, OnlyTheSmallGearCardsLeaveOutTheRulesTextBox) {
	int small = 0;
	for (const ManifestRow& row : CommittedRows()) {
		if (row.recipe != "itemcard") continue;
		SCOPED_TRACE(row.path);
		const bool atRest = row.size == "106x160";
		// Comparing the two truths checks both directions: a resting card without small=yes fails,
		// and so does a larger card with it.
		EXPECT_EQ(row.params.count("small=yes") == 1, atRest);
		small += atRest;
	}
	EXPECT_GT(small, 0);
}

TEST(Assetgen, OffsetsPlaceEachTrimmedImageInItsFrame) {
	std::map<std::string, ManifestRow> trimmed;
	// Keyed by bare file name, because that is how offsets.ini names its pictures.
	for (const ManifestRow& row : CommittedRows())
		if (row.kind == "trimmed") trimmed[row.path.substr(row.path.rfind('/') + 1)] = row;
	ASSERT_FALSE(trimmed.empty());
	// Checks a single folder, that of the first trimmed name in sorted order.
	std::string folder = trimmed.begin()->second.path.substr(0, trimmed.begin()->second.path.rfind('/'));
	std::istringstream in(ReadFile(Generated() / folder / "offsets.ini"));
	std::string line;
	ASSERT_TRUE(std::getline(in, line));
	EXPECT_EQ(line, "[offsets]");
	int placed = 0;
	while (std::getline(in, line)) {
		std::string name = line.substr(0, line.find('='));
		// Must come before the lookups below, since trimmed[name] would add an empty row for an
		// unknown name.
		ASSERT_TRUE(trimmed.count(name)) << line;
		int x = 0, y = 0, w = 0, h = 0;
		// Each line reads name=x,y,w,h: where the cropped picture sits and how large its whole
		// frame is.
		ASSERT_EQ(std::sscanf(line.c_str() + name.size() + 1, "%d,%d,%d,%d", &x, &y, &w, &h), 4) << line;
		EXPECT_EQ(std::make_pair(w, h), ParseSize(trimmed[name].size));
		auto cropped = PngSize(ReadFile(Generated() / folder / name));
		// The crop, moved by its offset, must end inside the frame: with x = 10 in a frame 100
		// wide it may be at most 90 wide.
		EXPECT_LE(x + cropped.first, w);
		EXPECT_LE(y + cropped.second, h);
		++placed;
	}
	// Counts the rows of this folder only, so a picture without an offset line is noticed. rfind
	// from position 0 is a prefix test, and the added slash keeps out folders whose names merely
	// begin the same.
	EXPECT_EQ(placed, static_cast<int>(std::count_if(trimmed.begin(), trimmed.end(), [&](const auto& t) {
		          return t.second.path.rfind(folder + "/", 0) == 0;
	          })));
}

} // namespace
