"""Rotated-rectangle geometry of the card table, as the game computes it.

A card is a rectangle given by its centre, size and rotation in degrees. Two cards
overlap when any edges cross (touching ends included) or when one lies inside the
other; a card is covered when an overlapping card lies later in the layout.
"""

import math

CARD_W = 104
CARD_H = 158
STORY_W = 158
STORY_H = 158
LARGE_W = 306  # the large locks 3 to 6
LARGE_H = 466


def corners(cx, cy, w, h, angle):
	"""Corners in the order top-left, top-right, bottom-right, bottom-left, turned about the centre."""
	a = math.radians(angle)
	ca, sa = math.cos(a), math.sin(a)
	out = []
	for lx, ly in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
		out.append((cx + ca * lx - sa * ly, cy + sa * lx + ca * ly))
	return out


def point_in_rotated_rect(px, py, cx, cy, w, h, angle):
	"""Lower edges belong to the rectangle, upper edges do not."""
	a = math.radians(angle)
	dx, dy = px - cx, py - cy
	u = math.cos(a) * dx + math.sin(a) * dy
	v = -math.sin(a) * dx + math.cos(a) * dy
	return -w / 2 <= u < w / 2 and -h / 2 <= v < h / 2


def segments_cross(p1, p2, p3, p4):
	"""True when the segments meet; both parameters in 0..1, ends included; parallel never."""
	x1, y1 = p1
	x2, y2 = p2
	x3, y3 = p3
	x4, y4 = p4
	d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3)
	if d == 0:
		return False
	t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / d
	u = ((x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1)) / d
	return 0 <= t <= 1 and 0 <= u <= 1


def rects_overlap(r1, r2):
	"""r = (cx, cy, w, h, angle)."""
	c1 = corners(*r1)
	c2 = corners(*r2)
	for i in range(4):
		for j in range(4):
			if segments_cross(c1[i], c1[(i + 1) % 4], c2[j], c2[(j + 1) % 4]):
				return True
	a1 = r1[2] * r1[3]
	a2 = r2[2] * r2[3]
	if a1 == a2:
		return False
	if a1 > a2:
		return any(point_in_rotated_rect(px, py, *r1) for px, py in c2)
	return any(point_in_rotated_rect(px, py, *r2) for px, py in c1)


def grown(r, margin):
	cx, cy, w, h, a = r
	return (cx, cy, w + 2 * margin, h + 2 * margin, a)


def overlap_is_clear(r1, r2, margin):
	"""The overlap answer does not change when both cards grow or shrink by the margin.

	Cards that only just touch or only just miss depend on rounding, so a layout keeps
	its neighbours either well apart or well overlapped.
	"""
	base = rects_overlap(r1, r2)
	if base:
		return rects_overlap(grown(r1, -margin), grown(r2, -margin))
	return not rects_overlap(grown(r1, margin), grown(r2, margin))


def bounding_box(r):
	pts = corners(*r)
	xs = [p[0] for p in pts]
	ys = [p[1] for p in pts]
	return min(xs), min(ys), max(xs), max(ys)
