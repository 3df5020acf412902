#include "platform/SoftRaster.h"

#include "platform/RendererChoice.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <thread>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace plat::soft {

namespace {

// t / 255, rounded, for t up to 255 x 255.
inline uint32_t Div255(uint32_t t) {
	t += 128;
	return (t + (t >> 8)) >> 8;
}

inline uint32_t Mul255(uint32_t a, uint32_t b) {
	return Div255(a * b);
}

// The same on the two channels of a pair held in 0x00XX00YY.
inline uint32_t PairDiv255(uint32_t t) {
	t += 0x00800080u;
	return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline uint32_t Modulate(uint32_t p, uint32_t m) {
	return (Mul255(p >> 24, m >> 24) << 24) | (Mul255((p >> 16) & 255, (m >> 16) & 255) << 16) |
	       (Mul255((p >> 8) & 255, (m >> 8) & 255) << 8) | Mul255(p & 255, m & 255);
}

// p towards q by f / 256 on every channel.
inline uint32_t Lerp(uint32_t p, uint32_t q, uint32_t f) {
	const uint32_t g = 256 - f;
	const uint32_t rb = (((p & 0x00FF00FFu) * g + (q & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
	const uint32_t ag = (((p >> 8) & 0x00FF00FFu) * g + ((q >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
	return rb | ag;
}

// Channels of a pair above 255 held at 255.
inline uint32_t PairSaturate(uint32_t sum) {
	const uint32_t over = sum & 0x01000100u;
	return (sum | (over - (over >> 8))) & 0x00FF00FFu;
}

template <Blend B> inline void Put(uint32_t& d, uint32_t s) {
	const uint32_t sa = s >> 24;
	if constexpr (B == Blend::Replace) {
		d = s;
	} else if constexpr (B == Blend::Over) {
		if (sa == 0) return;
		if (sa == 255) {
			d = s;
			return;
		}
		const uint32_t keep = 255 - sa;
		const uint32_t rb = PairDiv255((s & 0x00FF00FFu) * sa + (d & 0x00FF00FFu) * keep);
		const uint32_t g = Div255(((s >> 8) & 255) * sa + ((d >> 8) & 255) * keep);
		const uint32_t a = sa + Mul255(d >> 24, keep);
		d = (a << 24) | (g << 8) | rb;
	} else if constexpr (B == Blend::Add) {
		if (sa == 0) return;
		const uint32_t rb = PairSaturate((d & 0x00FF00FFu) + PairDiv255((s & 0x00FF00FFu) * sa));
		const uint32_t g = std::min(((d >> 8) & 255) + Mul255((s >> 8) & 255, sa), 255u);
		d = (d & 0xFF000000u) | (g << 8) | rb;
	} else if constexpr (B == Blend::Multiply) {
		const uint32_t keep = 255 - sa;
		auto ch = [&](int shift) {
			const uint32_t dc = (d >> shift) & 255, sc = (s >> shift) & 255;
			return std::min(Mul255(sc, dc) + Mul255(dc, keep), 255u) << shift;
		};
		d = (d & 0xFF000000u) | ch(16) | ch(8) | ch(0);
	} else {
		auto ch = [&](int shift) {
			const uint32_t dc = (d >> shift) & 255, sc = (s >> shift) & 255;
			return std::min(2 * Mul255(sc, dc), 255u) << shift;
		};
		d = (d & 0xFF000000u) | ch(16) | ch(8) | ch(0);
	}
}

enum class Sample { Flat, Aligned, Nearest, Linear };

// One row of a shape: `count` pixels from `dst`; texel coordinates in 16.16 fixed point at the first pixel's
// centre and their steps along the row (Nearest, Linear), or the first texel (Aligned).
// Texel coordinates run on modulo 2^32, as the vector lanes do: a picture squeezed thousands of texels into a pixel
// wraps them instead of overflowing, and the clamps keep every read inside the texels.
inline int32_t Along(int32_t start, int32_t step, int count) {
	return static_cast<int32_t>(static_cast<uint32_t>(start) +
	                            static_cast<uint32_t>(step) * static_cast<uint32_t>(count));
}

// Left unset where a sampling does not read it: a shape's spans are gathered in arrays made for every band.
// room: the pixels from dst to the end of its row of the canvas (count or more).
struct Span {
	uint32_t* dst;
	int count;
	int32_t s, t, ds, dt;
	const uint32_t* src;
	int room;
};

template <Blend B, Sample S, bool Tint> inline void FillOne(const Span& span, const Texels* texels, uint32_t colour) {
	uint32_t* d = span.dst;
	const int n = span.count;
	if constexpr (S == Sample::Flat) {
		for (int i = 0; i < n; ++i)
			Put<B>(d[i], colour);
	} else if constexpr (S == Sample::Aligned) {
		const uint32_t* src = span.src;
		for (int i = 0; i < n; ++i)
			Put<B>(d[i], Tint ? Modulate(src[i], colour) : src[i]);
	} else {
		const uint32_t* px = texels->pixels.data();
		const int w = texels->width, h = texels->height;
		int32_t s = span.s, t = span.t;
		for (int i = 0; i < n; ++i, s = Along(s, span.ds, 1), t = Along(t, span.dt, 1)) {
			uint32_t texel;
			if constexpr (S == Sample::Nearest) {
				const int x = std::clamp(s >> 16, 0, w - 1), y = std::clamp(t >> 16, 0, h - 1);
				texel = px[y * w + x];
			} else {
				const int32_t sx = Along(s, -32768, 1), sy = Along(t, -32768, 1);
				const int x0 = sx >> 16, y0 = sy >> 16;
				const uint32_t fx = (static_cast<uint32_t>(sx) >> 8) & 255, fy = (static_cast<uint32_t>(sy) >> 8) & 255;
				const int xa = std::clamp(x0, 0, w - 1), xb = std::clamp(x0 + 1, 0, w - 1);
				const uint32_t* ra = px + std::clamp(y0, 0, h - 1) * w;
				const uint32_t* rb = px + std::clamp(y0 + 1, 0, h - 1) * w;
				texel = Lerp(Lerp(ra[xa], ra[xb], fx), Lerp(rb[xa], rb[xb], fx), fy);
			}
			Put<B>(d[i], Tint ? Modulate(texel, colour) : texel);
		}
	}
}

// The rows of a shape within a band, drawn in one call.
template <Blend B, Sample S, bool Tint> void Fill(const Span* spans, int count, const Texels* texels, uint32_t colour) {
	for (int k = 0; k < count; ++k)
		FillOne<B, S, Tint>(spans[k], texels, colour);
}

using FillFn = void (*)(const Span*, int, const Texels*, uint32_t);

#if defined(__x86_64__)
// Eight pixels at a time with AVX2, for the blends and samplings most of a frame is drawn in: pictures laid on the
// pixel grid, and filtered ones (sparks, turned and scaled pictures, backgrounds stretched to the window). Channels are
// worked two to a 32-bit lane (0x00RR00BB and 0x00AA00GG), in 16 bits each.
#define KW_AVX2 __attribute__((target("avx2")))

KW_AVX2 inline __m256i Div255(__m256i t) {
	t = _mm256_add_epi16(t, _mm256_set1_epi16(128));
	return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Texels are tinted and blended split into their two channel pairs (rb = 0x00RR00BB, ag = 0x00AA00GG a lane);
// filtered ones stay split from the filter on, instead of being put together and taken apart again at each step.
struct Pairs {
	__m256i rb, ag;
};

KW_AVX2 inline Pairs Split(__m256i p) {
	const __m256i low = _mm256_set1_epi32(0x00FF00FF);
	return {_mm256_and_si256(p, low), _mm256_and_si256(_mm256_srli_epi16(p, 8), low)};
}

KW_AVX2 inline __m256i Join(const Pairs& p) {
	return _mm256_or_si256(p.rb, _mm256_slli_epi16(p.ag, 8));
}

KW_AVX2 inline Pairs LerpPairs(const Pairs& p, const Pairs& q, __m256i f, __m256i g) {
	return {_mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(p.rb, g), _mm256_mullo_epi16(q.rb, f)), 8),
	        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(p.ag, g), _mm256_mullo_epi16(q.ag, f)), 8)};
}

// Each channel times the colour's, over 255.
KW_AVX2 inline Pairs TintPairs(const Pairs& p, __m256i tintRb, __m256i tintAg) {
	return {Div255(_mm256_mullo_epi16(p.rb, tintRb)), Div255(_mm256_mullo_epi16(p.ag, tintAg))};
}

// The alpha in both halves of each lane, from the ag pair.
KW_AVX2 inline __m256i AlphaOf(const Pairs& p) {
	return _mm256_shuffle_epi8(p.ag, _mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15, 2, 3, 2,
	                                                  3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15));
}

KW_AVX2 inline __m256i AddPairs(__m256i d, const Pairs& s) {
	const __m256i a = AlphaOf(s);
	const __m256i rb = Div255(_mm256_mullo_epi16(s.rb, a));
	const __m256i g = Div255(_mm256_mullo_epi16(_mm256_and_si256(s.ag, _mm256_set1_epi32(0xFF)), a));
	return _mm256_adds_epu8(d, _mm256_or_si256(rb, _mm256_slli_epi16(g, 8)));
}

KW_AVX2 inline __m256i OverPairs(__m256i d, const Pairs& s) {
	const __m256i low = _mm256_set1_epi32(0x00FF00FF);
	const __m256i a = AlphaOf(s);
	const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
	const __m256i rb =
	    Div255(_mm256_add_epi16(_mm256_mullo_epi16(s.rb, a), _mm256_mullo_epi16(_mm256_and_si256(d, low), keep)));
	// Alpha: source alpha + destination alpha x (1 - source alpha), the source's alpha lane taken as 255.
	const __m256i sag = _mm256_or_si256(_mm256_and_si256(s.ag, _mm256_set1_epi32(0xFF)), _mm256_set1_epi32(0x00FF0000));
	const __m256i ag = Div255(_mm256_add_epi16(
	    _mm256_mullo_epi16(sag, a), _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi16(d, 8), low), keep)));
	return _mm256_or_si256(rb, _mm256_slli_epi16(ag, 8));
}

KW_AVX2 inline __m256i Packed(__m256i p) {
	return p;
}
KW_AVX2 inline __m256i Packed(const Pairs& p) {
	return Join(p);
}
template <Blend B> KW_AVX2 inline __m256i Onto(__m256i d, const Pairs& s) {
	return B == Blend::Add ? AddPairs(d, s) : OverPairs(d, s);
}
template <Blend B> KW_AVX2 inline __m256i Onto(__m256i d, __m256i s) {
	return Onto<B>(d, Split(s));
}

// Eight pixels' source written at `at`, or blended onto what is there. Where the canvas row has room for the span's
// last group whole, every group is read and written whole and the mask keeps the pixels past the span as they were
// (the row is drawn by this thread alone): no branch on the group, whose last one a row's varying length would make
// the processor guess wrong, and no masked write, which is slow. At a row's end the last pixels (under eight) are
// read and written through the mask.
template <Blend B, class Source>
KW_AVX2 inline void Write8(uint32_t* at, int left, bool roomy, __m256i mask, const Source& src) {
	__m256i* whole = reinterpret_cast<__m256i*>(at);
	if (roomy || left >= 8) {
		const __m256i dst = _mm256_loadu_si256(whole);
		if constexpr (B == Blend::Replace)
			_mm256_storeu_si256(whole, _mm256_blendv_epi8(dst, Packed(src), mask));
		else
			_mm256_storeu_si256(whole, _mm256_blendv_epi8(dst, Onto<B>(dst, src), mask));
	} else {
		int* p = reinterpret_cast<int*>(at);
		if constexpr (B == Blend::Replace)
			_mm256_maskstore_epi32(p, mask, Packed(src));
		else
			_mm256_maskstore_epi32(p, mask, Onto<B>(_mm256_maskload_epi32(p, mask), src));
	}
}

// Whether coordinates from `first` to `last` (a filter's origins, half a texel back) run there without wrapping round
// the int range, also where nearest sampling adds the half texel back.
inline bool Unwrapped(int32_t first, int64_t last) {
	return last >= INT32_MIN && std::max<int64_t>(first, last) <= INT32_MAX - 32768;
}

// Skip: eight pixels at a time are tested for texels with alpha.
template <Blend B, Sample S, bool Tint, bool Skip>
KW_AVX2 inline void FillOneAvx2(const Span& span, const Texels* texels, uint32_t colour) {
	const int n = span.count;
	// Whether the row has room for the last group whole, past the span's end.
	const bool roomy = span.room >= ((n + 7) & ~7);
	uint32_t* d = span.dst;
	const __m256i tintRb = _mm256_set1_epi32(static_cast<int>(colour & 0x00FF00FFu));
	const __m256i tintAg = _mm256_set1_epi32(static_cast<int>((colour >> 8) & 0x00FF00FFu));
	const uint32_t* px = texels->pixels.data();
	const int w = texels->width, h = texels->height;
	const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
	// Where each pixel's filter starts, half a texel back, on the same modulo 2^32 as the steps: a coordinate that was
	// not a number comes as the least int.
	const int32_t sStart = Along(span.s, -32768, 1), tStart = Along(span.t, -32768, 1);
	__m256i s = _mm256_add_epi32(_mm256_set1_epi32(sStart), _mm256_mullo_epi32(steps, _mm256_set1_epi32(span.ds)));
	__m256i t = _mm256_add_epi32(_mm256_set1_epi32(tStart), _mm256_mullo_epi32(steps, _mm256_set1_epi32(span.dt)));
	const __m256i s8 = _mm256_set1_epi32(Along(0, span.ds, 8)), t8 = _mm256_set1_epi32(Along(0, span.dt, 8));
	const __m256i zero = _mm256_setzero_si256(), wMax = _mm256_set1_epi32(w - 1), hMax = _mm256_set1_epi32(h - 1);
	const __m256i width = _mm256_set1_epi32(w), one = _mm256_set1_epi32(1), byte = _mm256_set1_epi32(255);
	const __m256i wPair = _mm256_set1_epi32(w - 2), whole = _mm256_set1_epi32(256);
	for (int i = 0; i < n; i += 8) {
		// The last pixels of the row, under eight, are read and written through a mask.
		const int left = n - i;
		const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), steps);
		__m256i src = _mm256_setzero_si256();
		Pairs pairs{src, src};
		if constexpr (S == Sample::Aligned) {
			src = left >= 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(span.src + i))
			                : _mm256_maskload_epi32(reinterpret_cast<const int*>(span.src + i), mask);
		} else {
			// Eight pixels that can only meet texels with no alpha leave the screen as it is: most of a spark's or
			// a turned picture's square is such. The texels they read lie in the box of the first and last one's,
			// unless their coordinates wrap round the int range on the way (a picture squeezed thousands of texels
			// into a pixel, or a coordinate that was not finite): those eight are drawn.
			// (Not so where the source replaces the screen, nor where the row was cut to where texels have alpha.)
			const int last = std::min(left, 8) - 1;
			const int32_t sFirst = Along(sStart, span.ds, i), tFirst = Along(tStart, span.dt, i);
			const int64_t sLast = sFirst + int64_t{span.ds} * last, tLast = tFirst + int64_t{span.dt} * last;
			if (B != Blend::Replace && Skip && Unwrapped(sFirst, sLast) && Unwrapped(tFirst, tLast) &&
			    !texels->AnyAlphaIn(static_cast<int>(std::min<int64_t>(sFirst, sLast) >> 16),
			                        static_cast<int>(std::min<int64_t>(tFirst, tLast) >> 16),
			                        static_cast<int>(std::max<int64_t>(sFirst, sLast) >> 16) + 1,
			                        static_cast<int>(std::max<int64_t>(tFirst, tLast) >> 16) + 1)) {
				s = _mm256_add_epi32(s, s8);
				t = _mm256_add_epi32(t, t8);
				continue;
			}
			const __m256i x0 = _mm256_srai_epi32(s, 16), y0 = _mm256_srai_epi32(t, 16);
			const __m256i ya = _mm256_min_epi32(_mm256_max_epi32(y0, zero), hMax);
			const __m256i rowA = _mm256_mullo_epi32(ya, width);
			if constexpr (S == Sample::Nearest) {
				// Nearest sampling takes the texel the centre falls in: s and t carry the half texel taken off.
				const __m256i xn = _mm256_min_epi32(
				    _mm256_max_epi32(_mm256_srai_epi32(_mm256_add_epi32(s, _mm256_set1_epi32(32768)), 16), zero), wMax);
				const __m256i yn = _mm256_min_epi32(
				    _mm256_max_epi32(_mm256_srai_epi32(_mm256_add_epi32(t, _mm256_set1_epi32(32768)), 16), zero), hMax);
				src = _mm256_i32gather_epi32(reinterpret_cast<const int*>(px),
				                             _mm256_add_epi32(_mm256_mullo_epi32(yn, width), xn), 4);
			} else {
				const __m256i yb = _mm256_max_epi32(_mm256_min_epi32(_mm256_add_epi32(y0, one), hMax), zero);
				const __m256i rowB = _mm256_mullo_epi32(yb, width);
				__m256i fx = _mm256_and_si256(_mm256_srli_epi32(s, 8), byte);
				__m256i fy = _mm256_and_si256(_mm256_srli_epi32(t, 8), byte);
				__m256i p00, p10, p01, p11;
				if (w >= 2) {
					// A row's two texels lie side by side: read as one 64-bit pair, half as many elements are
					// gathered. The pair starts at most two texels before the row's end, and a filter reaching past
					// either end weighs the edge texel alone, as the clamped reads would.
					const __m256i xp = _mm256_min_epi32(_mm256_max_epi32(x0, zero), wPair);
					fx = _mm256_blendv_epi8(fx, zero, _mm256_cmpgt_epi32(zero, x0));
					fx = _mm256_blendv_epi8(fx, whole, _mm256_cmpgt_epi32(x0, wPair));
					// Pixels 0, 1, 4, 5 in the first gather and 2, 3, 6, 7 in the second: each half of a shuffle of
					// the two then holds four pixels in order.
					const __m256i order = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
					const __m256i a = _mm256_permutevar8x32_epi32(_mm256_add_epi32(rowA, xp), order);
					const __m256i b = _mm256_permutevar8x32_epi32(_mm256_add_epi32(rowB, xp), order);
					const auto* base = reinterpret_cast<const long long*>(px);
					const __m256 a0 = _mm256_castsi256_ps(_mm256_i32gather_epi64(base, _mm256_castsi256_si128(a), 4));
					const __m256 a1 =
					    _mm256_castsi256_ps(_mm256_i32gather_epi64(base, _mm256_extracti128_si256(a, 1), 4));
					const __m256 b0 = _mm256_castsi256_ps(_mm256_i32gather_epi64(base, _mm256_castsi256_si128(b), 4));
					const __m256 b1 =
					    _mm256_castsi256_ps(_mm256_i32gather_epi64(base, _mm256_extracti128_si256(b, 1), 4));
					p00 = _mm256_castps_si256(_mm256_shuffle_ps(a0, a1, _MM_SHUFFLE(2, 0, 2, 0)));
					p10 = _mm256_castps_si256(_mm256_shuffle_ps(a0, a1, _MM_SHUFFLE(3, 1, 3, 1)));
					p01 = _mm256_castps_si256(_mm256_shuffle_ps(b0, b1, _MM_SHUFFLE(2, 0, 2, 0)));
					p11 = _mm256_castps_si256(_mm256_shuffle_ps(b0, b1, _MM_SHUFFLE(3, 1, 3, 1)));
				} else {
					const int* base = reinterpret_cast<const int*>(px);
					p00 = p10 = _mm256_i32gather_epi32(base, rowA, 4);
					p01 = p11 = _mm256_i32gather_epi32(base, rowB, 4);
				}
				fx = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
				fy = _mm256_or_si256(fy, _mm256_slli_epi32(fy, 16));
				const __m256i full = _mm256_set1_epi16(256);
				const __m256i gx = _mm256_sub_epi16(full, fx), gy = _mm256_sub_epi16(full, fy);
				pairs = LerpPairs(LerpPairs(Split(p00), Split(p10), fx, gx), LerpPairs(Split(p01), Split(p11), fx, gx),
				                  fy, gy);
			}
			s = _mm256_add_epi32(s, s8);
			t = _mm256_add_epi32(t, t8);
		}
		if constexpr (S == Sample::Linear) {
			if constexpr (Tint) pairs = TintPairs(pairs, tintRb, tintAg);
			Write8<B>(d + i, left, roomy, mask, pairs);
		} else if constexpr (Tint) {
			Write8<B>(d + i, left, roomy, mask, TintPairs(Split(src), tintRb, tintAg));
		} else {
			Write8<B>(d + i, left, roomy, mask, src);
		}
	}
}
template <Blend B, Sample S, bool Tint, bool Skip>
KW_AVX2 void FillAvx2(const Span* spans, int count, const Texels* texels, uint32_t colour) {
	for (int k = 0; k < count; ++k)
		FillOneAvx2<B, S, Tint, Skip>(spans[k], texels, colour);
}
#endif

template <Blend B, Sample S> FillFn PickTint(bool tint, bool skip) {
#if defined(__x86_64__)
	const bool avx2 = Avx2Fills();
	if constexpr (B == Blend::Add || B == Blend::Over || B == Blend::Replace) {
		if constexpr (S == Sample::Aligned || B == Blend::Replace) {
			if (avx2) return tint ? &FillAvx2<B, S, true, false> : &FillAvx2<B, S, false, false>;
		} else if (avx2) {
			if (skip) return tint ? &FillAvx2<B, S, true, true> : &FillAvx2<B, S, false, true>;
			return tint ? &FillAvx2<B, S, true, false> : &FillAvx2<B, S, false, false>;
		}
	}
#endif
	return tint ? &Fill<B, S, true> : &Fill<B, S, false>;
}

template <Blend B> FillFn PickSample(Sample sample, bool tint, bool skip) {
	switch (sample) {
	case Sample::Flat:
		return &Fill<B, Sample::Flat, false>;
	case Sample::Aligned:
		return PickTint<B, Sample::Aligned>(tint, skip);
	case Sample::Nearest:
		return PickTint<B, Sample::Nearest>(tint, skip);
	default:
		return PickTint<B, Sample::Linear>(tint, skip);
	}
}

// Skip: the fill tests each eight pixels for texels with alpha (where the blend lets it).
FillFn PickFill(Blend blend, Sample sample, bool tint, bool skip) {
	switch (blend) {
	case Blend::Replace:
		return PickSample<Blend::Replace>(sample, tint, skip);
	case Blend::Over:
		return PickSample<Blend::Over>(sample, tint, skip);
	case Blend::Add:
		return PickSample<Blend::Add>(sample, tint, skip);
	case Blend::Multiply:
		return PickSample<Blend::Multiply>(sample, tint, skip);
	default:
		return PickSample<Blend::Multiply2x>(sample, tint, skip);
	}
}

// An edge from a to b (a above b), and where it crosses the row through yc.
struct Edge {
	double x = 0, y = 0, yEnd = 0, slope = 0;
	Edge() = default;
	Edge(const Vertex& a, const Vertex& b)
	    : x(a.x), y(a.y), yEnd(b.y), slope(b.y > a.y ? (double(b.x) - a.x) / (double(b.y) - a.y) : 0) {}
	double Cross(double yc) const { return x + (yc - y) * slope; }
};

inline bool Near(double v, double to) {
	return std::fabs(v - to) < 1e-4;
}

inline int32_t Fixed(double v) {
	const double fixed = std::clamp(v, -30000.0, 30000.0) * 65536.0;
#if defined(__x86_64__)
	return _mm_cvtsd_si32(_mm_set_sd(fixed)); // to nearest, without a call into the maths library
#else
	return static_cast<int32_t>(std::lround(fixed));
#endif
}

// The least whole number not under v, for v well inside the int range.
inline int Ceil(double v) {
	v = std::clamp(v, -1e9, 1e9);
	const int i = static_cast<int>(v);
	return i + (i < v);
}

// out[k] = the least whole number not under v[k] + shift, clamped to [lo, hi] (whole numbers); two at a time, every
// screen row works out a dozen of them.
inline void CeilsWithin(const double* v, int count, double shift, int lo, int hi, int* out) {
#if defined(__x86_64__)
	const __m128d add = _mm_set1_pd(shift), least = _mm_set1_pd(lo), most = _mm_set1_pd(hi);
	int k = 0;
	for (; k + 2 <= count; k += 2) {
		const __m128d x = _mm_min_pd(_mm_max_pd(_mm_add_pd(_mm_loadu_pd(v + k), add), least), most);
		const __m128i whole = _mm_cvttpd_epi32(x);
		// Truncation rounds up below zero; one more where that left it under x.
		const __m128i under = _mm_castpd_si128(_mm_cmplt_pd(_mm_cvtepi32_pd(whole), x));
		const __m128i ceil = _mm_sub_epi32(whole, _mm_shuffle_epi32(under, _MM_SHUFFLE(3, 3, 2, 0)));
		_mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), ceil);
	}
#else
	int k = 0;
#endif
	for (; k < count; ++k)
		out[k] = std::clamp(Ceil(v[k] + shift), lo, hi);
}

} // namespace

void DrawShape(const Canvas& canvas, const Texels* texels, bool linear, Blend blend, uint32_t colour,
               const ClipRect& clip, const Vertex* corners, int count, int rowsFrom, int rowsTo) {
	const int cx0 = std::max(clip.x, 0), cy0 = std::max({clip.y, 0, rowsFrom});
	// The clip's far edges in 64 bits: a clip reaching to the end of the int range is whole, not wrapped.
	const int cx1 = static_cast<int>(std::min<int64_t>(int64_t{clip.x} + clip.w, canvas.width));
	const int cy1 = static_cast<int>(std::min({int64_t{clip.y} + clip.h, int64_t{canvas.height}, int64_t{rowsTo}}));
	if (cx0 >= cx1 || cy0 >= cy1 || count < 3 || count > 4) return;
	if (texels && (texels->width <= 0 || texels->height <= 0)) return;
	// The texel planes come from the first three corners: a quad is a parallelogram that one plane maps.
	const Vertex &v0 = corners[0], &v1 = corners[1], &v2 = corners[2];
	const double dx1 = v1.x - v0.x, dy1 = v1.y - v0.y, dx2 = v2.x - v0.x, dy2 = v2.y - v0.y;
	const double area = dx1 * dy2 - dx2 * dy1;
	if (area == 0 || !std::isfinite(area)) return;
	float top = corners[0].y, bottom = corners[0].y;
	for (int k = 1; k < count; ++k) {
		top = std::min(top, corners[k].y);
		bottom = std::max(bottom, corners[k].y);
	}
	// A pixel belongs to the shape when its centre is inside, or on a top or left edge.
	const int rowBegin = std::max(cy0, Ceil(top - 0.5));
	const int rowEnd = std::min(cy1, Ceil(bottom - 0.5));
	if (rowBegin >= rowEnd) return;

	// Texel coordinates (texels, not 0..1) as planes over the screen: s = s0 + sx x + sy y.
	const double w = texels ? texels->width : 1, h = texels ? texels->height : 1;
	const double ds1 = (v1.u - v0.u) * w, ds2 = (v2.u - v0.u) * w;
	const double dt1 = (v1.v - v0.v) * h, dt2 = (v2.v - v0.v) * h;
	const double sx = (ds1 * dy2 - ds2 * dy1) / area, sy = (dx1 * ds2 - dx2 * ds1) / area;
	const double tx = (dt1 * dy2 - dt2 * dy1) / area, ty = (dx1 * dt2 - dx2 * dt1) / area;
	const double s0 = v0.u * w - sx * v0.x - sy * v0.y, t0 = v0.v * h - tx * v0.x - ty * v0.y;

	Sample sample = !texels ? Sample::Flat : linear ? Sample::Linear : Sample::Nearest;
	// Texels laid one to a pixel on the pixel grid: each pixel centre falls on a texel centre, which filtering
	// leaves as it is, so the texels are read straight along the row.
	int alignX = 0, alignY = 0;
	if (texels && Near(sx, 1) && Near(sy, 0) && Near(tx, 0) && Near(ty, 1)) {
		const double ox = s0 + sx * 0.5 + sy * 0.5 - 0.5, oy = t0 + tx * 0.5 + ty * 0.5 - 0.5;
		if (Near(ox, std::round(ox)) && Near(oy, std::round(oy))) {
			sample = Sample::Aligned;
			alignX = static_cast<int>(std::lround(ox));
			alignY = static_cast<int>(std::lround(oy));
		}
	}
	const bool tint = colour != 0xFFFFFFFFu;
	const int32_t ds = Fixed(sx), dt = Fixed(tx);
	// Sampled rows are cut to where texels have alpha, where transparent texels leave the screen as it is and the
	// texel coordinates stay far from wrapping (they lie between the corners').
	bool cut = texels && (blend == Blend::Add || blend == Blend::Over) &&
	           texels->blocksReady.load(std::memory_order_acquire) && gCutRowsToRuns.load(std::memory_order_relaxed);
	for (int k = 0; k < count && cut; ++k)
		cut = std::fabs(corners[k].u * w) < 16384 && std::fabs(corners[k].v * h) < 16384;
	const bool skip = !cut || texels->holes;
	// Where the runs lie along a row: t = T where x = (T - t0) / tx - (ty / tx) y, and so for s; where t or s hardly
	// changes along the rows, each row lies in one run, or within its columns or not, as a whole. The bounds are on
	// the exact planes, which the fills' fixed-point steps stray from by half a unit a pixel at most: a pixel put in
	// the run beside its own lies within a texel row of it, which the runs' columns allow for, and the bounds on s
	// are that much wider.
	const Texels::Reach* reach = cut ? texels->reach.data() : nullptr;
	const int runs = cut && !texels->reach.empty() ? static_cast<int>(texels->reach.size()) - 1 : 0;
	const bool tAlong = std::fabs(tx) >= 1e-7, sAlong = std::fabs(sx) >= 1e-7;
	const double tPer = tAlong ? 1 / tx : 0, sPer = sAlong ? 1 / sx : 0;
	const double tSlope = -ty * tPer, sSlope = -sy * sPer;
	const double spare = (0.5 * (cx1 - cx0) + 64) / 65536;
	// sSides: each run's left and right bound in turn.
	double tLine[Texels::kMaxRuns + 1], sSides[2 * Texels::kMaxRuns];
	for (int k = 0; k <= runs && runs > 0; ++k) {
		const double bound = reach[k].tFrom / 65536 + 0.5;
		tLine[k] = tAlong ? (bound - t0) * tPer : bound;
	}
	for (int k = 0; k < runs; ++k) {
		const double lo = reach[k].sLo / 65536 + 0.5 - spare, hi = (reach[k].sHi + 1) / 65536 + 0.5 + spare;
		const double a = sAlong ? (lo - s0) * sPer : lo, b = sAlong ? (hi - s0) * sPer : hi;
		sSides[2 * k] = std::min(a, b);
		sSides[2 * k + 1] = std::max(a, b);
	}
	const FillFn fill = PickFill(blend, sample, tint, skip);
	const FillFn fallback = sample == Sample::Aligned ? PickFill(blend, Sample::Nearest, tint, skip) : fill;

	// Each edge from its upper end (the left one on a level): an edge two shapes share is then crossed with the same
	// arithmetic in both, and every pixel centre on it goes to exactly one of them. Level edges cross no row.
	Edge edges[4];
	int edgeCount = 0;
	for (int k = 0; k < count; ++k) {
		const Vertex *a = &corners[k], *b = &corners[(k + 1) % count];
		if (b->y < a->y || (b->y == a->y && b->x < a->x)) std::swap(a, b);
		if (b->y > a->y) edges[edgeCount++] = Edge(*a, *b);
	}
	// The band's rows, in one call for those read straight and one for those sampled.
	constexpr int kSampledSpans = 2 * kBandRows;
	Span straight[kBandRows], sampled[kSampledSpans];
	int straightCount = 0, sampledCount = 0;
	const FillFn sampler = sample == Sample::Aligned ? fallback : fill;
	auto flush = [&] {
		if (straightCount) fill(straight, straightCount, texels, colour);
		if (sampledCount) sampler(sampled, sampledCount, texels, colour);
		straightCount = sampledCount = 0;
	};
	const uint32_t* pastRow = nullptr; // the end of the canvas row being cut into spans
	auto put = [&](uint32_t* dst, int length, int32_t s, int32_t t) {
		if (sampledCount == kSampledSpans) flush();
		sampled[sampledCount++] = Span{dst, length, s, t, ds, dt, nullptr, static_cast<int>(pastRow - dst)};
	};
	for (int y = rowBegin; y < rowEnd; ++y) {
		if (straightCount == kBandRows) flush();
		const double yc = y + 0.5;
		double left = 1e30, right = -1e30;
		for (int k = 0; k < edgeCount; ++k)
			if (yc >= edges[k].y && yc < edges[k].yEnd) {
				const double x = edges[k].Cross(yc);
				left = std::min(left, x);
				right = std::max(right, x);
			}
		const int xBegin = std::max(cx0, Ceil(left - 0.5));
		const int xEnd = std::min(cx1, Ceil(right - 0.5));
		if (xBegin >= xEnd) continue;
		uint32_t* dst = canvas.pixels + static_cast<size_t>(y) * canvas.width + xBegin;
		pastRow = dst + (canvas.width - xBegin);
		const int length = xEnd - xBegin;
		if (sample == Sample::Aligned) {
			const int ty0 = y + alignY, tx0 = xBegin + alignX;
			if (ty0 >= 0 && ty0 < texels->height && tx0 >= 0 && tx0 + length <= texels->width) {
				Span& span = straight[straightCount++];
				span.dst = dst;
				span.count = length;
				span.s = span.t = span.ds = span.dt = 0;
				span.src = texels->pixels.data() + static_cast<size_t>(ty0) * texels->width + tx0;
				span.room = canvas.width - xBegin;
				continue;
			}
		}
		const double xc = xBegin + 0.5;
		const int32_t s = Fixed(s0 + sx * xc + sy * yc), t = Fixed(t0 + tx * xc + ty * yc);
		if (!cut) {
			put(dst, length, s, t);
			continue;
		}
		if (runs == 0) continue; // no texel has alpha
		// Each run's pixels, between where the row crosses its bounds on t, and within its columns; runs come in
		// order of x, and pieces a few pixels apart are drawn as one (what lies between meets no alpha).
		const double tShift = tSlope * yc - 0.5, sShift = sSlope * yc - 0.5;
		const double tRow = t0 + tx * xc + ty * yc, sRow = s0 + sx * xc + sy * yc;
		int cuts[Texels::kMaxRuns + 1], sides[2 * Texels::kMaxRuns];
		if (tAlong) {
			CeilsWithin(tLine, runs + 1, tShift, xBegin, xEnd, cuts);
		} else {
			for (int k = 0; k <= runs; ++k)
				cuts[k] = tLine[k] <= tRow ? xBegin : xEnd;
		}
		if (sAlong) CeilsWithin(sSides, 2 * runs, sShift, xBegin, xEnd, sides);
		const bool forward = !tAlong || tx > 0;
		int from = 0, to = 0;
		for (int m = 0; m < runs; ++m) {
			const int k = forward ? m : runs - 1 - m;
			int a = forward ? cuts[k] : cuts[k + 1], b = forward ? cuts[k + 1] : cuts[k];
			if (sAlong) {
				a = std::max(a, sides[2 * k]);
				b = std::min(b, sides[2 * k + 1] + 1);
			} else if (sRow < sSides[2 * k] || sRow > sSides[2 * k + 1]) {
				continue;
			}
			if (a >= b) continue;
			if (to > from && a > to + 3) {
				put(dst + (from - xBegin), to - from, Along(s, ds, from - xBegin), Along(t, dt, from - xBegin));
				from = a;
			} else if (to == from) {
				from = a;
			}
			to = b;
		}
		if (to > from) put(dst + (from - xBegin), to - from, Along(s, ds, from - xBegin), Along(t, dt, from - xBegin));
	}
	flush();
}

int UsableCores() {
	cpu_set_t set;
	CPU_ZERO(&set);
	const int count = sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 0;
	return std::clamp(count > 0 ? count : static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
}

Workers::Workers(int threads) {
	for (int i = 0; i < threads; ++i)
		threads_.emplace_back([this] { Loop(); });
}

Workers::~Workers() {
	{
		std::lock_guard lock(mutex_);
		quit_ = true;
	}
	wake_.notify_all();
	for (std::thread& t : threads_)
		t.join();
}

void Workers::Start(const std::function<void()>* job) {
	if (threads_.empty()) return;
	{
		std::lock_guard lock(mutex_);
		job_ = job;
		busy_ = static_cast<int>(threads_.size());
		++round_;
	}
	wake_.notify_all();
}

void Workers::Join() {
	std::unique_lock lock(mutex_);
	done_.wait(lock, [this] { return busy_ == 0; });
	job_ = nullptr;
}

void Workers::Loop() {
	uint64_t seen = 0;
	for (;;) {
		const std::function<void()>* job;
		{
			std::unique_lock lock(mutex_);
			wake_.wait(lock, [&] { return quit_ || round_ != seen; });
			if (quit_) return;
			seen = round_;
			job = job_;
		}
		(*job)();
		{
			std::lock_guard lock(mutex_);
			--busy_;
		}
		done_.notify_one();
	}
}

namespace {

// Whether a, b, c, d (in turn round the quad) make a parallelogram with texel coordinates to match, which one plane
// maps: the two triangles the quad was given as are then drawn as one shape, each row one span.
bool OnePlane(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
	auto same = [](float p, float q, float r, float s, float slack) { return std::fabs((p + r) - (q + s)) <= slack; };
	return same(a.x, b.x, c.x, d.x, 1e-3f) && same(a.y, b.y, c.y, d.y, 1e-3f) && same(a.u, b.u, c.u, d.u, 1e-6f) &&
	       same(a.v, b.v, c.v, d.v, 1e-6f);
}

} // namespace

void Frame::Add(TexelsPtr texels, bool linear, Blend blend, uint32_t colour, const ClipRect& clip,
                const Vertex* vertices, const int* indices, int indexCount, bool sampled) {
	if (indexCount < 3) return;
	if (texels && sampled) Texels::PrepareSamplingSoon(texels);
	Batch* batch = batches_.empty() ? nullptr : &batches_.back();
	if (!batch || batch->texels != texels || batch->linear != linear || batch->blend != blend ||
	    batch->colour != colour || !(batch->clip == clip)) {
		batches_.push_back(Batch{std::move(texels), linear, blend, colour, clip, static_cast<int>(shapes_.size()), 0});
		batch = &batches_.back();
	}
	const int whole = indexCount - indexCount % 3;
	for (int i = 0; i < whole; i += 3) {
		const int* t = indices + i;
		const Vertex &a = vertices[t[0]], &b = vertices[t[1]], &c = vertices[t[2]];
		Shape shape{static_cast<int>(vertices_.size()), 3, std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y})};
		vertices_.insert(vertices_.end(), {a, b, c});
		if (i + 5 < whole && t[3] == t[0] && t[4] == t[2] && OnePlane(a, b, c, vertices[t[5]])) {
			const Vertex& d = vertices[t[5]];
			vertices_.push_back(d);
			shape.count = 4;
			shape.top = std::min(shape.top, d.y);
			shape.bottom = std::max(shape.bottom, d.y);
			i += 3;
		}
		shapes_.push_back(shape);
		++batch->shapeCount;
	}
}

void Frame::Draw(const Canvas& canvas, Workers* workers) {
	Start(canvas, workers);
	Finish();
}

void Frame::Start(const Canvas& canvas, Workers* workers) {
	if (batches_.empty()) return;
	canvas_ = canvas;
	workers_ = workers;
	nextBand_.store(0, std::memory_order_relaxed);
	drawing_ = true;
	if (workers_) workers_->Start(&job_);
}

void Frame::Finish() {
	if (!drawing_) return;
	DrawBands();
	if (workers_) workers_->Join();
	drawing_ = false;
	Discard();
}

// Band by band, every shape that reaches into it: the band's pixels stay in the core's cache while the many small
// pictures over it (sparks) are drawn, instead of each picture's rows being fetched from memory again.
void Frame::DrawBands() {
	const int count = (canvas_.height + kBandRows - 1) / kBandRows;
	for (int b = nextBand_.fetch_add(1); b < count; b = nextBand_.fetch_add(1)) {
		const int from = b * kBandRows, to = std::min(canvas_.height, from + kBandRows);
		for (const Batch& batch : batches_) {
			const Shape* shape = shapes_.data() + batch.firstShape;
			for (int i = 0; i < batch.shapeCount; ++i, ++shape)
				if (shape->bottom >= from - 1 && shape->top <= to + 1)
					DrawShape(canvas_, batch.texels.get(), batch.linear, batch.blend, batch.colour, batch.clip,
					          vertices_.data() + shape->first, shape->count, from, to);
		}
	}
}

void Frame::Discard() {
	batches_.clear();
	vertices_.clear();
	shapes_.clear();
}

} // namespace plat::soft
