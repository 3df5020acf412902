// Decoding PNG (libpng) and JPEG (libjpeg) into pixmaps, told apart by their first bytes, and writing PNG.

#include "platform/Image.h"

#include "platform/DecodePool.h"
#include "platform/Files.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
// After jpeglib.h, which it needs: the codes of the decoder's messages.
#include <jerror.h>
#include <png.h>

namespace plat {

namespace {

// Larger pictures than this are refused before any memory is taken for them: a damaged or hostile header must not
// ask for gigabytes. No texture can be larger anyway.
constexpr int kMaxSide = 16384;

bool IsPng(const std::vector<uint8_t>& bytes) {
	return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool IsJpeg(const std::vector<uint8_t>& bytes) {
	return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

struct PngSource {
	const std::vector<uint8_t>* bytes;
	size_t pos;
};

void PngRead(png_structp png, png_bytep out, png_size_t length) {
	auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
	if (length > source->bytes->size() - source->pos) png_error(png, "truncated");
	std::memcpy(out, source->bytes->data() + source->pos, length);
	source->pos += length;
}

// Decodes into `pixmap` with every colour type, depth and interlacing brought to 8-bit RGBA, sample values as stored
// (no gamma conversion). libpng writes each row straight into the pixmap in its 0xAARRGGBB order, so the pixels are
// written once. The row table is the caller's so that nothing with a destructor lives in the frame that longjmp
// returns to.
bool DecodePngInto(PngSource& source, Pixmap& pixmap, std::vector<png_bytep>& rows, bool redFirst) {
	png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	if (!png) return false;
	png_infop info = png_create_info_struct(png);
	if (!info) {
		png_destroy_read_struct(&png, nullptr, nullptr);
		return false;
	}
	if (setjmp(png_jmpbuf(png))) {
		png_destroy_read_struct(&png, &info, nullptr);
		return false;
	}
	png_set_read_fn(png, &source, PngRead);
	png_set_user_limits(png, kMaxSide, kMaxSide);
	png_read_info(png, info);
	const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
	const int colorType = png_get_color_type(png, info);
	png_set_expand(png);
	png_set_strip_16(png);
	if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
	if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
		png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
	// The decoder gives R, G, B, A. 0xAARRGGBB in memory is B, G, R, A on a little-endian machine and A, R, G, B on a
	// big-endian one; red first (0xAABBGGRR) is R, G, B, A and A, B, G, R.
	constexpr bool little = std::endian::native == std::endian::little;
	if (little != redFirst) png_set_bgr(png);
	if (!little) png_set_swap_alpha(png);
	png_set_interlace_handling(png);
	png_read_update_info(png, info);
	if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected layout");
	pixmap.width = static_cast<int>(width);
	pixmap.height = static_cast<int>(height);
	pixmap.redFirst = redFirst;
	pixmap.pixels.resize(static_cast<size_t>(width) * height);
	rows.resize(height);
	for (png_uint_32 y = 0; y < height; ++y)
		rows[y] = reinterpret_cast<png_bytep>(&pixmap.pixels[static_cast<size_t>(y) * width]);
	png_read_image(png, rows.data());
	png_read_end(png, nullptr);
	png_destroy_read_struct(&png, &info, nullptr);
	return true;
}

struct JpegError {
	jpeg_error_mgr mgr;
	std::jmp_buf jump;
	bool truncated = false;
};

[[noreturn]] void JpegFail(j_common_ptr info) {
	std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// The decoder's warnings are not printed. The one that says the data ended early matters: the decoder fills the rest
// of the picture with grey and goes on, where a cut PNG fails, and the two are the same fault.
void JpegWarn(j_common_ptr info, int level) {
	if (level == -1 && info->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<JpegError*>(info->err)->truncated = true;
}

// Decodes into `pixmap`; the scanline buffer (CMYK only) is the caller's so that nothing with a destructor lives in
// the frame that longjmp returns to.
bool DecodeJpegInto(const std::vector<uint8_t>& bytes, Pixmap& pixmap, std::vector<uint8_t>& line, bool redFirst) {
	jpeg_decompress_struct info;
	JpegError error;
	info.err = jpeg_std_error(&error.mgr);
	error.mgr.error_exit = JpegFail;
	error.mgr.emit_message = JpegWarn;
	if (setjmp(error.jump)) {
		jpeg_destroy_decompress(&info);
		return false;
	}
	jpeg_create_decompress(&info);
	jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
	jpeg_read_header(&info, TRUE);
	const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
	// Colour pictures come out of the decoder already in the pixmap's order, straight into its rows.
	constexpr bool little = std::endian::native == std::endian::little;
	const J_COLOR_SPACE native =
	    redFirst ? (little ? JCS_EXT_RGBA : JCS_EXT_ABGR) : (little ? JCS_EXT_BGRA : JCS_EXT_ARGB);
	info.out_color_space = cmyk ? JCS_CMYK : native;
	jpeg_start_decompress(&info);
	if (info.output_width == 0 || info.output_height == 0 || info.output_width > kMaxSide ||
	    info.output_height > kMaxSide) {
		jpeg_destroy_decompress(&info);
		return false;
	}
	pixmap.width = static_cast<int>(info.output_width);
	pixmap.height = static_cast<int>(info.output_height);
	pixmap.redFirst = redFirst;
	pixmap.pixels.resize(static_cast<size_t>(pixmap.width) * pixmap.height);
	if (cmyk) line.resize(static_cast<size_t>(info.output_width) * 4);
	// Adobe's CMYK JPEGs store the inks inverted; that is what the marker tells.
	const bool inverted = info.saw_Adobe_marker;
	while (info.output_scanline < info.output_height) {
		const auto row = static_cast<size_t>(info.output_scanline);
		uint32_t* out = &pixmap.pixels[row * static_cast<size_t>(pixmap.width)];
		JSAMPROW rows[1] = {cmyk ? line.data() : reinterpret_cast<JSAMPROW>(out)};
		jpeg_read_scanlines(&info, rows, 1);
		if (!cmyk) continue;
		for (int x = 0; x < pixmap.width; ++x) {
			const uint8_t* p = &line[static_cast<size_t>(x) * 4];
			int c = p[0], m = p[1], y = p[2], k = p[3];
			if (!inverted) {
				c = 255 - c;
				m = 255 - m;
				y = 255 - y;
				k = 255 - k;
			}
			const int r = c * k / 255, g = m * k / 255, b = y * k / 255;
			out[x] = redFirst ? ARGB(255, b, g, r) : ARGB(255, r, g, b);
		}
	}
	jpeg_finish_decompress(&info);
	jpeg_destroy_decompress(&info);
	return !error.truncated;
}

struct PngSink {
	std::vector<uint8_t>* out;
};

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
	auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
	sink->out->insert(sink->out->end(), data, data + length);
}

void PngFlush(png_structp) {}

// Writes the prepared rows; everything that owns memory is the caller's, as for the JPEG decoder.
bool EncodePngInto(int width, int height, int compression, std::vector<png_bytep>& rows, PngSink& sink) {
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	if (!png) return false;
	png_infop info = png_create_info_struct(png);
	if (!info) {
		png_destroy_write_struct(&png, nullptr);
		return false;
	}
	if (setjmp(png_jmpbuf(png))) {
		png_destroy_write_struct(&png, &info);
		return false;
	}
	png_set_write_fn(png, &sink, PngWrite, PngFlush);
	png_set_compression_level(png, compression);
	png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
	             PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	png_write_image(png, rows.data());
	png_write_end(png, info);
	png_destroy_write_struct(&png, &info);
	return true;
}

} // namespace

PixmapPtr DecodePixmap(const std::vector<uint8_t>& bytes, bool redFirst) {
	auto pixmap = std::make_shared<Pixmap>();
	if (IsPng(bytes)) {
		PngSource source{&bytes, 0};
		std::vector<png_bytep> rows;
		return DecodePngInto(source, *pixmap, rows, redFirst) ? pixmap : nullptr;
	}
	if (IsJpeg(bytes)) {
		std::vector<uint8_t> line;
		return DecodeJpegInto(bytes, *pixmap, line, redFirst) ? pixmap : nullptr;
	}
	return nullptr;
}

namespace {
std::atomic<bool> gPicturesRedFirst{true};
} // namespace

namespace detail {
void DecodePicturesRedFirst(bool on) {
	gPicturesRedFirst.store(on, std::memory_order_relaxed);
}
bool PicturesRedFirst() {
	return gPicturesRedFirst.load(std::memory_order_relaxed);
}
} // namespace detail

PixmapPtr LoadPixmapAnyOrder(const std::string& path) {
	const std::string resolved = ResolvePath(path);
	PixmapPtr prefetched;
	if (TakePrefetchedPixmap(resolved, prefetched)) return prefetched;
	std::vector<uint8_t> bytes;
	if (!ReadFileBytes(resolved, bytes)) return nullptr;
	return DecodePixmap(bytes, detail::PicturesRedFirst());
}

PixmapPtr LoadPixmap(const std::string& path) {
	PixmapPtr pixmap = LoadPixmapAnyOrder(path);
	if (pixmap) pixmap->ToArgb();
	return pixmap;
}

std::vector<uint8_t> EncodePNG(const Pixmap& pixmap, int compression) {
	std::vector<uint8_t> out;
	if (pixmap.width <= 0 || pixmap.height <= 0 ||
	    pixmap.pixels.size() != static_cast<size_t>(pixmap.width) * pixmap.height)
		return out;
	std::vector<uint8_t> rgba(pixmap.pixels.size() * 4);
	const int red = pixmap.redFirst ? 0 : 16, blue = pixmap.redFirst ? 16 : 0;
	for (size_t i = 0; i < pixmap.pixels.size(); ++i) {
		const uint32_t p = pixmap.pixels[i];
		rgba[i * 4] = static_cast<uint8_t>(p >> red);
		rgba[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
		rgba[i * 4 + 2] = static_cast<uint8_t>(p >> blue);
		rgba[i * 4 + 3] = static_cast<uint8_t>(p >> 24);
	}
	std::vector<png_bytep> rows(static_cast<size_t>(pixmap.height));
	for (int y = 0; y < pixmap.height; ++y)
		rows[static_cast<size_t>(y)] = &rgba[static_cast<size_t>(y) * pixmap.width * 4];
	PngSink sink{&out};
	if (!EncodePngInto(pixmap.width, pixmap.height, std::clamp(compression, 0, 9), rows, sink)) out.clear();
	return out;
}

bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path, int compression) {
	const std::vector<uint8_t> bytes = EncodePNG(pixmap, compression);
	return !bytes.empty() && WriteFileAtomic(path, bytes);
}

} // namespace plat
