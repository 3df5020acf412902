"""Builds one hand's layout from shapes, then gives its cards their features.

Positions come from the shape functions; the builder orders them by z (the drawing order
of the file), centres them on the table, works out which card covers which, and then
places suit locks, bows, keys and locks, dark cards, gunpowder barrels and story items
where the covering makes sense of them.
"""

import math
import random

import campaign
import deal
import geometry
from layout import (KIND_EVENT, KIND_KEY, KIND_LOCK, KIND_NORMAL, KIND_STORY, LARGE_LOCKS, Slot, VARIANT_DARK,
	VARIANT_PLAIN, VARIANT_POWDER, key_for, key_opens)


CLEAR_MARGIN = 3  # pixels a pair must overlap or miss by (both cards grown or shrunk by it)


class BuildError(Exception):
	pass


class Item:
	def __init__(self, x, y, rot, z, seq):
		self.x, self.y, self.rot, self.z, self.seq = x, y, rot, z, seq
		self.kind = KIND_NORMAL
		self.value = 0
		self.bow = 0
		self.lock = 0
		self.lock_suit = 0
		self.back = 0
		self.mirror = 0
		self.face = None  # decided by faces()
		self.pinned = False  # position fixed, not moved by fit()

	def rect(self):
		if self.kind == KIND_STORY:
			w, h = geometry.STORY_W, geometry.STORY_H
		elif self.kind == KIND_LOCK and self.value in LARGE_LOCKS:
			w, h = geometry.LARGE_W, geometry.LARGE_H
		else:
			w, h = geometry.CARD_W, geometry.CARD_H
		return (self.x, self.y, w, h, self.rot)


class Builder:
	def __init__(self, chapter, hand, seed=None):
		self.chapter, self.hand = chapter, hand
		self.rng = random.Random(seed if seed is not None else chapter * 100 + hand)
		self.items = []
		self._seq = 0
		self._cov = None

	# --- geometry -------------------------------------------------------------
	def add(self, points, dx=0, dy=0, dz=0):
		added = []
		for x, y, r, z in points:
			it = Item(x + dx, y + dy, int(round(r)), z + dz, self._seq)
			self._seq += 1
			self.items.append(it)
			added.append(it)
		self._cov = None
		return added

	def order(self):
		self.items.sort(key=lambda it: (it.z, it.seq))
		self._cov = None

	def bbox(self, items=None):
		boxes = [geometry.bounding_box(it.rect()) for it in (items or self.items)]
		return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))

	def fit(self, cx=None, cy=None, top=None):
		"""Centre the layout on the table (or on cx/cy, or with its top edge at top)."""
		x0, y0, x1, y1 = self.bbox()
		tx = (cx if cx is not None else (campaign.AREA_LEFT + campaign.AREA_RIGHT) / 2) - (x0 + x1) / 2
		if top is not None:
			ty = top - y0
		else:
			ty = (cy if cy is not None else (campaign.AREA_TOP + campaign.AREA_BOTTOM) / 2) - (y0 + y1) / 2
		self._shift(tx, ty)

	def place(self, x, y):
		"""Move the layout so that its origin lands on (x, y)."""
		self._shift(x, y)

	def _shift(self, tx, ty):
		for it in self.items:
			if not it.pinned:
				it.x = int(round(it.x + tx))
				it.y = int(round(it.y + ty))
		self.settle()
		self.check_area()

	def settle(self, rounds=30):
		"""Part cards that only just touch, so every pair clearly overlaps or clearly misses.

		A corner that covers a neighbour by a few pixels would block it without showing;
		such a card is moved away from its neighbour until a small gap shows.
		"""
		self._cov = None
		for _ in range(rounds):
			moved = False
			for i, a in enumerate(self.items):
				for b in self.items[i + 1:]:
					ra, rb = a.rect(), b.rect()
					if geometry.overlap_is_clear(ra, rb, CLEAR_MARGIN):
						continue
					mover, other = (b, a) if not b.pinned else (a, b)
					dx, dy = mover.x - other.x, mover.y - other.y
					d = math.hypot(dx, dy) or 1.0
					for _step in range(40):
						mover.x = int(round(mover.x + 2 * dx / d))
						mover.y = int(round(mover.y + 2 * dy / d))
						if geometry.overlap_is_clear(mover.rect(), other.rect(), CLEAR_MARGIN) and \
								not geometry.rects_overlap(mover.rect(), other.rect()):
							break
					moved = True
			if not moved:
				break
		else:
			raise BuildError("%d-%d: cards still touch after settling" % (self.chapter, self.hand))
		self._cov = None

	def check_area(self, bottom=None):
		x0, y0, x1, y1 = self.bbox()
		b = bottom or campaign.AREA_BOTTOM
		if x0 < campaign.AREA_LEFT or x1 > campaign.AREA_RIGHT or y0 < campaign.AREA_TOP or y1 > b:
			raise BuildError("%d-%d does not fit the table: %s" % (self.chapter, self.hand, (x0, y0, x1, y1)))

	def covers(self):
		"""cov[i] = indices of the cards that lie on card i."""
		if self._cov is None:
			self.order()
			n = len(self.items)
			rects = [it.rect() for it in self.items]
			cov = [[] for _ in range(n)]
			for i in range(n):
				for j in range(i + 1, n):
					if geometry.rects_overlap(rects[i], rects[j]):
						cov[i].append(j)
			self._cov = cov
		return self._cov

	def free(self):
		cov = self.covers()
		return [it for i, it in enumerate(self.items) if not cov[i]]

	def covered(self):
		cov = self.covers()
		return [it for i, it in enumerate(self.items) if cov[i]]

	def under(self, item):
		"""Cards that lie directly under the item."""
		cov = self.covers()
		k = self.items.index(item)
		return [self.items[i] for i in range(k) if k in cov[i]]

	def below_all(self, item):
		"""Every card under the item, directly or through others."""
		seen, stack = set(), [item]
		while stack:
			for d in self.under(stack.pop()):
				if id(d) not in seen:
					seen.add(id(d))
					stack.append(d)
		return [it for it in self.items if id(it) in seen]

	def above_all(self, item):
		cov = self.covers()
		seen, stack = set(), [self.items.index(item)]
		while stack:
			for j in cov[stack.pop()]:
				if j not in seen:
					seen.add(j)
					stack.append(j)
		return [self.items[j] for j in sorted(seen)]

	# --- choosing cards ---------------------------------------------------------
	def normals(self, items=None):
		return [it for it in (items or self.items) if it.kind == KIND_NORMAL]

	def pick(self, candidates, n=1, avoid=()):
		pool = [c for c in candidates if c not in avoid]
		if len(pool) < n:
			raise BuildError("%d-%d: only %d of %d cards to pick from" % (self.chapter, self.hand, len(pool), n))
		return self.rng.sample(pool, n)

	def gates(self):
		"""Free plain cards that cover something."""
		return [it for it in self.free() if it.kind == KIND_NORMAL and self.under(it)]

	# --- features --------------------------------------------------------------
	def faces(self, open_covered=False, open_share=0.0):
		"""Free cards face up; covered ones face down unless the hand is (partly) open."""
		free = set(id(it) for it in self.free())
		for it in self.items:
			if it.face is not None:
				continue
			if id(it) in free or open_covered:
				it.face = 1
			elif it.kind == KIND_NORMAL and it.back == 0 and self.rng.random() < open_share:
				it.face = 1
			else:
				it.face = 0

	def suit_lock(self, items, count, suit=None):
		for it in items:
			it.lock = count
			it.lock_suit = self.rng.randint(0, 2) if suit is None else suit

	def bows(self, items):
		for it in items:
			it.bow = 1

	def key_lock(self, variant=VARIANT_PLAIN, lock=None, key=None, key_face=None):
		"""Turn one gate into a lock and another card into its key, keeping the table clearable."""
		for _ in range(80):
			lk = lock or self.pick([g for g in self.gates() if not g.lock and not g.bow])[0]
			buried = set(id(d) for d in self.below_all(lk))
			cands = [it for it in self.normals() if id(it) not in buried and not it.lock and not it.bow and it is not lk]
			ky = key or self.pick(cands)[0]
			saved = [(it, it.kind, it.value, it.face, it.back) for it in (lk, ky)]
			lk.kind, lk.value, lk.face, lk.back = KIND_LOCK, variant, 1, 0
			ky.kind, ky.value, ky.back = KIND_KEY, variant, 0
			if key_face is not None:
				ky.face = key_face
			self._cov = None
			if self.clearable():
				return lk, ky
			for it, kind, value, face, back in saved:
				it.kind, it.value, it.face, it.back = kind, value, face, back
			self._cov = None
			if lock is not None and key is not None:
				break
		raise BuildError("%d-%d: no place for a clearable key and lock" % (self.chapter, self.hand))

	def clearable(self):
		"""Can every card leave, whatever the values? A key needs a free lock of its variant."""
		cov = self.covers()
		alive = set(range(len(self.items)))
		n_removed = 0
		while alive:
			free = [i for i in sorted(alive) if not any(j in alive for j in cov[i])]
			progress = False
			for i in free:
				it = self.items[i]
				if it.kind == KIND_NORMAL and it.lock <= n_removed or it.kind in (KIND_STORY, KIND_EVENT):
					alive.discard(i)
					n_removed += 1
					progress = True
			if progress:
				continue
			for i in free:
				it = self.items[i]
				if it.kind != KIND_KEY:
					continue
				fits = [j for j in free if self.items[j].kind == KIND_LOCK and key_opens(it.value, self.items[j].value)]
				anywhere = [j for j in alive if self.items[j].kind == KIND_LOCK and key_opens(it.value, self.items[j].value)]
				if fits or not anywhere:
					alive.discard(i)
					if fits:
						alive.discard(fits[0])
					progress = True
					break
			if not progress:
				return False
		return True

	def suit_locks_ok(self, deals=60, need=0.6):
		"""Share of random deals whose suit locks the game's deal check can free."""
		slots = self.slots(allow_unfaced=True)
		table = deal.Table(slots)
		rng = random.Random(self.chapter * 1000 + self.hand)
		ok = 0
		for _ in range(deals):
			cards, _f = deal.deal(self.chapter, self.hand, table, rng, deal.DealOptions())
			ok += deal.suit_locks_beatable(cards, table)
		return ok / deals >= need

	def darken(self, lock):
		"""The cards under a dark-card lock get the dark back (and lie face down)."""
		for d in self.below_all(lock):
			if d.kind == KIND_NORMAL and not d.lock:
				d.back = 1
				d.face = 0

	def story(self, value, x, y, under_z=None):
		"""A story item lying under the cards at (x, y)."""
		return self.buried(KIND_STORY, value, 1, x, y, under_z)

	def event(self, x, y):
		"""An event card hidden face down at the bottom of the cards at (x, y): a find for whoever digs."""
		return self.buried(KIND_EVENT, 0, 0, x, y)

	def buried(self, kind, value, face, x, y, under_z=None):
		"""A special card lying under the cards at (x, y), on nothing itself."""
		z = (min(it.z for it in self.items) - 1) if under_z is None else under_z
		it = Item(x, y, 0, z, -1)
		it.kind, it.value, it.face = kind, value, face
		self.items.append(it)
		# the first spot near (x, y) that every card clearly overlaps or clearly misses
		for r in range(0, 80, 4):
			spots = [(0, 0)] if r == 0 else [(r, 0), (-r, 0), (0, r), (0, -r), (r, r), (-r, r), (r, -r), (-r, -r)]
			for ox, oy in spots:
				it.x, it.y = x + ox, y + oy
				if all(geometry.overlap_is_clear(it.rect(), o.rect(), CLEAR_MARGIN) for o in self.items if o is not it):
					break
			else:
				continue
			break
		self._cov = None
		cov = self.covers()
		k = self.items.index(it)
		if not cov[k]:
			self.items.remove(it)
			self._cov = None
			raise BuildError("%d-%d: the buried card is not covered" % (self.chapter, self.hand))
		if any(k in cov[i] for i in range(k)):
			self.items.remove(it)
			self._cov = None
			raise BuildError("%d-%d: the buried card lies on another card" % (self.chapter, self.hand))
		return it

	def gate(self, variant, x, y, key=None, key_face=None):
		"""A large lock laid over the cards at (x, y), and its key among the free cards elsewhere.

		The lock lies on top of everything it touches, so it shuts a whole part of the table until
		its key is found; the spot is moved a little until every card clearly overlaps or misses it.
		"""
		it = Item(x, y, 0, max(o.z for o in self.items) + 1, self._seq)
		self._seq += 1
		it.kind, it.value, it.face, it.pinned = KIND_LOCK, variant, 1, True
		self.items.append(it)
		placed = False
		for r in range(0, 120, 4):
			spots = [(0, 0)] if r == 0 else [(r, 0), (-r, 0), (0, r), (0, -r), (r, r), (-r, r), (r, -r), (-r, -r)]
			for ox, oy in spots:
				it.x, it.y = x + ox, y + oy
				x0, y0, x1, y1 = geometry.bounding_box(it.rect())
				if x0 < campaign.AREA_LEFT or x1 > campaign.AREA_RIGHT or y0 < campaign.AREA_TOP or \
						y1 > campaign.AREA_BOTTOM:
					continue
				if all(geometry.overlap_is_clear(it.rect(), o.rect(), CLEAR_MARGIN) for o in self.items if o is not it):
					placed = True
					break
			if placed:
				break
		self._cov = None
		if not placed or len(self.under(it)) < 2:
			self.items.remove(it)
			self._cov = None
			raise BuildError("%d-%d: no clear spot for a large lock at %s" % (self.chapter, self.hand, (x, y)))
		buried = set(id(d) for d in self.below_all(it))
		cands = [o for o in self.free() if o.kind == KIND_NORMAL and id(o) not in buried and not o.lock and not o.bow]
		keys = [key] if key is not None else self.rng.sample(cands, len(cands))
		for ky in keys:
			saved = (ky.kind, ky.value, ky.back, ky.face)
			ky.kind, ky.value, ky.back = KIND_KEY, key_for(variant), 0
			if key_face is not None:
				ky.face = key_face
			self._cov = None
			if self.clearable():
				return it, ky
			ky.kind, ky.value, ky.back, ky.face = saved
		self.items.remove(it)
		self._cov = None
		raise BuildError("%d-%d: no key for the large lock" % (self.chapter, self.hand))

	# --- result ----------------------------------------------------------------
	def slots(self, allow_unfaced=False):
		self.order()
		out = []
		for it in self.items:
			if it.face is None and not allow_unfaced:
				raise BuildError("faces() was not run")
			out.append(Slot(x=int(it.x), y=int(it.y), rot=int(it.rot), face=it.face or 0, bow=it.bow, lock=it.lock,
				lock_suit=it.lock_suit if it.lock else 0, kind=it.kind, value=it.value, back=it.back, mirror=it.mirror))
		return out


__all__ = ["Builder", "BuildError", "VARIANT_PLAIN", "VARIANT_DARK", "VARIANT_POWDER"]
