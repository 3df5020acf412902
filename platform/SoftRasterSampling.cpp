// Texels made ready for sampling: where they have alpha, as blocks and as runs of rows, on a thread of its own.

#include "platform/SoftRaster.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <limits>

namespace plat::soft {

namespace {

// Past the ends of the texels a filter reads the edge texels again, so bounds there are open.
constexpr int64_t kOpen = int64_t{1} << 40;
// What a run of rows costs beyond its area, per texel of its height and width, in texels drawn: each screen row that
// crosses it works out where it enters and leaves.
constexpr int64_t kReachEdgeCost = 3;
constexpr int kReachMaxRows = 256;

// The filter origins' rows (index oy + 1 for oy = -1 .. h-1; origin row oy reads texel rows oy and oy + 1 clamped to
// the texels, origin column ox columns ox and ox + 1): the columns lo .. hi that can meet alpha (lo > hi: none).
struct OriginRows {
	std::vector<int> lo, hi;
	int first = -1, last = -1; // the first and last row that can meet alpha
	int64_t reachable = 0;     // the origins that can
};

OriginRows OriginRowsOf(const std::vector<std::vector<uint64_t>>& alpha, int w, int h) {
	OriginRows rows;
	const int count = h + 1;
	rows.lo.resize(static_cast<size_t>(count));
	rows.hi.resize(static_cast<size_t>(count));
	const size_t words = alpha[0].size();
	std::vector<uint64_t> both(words);
	for (int r = 0; r < count; ++r) {
		const auto& a = alpha[static_cast<size_t>(std::clamp(r - 1, 0, h - 1))];
		const auto& b = alpha[static_cast<size_t>(std::clamp(r, 0, h - 1))];
		int first = -1, last = -2;
		for (size_t k = 0; k < words; ++k) {
			const uint64_t bits = both[k] = a[k] | b[k];
			if (bits && first < 0) first = static_cast<int>(k * 64) + std::countr_zero(bits);
			if (bits) last = static_cast<int>(k * 64) + 63 - std::countl_zero(bits);
		}
		// Origin ox reaches texels ox and ox + 1: the columns with alpha and those just left of them; origin -1
		// reaches column 0.
		for (size_t k = 0; k < words; ++k)
			rows.reachable += std::popcount(both[k] | (both[k] >> 1) | (k + 1 < words ? both[k + 1] << 63 : 0));
		rows.reachable += static_cast<int64_t>(both[0] & 1);
		rows.lo[static_cast<size_t>(r)] = first < 0 ? w : first - 1;
		rows.hi[static_cast<size_t>(r)] = first < 0 ? -1 : last;
		if (first >= 0) {
			if (rows.first < 0) rows.first = r;
			rows.last = r;
		}
	}
	return rows;
}

// Where the rows [first, last] are cut into runs: starts[k] begins run k, the last entry ends the last run. Fewest
// texels and edges, with runs of at most kReachMaxRows rows. A run of rows [j, r) covers the columns of rows j - 1 ..
// r: a pixel put in a run beside its own, where a screen row crosses from one run into the next, lies at most a row
// beyond it, and still meets none of the texels with alpha it might have met.
std::vector<int> RunsOf(const OriginRows& rows, int64_t edgeCost) {
	const int count = static_cast<int>(rows.lo.size());
	std::vector<int64_t> best(static_cast<size_t>(count) + 1, std::numeric_limits<int64_t>::max());
	std::vector<int> from(static_cast<size_t>(count) + 1, rows.first);
	best[static_cast<size_t>(rows.first)] = 0;
	for (int r = rows.first + 1; r <= rows.last + 1; ++r) {
		int left = std::numeric_limits<int>::max(), right = -1;
		for (int k = r - 1; k <= std::min(r, count - 1); ++k) {
			left = std::min(left, rows.lo[static_cast<size_t>(k)]);
			right = std::max(right, rows.hi[static_cast<size_t>(k)]);
		}
		for (int j = r - 1; j >= std::max(rows.first, r - kReachMaxRows); --j) {
			if (j >= 1) {
				left = std::min(left, rows.lo[static_cast<size_t>(j - 1)]);
				right = std::max(right, rows.hi[static_cast<size_t>(j - 1)]);
			}
			const int64_t height = r - j, width = std::max(right - left + 1, 0);
			const int64_t cost = best[static_cast<size_t>(j)] + height * width + edgeCost * (height + width);
			if (cost < best[static_cast<size_t>(r)]) {
				best[static_cast<size_t>(r)] = cost;
				from[static_cast<size_t>(r)] = j;
			}
		}
	}
	std::vector<int> starts{rows.last + 1};
	for (int r = rows.last + 1; r > rows.first; r = from[static_cast<size_t>(r)])
		starts.push_back(from[static_cast<size_t>(r)]);
	std::reverse(starts.begin(), starts.end());
	return starts;
}

// Texels::reach from the runs' starts; `area` counts the origins the runs hold.
std::vector<Texels::Reach> ReachOf(const OriginRows& rows, const std::vector<int>& starts, int w, int h,
                                   int64_t& area) {
	const int count = h + 1;
	std::vector<Texels::Reach> reach;
	area = 0;
	for (size_t k = 0; k + 1 < starts.size(); ++k) {
		const int j = starts[k], r = starts[k + 1];
		int left = w, right = -1;
		for (int m = std::max(j - 1, 0); m <= std::min(r, count - 1); ++m) {
			left = std::min(left, rows.lo[static_cast<size_t>(m)]);
			right = std::max(right, rows.hi[static_cast<size_t>(m)]);
		}
		// Row index j is origin row j - 1; the first run begins a row above the first that reaches alpha, so a pixel
		// put in it from one row before meets no alpha either.
		const int64_t top = k == 0 ? (j - 2 < -1 ? -kOpen : int64_t{j - 2} * 65536) : int64_t{j - 1} * 65536;
		reach.push_back({static_cast<double>(top), static_cast<double>(left <= -1 ? -kOpen : left * int64_t{65536}),
		                 static_cast<double>(right >= w - 1 ? kOpen : right * int64_t{65536} + 65535)});
		if (right >= left) area += int64_t{r - j} * (right - left + 1);
	}
	// And the last ends a row below the last that reaches alpha.
	const int last = starts.back() - 1;
	const int64_t end = last + 1 >= count - 1 ? kOpen : int64_t{last + 1} * 65536;
	reach.push_back({static_cast<double>(end), static_cast<double>(kOpen), static_cast<double>(-kOpen)});
	return reach;
}

// The blocks and runs of texels that nobody else is making.
void MakeBlocks(const Texels& texels) {
	const int width = texels.width, height = texels.height;
	if (width <= 0 || height <= 0) return;
	const std::vector<uint32_t>& pixels = texels.pixels;
	// One pass over the pixels: which texels have alpha, a bit each, from which both the blocks and the runs are made.
	const size_t words = (static_cast<size_t>(width) + 63) / 64;
	std::vector<std::vector<uint64_t>> alpha(static_cast<size_t>(height), std::vector<uint64_t>(words));
	for (int y = 0; y < height; ++y) {
		const uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
		for (int x = 0; x < width; ++x)
			alpha[static_cast<size_t>(y)][static_cast<size_t>(x) / 64] |= uint64_t{(row[x] >> 24) != 0} << (x % 64);
	}
	constexpr int kBlock = Texels::kBlock;
	const int blocksW = (width + kBlock - 1) / kBlock, blocksH = (height + kBlock - 1) / kBlock;
	const size_t stride = static_cast<size_t>(blocksW) + 1;
	std::vector<uint32_t> sums(stride * (blocksH + 1), 0);
	std::vector<uint64_t> any(words);
	for (int by = 0; by < blocksH; ++by) {
		std::fill(any.begin(), any.end(), 0);
		for (int y = by * kBlock; y < std::min(height, (by + 1) * kBlock); ++y)
			for (size_t k = 0; k < words; ++k)
				any[k] |= alpha[static_cast<size_t>(y)][k];
		uint32_t across = 0;
		for (int bx = 0; bx < blocksW; ++bx) {
			static_assert(64 % kBlock == 0, "a block's columns lie in one word");
			const int x = bx * kBlock;
			across += ((any[static_cast<size_t>(x) / 64] >> (x % 64)) & ((uint64_t{1} << kBlock) - 1)) != 0;
			sums[(by + 1) * stride + bx + 1] = sums[by * stride + bx + 1] + across;
		}
	}
	texels.blocks = std::move(sums);
	texels.blocksW = blocksW;
	texels.blocksH = blocksH;
	const OriginRows rows = OriginRowsOf(alpha, width, height);
	std::vector<Texels::Reach> reach;
	bool holes = false;
	if (rows.first >= 0) {
		// Runs are at most kReachMaxRows high: a picture taller than the most of them has one run for all its rows,
		// as has one that needs more runs even where each costs a great deal.
		std::vector<int> starts{rows.first, rows.last + 1};
		if (rows.last - rows.first < kReachMaxRows * static_cast<int>(Texels::kMaxRuns)) {
			std::vector<int> runs = RunsOf(rows, kReachEdgeCost);
			for (int64_t edgeCost = kReachEdgeCost * 4; runs.size() > Texels::kMaxRuns + 1 && edgeCost < (1 << 24);
			     edgeCost *= 4)
				runs = RunsOf(rows, edgeCost);
			if (runs.size() <= Texels::kMaxRuns + 1) starts = std::move(runs);
		}
		int64_t area = 0;
		reach = ReachOf(rows, starts, width, height, area);
		holes = area * 2 > rows.reachable * 3;
	}
	texels.reach = std::move(reach);
	texels.holes = holes;
	texels.blocksReady.store(true, std::memory_order_release);
}

// The thread that prepares texels for sampling, in the order they come, started with the first.
class Preparer {
public:
	static Preparer& Get() {
		static Preparer preparer;
		return preparer;
	}
	~Preparer() {
		{
			std::lock_guard lock(mutex_);
			quit_ = true;
		}
		wake_.notify_one();
		if (thread_.joinable()) thread_.join();
	}
	void Queue(TexelsPtr texels) {
		{
			std::lock_guard lock(mutex_);
			queue_.push_back(std::move(texels));
			if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
		}
		wake_.notify_one();
	}

private:
	Preparer() = default;
	void Loop() {
		for (;;) {
			TexelsPtr texels;
			{
				std::unique_lock lock(mutex_);
				wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
				if (quit_) return;
				texels = std::move(queue_.front());
				queue_.pop_front();
			}
			MakeBlocks(*texels);
		}
	}
	std::mutex mutex_;
	std::condition_variable wake_;
	std::deque<TexelsPtr> queue_;
	std::thread thread_;
	bool quit_ = false;
};

} // namespace

void Texels::PrepareSampling() const {
	if (!blocksClaimed.exchange(true)) MakeBlocks(*this);
}

void Texels::PrepareSamplingSoon(const TexelsPtr& texels) {
	if (!texels->blocksClaimed.exchange(true)) Preparer::Get().Queue(texels);
}

} // namespace plat::soft
