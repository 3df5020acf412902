"""A plain player for solitaire hands, to measure how hard a layout is.

It plays a safe deal by the game's rules: free cards one above or below the foundation,
bows that need two plays, suit locks counted down by tableau plays, keys that open free
locks of their variant, gunpowder barrels that clear their band, story items lifted when
uncovered, event cards and a duel's skull, shield and recharge cards picked up once free, jokers kept on the fan, and the stock with its finessing. It chooses its play by
what it can see: how many cards a play uncovers and whether a face-up card can follow.
"""

import campaign
from deal import TABLEAU, STOCK
from layout import (KIND_EVENT, KIND_KEY, KIND_LOCK, KIND_NORMAL, KIND_RECHARGE, KIND_SHIELD, KIND_SKULL, KIND_STORY,
	VARIANT_POWDER, key_opens)

# Cards a click takes off the table once they are free: the event card and a duel's skulls, shields and recharge.
PICKUPS = (KIND_EVENT, KIND_SKULL, KIND_SHIELD, KIND_RECHARGE)

BARREL_BAND = 185


class Game:
	def __init__(self, cards, foundation, table, rng, finesse=True):
		self.table = table
		self.rng = rng
		self.finesse = finesse
		self.tab = [c for c in cards if c.loc == TABLEAU]  # drawing order
		self.stock = [c for c in cards if c.loc == STOCK]  # top of the stock last
		self.found = foundation.value
		self.found_joker = foundation.wild and foundation.value == 0
		self.fan = 0
		self.draws = 0
		self.plays = 0
		self.best_combo = 0
		self.combo = 0
		self.slots = table.slots

	def covered(self, i):
		c = self.tab[i]
		row = self.table.ov[c.slot]
		for d in self.tab[i + 1:]:
			if row[d.slot]:
				return True
		return False

	def free_cards(self):
		return [c for i, c in enumerate(self.tab) if c.lock <= 0 and not self.covered(i)]

	def playable(self, c):
		if c.kind != KIND_NORMAL:
			return False
		if c.wild:
			return True
		return self.found_joker or campaign.adjacent(c.value, self.found)

	def remove(self, c):
		self.tab.remove(c)
		self.lift_story_items()

	def lift_story_items(self):
		moved = True
		while moved:
			moved = False
			for i, c in enumerate(self.tab):
				if c.kind == KIND_STORY and not self.covered(i):
					self.tab.remove(c)
					moved = True
					break

	def uncovers(self, c):
		"""Cards that would be free after c leaves (the count a player can see)."""
		i = self.tab.index(c)
		row = self.table.ov[c.slot]
		n = 0
		for j in range(i):
			d = self.tab[j]
			if not row[d.slot]:
				continue
			drow = self.table.ov[d.slot]
			if all(not drow[e.slot] for e in self.tab[j + 1:] if e is not c):
				n += 1
		return n

	def play_card(self, c):
		"""A tableau play onto the foundation (a bow only comes off)."""
		if c.bow:
			c.bow = 0
		else:
			self.remove(c)
		self.found = c.value
		self.found_joker = False
		self.draws = 0
		self.combo += 1
		self.best_combo = max(self.best_combo, self.combo)
		self.plays += 1
		for d in self.tab:
			if d.orig_lock >= 1 and d.lock_suit == c.suit and d.lock > 0:
				d.lock -= 1

	def open_lock(self, key, lock):
		self.remove(key)
		self.remove(lock)
		if lock.variant == VARIANT_POWDER:
			free = self.free_cards()
			ly = self.slots[lock.slot].y
			for d in free:
				if d.kind == KIND_NORMAL and abs(int(self.slots[d.slot].y - ly)) <= BARREL_BAND:
					if d.bow:
						d.bow = 0
					else:
						self.remove(d)

	def special_move(self, free):
		for c in free:
			if c.kind in PICKUPS:
				self.remove(c)
				return True
		keys = [c for c in free if c.kind == KIND_KEY]
		locks = [c for c in free if c.kind == KIND_LOCK]
		for k in keys:
			fits = [lk for lk in locks if key_opens(k.variant, lk.variant)]
			if fits:
				self.open_lock(k, fits[0])
				return True
			if not any(c.kind == KIND_LOCK and key_opens(k.variant, c.variant) for c in self.tab):
				self.remove(k)
				return True
		for c in free:
			if c.wild:
				self.remove(c)
				self.fan += 1
				return True
		return False

	def best_play(self, free):
		options = [c for c in free if self.playable(c) and not c.wild]
		if not options:
			return None
		faceup = [c for c in free if c.kind == KIND_NORMAL and not c.wild]

		def score(c):
			follow = any(d is not c and campaign.adjacent(d.value, c.value) for d in faceup)
			return (self.uncovers(c) * 2 + (3 if follow else 0) - (1 if c.bow else 0), -self.tab.index(c))
		return max(options, key=score)

	def cheat_stock(self):
		if not self.stock or self.stock[-1].wild:
			return
		playable = [c for c in self.free_cards() if c.normal]
		if not playable:
			return
		for c in reversed(self.stock):
			if c.normal and any(campaign.adjacent(c.value, p.value) for p in playable):
				self.stock.remove(c)
				self.stock.append(c)
				return
		r = playable[self.rng.randint(0, len(playable) - 1)]
		top = self.stock[-1]
		if self.rng.randint(1, 100) <= 50:
			top.value = 1 if r.value == 10 else r.value + 1
		else:
			top.value = 10 if r.value == 1 else r.value - 1

	def draw(self):
		if self.finesse:
			p = {0: 0, 1: 0, 2: 0, 3: 33, 4: 66}.get(self.draws, 100)
			if self.rng.randint(1, 100) <= p:
				self.cheat_stock()
		c = self.stock.pop()
		self.combo = 0
		self.draws += 1
		if c.wild:
			self.fan += 1
		else:
			self.found = c.value
			self.found_joker = False

	def run(self, limit=2000):
		for _ in range(limit):
			if not self.tab:
				return 0
			free = self.free_cards()
			if self.special_move(free):
				continue
			c = self.best_play(free)
			if c is not None:
				self.play_card(c)
				continue
			if self.stock:
				self.draw()
				continue
			if self.fan > 0:
				self.fan -= 1
				self.found_joker = True
				continue
			break
		return len(self.tab)


def play(cards, foundation, table, rng, finesse=True):
	"""Cards left on the table at the end, and the longest run of plays."""
	g = Game(cards, foundation, table, rng, finesse)
	left = g.run()
	return left, g.best_combo
