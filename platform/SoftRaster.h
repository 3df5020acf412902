#pragma once
// A 2D rasteriser of our own for machines whose only OpenGL is itself drawn by the CPU. Such a GL shades every pixel
// through its general 3D pipeline, several times slower than blending 8-bit pixels directly; here a frame's triangles
// are recorded as they come and drawn when the frame is needed, by all cores at once, each taking bands of rows.
// Pixels are 0xAARRGGBB, as in a Pixmap.

#include "platform/Renderer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace plat::soft {

// A frame's (or a blend variant's) texels, shared by the draws that still wait to use them.
struct Texels {
	int width = 0, height = 0;
	std::vector<uint32_t> pixels;

	// Whether any texel of the rectangle (inclusive, clamped to the texels) has alpha; true until PrepareSampling has
	// run.
	bool AnyAlphaIn(int x0, int y0, int x1, int y1) const {
		if (!blocksReady.load(std::memory_order_acquire)) return true;
		const int bx0 = std::clamp(x0, 0, width - 1) / kBlock, bx1 = std::clamp(x1, 0, width - 1) / kBlock + 1;
		const int by0 = std::clamp(y0, 0, height - 1) / kBlock, by1 = std::clamp(y1, 0, height - 1) / kBlock + 1;
		const size_t stride = static_cast<size_t>(blocksW) + 1;
		return blocks[by1 * stride + bx1] - blocks[by0 * stride + bx1] - blocks[by1 * stride + bx0] +
		           blocks[by0 * stride + bx0] !=
		       0;
	}
	// Counts, summed over the rows and columns before, of the blocks of kBlock x kBlock texels that hold any alpha,
	// so that rows skip what can only meet transparent texels. Made once, by whichever thread calls it first.
	void PrepareSampling() const;
	// The same on a thread of its own, when the texels are first recorded for a draw that samples them (not one texel
	// to a pixel): a large picture takes milliseconds, which the game thread would lose from a frame. Frames drawn
	// before it is done draw the picture whole, as they would an opaque one.
	static void PrepareSamplingSoon(const std::shared_ptr<const Texels>& texels);
	static constexpr int kBlock = 4;
	mutable std::vector<uint32_t> blocks;
	mutable int blocksW = 0, blocksH = 0;
	// Where a sample can meet texels with alpha, made with the blocks. The rows of the texel a sample's filter starts
	// from (its coordinates less half a texel, rounded down) are cut into runs that follow one another, each from
	// tFrom to the next one's, with the columns it can meet alpha in, all as bounds on those coordinates in 16.16
	// fixed point; the last entry only ends the run before. Rows of a shape are drawn only where they cross them,
	// instead of testing every eight pixels. Empty: no texel has alpha.
	struct Reach {
		double tFrom, sLo, sHi;
	};
	// Every screen row works out all the runs' bounds: with more, the cost per run goes up until they are few.
	static constexpr size_t kMaxRuns = 8;
	mutable std::vector<Reach> reach;
	// Whether the runs hold enough transparent texels that the fills still test each eight pixels in them (a ring).
	mutable bool holes = false;
	// Set once blocks are complete: frames being drawn may read them while they are made.
	mutable std::atomic<bool> blocksReady{false};
	// Set once the blocks are being made, or queued to be.
	mutable std::atomic<bool> blocksClaimed{false};

	Texels() = default;
	Texels(const Texels& other)
	    : width(other.width), height(other.height), pixels(other.pixels), blocks(other.blocks), blocksW(other.blocksW),
	      blocksH(other.blocksH), reach(other.reach), holes(other.holes), blocksReady(other.blocksReady.load()),
	      blocksClaimed(other.blocksReady.load()) {}
};
using TexelsPtr = std::shared_ptr<const Texels>;

// The blends SDL's renderers give, on source = texel x colour (each channel over 255):
//  Replace     dst = src
//  Over        dstRGB = src x srcA + dst x (1 - srcA), dstA = srcA + dstA x (1 - srcA)
//  Add         dstRGB = src x srcA + dst, alpha kept
//  Multiply    dstRGB = src x dst + dst x (1 - srcA), alpha kept
//  Multiply2x  dstRGB = 2 x src x dst, alpha kept
enum class Blend { Replace, Over, Add, Multiply, Multiply2x };

struct Canvas {
	uint32_t* pixels = nullptr;
	int width = 0, height = 0;
};

// The cores this process may run on (taskset narrows them), at most eight: the bands of a frame are drawn one a core.
int UsableCores();

// Threads that each run a job once when started, while the starting thread goes on; Join waits for them.
class Workers {
public:
	explicit Workers(int threads);
	~Workers();
	Workers(const Workers&) = delete;
	Workers& operator=(const Workers&) = delete;
	// The job must stay alive until Join.
	void Start(const std::function<void()>* job);
	void Join();

private:
	void Loop();
	std::vector<std::thread> threads_;
	std::mutex mutex_;
	std::condition_variable wake_, done_;
	const std::function<void()>* job_ = nullptr;
	uint64_t round_ = 0;
	int busy_ = 0;
	bool quit_ = false;
};

// One frame's pending drawing into one canvas.
class Frame {
public:
	Frame() = default;
	Frame(const Frame&) = delete;
	Frame& operator=(const Frame&) = delete;
	// Triangles (three indices each into the vertices, which are in canvas pixels with texture coordinates 0..1 over
	// the texels) drawn in one blend and colour (0xAARRGGBB, each channel weighting the texel's), clipped to the
	// rectangle. Null texels draw the colour itself. Sampled: the texels do not fall one to a pixel on the grid.
	void Add(TexelsPtr texels, bool linear, Blend blend, uint32_t colour, const ClipRect& clip, const Vertex* vertices,
	         const int* indices, int indexCount, bool sampled = true);
	bool Empty() const { return batches_.empty(); }
	// Draws everything recorded into the canvas and forgets it; without workers on the calling thread alone.
	void Draw(const Canvas& canvas, Workers* workers);
	// The same in two halves: the workers begin drawing, and the calling thread may go on with other work (but
	// neither add to the frame nor touch the canvas) until Finish, where it helps with what is left and waits.
	void Start(const Canvas& canvas, Workers* workers);
	void Finish();
	void Discard();

private:
	struct Batch {
		TexelsPtr texels;
		bool linear = false;
		Blend blend = Blend::Over;
		uint32_t colour = 0xFFFFFFFFu;
		ClipRect clip;
		int firstShape = 0, shapeCount = 0;
	};
	// A triangle, or a quad given as two triangles that one texel plane maps; its corners in vertices_, and the rows
	// it spans.
	struct Shape {
		int first = 0, count = 0;
		float top = 0, bottom = 0;
	};
	// Takes bands not yet taken and draws them, until none is left.
	void DrawBands();
	std::vector<Batch> batches_;
	std::vector<Shape> shapes_;
	std::vector<Vertex> vertices_;
	Canvas canvas_;
	Workers* workers_ = nullptr;
	std::atomic<int> nextBand_{0};
	bool drawing_ = false;
	std::function<void()> job_ = [this] { DrawBands(); };
};

// Whether sampled rows are cut to the runs of rows where texels have alpha; without, the fills only skip eight pixels
// at a time that meet none. The duel bench draws its frames both ways in turn.
inline std::atomic<bool> gCutRowsToRuns{true};

// Draws the pixels of a triangle or a convex quad (corners in turn) in the rows [rowsFrom, rowsTo); the frame draws
// in bands of kBandRows.
constexpr int kBandRows = 32;
void DrawShape(const Canvas& canvas, const Texels* texels, bool linear, Blend blend, uint32_t colour,
               const ClipRect& clip, const Vertex* corners, int count, int rowsFrom = 0, int rowsTo = 1 << 30);

} // namespace plat::soft
