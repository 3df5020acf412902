"""The 108 hand designs.

A design lays shapes on the table, centres them and gives the cards their features. The
campaign grows from small open layouts to large deep ones, and each chapter brings in one
kind of special card and keeps using the earlier ones:

- chapter 1: plain cards (the fixed first hand, then the first duel);
- chapter 2: keys and locks (hand 2-1 shows the key, hides a joker and the grog bomb);
- chapter 3: suit locks (3-2, whose top card is a melee card next to the foundation) and
  bows (3-7, whose top card carries a bow and fits the foundation), the wolf;
- chapter 4: dark cards under dark-card locks, opened with the lantern; the lucky torc;
- chapter 5: gunpowder barrels, lit with the torch;
- chapter 5's last hand: the powder keg, a large lock lit with the torch;
- chapter 6: event cards hidden at the bottom of piles; the hare (6-4), turned to look
  into the table like the axe (9-9) and the crow (10-6) after it;
- chapter 7: the great gate and its gate key; chapter 8: the dark gate and the moon lamp;
  chapter 9: the great lock and the great key;
- chapters 6 to 11: all of these together, deeper and with longer suit locks; the
  rabbit's foot (8-7); chapter 10 is the dark chapter of lanterns.

Every hand has a shape of its own: no two lay their cards in the same places.

Skulls, shields and the recharge card are not laid out: the deal of a duel puts them in
place of random plain cards.
"""

import campaign
import shapes
from builder import BuildError, VARIANT_DARK, VARIANT_PLAIN, VARIANT_POWDER
from layout import KIND_NORMAL, VARIANT_DARK_GATE, VARIANT_GATE, VARIANT_GREAT, VARIANT_POWDER_KEG

DESIGNS = {}


def hand(chapter, number):
	def wrap(fn):
		DESIGNS[(chapter, number)] = fn
		return fn
	return wrap


# --- families of shapes --------------------------------------------------------

def twin_peaks(b, h=4):
	b.add(shapes.peaks(2, h))


def pyramid(b, h):
	b.add(shapes.pyramid(h))


def diamond(b, lo, hi):
	counts = list(range(lo, hi + 1)) + list(range(hi - 1, lo - 1, -1))
	b.add(shapes.rows(counts, order="middle"))


def hourglass(b, hi, lo):
	counts = list(range(hi, lo - 1, -1)) + list(range(lo + 1, hi + 1))
	b.add(shapes.rows(counts, order="edges"))


def inverted(b, counts):
	b.add(shapes.rows(counts, order="up"))


def wall(b, cols, nrows, brick=True):
	b.add(shapes.wall(cols, nrows, brick=brick))


def castle(b, towers, height, wall_cols, wall_rows):
	"""Towers standing behind a wall: the wall's top row holds the towers' feet."""
	b.add(shapes.towers(towers, height, dx=2 * shapes.DX if towers <= 4 else shapes.DX))
	top = (height - 1) * shapes.STEP + 80
	b.add(shapes.move(shapes.wall(wall_cols, wall_rows), 0, top, 10))


def butterfly(b, rows=(3, 4, 3), tilt=24, gap=300, body=3):
	"""Two wings, small diamonds tilted away from a body of stacked cards."""
	for sx in (-1, 1):
		wing = shapes.turn(shapes.rows(list(rows), order="middle"), sx * tilt)
		b.add(shapes.move(wing, sx * gap, 0))
	if body:
		b.add(shapes.towers(1, body), 0, -((body - 1) * shapes.STEP) / 2, 5)


def twin_rings(b, n=8, radius=150, gap=285, centre=2):
	"""Two rings side by side, each round a short tower."""
	for sx in (-1, 1):
		b.add(shapes.ring(n, radius, phase=180.0 / n), sx * gap, 0)
		if centre:
			b.add(shapes.towers(1, centre), sx * gap, -((centre - 1) * shapes.STEP) / 2, 3)


def wreath(b, n=12, radius=205, centre=None, outer=0, outer_radius=None):
	b.add(shapes.ring(n, radius))
	if outer:
		b.add(shapes.ring(outer, outer_radius or radius + 90, phase=180.0 / outer), 0, 0, 2)
	if centre:
		b.add(shapes.towers(1, centre), 0, -((centre - 1) * shapes.STEP) / 2, 3)


def spiral(b, n, start=70, growth=140, step=30, order="out", arms=1):
	"""One spiral, or several arms turning about the centre like a galaxy."""
	per = n // arms
	for a in range(arms):
		b.add(shapes.turn(shapes.spiral(per, start, growth, step, order=order), 360.0 * a / arms))


def cross(b, arm=3, corners=True):
	b.add(shapes.cross(arm))
	if corners:
		d = 230
		for sx in (-1, 1):
			for sy in (-1, 1):
				b.add(shapes.pyramid(2), sx * d, sy * d - 40, 4)


def bridge(b, pillar=4, span=7, under=5):
	"""Two pillars carrying an arch, a row of cards sheltering under it."""
	half = (span - 1) * 0.5 * 100
	for sx in (-1, 1):
		b.add(shapes.towers(1, pillar), sx * (half + 40), 120)
	b.add(shapes.arch(span, 520, spread=82, order="keystone"), 0, 470, 6)
	if under:
		b.add(shapes.rows([under]), 0, 340, 1)


def chevron(b, cols=4, height=3, point="down"):
	left = shapes.cascade(cols, height)
	right = [(-x, y, r, z) for x, y, r, z in left]
	for pts, sx in ((left, -1), (right, 1)):
		pts = [(x + sx * 70, y, r, z) for x, y, r, z in pts]
		if point == "up":
			pts = shapes.mirror_y(pts)
		b.add(pts)


def rosettes(b, where, petals=4, radius=95):
	for x, y in where:
		b.add(shapes.rosette(petals, radius, tilt=45 if petals == 4 else 0), x, y)


def cross_x(b, n=9, dy=58):
	"""Two diagonal chains crossing; the four ends lie on top."""
	for sgn in (-1, 1):
		pts = []
		for i in range(n):
			t = i - (n - 1) / 2
			pts.append((sgn * t * 72, t * dy, sgn * 20, abs(t)))
		b.add(pts)


def crown(b, base=5, arch_n=9):
	b.add(shapes.rows(list(range(base - 2, base + 1)), order="down"), 0, 240)
	b.add(shapes.arch(arch_n, 420, spread=110, order="feet"), 0, 300, -2)


def tree(b, h=5, trunk=3):
	b.add(shapes.pyramid(h))
	b.add(shapes.towers(1, trunk), 0, (h - 1) * shapes.DY + 60, 10)


def windmill(b, arm=3):
	b.add(shapes.towers(1, 1), 0, 0, 0)
	for k in range(4):
		pts = [(0, -(i + 1) * 88, 0, i + 1) for i in range(arm)]
		b.add(shapes.turn(pts, 45 + 90 * k))


def star(b, arm=3, arms=5):
	b.add([(0, 0, 0, 0)])
	for k in range(arms):
		pts = [(0, -(i + 1) * 92 - 20, 0, i + 1) for i in range(arm)]
		b.add(shapes.turn(pts, 360.0 * k / arms))


def zigzags(b, chains=3, n=7, gap=230):
	for c in range(chains):
		y = (c - (chains - 1) / 2) * gap
		b.add(shapes.move(shapes.zigzag(n, dx=112, dy=0, amplitude=1), -(n - 1) * 56, y, 0))
		b.add(shapes.move(shapes.zigzag(n - 1, dx=112, dy=0, amplitude=1), -(n - 2) * 56, y + 70, 1))


def eye(b, n=9):
	b.add(shapes.arch(n, 560, spread=70, order="feet"), 0, 300)
	b.add(shapes.mirror_y(shapes.arch(n, 560, spread=70, order="feet")), 0, -300)
	b.add(shapes.rosette(4, 92, tilt=45), 0, 0, 3)


def stairs(b, cols=6, height=3, drop=84):
	b.add(shapes.cascade(cols, height, drop=drop))


# --- features --------------------------------------------------------------------

def finish(b, open_share=0.0, locks=(), bows=0, keys=0, lanterns=0, barrels=0, story=None,
		bow_where="any", lock_where="light", key_face=None, cy=None, top=None, gates=(), events=0,
		mirror_story=False):
	"""Centre the layout and give it its features.

	locks: (counter, suit or None) per suit-locked card; keys, lanterns, barrels: pairs of
	key and lock of that variant; story: (item, x offset, y offset) from the table centre;
	gates: (large lock variant, x offset, y offset) per large lock laid over the table, its
	key among the free cards; events: event cards hidden at the bottom of piles.
	"""
	b.fit(cy=cy, top=top)
	for _ in range(keys):
		b.key_lock(VARIANT_PLAIN, key_face=key_face)
	for _ in range(lanterns):
		lock, _key = b.key_lock(VARIANT_DARK, key_face=key_face)
		b.darken(lock)
	for _ in range(barrels):
		barrel_pair(b, key_face)
	for variant, gx, gy in gates:
		place_gate(b, variant, gx, gy)
	if story:
		value, sx, sy = story
		x0, y0, x1, y1 = b.bbox()
		item = b.story(value, int((x0 + x1) / 2 + sx), int((y0 + y1) / 2 + sy))
		# a beast or tool that faces away from the middle is turned to look into the table
		item.mirror = 1 if mirror_story else 0
	if events:
		hide_events(b, events)
	if locks:
		place_suit_locks(b, locks, lock_where)
	if bows:
		plain = [it for it in b.normals() if not it.lock]
		if bow_where == "covered":
			plain = [it for it in plain if it in b.covered()]
		elif bow_where == "free":
			plain = [it for it in plain if it in b.free()]
		b.bows(b.pick(plain, bows))
	b.faces(open_share=open_share)


def place_gate(b, variant, gx, gy):
	"""A large lock over the table near (centre + gx, centre + gy), trying spots around it."""
	x0, y0, x1, y1 = b.bbox()
	cx, cy = (x0 + x1) / 2 + gx, (y0 + y1) / 2 + gy
	for ox, oy in ((0, 0), (60, 0), (-60, 0), (0, 60), (0, -60), (120, 40), (-120, 40), (120, -40), (-120, -40)):
		try:
			return b.gate(variant, int(cx + ox), int(cy + oy))
		except BuildError:
			continue
	raise BuildError("%d-%d: no place for the large lock %d" % (b.chapter, b.hand, variant))


def hide_events(b, count):
	"""Event cards at the bottom of piles that hold at least two cards, spread over the table."""
	piles = [it for it in b.normals() if it in b.covered() and not b.under(it) and len(b.above_all(it)) >= 2]
	b.rng.shuffle(piles)
	placed = 0
	for it in piles:
		if placed == count:
			break
		try:
			b.event(it.x + b.rng.choice((-30, 30)), it.y + 20)
			placed += 1
		except BuildError:
			continue
	if placed < count:
		raise BuildError("%d-%d: room for %d of %d event cards" % (b.chapter, b.hand, placed, count))


def place_suit_locks(b, locks, where):
	"""Suit-lock some gates; choose again until the game's deal check can nearly always free them."""
	pool = suit_lock_pool(b, where)
	for _ in range(40):
		chosen = b.pick(pool, len(locks))
		for it, (count, suit) in zip(chosen, locks):
			b.suit_lock([it], count, suit)
		if b.clearable() and b.suit_locks_ok():
			return
		for it in chosen:
			it.lock = it.lock_suit = 0
	raise BuildError("%d-%d: no place for suit locks the deal can free" % (b.chapter, b.hand))


def suit_lock_pool(b, where):
	normal = [it for it in b.normals() if not it.lock and not it.bow]
	if where == "light":
		# cards with few cards under them: the lock holds back little of the table
		return [it for it in normal if len(b.below_all(it)) <= 3]
	if where == "gate":
		pool = [g for g in b.gates() if not g.lock]
		return pool if pool else normal
	if where == "covered":
		return [it for it in normal if it in b.covered()]
	return normal


def barrel_pair(b, key_face=None):
	"""A gunpowder barrel in the middle of a busy band of the table, its torch elsewhere."""
	gates = [g for g in b.gates() if not g.lock and not g.bow]

	def band(g):
		return sum(1 for it in b.items if it is not g and abs(it.y - g.y) <= 185)
	if not gates:
		gates = [it for it in b.free() if it.kind == KIND_NORMAL and not it.lock and not it.bow]
	gates.sort(key=band, reverse=True)
	lock = gates[0] if len(gates) < 3 else b.rng.choice(gates[:3])
	return b.key_lock(VARIANT_POWDER, lock=lock, key_face=key_face)


def top_card(b, chapter_hand, bow=0):
	"""Tutorial hands 3-2 and 3-7: the card the tip points at lies on top of everything."""
	x, y = campaign.TIP_TARGET[chapter_hand]
	it = b.add([(0, 0, 0, 1000)])[0]
	it.x, it.y, it.pinned = x, y, True
	it.bow = bow
	it.face = 1
	return it


# --- chapter 1: the road out of the village ---------------------------------------------

@hand(1, 1)
def _(b):
	twin_peaks(b, 4)
	b.fit(top=150)
	b.check_area(bottom=campaign.BASICS_TIP_TOP)
	b.faces()


@hand(1, 2)
def _(b):
	wall(b, 8, 2)
	b.add(shapes.rows([6]), 0, 260, 5)
	finish(b)


# --- chapter 2: keys and locks ---------------------------------------------------------

@hand(2, 1)
def _(b):
	pyramid(b, 6)
	for sx in (-1, 1):
		b.add(shapes.towers(1, 3), sx * 470, 200, 0)
	b.fit()
	base = [it for it in b.free() if abs(it.x - 960) < 60 and it.y == max(i.y for i in b.items)]
	tower_feet = sorted([it for it in b.free() if abs(it.x - 960) > 400], key=lambda it: it.x)
	b.key_lock(VARIANT_PLAIN, lock=base[0], key=tower_feet[0], key_face=1)
	x0, y0, x1, y1 = b.bbox()
	b.story(100, 960, y0 + 180)
	b.faces()


@hand(2, 2)
def _(b):
	b.add(shapes.rows([3, 4, 5, 6], order="down"))
	b.add(shapes.rows([2]), -400, 430, 5)
	b.add(shapes.rows([2]), 400, 430, 5)
	finish(b, open_share=0.3)


@hand(2, 3)
def _(b):
	bridge(b, pillar=4, span=7, under=5)
	finish(b, keys=1, key_face=1)


@hand(2, 4)
def _(b):
	diamond(b, 2, 5)
	finish(b, keys=1)


@hand(2, 5)
def _(b):
	wall(b, 8, 3)
	finish(b, open_share=0.2)


@hand(2, 6)
def _(b):
	wreath(b, 12, 205, centre=3, outer=0)
	b.add(shapes.rows([3]), 0, 305, 4)
	b.add(shapes.rows([3]), 0, -305, 4)
	finish(b, keys=1)


# --- chapter 3: suit locks and bows ----------------------------------------------------

@hand(3, 1)
def _(b):
	cross(b, arm=3)
	finish(b, open_share=0.2)


@hand(3, 2)
def _(b):
	b.add(shapes.wall(6, 2), 0, -300)
	b.add(shapes.rosette(4, 95, tilt=45), 0, 0)
	for sx in (-1, 1):
		b.add(shapes.pyramid(3), sx * 330, 120)
	b.place(960, 513)
	b.story(1, 960, 513)
	melee = sorted(b.gates(), key=lambda it: abs(it.x - 960))
	for it, n in zip(melee[:3], (2, 3, 2)):
		b.suit_lock([it], n, 0)
	top_card(b, (3, 2))
	b.check_area()
	b.faces()


@hand(3, 3)
def _(b):
	diamond(b, 3, 6)
	finish(b, keys=1, locks=[(2, None)])


@hand(3, 4)
def _(b):
	wall(b, 7, 2)
	b.add(shapes.rows([4]), 0, 300, 3)
	finish(b, open_share=0.3)


@hand(3, 5)
def _(b):
	chevron(b, cols=4, height=3)
	finish(b, locks=[(3, None), (2, None)])


@hand(3, 6)
def _(b):
	hourglass(b, 5, 2)
	finish(b, locks=[(2, None)], bows=1)


@hand(3, 7)
def _(b):
	crown(b, base=5, arch_n=9)
	b.fit(cy=480)
	top_card(b, (3, 7), bow=1)
	b.check_area()
	plain = [it for it in b.normals() if not it.pinned]
	b.bows(b.pick([it for it in plain if it in b.covered()], 2))
	b.faces()


@hand(3, 8)
def _(b):
	butterfly(b, (3, 4, 3), tilt=22, gap=290, body=3)
	finish(b, bows=2)


@hand(3, 9)
def _(b):
	spiral(b, 18, start=60, growth=150, step=36)
	finish(b, bows=1, locks=[(2, None)])


@hand(3, 10)
def _(b):
	castle(b, 6, 3, 7, 3)
	finish(b, keys=1, locks=[(2, None)], open_share=0.3)


# --- chapter 4: dark cards and the lantern --------------------------------------------

@hand(4, 1)
def _(b):
	pyramid(b, 5)
	for sx in (-1, 1):
		b.add(shapes.towers(1, 3), sx * 440, 170, 0)
	b.fit()
	base = [it for it in b.free() if abs(it.x - 960) < 60 and it.y == max(i.y for i in b.items)]
	feet = sorted([it for it in b.free() if abs(it.x - 960) > 380], key=lambda it: it.x)
	lock, _key = b.key_lock(VARIANT_DARK, lock=base[0], key=feet[-1], key_face=1)
	b.darken(lock)
	b.faces()


@hand(4, 2)
def _(b):
	wall(b, 8, 3)
	b.add(shapes.rows([3]), 0, 3 * shapes.DY + 90, 4)
	finish(b, keys=1, bows=1)


@hand(4, 3)
def _(b):
	cross_x(b, 9)
	b.add(shapes.rows([2]), 0, -300, 0)
	b.add(shapes.rows([2]), 0, 300, 0)
	finish(b, locks=[(2, None)], open_share=0.2)


@hand(4, 4)
def _(b):
	tree(b, 6, 3)
	finish(b, story=(2, 0, -120), locks=[(2, None)], open_share=0.3)


@hand(4, 5)
def _(b):
	b.add(shapes.rows([3, 4, 6, 4, 3], order="middle"))
	finish(b, lanterns=1, bows=1)


@hand(4, 6)
def _(b):
	windmill(b, 3)
	b.add(shapes.rows([2]), -330, -280, 5)
	b.add(shapes.rows([2]), 330, 280, 5)
	b.add(shapes.rows([2]), -330, 280, 5)
	b.add(shapes.rows([2]), 330, -280, 5)
	finish(b, lanterns=1, locks=[(3, None)])


@hand(4, 7)
def _(b):
	zigzags(b, 3, 7, gap=230)
	finish(b, bows=2, locks=[(2, None)])


@hand(4, 8)
def _(b):
	wreath(b, 12, 205, centre=2, outer=8, outer_radius=300)
	finish(b, keys=1, bows=1)


@hand(4, 9)
def _(b):
	eye(b, 9)
	finish(b, lanterns=1, bows=2, locks=[(3, None)])


@hand(4, 10)
def _(b):
	hourglass(b, 6, 3)
	finish(b, locks=[(3, None)], bows=1)


@hand(4, 11)
def _(b):
	stairs(b, 7, 3)
	finish(b, keys=1, bows=2, locks=[(3, None), (4, None)])


@hand(4, 12)
def _(b):
	castle(b, 7, 3, 8, 3)
	finish(b, lanterns=1, keys=1, bows=2, locks=[(3, None)])


# --- chapter 5: gunpowder and the torch ------------------------------------------------

@hand(5, 1)
def _(b):
	twin_peaks(b, 4)
	b.add(shapes.rows([6, 5], order="down"), 0, 3 * shapes.DY + 180, 6)
	finish(b, bows=2, locks=[(4, None)])


@hand(5, 2)
def _(b):
	wall(b, 8, 4)
	b.fit()
	gate = [g for g in b.gates() if abs(g.x - 960) < 70]
	torch = min(b.free(), key=lambda it: it.x)
	b.key_lock(VARIANT_POWDER, lock=gate[0], key=torch, key_face=1)
	b.faces()


@hand(5, 3)
def _(b):
	star(b, 3, 5)
	b.add(shapes.rows([2]), -360, 300, 4)
	b.add(shapes.rows([2]), 360, 300, 4)
	finish(b, bows=2, locks=[(4, None), (3, None)])


@hand(5, 4)
def _(b):
	bridge(b, pillar=5, span=7, under=6)
	finish(b, barrels=1, bows=2, locks=[(3, None)])


@hand(5, 5)
def _(b):
	rosettes(b, [(-330, -150), (0, -150), (330, -150), (-165, 170), (165, 170)], petals=4, radius=95)
	finish(b, keys=1, locks=[(3, None), (2, None)], bows=1)


@hand(5, 6)
def _(b):
	pyramid(b, 7)
	finish(b, barrels=1, locks=[(3, None)], bows=1)


@hand(5, 7)
def _(b):
	zigzags(b, 3, 8, gap=230)
	finish(b, barrels=1, bows=2, locks=[(4, None)])


@hand(5, 8)
def _(b):
	butterfly(b, (3, 4, 3, 2), tilt=22, gap=300, body=4)
	finish(b, locks=[(3, None)], bows=2)


@hand(5, 9)
def _(b):
	b.add(shapes.arch(9, 430, spread=100, order="keystone"), 0, 440)
	b.add(shapes.pyramid(4), 0, 90, 3)
	b.add(shapes.rows([6]), 0, 420, 6)
	finish(b, keys=1, bows=2, locks=[(3, None)])


@hand(5, 10)
def _(b):
	wreath(b, 12, 205, centre=3, outer=12, outer_radius=305)
	finish(b, lanterns=1, bows=2, locks=[(4, None), (3, None)])


@hand(5, 11)
def _(b):
	twin_rings(b, 8, 150, 285, centre=3)
	finish(b, barrels=2, bows=2, locks=[(4, None)])


@hand(5, 12)
def _(b):
	castle(b, 4, 4, 8, 3)
	finish(b, gates=[(VARIANT_POWDER_KEG, 0, -150)], barrels=1, lanterns=1, bows=2, locks=[(4, None), (3, None)])


# --- chapter 6 ------------------------------------------------------------------------

@hand(6, 1)
def _(b):
	inverted(b, [6, 5, 4, 3])
	b.add(shapes.rows([2]), -420, 60, 3)
	b.add(shapes.rows([2]), 420, 60, 3)
	finish(b, events=2, keys=1, bows=2, locks=[(3, None)])


@hand(6, 2)
def _(b):
	wall(b, 7, 4)
	finish(b, events=1, bows=2, locks=[(4, None), (3, None)])


@hand(6, 3)
def _(b):
	spiral(b, 26, start=100, growth=170, step=36, arms=2)
	finish(b, keys=1, bows=2, locks=[(4, None)])


@hand(6, 4)
def _(b):
	crown(b, base=6, arch_n=11)
	finish(b, story=(3, 0, 40), mirror_story=True, keys=1, bows=2, locks=[(4, None)])


@hand(6, 5)
def _(b):
	chevron(b, cols=4, height=4, point="up")
	finish(b, locks=[(3, None)], bows=2)


@hand(6, 6)
def _(b):
	eye(b, 11)
	finish(b, barrels=1, bows=2)


@hand(6, 7)
def _(b):
	cross_x(b, 11, dy=50)
	b.add(shapes.rows([3]), 0, -300, 6)
	b.add(shapes.rows([3]), 0, 300, 6)
	finish(b, barrels=1, keys=1, bows=2, locks=[(4, None)])


@hand(6, 8)
def _(b):
	castle(b, 4, 4, 7, 3)
	finish(b, events=1, keys=1, bows=2, locks=[(3, None)])


@hand(6, 9)
def _(b):
	b.add(shapes.rows([5, 6, 5], order="middle"))
	b.add(shapes.rows([4]), 0, 300, 5)
	finish(b, bows=2, locks=[(4, None)])


@hand(6, 10)
def _(b):
	windmill(b, 4)
	wreath_pts = shapes.ring(10, 300, phase=18, tangent=True)
	b.add(wreath_pts, 0, 0, 6)
	finish(b, lanterns=1, keys=1, bows=2, locks=[(4, None), (4, None)])


# --- chapter 7 ------------------------------------------------------------------------

@hand(7, 1)
def _(b):
	pyramid(b, 7)
	b.add(shapes.rows([2]), -380, 0, 0)
	b.add(shapes.rows([2]), 380, 0, 0)
	finish(b, gates=[(VARIANT_GATE, 0, 0)], keys=1, bows=2, locks=[(4, None)])


@hand(7, 2)
def _(b):
	butterfly(b, (2, 3, 4, 3, 2), tilt=24, gap=300, body=4)
	finish(b, lanterns=1, bows=2, locks=[(4, None)])


@hand(7, 3)
def _(b):
	diamond(b, 4, 7)
	finish(b, bows=2, locks=[(4, None), (3, None)])


@hand(7, 4)
def _(b):
	stairs(b, 8, 4, drop=70)
	finish(b, barrels=1, keys=1, bows=2, locks=[(4, None), (3, None)])


@hand(7, 5)
def _(b):
	wreath(b, 12, 205, centre=3, outer=10, outer_radius=300)
	b.add(shapes.rows([2]), -420, 280, 8)
	b.add(shapes.rows([2]), 420, 280, 8)
	finish(b, keys=1, bows=2, locks=[(5, None), (4, None)])


@hand(7, 6)
def _(b):
	hourglass(b, 7, 4)
	finish(b, lanterns=1, bows=2, locks=[(4, None)])


@hand(7, 7)
def _(b):
	star(b, 3, 5)
	b.add(shapes.rows([2]), -380, 300, 6)
	b.add(shapes.rows([2]), 380, 300, 6)
	finish(b, bows=3, locks=[(4, None), (4, None)])


@hand(7, 8)
def _(b):
	bridge(b, pillar=5, span=9, under=7)
	finish(b, lanterns=2, bows=2, locks=[(4, None)])


@hand(7, 9)
def _(b):
	rosettes(b, [(-330, -150), (0, -150), (330, -150), (-330, 170), (0, 170), (330, 170)],
		petals=4, radius=92)
	finish(b, keys=1, bows=2, locks=[(4, None), (3, None), (5, None)])


@hand(7, 10)
def _(b):
	spiral(b, 24, start=100, growth=220, step=40, arms=3)
	b.add(shapes.rows([2]), -420, 320, 50)
	b.add(shapes.rows([2]), 420, 320, 50)
	finish(b, barrels=2, bows=3, locks=[(4, None)])


@hand(7, 11)
def _(b):
	wall(b, 7, 3)
	finish(b, bows=3, locks=[(4, None)], open_share=0.1)


@hand(7, 12)
def _(b):
	castle(b, 6, 4, 8, 2)
	finish(b, gates=[(VARIANT_GATE, 0, 60)], keys=1, lanterns=1, bows=3, locks=[(5, None), (4, None)], events=1)


# --- chapter 8 ------------------------------------------------------------------------

@hand(8, 1)
def _(b):
	eye(b, 11)
	b.add(shapes.rows([3]), 0, 0, 8)
	finish(b, gates=[(VARIANT_DARK_GATE, 0, 0)], keys=2, bows=2, locks=[(4, None)])


@hand(8, 2)
def _(b):
	cross_x(b, 11, dy=50)
	b.add(shapes.rows([4]), 0, -300, 0)
	b.add(shapes.rows([4]), 0, 300, 0)
	finish(b, bows=2, locks=[(4, None)])


@hand(8, 3)
def _(b):
	twin_peaks(b, 4)
	b.add(shapes.rows([7, 6], order="down"), 0, 3 * shapes.DY + 180, 6)
	finish(b, keys=1, bows=2, locks=[(4, None)])


@hand(8, 4)
def _(b):
	windmill(b, 4)
	for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
		b.add(shapes.pyramid(2), sx * 380, sy * 260 - 40, 7)
	finish(b, barrels=2, bows=2, locks=[(5, None)])


@hand(8, 5)
def _(b):
	pyramid(b, 8)
	finish(b, keys=1, bows=2, locks=[(5, None), (3, None)])


@hand(8, 6)
def _(b):
	chevron(b, cols=3, height=4, point="down")
	b.add(shapes.rows([4]), 0, 420, 6)
	finish(b, lanterns=1, bows=1, locks=[(3, None)], events=1)


@hand(8, 7)
def _(b):
	diamond(b, 4, 7)
	finish(b, story=(4, 0, -60), keys=1, bows=2, locks=[(5, None)])


@hand(8, 8)
def _(b):
	wall(b, 8, 4)
	b.add(shapes.rows([4]), 0, 4 * shapes.DY + 90, 6)
	finish(b, barrels=1, bows=2, locks=[(4, None)])


@hand(8, 9)
def _(b):
	butterfly(b, (3, 4, 5, 4, 3), tilt=18, gap=285, body=5)
	finish(b, keys=1, bows=3, locks=[(5, None)])


@hand(8, 10)
def _(b):
	crown(b, base=7, arch_n=11)
	finish(b, lanterns=2, bows=2, locks=[(5, None), (4, None)])


@hand(8, 11)
def _(b):
	wreath(b, 14, 215, centre=4, outer=12, outer_radius=300)
	finish(b, lanterns=1, keys=1, bows=3, locks=[(5, None), (4, None)])


# --- chapter 9 ------------------------------------------------------------------------

@hand(9, 1)
def _(b):
	b.add(shapes.rows([6, 7, 8, 7], order="down"))
	finish(b, gates=[(VARIANT_GREAT, 0, -110)], keys=1, bows=3, locks=[(5, None), (4, None)])


@hand(9, 2)
def _(b):
	hourglass(b, 7, 5)
	finish(b, events=1, bows=3, locks=[(5, None), (4, None)])


@hand(9, 3)
def _(b):
	spiral(b, 26, start=100, growth=190, step=36, arms=2)
	finish(b, keys=1, bows=3, locks=[(5, None), (4, None)])


@hand(9, 4)
def _(b):
	castle(b, 6, 4, 7, 3)
	finish(b, keys=1, bows=2, locks=[(5, None)])


@hand(9, 5)
def _(b):
	diamond(b, 5, 8)
	finish(b, gates=[(VARIANT_DARK_GATE, 0, 0)], lanterns=1, bows=2, locks=[(5, None)])


@hand(9, 6)
def _(b):
	bridge(b, pillar=5, span=9, under=7)
	b.add(shapes.rows([4]), 0, 500, 9)
	finish(b, barrels=2, keys=1, bows=3, locks=[(5, None), (4, None)])


@hand(9, 7)
def _(b):
	hourglass(b, 6, 4)
	finish(b, events=2, keys=1, bows=2, locks=[(5, None), (4, None)])


@hand(9, 8)
def _(b):
	star(b, 3, 6)
	b.add(shapes.rows([2]), -400, 290, 6)
	b.add(shapes.rows([2]), 400, 290, 6)
	b.add(shapes.rows([2]), -400, -290, 6)
	b.add(shapes.rows([2]), 400, -290, 6)
	finish(b, barrels=1, bows=3, locks=[(4, None)])


@hand(9, 9)
def _(b):
	tree(b, 6, 2)
	finish(b, story=(5, 0, -140), mirror_story=True, lanterns=1, bows=3, locks=[(5, None), (4, None)])


@hand(9, 10)
def _(b):
	eye(b, 9)
	b.add(shapes.rows([4]), 0, 0, 8)
	finish(b, gates=[(VARIANT_GREAT, 0, 0)], keys=1, bows=3, locks=[(5, None), (5, None)])


@hand(9, 11)
def _(b):
	twin_peaks(b, 5)
	finish(b, gates=[(VARIANT_GREAT, 0, -40)], barrels=1, lanterns=1, bows=3, locks=[(5, None), (4, None)])


# --- chapter 10: the dark chapter ------------------------------------------------------

@hand(10, 1)
def _(b):
	windmill(b, 3)
	for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
		b.add(shapes.pyramid(2), sx * 400, sy * 230 - 40, 7)
	finish(b, lanterns=2, bows=3, locks=[(5, None), (5, None)], events=1)


@hand(10, 2)
def _(b):
	wreath(b, 13, 210, centre=3, outer=11, outer_radius=305)
	finish(b, lanterns=1, bows=3, locks=[(6, None), (5, None)], events=1)


@hand(10, 3)
def _(b):
	wall(b, 8, 5)
	finish(b, keys=1, bows=3, locks=[(5, None), (4, None)])


@hand(10, 4)
def _(b):
	b.add(shapes.rows([4, 6, 8, 6, 4], order="middle"))
	finish(b, lanterns=2, bows=3, locks=[(6, None), (5, None), (4, None)])


@hand(10, 5)
def _(b):
	castle(b, 5, 3, 8, 3)
	finish(b, gates=[(VARIANT_DARK_GATE, 330, 80)], lanterns=1, keys=1, bows=3, locks=[(5, None)])


@hand(10, 6)
def _(b):
	rosettes(b, [(-330, -150), (0, -150), (330, -150), (-330, 170), (0, 170), (330, 170)],
		petals=5, radius=92)
	finish(b, story=(6, 0, 80), mirror_story=True, lanterns=1, bows=2, locks=[(4, None)])


@hand(10, 7)
def _(b):
	butterfly(b, (2, 3, 4, 3, 2), tilt=30, gap=300, body=4)
	finish(b, lanterns=1, bows=3, locks=[(5, None)], events=1)


@hand(10, 8)
def _(b):
	spiral(b, 27, start=100, growth=220, step=36, arms=3)
	finish(b, lanterns=2, bows=3, locks=[(6, None), (4, None)])


@hand(10, 9)
def _(b):
	b.add(shapes.rows([6, 7, 6], order="middle"))
	b.add(shapes.rows([5]), 0, 300, 5)
	finish(b, lanterns=1, bows=3, locks=[(5, None)], events=1)


@hand(10, 10)
def _(b):
	hourglass(b, 8, 5)
	finish(b, gates=[(VARIANT_DARK_GATE, 0, 0)], lanterns=1, keys=1, bows=3, locks=[(5, None)])


@hand(10, 11)
def _(b):
	eye(b, 10)
	b.add(shapes.rows([2]), 0, 0, 8)
	finish(b, lanterns=2, barrels=1, bows=3, locks=[(6, None), (5, None)])


@hand(10, 12)
def _(b):
	star(b, 3, 6)
	b.add(shapes.ring(12, 300, phase=15), 0, 0, -1)
	finish(b, lanterns=1, keys=1, bows=3, locks=[(6, None), (6, None), (5, None)])


# --- chapter 11: the last road ------------------------------------------------------------

@hand(11, 1)
def _(b):
	cross_x(b, 10, dy=52)
	b.add(shapes.rows([5]), 0, -290, 0)
	b.add(shapes.rows([5]), 0, 290, 0)
	finish(b, gates=[(VARIANT_POWDER_KEG, 0, 0)], keys=1, bows=3, locks=[(6, None), (5, None), (4, None)])


@hand(11, 2)
def _(b):
	castle(b, 6, 3, 7, 3)
	finish(b, gates=[(VARIANT_GATE, 0, -80)], lanterns=1, barrels=1, bows=1, locks=[(3, None)])


@hand(11, 3)
def _(b):
	b.add(shapes.rows([6, 7, 8, 7, 6], order="middle"))
	finish(b, events=2, keys=1, bows=3, locks=[(6, None), (5, None)])


@hand(11, 4)
def _(b):
	eye(b, 11)
	b.add(shapes.rows([4]), 0, 0, 8)
	finish(b, gates=[(VARIANT_DARK_GATE, 0, 0)], barrels=1, lanterns=1, bows=3, locks=[(5, None)])


@hand(11, 5)
def _(b):
	wall(b, 8, 5)
	b.add(shapes.rows([5]), 0, 5 * shapes.DY + 70, 6)
	finish(b, bows=3, locks=[(6, None), (5, None)])


@hand(11, 6)
def _(b):
	zigzags(b, 3, 9, gap=240)
	finish(b, lanterns=1, keys=1, barrels=1, bows=3, locks=[(6, None), (5, None)], events=2)


@hand(11, 7)
def _(b):
	bridge(b, pillar=4, span=9, under=6)
	b.add(shapes.rows([5]), 0, 500, 9)
	finish(b, lanterns=1, barrels=1, keys=1, bows=4, locks=[(6, None), (5, None), (4, None)])


@hand(11, 8)
def _(b):
	inverted(b, [8, 7, 6, 5, 4, 3])
	finish(b, gates=[(VARIANT_GREAT, 0, 0)], keys=1, barrels=1, bows=3, locks=[(6, None), (5, None)])


@hand(11, 9)
def _(b):
	rosettes(b, [(-340, -150), (0, -150), (340, -150), (-170, 170), (170, 170)], petals=6, radius=96)
	finish(b, lanterns=1, bows=3, locks=[(6, None), (5, None)], events=1)


@hand(11, 10)
def _(b):
	twin_peaks(b, 4)
	b.add(shapes.rows([8, 7, 8], order="down"), 0, 3 * shapes.DY + 170, 6)
	finish(b, lanterns=1, barrels=1, keys=1, bows=4, locks=[(6, None), (6, None), (5, None)])
