#!/usr/bin/env python3
"""Renders layouts and node maps to PNG pictures for a look by eye.

    preview.py hand 3-2 [out.png]        one hand at half size
    preview.py chapter 4 [out.png]       every hand of a chapter on one sheet
    preview.py maps [out.png]            the chapter map, one hand map and the skill tree

Cards are drawn as rectangles in drawing order: face-up cards light, face-down cards
blue, dark cards purple, keys gold, locks grey (dark-card locks violet, barrels red),
story items brown; a suit lock shows as a coloured frame, a bow as a pink band. The
stock, the foundation and the HUD bands are shaded so that a card under them shows.
"""

import math
import os
import struct
import sys
import zlib

import campaign
import geometry
from layout import KIND_EVENT, KIND_KEY, KIND_LOCK, KIND_STORY, key_for, parse_strict

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LEVELS = os.path.join(ROOT, "data", "levels")

FONT = {
	"0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
	"4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
	"8": "111101111101111", "9": "111101111001111", "-": "000000111000000", " ": "000000000000000",
}

SUIT_COLOURS = [(220, 60, 40), (60, 140, 240), (60, 190, 80)]


class Canvas:
	def __init__(self, w, h, bg=(34, 64, 44)):
		self.w, self.h = w, h
		self.px = bytearray(bytes(bg) * (w * h))

	def put(self, x, y, c):
		if 0 <= x < self.w and 0 <= y < self.h:
			i = (y * self.w + x) * 3
			self.px[i:i + 3] = bytes(c)

	def rect(self, x0, y0, x1, y1, c):
		for y in range(max(0, int(y0)), min(self.h, int(y1))):
			for x in range(max(0, int(x0)), min(self.w, int(x1))):
				i = (y * self.w + x) * 3
				self.px[i:i + 3] = bytes(c)

	def shade(self, x0, y0, x1, y1, c, a):
		for y in range(max(0, int(y0)), min(self.h, int(y1))):
			for x in range(max(0, int(x0)), min(self.w, int(x1))):
				i = (y * self.w + x) * 3
				for k in range(3):
					self.px[i + k] = int(self.px[i + k] * (1 - a) + c[k] * a)

	def card(self, cx, cy, w, h, angle, fill, border=(20, 20, 20), frame=None, band=None, s=1.0):
		"""A turned rectangle; frame is an inner coloured border, band a stripe across."""
		x0, y0, x1, y1 = geometry.bounding_box((cx, cy, w, h, angle))
		a = math.radians(angle)
		ca, sa = math.cos(a), math.sin(a)
		for py in range(int(y0 * s), int(y1 * s) + 1):
			for px in range(int(x0 * s), int(x1 * s) + 1):
				dx, dy = px / s - cx, py / s - cy
				u = ca * dx + sa * dy
				v = -sa * dx + ca * dy
				if -w / 2 <= u < w / 2 and -h / 2 <= v < h / 2:
					edge = min(w / 2 - abs(u), h / 2 - abs(v))
					col = fill
					if band is not None and abs(v) < 9:
						col = band
					if frame is not None and edge < 9:
						col = frame
					if edge < 2.2 / s:
						col = border
					self.put(px, py, col)

	def text(self, x, y, t, c=(255, 255, 255), k=2):
		for ch in t:
			g = FONT.get(ch, FONT[" "])
			for r in range(5):
				for q in range(3):
					if g[r * 3 + q] == "1":
						self.rect(x + q * k, y + r * k, x + (q + 1) * k, y + (r + 1) * k, c)
			x += 4 * k

	def paste(self, other, ox, oy):
		for y in range(other.h):
			i = (y * other.w) * 3
			j = ((oy + y) * self.w + ox) * 3
			self.px[j:j + other.w * 3] = other.px[i:i + other.w * 3]

	def save(self, path):
		raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

		def chunk(tag, data):
			return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
		png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
		png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
		with open(path, "wb") as f:
			f.write(png)


# Locks by variant (a key takes the colour of the lock it opens): plain, dark card, barrel, then the
# large great gate, dark gate, great lock and powder keg.
LOCK_COLOURS = [(150, 150, 160), (140, 80, 200), (210, 50, 40), (40, 150, 130), (100, 50, 160), (200, 160, 60),
	(170, 40, 30)]


def slot_look(sl):
	if sl.kind == KIND_STORY:
		# a mirrored story item gets a white band
		return (150, 100, 50), None, (255, 255, 255) if sl.mirror else None
	if sl.kind == KIND_EVENT:
		return (225, 200, 150), (120, 80, 40), None
	if sl.kind == KIND_KEY:
		return (240, 200, 40), LOCK_COLOURS[sl.value], None
	if sl.kind == KIND_LOCK:
		return LOCK_COLOURS[sl.value], (240, 200, 40) if key_for(sl.value) != sl.value else None, None
	if sl.back == 1:
		fill = (70, 40, 90)
	elif sl.face == 1:
		fill = (238, 232, 214)
	else:
		fill = (60, 90, 170)
	frame = SUIT_COLOURS[sl.lock_suit] if sl.lock > 0 else None
	band = (240, 110, 170) if sl.bow else None
	return fill, frame, band


def draw_table(canvas, slots, s, label, duel):
	sw = lambda v: int(v * s)
	canvas.shade(0, 0, canvas.w, sw(campaign.AREA_TOP), (0, 0, 0), 0.35)
	canvas.shade(0, sw(campaign.AREA_BOTTOM), canvas.w, canvas.h, (0, 0, 0), 0.35)
	if duel:
		canvas.shade(0, 0, sw(400), canvas.h, (60, 0, 0), 0.3)
		canvas.shade(sw(1520), 0, canvas.w, canvas.h, (60, 0, 0), 0.3)
	canvas.card(874 + 26, 984, 104 + 52, 158, 0, (40, 60, 120), s=s)
	canvas.card(1046, 984, 104, 158, 0, (200, 200, 190), s=s)
	for i, sl in enumerate(slots):
		w, h = sl.size()
		fill, frame, band = slot_look(sl)
		canvas.card(sl.x, sl.y, w, h, sl.rot, fill, frame=frame, band=band, s=s)
		if s >= 0.5:
			canvas.text(sw(sl.x) - 8, sw(sl.y) - 5, str(i), (0, 0, 0), 2)
	canvas.text(6, 6, label, (255, 255, 255), 3 if s >= 0.5 else 2)


def load_slots(chapter, hand):
	with open(os.path.join(LEVELS, "%d-%d.txt" % (chapter, hand)), "rb") as f:
		return parse_strict(f.read().decode("latin-1"), "%d-%d" % (chapter, hand))


def preview_hand(chapter, hand, out):
	s = 0.5
	c = Canvas(int(1920 * s), int(1080 * s))
	draw_table(c, load_slots(chapter, hand), s, "%d-%d" % (chapter, hand), campaign.is_duel(chapter, hand))
	c.save(out)


def preview_chapter(chapter, out):
	s = 0.25
	n = campaign.HANDS_PER_CHAPTER[chapter - 1]
	cols = 4
	rowsn = (n + cols - 1) // cols
	tw, th = int(1920 * s), int(1080 * s)
	sheet = Canvas(tw * cols + 4 * (cols - 1), th * rowsn + 4 * (rowsn - 1), (0, 0, 0))
	for h in range(1, n + 1):
		c = Canvas(tw, th)
		draw_table(c, load_slots(chapter, h), s, "%d-%d" % (chapter, h), campaign.is_duel(chapter, h))
		sheet.paste(c, ((h - 1) % cols) * (tw + 4), ((h - 1) // cols) * (th + 4))
	sheet.save(out)


def read_nodes(path):
	nodes = []
	with open(path, "rb") as f:
		for line in f.read().decode("latin-1").split("\r\n"):
			if not line:
				break
			v = [int(t) for t in line.split(",")]
			nodes.append((v[0], v[1], v[2], v[3], v[4:]))
	return nodes


def draw_nodes(canvas, nodes, s, ox=0, oy=0, r=22):
	pos = {n[0]: (ox + n[1] * s, oy + n[2] * s) for n in nodes}
	for nid, x, y, d1, links in nodes:
		for l in links:
			if l in pos:
				x0, y0 = pos[l]
				x1, y1 = pos[nid]
				steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
				for k in range(steps):
					t = k / steps
					canvas.rect(x0 + (x1 - x0) * t - 1, y0 + (y1 - y0) * t - 1, x0 + (x1 - x0) * t + 2,
						y0 + (y1 - y0) * t + 2, (230, 200, 120))
	for nid, x, y, d1, links in nodes:
		px, py = pos[nid]
		rr = r * s
		canvas.rect(px - rr, py - rr, px + rr, py + rr, (240, 140, 40) if links else (90, 200, 240))
		canvas.text(int(px - rr + 2), int(py - 5), str(nid), (0, 0, 0), 2)


def preview_maps(out, chapter=4):
	s = 0.5
	w, h = int(1920 * s), int(1080 * s)
	sheet = Canvas(w, h * 3 + 8, (0, 0, 0))
	c1 = Canvas(w, h, (70, 90, 60))
	c1.shade(0, 0, w, int(90 * s), (0, 0, 0), 0.4)
	c1.shade(0, int(850 * s), w, h, (0, 0, 0), 0.4)
	draw_nodes(c1, read_nodes(os.path.join(LEVELS, "Chapters.txt")), s)
	c1.text(6, 6, "chapters", (255, 255, 255), 3)
	sheet.paste(c1, 0, 0)
	c2 = Canvas(w, h, (30, 30, 40))
	dx, dy = (1920 - DIALOG_W) // 2, (1080 - DIALOG_H) // 2
	c2.rect(dx * s, dy * s, (dx + DIALOG_W) * s, (dy + DIALOG_H) * s, (120, 100, 70))
	c2.rect((960 - PICTURE_W / 2) * s, (546 - PICTURE_H / 2) * s, (960 + PICTURE_W / 2) * s, (546 + PICTURE_H / 2) * s,
		(80, 120, 80))
	draw_nodes(c2, read_nodes(os.path.join(LEVELS, "Chapter%d.txt" % chapter)), s, dx * s, dy * s)
	c2.text(6, 6, "chapter %d" % chapter, (255, 255, 255), 3)
	sheet.paste(c2, 0, h + 4)
	c3 = Canvas(w, h, (40, 50, 60))
	c3.rect(598 * s, 90 * s, 1342 * s, 880 * s, (70, 80, 95))
	draw_nodes(c3, read_nodes(os.path.join(ROOT, "data", "text", "skillnodes.txt")), s)
	c3.text(6, 6, "skills", (255, 255, 255), 3)
	sheet.paste(c3, 0, 2 * h + 8)
	sheet.save(out)


# The mini-map dialog and its chapter picture as the hand maps assume them.
DIALOG_W, DIALOG_H = 1040, 760
PICTURE_W, PICTURE_H = 980, 560


def main(argv):
	if len(argv) < 2:
		print(__doc__)
		return 2
	what = argv[1]
	if what == "hand":
		c, h = (int(t) for t in argv[2].split("-"))
		out = argv[3] if len(argv) > 3 else "/tmp/hand-%d-%d.png" % (c, h)
		preview_hand(c, h, out)
	elif what == "chapter":
		c = int(argv[2])
		out = argv[3] if len(argv) > 3 else "/tmp/chapter-%d.png" % c
		preview_chapter(c, out)
	elif what == "maps":
		out = argv[2] if len(argv) > 2 else "/tmp/maps.png"
		preview_maps(out)
	else:
		print(__doc__)
		return 2
	print(out)
	return 0


if __name__ == "__main__":
	sys.exit(main(sys.argv))
