/*
 * Encodes pictures as PNG or JPEG and float samples as WAV or Ogg Vorbis, returning each file as a
 * string of bytes, and writes such bytes to disk. The image encoders split into an outer function
 * that owns the C++ objects and throws, and an inner one that calls the C library and returns
 * false when it jumps out on an error. The sound encoders take interleaved samples.
 * WriteFileAtomic puts the bytes in a temporary file and renames it over the target.
 */
#include "tools/assetgen/Files.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
	auto* out = static_cast<std::string*>(png_get_io_ptr(png));
	out->append(reinterpret_cast<const char*>(data), length);
}

void PngFlush(png_structp) {}

// libpng reports errors by longjmp; nothing with a destructor lives between setjmp and the calls that may jump.
bool WritePng(const Picture& picture, std::string* out) {
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	if (!png) return false;
	png_infop info = png_create_info_struct(png);
	// libpng returns here with a non-zero value after an error; the string may then hold a partial
	// file, which EncodePng discards by throwing.
	if (!info || setjmp(png_jmpbuf(png))) {
		png_destroy_write_struct(&png, &info);
		return false;
	}
	png_set_write_fn(png, out, PngWrite, PngFlush);
	png_set_compression_level(png, 6);
	png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()), static_cast<png_uint_32>(picture.Height()), 8,
	             PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	for (int y = 0; y < picture.Height(); ++y)
		png_write_row(png, const_cast<png_bytep>(picture.Pixel(0, y)));
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	return true;
}

// `base` must stay first: libjpeg hands back a pointer to it, and JpegFail casts that to the whole
// struct to find the jump target.
struct JpegError {
	jpeg_error_mgr base;
	std::jmp_buf jump;
};

// libjpeg's error_exit must not return; the default one ends the process.
void JpegFail(j_common_ptr info) {
	std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

bool WriteJpeg(const std::vector<unsigned char>& rgb, int width, int height, int quality, unsigned char** buffer,
               unsigned long* size) {
	jpeg_compress_struct info;
	JpegError error;
	info.err = jpeg_std_error(&error.base);
	error.base.error_exit = JpegFail;
	if (setjmp(error.jump)) {
		jpeg_destroy_compress(&info);
		return false;
	}
	jpeg_create_compress(&info);
	// libjpeg allocates the output with malloc, which is why EncodeJpeg releases it with free.
	jpeg_mem_dest(&info, buffer, size);
	info.image_width = static_cast<JDIMENSION>(width);
	info.image_height = static_cast<JDIMENSION>(height);
	info.input_components = 3;
	info.in_color_space = JCS_RGB;
	jpeg_set_defaults(&info);
	info.dct_method = JDCT_ISLOW;
	info.optimize_coding = TRUE;
	jpeg_set_quality(&info, quality, TRUE);
	jpeg_start_compress(&info, TRUE);
	while (info.next_scanline < info.image_height) {
		JSAMPROW row = const_cast<JSAMPROW>(&rgb[static_cast<size_t>(info.next_scanline) * width * 3]);
		jpeg_write_scanlines(&info, &row, 1);
	}
	jpeg_finish_compress(&info);
	jpeg_destroy_compress(&info);
	return true;
}

void PutLE(std::string& out, uint32_t value, int bytes) {
	for (int i = 0; i < bytes; ++i)
		out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void AppendPage(std::string& out, const ogg_page& page) {
	out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
	out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

} // namespace

std::string EncodePng(const Picture& picture) {
	std::string out;
	if (!WritePng(picture, &out)) throw std::runtime_error("PNG encoding failed");
	return out;
}

std::string EncodeJpeg(const Picture& picture, int quality) {
	std::vector<unsigned char> rgb(static_cast<size_t>(picture.Width()) * picture.Height() * 3);
	for (int y = 0; y < picture.Height(); ++y)
		for (int x = 0; x < picture.Width(); ++x) {
			// JPEG has no alpha, so each pixel is laid on black. A channel of 200 at alpha 128
			// gives (25600 + 127) / 255 = 100; the 127 rounds to nearest.
			const uint8_t* p = picture.Pixel(x, y);
			for (int c = 0; c < 3; ++c)
				rgb[(static_cast<size_t>(y) * picture.Width() + x) * 3 + c] =
				    static_cast<unsigned char>((p[c] * p[3] + 127) / 255);
		}
	unsigned char* buffer = nullptr;
	unsigned long size = 0;
	bool ok = WriteJpeg(rgb, picture.Width(), picture.Height(), quality, &buffer, &size);
	std::string out = ok ? std::string(reinterpret_cast<const char*>(buffer), size) : std::string();
	std::free(buffer);
	if (!ok) throw std::runtime_error("JPEG encoding failed");
	return out;
}

std::string EncodeWav(const std::vector<float>& samples, int channels, int rate) {
	auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
	std::string out;
	out.reserve(44 + dataBytes);
	out += "RIFF";
	// The size counts all that follows this field: 36 header bytes plus the samples.
	PutLE(out, 36 + dataBytes, 4);
	out += "WAVEfmt ";
	PutLE(out, 16, 4);
	PutLE(out, 1, 2); // PCM
	PutLE(out, static_cast<uint32_t>(channels), 2);
	PutLE(out, static_cast<uint32_t>(rate), 4);
	// Stereo at 48000 has 192000 bytes a second and, in the next field, 4 bytes a frame.
	PutLE(out, static_cast<uint32_t>(rate * channels * 2), 4);
	PutLE(out, static_cast<uint32_t>(channels * 2), 2);
	PutLE(out, 16, 2);
	out += "data";
	PutLE(out, dataBytes, 4);
	for (float s : samples) {
		// Clamping first keeps loud samples from wrapping round: 1.5 becomes 32767, -1 becomes
		// -32767.
		long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
		PutLE(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF, 2);
	}
	return out;
}

std::string EncodeOgg(const std::vector<float>& samples, int channels, int rate, float quality) {
	vorbis_info vi;
	vorbis_info_init(&vi);
	if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
		vorbis_info_clear(&vi);
		throw std::runtime_error("the Vorbis encoder refused its settings");
	}
	vorbis_comment vc;
	vorbis_comment_init(&vc);
	vorbis_dsp_state vd;
	vorbis_block vb;
	vorbis_analysis_init(&vd, &vi);
	vorbis_block_init(&vd, &vb);
	ogg_stream_state os;
	ogg_stream_init(&os, 0x4B41524E); // a fixed serial number keeps the bytes the same on every run

	std::string out;
	ogg_packet header, comments, codebooks;
	vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
	ogg_stream_packetin(&os, &header);
	ogg_stream_packetin(&os, &comments);
	ogg_stream_packetin(&os, &codebooks);
	ogg_page page;
	// Flushing ends the header pages here, so that the audio starts on a new page as Ogg Vorbis
	// requires.
	while (ogg_stream_flush(&os, &page) != 0)
		AppendPage(out, page);

	const size_t frames = samples.size() / static_cast<size_t>(channels);
	const size_t chunk = 4096;
	bool eos = false, finished = false;
	for (size_t start = 0; !eos;) {
		// Never wraps below zero, as start grows by at most what is left.
		size_t count = std::min(chunk, frames - start);
		if (finished) {
			break;
		} else if (count > 0) {
			float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(count));
			for (size_t i = 0; i < count; ++i)
				for (int c = 0; c < channels; ++c)
					buffer[c][i] = samples[(start + i) * channels + c];
			vorbis_analysis_wrote(&vd, static_cast<int>(count));
			start += count;
		} else {
			// Writing zero samples tells the encoder the input is over, so the blocks drained
			// below include the final one, whose page sets eos.
			vorbis_analysis_wrote(&vd, 0);
			finished = true;
		}
		while (vorbis_analysis_blockout(&vd, &vb) == 1) {
			vorbis_analysis(&vb, nullptr);
			vorbis_bitrate_addblock(&vb);
			ogg_packet packet;
			while (vorbis_bitrate_flushpacket(&vd, &packet)) {
				ogg_stream_packetin(&os, &packet);
				while (ogg_stream_pageout(&os, &page) != 0) {
					AppendPage(out, page);
					if (ogg_page_eos(&page)) eos = true;
				}
			}
		}
	}
	// The block depends on the dsp state and that on vi, so they are cleared in that order.
	ogg_stream_clear(&os);
	vorbis_block_clear(&vb);
	vorbis_dsp_clear(&vd);
	vorbis_comment_clear(&vc);
	vorbis_info_clear(&vi);
	return out;
}

void WriteFileAtomic(const std::string& path, const std::string& bytes) {
	fs::path target(path);
	std::error_code error;
	// An error here is ignored: a bare file name has no parent to create, and a real failure shows
	// when the file cannot be opened.
	fs::create_directories(target.parent_path(), error);
	fs::path temp = target;
	// The temporary file sits beside the target, so the rename stays within one file system and
	// replaces the old file in one step.
	temp += ".part";
	{
		std::ofstream out(temp, std::ios::binary | std::ios::trunc);
		out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
		if (!out) throw std::runtime_error(path + ": cannot be written");
	}
	fs::rename(temp, target, error);
	if (error) throw std::runtime_error(path + ": cannot be written (" + error.message() + ")");
}

} // namespace assetgen
