/*
 * Draws shapes, blurred shadows, grain and captions onto cairo image surfaces. Shadows and glows
 * go through BlurredPaint, which draws the caller's path on a scratch surface, hands it to
 * BlurSurface and paints the result back, leaving the caller's path empty. Captions are measured
 * first, shrunk if too wide, then turned into a path that is used in turn for shadow, outline and
 * fill. The blur and the grain edit premultiplied ARGB32 pixels directly, so they flush the
 * surface before reading it and mark it dirty after writing.
 */
#include "tools/assetgen/Draw.h"

#include "tools/assetgen/FontLibrary.h"
#include "tools/assetgen/Random.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

void SetColour(cairo_t* cr, const Rgba& c) {
	cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
	// A radius above half the shorter side would make the corner arcs overlap, so it is cut: a 100
	// by 20 box asked for 16 gets 10, which gives round ends.
	double r = std::min({radius, w / 2, h / 2});
	// Keeps cairo from drawing a line from an earlier current point to the first arc.
	cairo_new_sub_path(cr);
	cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
	cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
	cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
	cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
	cairo_close_path(cr);
}

void SetVerticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
	cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
	cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
	cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
	cairo_set_source(cr, p);
	// The context holds its own reference to the pattern, so this drops only the local one.
	cairo_pattern_destroy(p);
}

void SetRadialGradient(cairo_t* cr, double cx, double cy, double radius, const Rgba& inner, const Rgba& outer) {
	cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
	cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
	cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
	cairo_set_source(cr, p);
	cairo_pattern_destroy(p);
}

namespace {

// Box passes over 4-byte pixels with running sums; edges read as transparent. The column pass walks the picture a
// row at a time with one sum per column and channel, so that it reads memory in order instead of striding down each
// column, and a table gives each rounded mean: blurs of whole portraits are much of the generator's time.
class BoxMean {
public:
	// The sum of a full window is at most 255 * window, so the table has one entry per possible
	// sum. With radius 1 the window is 3 and the table has 766 entries; a sum of 500 gives (500 +
	// 1) / 3 = 167. The window must stay declared before the table, whose size is computed from
	// it.
	explicit BoxMean(int radius) : window(2 * radius + 1), means(static_cast<size_t>(255 * window + 1)) {
		for (size_t sum = 0; sum < means.size(); ++sum)
			means[sum] = static_cast<uint8_t>((sum + window / 2) / window);
	}
	uint8_t operator()(uint32_t sum) const { return means[sum]; }

private:
	uint32_t window;
	std::vector<uint8_t> means;
};

void RowPass(unsigned char* data, int w, int h, int stride, int radius, const BoxMean& mean) {
	std::vector<uint32_t> line(static_cast<size_t>(w) * 4);
	for (int y = 0; y < h; ++y) {
		unsigned char* row = data + static_cast<size_t>(y) * stride;
		// The row is overwritten as the window moves, yet bytes behind it are still to be
		// subtracted, so the sums read from this copy.
		std::copy(row, row + line.size(), line.begin());
		uint32_t sum[4] = {0, 0, 0, 0};
		for (int i = 0; i <= radius && i < w; ++i)
			for (int c = 0; c < 4; ++c)
				sum[c] += line[static_cast<size_t>(i) * 4 + c];
		for (int i = 0; i < w; ++i) {
			for (int c = 0; c < 4; ++c)
				row[static_cast<size_t>(i) * 4 + c] = mean(sum[c]);
			// With radius 2 at i = 5 the sum covers 3 to 7; dropping 3 and adding 8 readies it for
			// i = 6.
			int out = i - radius, in = i + radius + 1;
			for (int c = 0; c < 4; ++c) {
				if (out >= 0) sum[c] -= line[static_cast<size_t>(out) * 4 + c];
				if (in < w) sum[c] += line[static_cast<size_t>(in) * 4 + c];
			}
		}
	}
}

void ColumnPass(unsigned char* data, int w, int h, int stride, int radius, const BoxMean& mean) {
	const size_t rowBytes = static_cast<size_t>(w) * 4;
	// The copy is packed without the stride's padding and keeps the rows as they were before this
	// pass.
	std::vector<unsigned char> before(rowBytes * h);
	for (int y = 0; y < h; ++y)
		std::copy(data + static_cast<size_t>(y) * stride, data + static_cast<size_t>(y) * stride + rowBytes,
		          before.begin() + static_cast<std::ptrdiff_t>(rowBytes * y));
	auto rowOf = [&](int y) { return &before[rowBytes * y]; };
	std::vector<uint32_t> sum(rowBytes, 0);
	for (int y = 0; y <= radius && y < h; ++y)
		for (size_t k = 0; k < rowBytes; ++k)
			sum[k] += rowOf(y)[k];
	for (int y = 0; y < h; ++y) {
		unsigned char* row = data + static_cast<size_t>(y) * stride;
		for (size_t k = 0; k < rowBytes; ++k)
			row[k] = mean(sum[k]);
		int out = y - radius, in = y + radius + 1;
		if (out >= 0)
			for (size_t k = 0; k < rowBytes; ++k)
				sum[k] -= rowOf(out)[k];
		if (in < h)
			for (size_t k = 0; k < rowBytes; ++k)
				sum[k] += rowOf(in)[k];
	}
}

// The smallest box holding every pixel that is not wholly transparent black; false when there is none.
bool DrawnBox(const unsigned char* data, int w, int h, int stride, int& left, int& top, int& right, int& bottom) {
	left = w;
	top = h;
	right = bottom = -1;
	for (int y = 0; y < h; ++y) {
		const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
		int first = 0;
		while (first < w && row[first] == 0)
			++first;
		if (first == w) continue;
		int last = w - 1;
		while (row[last] == 0)
			--last;
		left = std::min(left, first);
		right = std::max(right, last);
		top = std::min(top, y);
		bottom = y;
	}
	// On an empty picture the edges still hold their start values (left = w, right = -1), so
	// callers must not use them after false.
	return right >= 0;
}

} // namespace

// Most blurred surfaces are a shadow or a rim on an otherwise empty picture. A mean of nothing but transparent
// black is transparent black, so the passes run only over the drawn box, grown by the radius along each pass's
// direction: outside it they would write the zeros that are there already, and the box's edge reads as the
// transparent edge of the whole picture does.
void BlurSurface(cairo_surface_t* surface, double radius) {
	// Turns the requested radius into that of each of the three box passes: 5 / 1.7 rounds to 3,
	// so ink spreads up to 9 pixels. Requests below about 0.85 round to 0 and leave the surface as
	// it is.
	int r = static_cast<int>(std::lround(radius / 1.7));
	if (r < 1) return;
	cairo_surface_flush(surface);
	int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
	int stride = cairo_image_surface_get_stride(surface);
	unsigned char* pixels = cairo_image_surface_get_data(surface);
	int left, top, right, bottom;
	if (!DrawnBox(pixels, w, h, stride, left, top, right, bottom)) return;
	auto at = [&] { return pixels + static_cast<size_t>(top) * stride + static_cast<size_t>(left) * 4; };
	const BoxMean mean(r);
	for (int pass = 0; pass < 3; ++pass) {
		// The box must grow before the pass, or the blurred fringe would be cut off; growth stops
		// at the picture's edge.
		left = std::max(0, left - r);
		right = std::min(w - 1, right + r);
		RowPass(at(), right - left + 1, bottom - top + 1, stride, r, mean);
		top = std::max(0, top - r);
		bottom = std::min(h - 1, bottom + r);
		ColumnPass(at(), right - left + 1, bottom - top + 1, stride, r, mean);
	}
	cairo_surface_mark_dirty(surface);
}

namespace {

// Renders the current path (fill or stroke) into a scratch surface of the target's size, blurs it and paints it.
void BlurredPaint(cairo_t* cr, const Rgba& colour, double blur, double dx, double dy, double strokeWidth, bool fill) {
	cairo_surface_t* target = cairo_get_target(cr);
	int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
	// Copied in user coordinates, so the scratch context needs the same matrix for the path to
	// land on the same pixels.
	cairo_path_t* path = cairo_copy_path(cr);
	cairo_matrix_t matrix;
	cairo_get_matrix(cr, &matrix);
	cairo_new_path(cr);

	cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
	cairo_t* s = cairo_create(scratch);
	cairo_set_matrix(s, &matrix);
	cairo_append_path(s, path);
	// Drawn opaque, with the colour's alpha applied once when painting back; otherwise the overlap
	// of fill and stroke would come out denser.
	cairo_set_source_rgba(s, colour.r, colour.g, colour.b, 1);
	if (fill) cairo_fill_preserve(s);
	if (strokeWidth > 0) {
		cairo_set_line_width(s, strokeWidth);
		cairo_set_line_join(s, CAIRO_LINE_JOIN_ROUND);
		cairo_stroke_preserve(s);
	}
	cairo_destroy(s);
	BlurSurface(scratch, blur);

	cairo_save(cr);
	// With the identity matrix dx and dy count in device pixels, whatever scale or rotation the
	// caller has set.
	cairo_identity_matrix(cr);
	cairo_set_source_surface(cr, scratch, dx, dy);
	cairo_paint_with_alpha(cr, colour.a);
	cairo_restore(cr);
	cairo_surface_destroy(scratch);
	cairo_path_destroy(path);
}

} // namespace

// A stroke is centred on its path, so half of it lies outside: a spread of 3 needs a stroke of 6.
void SoftShadow(cairo_t* cr, const Rgba& colour, double blur, double dx, double dy, double spread) {
	BlurredPaint(cr, colour, blur, dx, dy, spread * 2, true);
}

void SoftGlow(cairo_t* cr, const Rgba& colour, double width, double blur) {
	BlurredPaint(cr, colour, blur, 0, 0, width, false);
}

void AddGrain(cairo_t* cr, double amount, double scale, uint64_t seed) {
	cairo_surface_t* surface = cairo_get_target(cr);
	cairo_surface_flush(surface);
	int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
	int stride = cairo_image_surface_get_stride(surface);
	unsigned char* data = cairo_image_surface_get_data(surface);
	// The specks have their own generator. It advances only on pixels that are not transparent, so
	// the speck pattern depends on what is already drawn.
	Random fine(seed ^ 0x51);
	for (int y = 0; y < h; ++y) {
		auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
		for (int x = 0; x < w; ++x) {
			uint32_t p = row[x];
			int a = static_cast<int>(p >> 24);
			if (a == 0) continue;
			double n = FractalNoise(x / scale, y / scale, 4, seed) - 0.5;
			double speck = (fine.Unit() - 0.5) * 0.35;
			// For example, amount 0.5, n 0.25 and no speck give 1 + 0.5 * 0.4 = 1.2, so a channel
			// of 100 becomes 120.
			double f = 1.0 + amount * (n * 1.6 + speck);
			uint32_t out = static_cast<uint32_t>(a) << 24;
			for (int c = 0; c < 3; ++c) {
				int v = static_cast<int>((p >> (16 - 8 * c)) & 0xFF);
				// In premultiplied pixels no channel may exceed alpha, so the upper limit is a,
				// not 255.
				int nv = std::clamp(static_cast<int>(std::lround(v * f)), 0, a);
				out |= static_cast<uint32_t>(nv) << (16 - 8 * c);
			}
			row[x] = out;
		}
	}
	cairo_surface_mark_dirty(surface);
}

double TextWidth(cairo_t* cr, const FontLibrary& fonts, const std::string& text, const TextStyle& style) {
	fonts.Use(cr, style.face, style.pixels);
	cairo_text_extents_t extents;
	cairo_text_extents(cr, text.c_str(), &extents);
	return extents.x_advance + 2 * style.outlineWidth;
}

void DrawCaption(cairo_t* cr, const FontLibrary& fonts, const std::string& text, double cx, double cy, double maxWidth,
                 const TextStyle& style) {
	if (text.empty()) return;
	TextStyle fitted = style;
	double width = TextWidth(cr, fonts, text, fitted);
	// A maxWidth of 0 or less means no limit. Text 400 wide in 300 is scaled by 0.75, so 40 pixels
	// become 30; it is measured again because glyph widths need not scale exactly with size.
	if (width > maxWidth && maxWidth > 0) {
		fitted.pixels *= maxWidth / width;
		fitted.outlineWidth *= maxWidth / width;
		width = TextWidth(cr, fonts, text, fitted);
	}
	fonts.Use(cr, fitted.face, fitted.pixels);
	cairo_text_extents_t caps;
	cairo_text_extents(cr, "H", &caps);
	double x = cx - (width - 2 * fitted.outlineWidth) / 2;
	// y_bearing is negative, the height of an H above the baseline. With -20 and cy 50 the
	// baseline lies at 60 and the capital spans 40 to 60.
	double y = cy - caps.y_bearing / 2;

	cairo_save(cr);
	cairo_new_path(cr);
	cairo_move_to(cr, x, y);
	cairo_text_path(cr, text.c_str());
	// The shadow and the stroke use up the current path, so the copy is put back before each later
	// step.
	cairo_path_t* path = cairo_copy_path(cr);
	if (fitted.shadow.a > 0)
		SoftShadow(cr, fitted.shadow, fitted.shadowBlur, fitted.shadowOffset, fitted.shadowOffset, fitted.outlineWidth);
	if (fitted.outline.a > 0 && fitted.outlineWidth > 0) {
		cairo_new_path(cr);
		cairo_append_path(cr, path);
		SetColour(cr, fitted.outline);
		// Twice the width, because the fill painted later covers the inner half.
		cairo_set_line_width(cr, fitted.outlineWidth * 2);
		cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
		cairo_stroke(cr);
	}
	cairo_new_path(cr);
	cairo_append_path(cr, path);
	if (fitted.fillBottom.a > 0)
		SetVerticalGradient(cr, y + caps.y_bearing, y, fitted.fill, fitted.fillBottom);
	else
		SetColour(cr, fitted.fill);
	cairo_fill(cr);
	cairo_path_destroy(path);
	cairo_restore(cr);
}

void DrawTitleBlock(cairo_t* cr, const FontLibrary& fonts, const std::string& title, const std::string& subtitle,
                    double cx, double cy, double height, double maxWidth, const Rgba& fill, const Rgba& fillBottom,
                    const Rgba& accent, const std::string& face) {
	TextStyle big;
	big.face = face;
	big.pixels = height;
	big.fill = fill;
	big.fillBottom = fillBottom;
	big.outline = {0.03, 0.02, 0.06, 0.95};
	big.outlineWidth = height * 0.045;
	big.shadow = {0, 0, 0, 0.75};
	big.shadowOffset = height * 0.05;
	big.shadowBlur = height * 0.08;
	DrawCaption(cr, fonts, title, cx, cy, maxWidth, big);

	// flourishes: two tapering lines meeting at a diamond under the caption
	double width = std::min(maxWidth, TextWidth(cr, fonts, title, big)) * 0.5;
	// At height 100, d is 7: the lines start 14 from the centre and the diamond ends at 9.1,
	// leaving a gap of about 5.
	double ly = cy + height * 0.62, d = height * 0.07;
	for (int side : {-1, 1}) {
		cairo_move_to(cr, cx + side * d * 2, ly - d * 0.25);
		cairo_line_to(cr, cx + side * width, ly);
		cairo_line_to(cr, cx + side * d * 2, ly + d * 0.25);
		cairo_close_path(cr);
		SetColour(cr, accent);
		cairo_fill(cr);
	}
	cairo_move_to(cr, cx, ly - d);
	cairo_line_to(cr, cx + d * 1.3, ly);
	cairo_line_to(cr, cx, ly + d);
	cairo_line_to(cr, cx - d * 1.3, ly);
	cairo_close_path(cr);
	SetColour(cr, accent.Shade(0.3));
	cairo_fill(cr);

	if (subtitle.empty()) return;
	TextStyle small;
	small.face = "serif-italic";
	small.pixels = height * 0.26;
	small.fill = accent.Shade(0.45);
	small.shadow = {0, 0, 0, 0.7};
	small.shadowOffset = height * 0.015;
	small.shadowBlur = height * 0.03;
	DrawCaption(cr, fonts, subtitle, cx, ly + height * 0.33, maxWidth, small);
}

} // namespace assetgen
