"""The game's deal of one hand and its safety checks, replayed in Python.

`deal()` builds the pack, lays it out from the hand's layout, adds the duel's special
cards and turns the first foundation card; `check_deal()` runs the safety checks in the
game's order and names the first that fails. `attempts_until_safe()` repeats deals as the
game does until one passes.
"""

import random

import campaign
import geometry
from layout import KIND_KEY, KIND_LOCK, KIND_NORMAL, KIND_RECHARGE, KIND_SHIELD, KIND_SKULL, key_opens

TABLEAU, STOCK, FOUNDATION = "tableau", "stock", "foundation"
MAX_ATTEMPTS = 999


class Card:
	__slots__ = ("value", "suit", "kind", "variant", "wild", "bow", "lock", "lock_suit", "test_lock",
		"orig_lock", "face", "back", "slot", "loc")

	def __init__(self, value=0, suit=0, kind=KIND_NORMAL, wild=False):
		self.value = value
		self.suit = suit
		self.kind = kind
		self.variant = 0
		self.wild = wild
		self.bow = 0
		self.lock = 0
		self.lock_suit = 0
		self.test_lock = 0
		self.orig_lock = 0
		self.face = 0
		self.back = 0
		self.slot = None
		self.loc = STOCK

	@property
	def normal(self):
		return self.kind == KIND_NORMAL and not self.wild

	@property
	def special(self):
		return self.kind != KIND_NORMAL

	def __repr__(self):
		if self.wild:
			return "J" if self.value == 0 else "W%d" % self.value
		if self.kind != KIND_NORMAL:
			return "sp%d/%d" % (self.kind, self.variant or self.value)
		return "%d/%d" % (self.value, self.suit)


class Table:
	"""Precomputed overlaps of a layout's slots (index in the file)."""

	def __init__(self, slots):
		self.slots = slots
		n = len(slots)
		rects = [s.rect() for s in slots]
		self.ov = [[False] * n for _ in range(n)]
		for i in range(n):
			for j in range(i + 1, n):
				o = geometry.rects_overlap(rects[i], rects[j])
				self.ov[i][j] = self.ov[j][i] = o


def build_pack(chapter, hand):
	if (chapter, hand) == campaign.FIXED_ORDER_HAND:
		return [Card(v, s) for v, s in campaign.FIXED_ORDER_1_1]
	pack = []
	v, s = 1, 0
	if (chapter, hand) == (1, 2):
		for _ in range(20):
			pack += [Card(v, s) for _ in range(3)]
			v += 1
			if v > 10:
				v, s = 1, 2
	else:
		for _ in range(30):
			pack += [Card(v, s) for _ in range(2)]
			v += 1
			if v > 10:
				v, s = 1, s + 1
	return pack


class DealOptions:
	"""What the hero brings to the hand. The defaults are the hardest case for the checks."""

	def __init__(self, empty_fan_slots=9, guile=0, has_ability=True, skill15=True):
		self.empty_fan_slots = empty_fan_slots
		self.guile = guile
		self.has_ability = has_ability
		self.skill15 = skill15


def deal(chapter, hand, table, rng, opts):
	"""Returns (card list in drawing order, foundation card)."""
	duel = campaign.is_duel(chapter, hand)
	pack = build_pack(chapter, hand)
	e = opts.empty_fan_slots
	if chapter >= 2 and e > 0:
		roll = rng.randint(0, 10000)
		chance = int(4000 * (1 + opts.guile / 100))
		if (chapter, hand) == (2, 1):
			chance = 10000
		if roll < chance:
			pack.append(Card(0, 0, wild=True))
	if (chapter, hand) != campaign.FIXED_ORDER_HAND:
		shuffled = []
		while pack:
			shuffled.append(pack.pop(rng.randint(0, len(pack) - 1)))
		pack = shuffled

	cards = []
	slots = table.slots
	li = 0
	for pc in pack:
		while li < len(slots) and slots[li].kind != KIND_NORMAL:
			cards.append(_lay(Card(0, 0, slots[li].kind), slots[li], li))
			li += 1
		if li < len(slots):
			cards.append(_lay(pc, slots[li], li))
			li += 1
		else:
			cards.append(pc)

	if duel:
		tableau_count = sum(1 for c in cards if c.loc == TABLEAU)
		if opts.has_ability:
			_add_special(cards, KIND_RECHARGE, 1, rng)
		if (chapter, hand) != (1, 2):
			k = tableau_count * 10 // 100
			_add_special(cards, KIND_SKULL, k + (1 if opts.skill15 else 0), rng)
			_add_special(cards, KIND_SHIELD, k, rng)
	top = None
	for c in cards:
		if c.loc == STOCK:
			top = c
	top.loc = FOUNDATION
	cards.remove(top)
	cards.append(top)
	return cards, top


def _lay(card, slot, index):
	card.loc = TABLEAU
	card.slot = index
	card.face = slot.face
	card.bow = slot.bow
	card.lock = card.test_lock = card.orig_lock = slot.lock
	card.lock_suit = slot.lock_suit if slot.lock > 0 else 0
	card.back = slot.back
	if slot.kind != KIND_NORMAL:
		card.kind = slot.kind
		if slot.kind in (KIND_KEY, KIND_LOCK):
			card.variant = slot.value
			card.value = 0
		else:
			card.value = slot.value
	return card


def _add_special(cards, kind, count, rng):
	cand = [c for c in cards if c.loc == TABLEAU and c.normal and c.bow == 0]
	for _ in range(count):
		if not cand:
			break
		c = cand.pop(rng.randint(0, len(cand) - 1))
		sp = Card(1, 0, kind)
		sp.loc = TABLEAU
		sp.slot, sp.face, sp.back = c.slot, c.face, c.back
		sp.lock, sp.test_lock, sp.orig_lock, sp.lock_suit = c.lock, c.test_lock, c.orig_lock, c.lock_suit
		cards.insert(cards.index(c), sp)
		c.lock = c.test_lock = c.orig_lock = c.lock_suit = 0
		c.loc, c.slot, c.back = STOCK, None, 0
		cards.remove(c)
		cards.append(c)


def is_free(cards, idx, table, test=False):
	"""Not locked, and no later tableau card overlaps it."""
	c = cards[idx]
	if (c.test_lock if test else c.lock) > 0:
		return False
	if c.loc != TABLEAU:
		return True
	ov = table.ov[c.slot]
	for d in cards[idx + 1:]:
		if d.loc == TABLEAU and ov[d.slot]:
			return False
	return True


def count_valid_plays(cards, table, foundation, suit=-1):
	n = 0
	for i, c in enumerate(cards):
		if c.loc != TABLEAU or c.kind != KIND_NORMAL:
			continue
		if suit != -1 and (c.wild or c.suit != suit or c.bow):
			continue
		if is_free(cards, i, table) and campaign.adjacent(c.value, foundation.value):
			n += 1
	return n


def suit_locks_beatable(cards, table):
	regal = [c for c in cards if c.lock > 0]
	if not regal:
		return True
	sim = [c for c in cards if c.loc == TABLEAU]
	pos = {id(c): i for i, c in enumerate(sim)}
	alive = list(sim)
	locks = [c for c in cards if c.kind == KIND_LOCK]
	ov = table.ov

	def unblocked(c):
		if c.test_lock > 0:
			return False
		p = pos[id(c)]
		row = ov[c.slot]
		for d in alive:
			if d is not c and pos[id(d)] > p and row[d.slot]:
				return False
		return True

	collected = [0, 0, 0]
	while True:
		while True:
			took = False
			for c in list(alive):
				if c not in alive:
					continue
				if not (unblocked(c) and c.test_lock == 0):
					continue
				if c.kind in (KIND_NORMAL, KIND_SKULL, KIND_SHIELD, KIND_RECHARGE):
					alive.remove(c)
					if c.normal:
						collected[c.suit] += 2 if c.bow else 1
					took = True
				elif c.kind == KIND_KEY:
					# A key is picked up only when a lock it opens is free; a key whose locks are all covered
					# waits for them, and a key with no lock it opens left is thrown away.
					own = [lk for lk in locks if key_opens(c.variant, lk.variant)]
					free = [lk for lk in own if unblocked(lk)]
					if free:
						locks.remove(free[0])
						alive.remove(free[0])
						alive.remove(c)
						took = True
					elif not own:
						alive.remove(c)
						took = True
			if not took or not alive:
				break
		freed = [r for r in regal if collected[r.lock_suit] >= r.test_lock]
		if not freed:
			return False
		for r in freed:
			regal.remove(r)
			r.test_lock = 0
		if not regal:
			return True


def check_deal(chapter, hand, cards, foundation, table):
	"""None when the deal is safe, else the reason the game gives for dealing again."""
	duel = campaign.is_duel(chapter, hand)
	for c in cards:
		if c.wild and c.bow:
			return "Invalid bow card detected."
		if duel and c.wild and c.loc == STOCK:
			return "Wildcard was in stock in duel mode."
	if not suit_locks_beatable(cards, table):
		return "Suit Locks not beatable."
	if duel:
		if (chapter, hand) in ((1, 2), (2, 2)):
			if count_valid_plays(cards, table, foundation) < 2:
				return "No valid plays on tutorial level."
		else:
			if count_valid_plays(cards, table, foundation) < 1:
				return "No valid plays on duel."
			for i, c in enumerate(cards):
				if c.kind == KIND_RECHARGE and c.loc == TABLEAU and is_free(cards, i, table):
					return "Recharge was on top layer."
	if (chapter, hand) == (1, 2):
		n = sum(1 for i, c in enumerate(cards)
			if c.loc == TABLEAU and c.normal and c.suit == 2 and is_free(cards, i, table))
		if n < 4:
			return "Not enough defense cards."
	if (chapter, hand) == (2, 1):
		for i, c in enumerate(cards):
			if c.wild and c.value == 0:
				if c.loc != TABLEAU or is_free(cards, i, table):
					return "Joker was in stock or on top layer."
				break
	last = None
	for c in cards:
		if c.loc == TABLEAU:
			last = c
	if (chapter, hand) == (3, 2):
		if last is None or not last.normal or last.suit != 0 or not campaign.adjacent(last.value, foundation.value):
			return "Tutorial not valid."
	if (chapter, hand) == (3, 7):
		if last is None or not campaign.adjacent(last.value, foundation.value):
			return "Tutorial not valid."
	return None


def attempts_until_safe(chapter, hand, table, rng, opts, limit=MAX_ATTEMPTS):
	"""(attempts, cards, foundation) of the first safe deal, or (limit + 1, None, None)."""
	for n in range(1, limit + 1):
		cards, fnd = deal(chapter, hand, table, rng, opts)
		if check_deal(chapter, hand, cards, fnd, table) is None:
			return n, cards, fnd
	return limit + 1, None, None


def pass_rate(chapter, hand, table, trials, seed, opts):
	"""Share of single deals that pass, with the count of each failure reason."""
	rng = random.Random(seed)
	reasons = {}
	ok = 0
	for _ in range(trials):
		cards, fnd = deal(chapter, hand, table, rng, opts)
		r = check_deal(chapter, hand, cards, fnd, table)
		if r is None:
			ok += 1
		else:
			reasons[r] = reasons.get(r, 0) + 1
	return ok / trials, reasons
