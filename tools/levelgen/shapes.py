"""Shapes of card positions.

Each shape returns a list of (x, y, rotation, z) around the origin; a card with a higher
z lies on top. Side by side cards stand DX apart (clear of each other), cards in rows
DY apart half cover the row behind them, and two rows apart they are clear again.
"""

import math

DX = 116
DY = 84
STEP = 42  # a card showing only its top band above the next one in a tower


def _row_xs(n, dx):
	return [(i - (n - 1) / 2) * dx for i in range(n)]


def rows(counts, dx=DX, dy=DY, order="down"):
	"""Centred rows of cards. order: which rows lie on top.

	down: lower rows on top (a pyramid whose base is free); up: upper rows on top;
	middle: the rows nearest the middle on top; edges: the outer rows on top.
	"""
	out = []
	m = (len(counts) - 1) / 2
	for r, n in enumerate(counts):
		if order == "down":
			z = r
		elif order == "up":
			z = -r
		elif order == "middle":
			z = -abs(r - m)
		else:
			z = abs(r - m)
		for x in _row_xs(n, dx):
			out.append((x, r * dy, 0, z))
	return out


def pyramid(height, dx=DX, dy=DY):
	return rows(list(range(1, height + 1)), dx, dy, "down")


def peaks(n, height, dx=DX, dy=DY):
	"""Several pyramids side by side sharing one front row."""
	out = []
	width = height * dx
	for p in range(n):
		cx = (p - (n - 1) / 2) * width
		for x, y, r, z in rows(list(range(1, height)), dx, dy, "down"):
			out.append((cx + x, y, r, z))
	base = n * height
	for x in _row_xs(base - 1 if base * dx > 960 else base, dx):
		out.append((x, (height - 1) * dy, 0, height - 1))
	return out


def wall(cols, nrows, dx=DX, dy=DY, brick=True, order="down"):
	counts = [cols - (1 if brick and r % 2 else 0) for r in range(nrows)]
	return rows(counts, dx, dy, order)


def towers(n, height, dx=DX, step=STEP, heights=None):
	"""Columns in which every card covers the top band of the one above it."""
	out = []
	hs = heights or [height] * n
	for i, x in enumerate(_row_xs(n, dx)):
		for k in range(hs[i]):
			out.append((x, k * step, 0, k))
	return out


def fan(n, radius, spread, order="out", pivot_below=True):
	"""Cards along an arc turned with it; order out: the outer cards on top, in: the middle."""
	out = []
	for i in range(n):
		t = 0 if n == 1 else i / (n - 1) - 0.5
		a = t * spread
		rad = math.radians(a)
		sign = 1 if pivot_below else -1
		x = radius * math.sin(rad)
		y = -sign * radius * math.cos(rad) + sign * radius
		z = abs(t) if order == "out" else -abs(t)
		out.append((x, y, a if pivot_below else -a, z))
	return out


def ring(n, radius, phase=0.0, order="alternate", tangent=True):
	"""Cards on a circle. alternate: every other card on top; sequence: each covers the last."""
	out = []
	for i in range(n):
		a = phase + 360.0 * i / n
		rad = math.radians(a)
		x = radius * math.sin(rad)
		y = -radius * math.cos(rad)
		rot = a if tangent else 0
		z = (i % 2) if order == "alternate" else i
		out.append((x, y, _norm(rot), z))
	return out


def spiral(n, start_radius, growth, step_deg, order="in"):
	"""Cards along a spiral; in: the inner end on top, out: the outer end on top."""
	out = []
	for i in range(n):
		a = i * step_deg
		r = start_radius + growth * a / 360.0
		rad = math.radians(a)
		z = -i if order == "in" else i
		out.append((r * math.sin(rad), -r * math.cos(rad), _norm(a), z))
	return out


def cross(arm, step=STEP * 2, centre=True):
	"""A centre card with four arms; the arm ends lie on top."""
	out = []
	if centre:
		out.append((0, 0, 0, 0))
	for k in range(1, arm + 1):
		d = k * step
		out += [(0, -d, 0, k), (0, d, 0, k), (-d * 1.0, 0, 90, k), (d * 1.0, 0, 90, k)]
	return out


def arch(n, radius, spread=180, order="keystone"):
	"""Cards on an upper arc; keystone: the middle card on top, feet: the feet on top."""
	out = []
	for i in range(n):
		t = 0 if n == 1 else i / (n - 1) - 0.5
		a = t * spread
		rad = math.radians(a)
		z = -abs(t) if order == "keystone" else abs(t)
		out.append((radius * math.sin(rad), -radius * math.cos(rad), _norm(a), z))
	return out


def zigzag(n, dx=58, dy=70, amplitude=2):
	"""A chain stepping down and across; every card covers the last."""
	out = []
	for i in range(n):
		phase = i % (2 * amplitude)
		lvl = phase if phase <= amplitude else 2 * amplitude - phase
		out.append((i * dx, lvl * dy, 0, i))
	return out


def cascade(cols, height, dx=DX, step=STEP, drop=DY):
	"""Towers that start lower and lower, like a staircase."""
	out = []
	for c in range(cols):
		for k in range(height):
			out.append((c * dx, c * drop / 2 + k * step, 0, k))
	return out


def rosette(petals, radius, tilt=0):
	"""A centre card with petals turned about it, the petals on top."""
	out = [(0, 0, 0, 0)]
	for i in range(petals):
		a = 360.0 * i / petals + tilt
		rad = math.radians(a)
		out.append((radius * math.sin(rad), -radius * math.cos(rad), _norm(a), 1))
	return out


def _norm(a):
	a = a % 360
	if a > 180:
		a -= 360
	return a


def move(points, dx, dy, dz=0):
	return [(x + dx, y + dy, r, z + dz) for x, y, r, z in points]


def mirror_y(points):
	"""Upside down: the shape flipped about the x axis (rotations negated)."""
	return [(x, -y, _norm(-r), z) for x, y, r, z in points]


def turn(points, deg):
	rad = math.radians(deg)
	c, s = math.cos(rad), math.sin(rad)
	return [(c * x - s * y, s * x + c * y, _norm(r + deg), z) for x, y, r, z in points]
