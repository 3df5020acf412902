#!/usr/bin/env python3
"""Checks every layout and node map against the file forms and the game's rules.

    check.py [--root ROOT] [--deals N] [--games N] [--quiet]

Static checks: the file set, the exact writer form of every line, a read back through
the game's own line reading, card counts, the table area, clear overlaps, the special
cards and the hands that must show them, the tutorial hands' conditions and the
preconditions of the safe deal. Then two simulations with fixed seeds: N random deals of
each hand through the safety checks (how many deals the game needs), and N solitaire
games of each solitaire hand by a plain player (how hard the hand is). Exits with 1 when
anything is wrong.
"""

import argparse
import os
import random
import sys

import campaign
import deal
import geometry
import play
from layout import (KIND_EVENT, KIND_KEY, KIND_LOCK, KIND_NORMAL, KIND_STORY, MAX_KEY_VARIANT, MAX_LOCK_VARIANT,
	SAVE_Y_MAX, SAVE_Y_MIN, SCREEN_W, LayoutError, VARIANT_DARK, apply_line, key_opens, parse_strict, read_game_lines)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

OVERLAP_MARGIN = 3  # the same as the generator's CLEAR_MARGIN
MIN_PACK, MAX_PACK = 12, 46
# The chapter whose first hands bring in each kind of special card, and the hand that shows it.
INTRODUCED = {"key": (2, 1), "suit lock": (3, 2), "bow": (3, 7), "lantern": (4, 1), "barrel": (5, 2),
	"powder keg": (5, 12), "event": (6, 1), "great gate": (7, 1), "dark gate": (8, 1), "great lock": (9, 1),
	"mirrored": (6, 4)}
# Every card kind the table supports that a layout can lay out; each must appear in some hand.
SUPPORTED = {"key", "lantern", "barrel", "suit lock", "bow", "dark card", "story", "event", "gate key", "moon lamp",
	"great key", "great gate", "dark gate", "great lock", "powder keg", "mirrored"}
KEY_NAMES = {0: "key", 1: "lantern", 2: "barrel", 3: "gate key", 4: "moon lamp", 5: "great key"}
LOCK_NAMES = {0: "key", 1: "lantern", 2: "barrel", 3: "great gate", 4: "dark gate", 5: "great lock", 6: "powder keg"}
MIN_PASS_RATE = 0.05  # a deal passes at least this often, so 999 tries never run out
MINI_DIALOG = (1040, 760)  # size of the mini-map dialog the hand positions assume
MINI_MARGIN = 60


class Report:
	def __init__(self):
		self.errors = []
		self.lines = []

	def error(self, where, msg):
		self.errors.append("%s: %s" % (where, msg))

	def out(self, text=""):
		self.lines.append(text)


def features(slots):
	f = set()
	for s in slots:
		if s.kind == KIND_KEY:
			f.add(KEY_NAMES.get(s.value, "key %d" % s.value))
		if s.kind == KIND_LOCK:
			f.add(LOCK_NAMES.get(s.value, "lock %d" % s.value))
		if s.kind == KIND_EVENT:
			f.add("event")
		if s.mirror:
			f.add("mirrored")
		if s.lock:
			f.add("suit lock")
		if s.bow:
			f.add("bow")
		if s.back:
			f.add("dark card")
		if s.kind == KIND_STORY:
			f.add("story")
	return f


def check_reader(slots, text, name, rep):
	"""Read the file the way the game does and compare with the strict parse."""
	lines = read_game_lines(text)
	if len(lines) != len(slots):
		rep.error(name, "the game reads %d lines, the parser %d" % (len(lines), len(slots)))
		return
	for no, (line, s) in enumerate(zip(lines, slots), 1):
		if line == "":
			rep.error("%s:%d" % (name, no), "empty line (the game would put a pack card on the stock)")
			continue
		card = {"x": 0, "y": 0, "face": 0, "rot": 0, "bow": 0, "lock": 0, "lock_suit": 0, "kind": 0, "value": 0,
			"variant": 0, "back": 0, "mirror": 0}
		apply_line(card, line)
		got = (card["x"], card["y"], card["face"], card["rot"], card["bow"], card["lock"], card["lock_suit"],
			card["kind"], card["variant"] if card["kind"] in (KIND_KEY, KIND_LOCK) else card["value"], card["back"],
			card["mirror"])
		want = (s.x, s.y, s.face, s.rot, s.bow, s.lock, s.lock_suit, s.kind, s.value, s.back, s.mirror)
		if got != want:
			rep.error("%s:%d" % (name, no), "the game would read %s, meant %s" % (got, want))


def structurally_clearable(slots, table):
	"""Can every card leave, whatever the values? Keys need a free lock of their variant."""
	alive = list(range(len(slots)))
	removed_normals = 0
	progress = True
	while progress and alive:
		progress = False
		free = [i for i in alive if not any(table.ov[i][j] for j in alive if j > i)]
		for i in free:
			s = slots[i]
			if s.kind == KIND_NORMAL and (s.lock == 0 or removed_normals >= s.lock):
				alive.remove(i)
				removed_normals += 1
				progress = True
			elif s.kind in (KIND_STORY, KIND_EVENT):
				alive.remove(i)
				progress = True
		if progress:
			continue
		for i in free:
			s = slots[i]
			if s.kind != KIND_KEY:
				continue
			fits = [j for j in free if slots[j].kind == KIND_LOCK and key_opens(s.value, slots[j].value)]
			anywhere = [j for j in alive if slots[j].kind == KIND_LOCK and key_opens(s.value, slots[j].value)]
			if fits:
				alive.remove(i)
				alive.remove(fits[0])
				progress = True
				break
			if not anywhere:
				alive.remove(i)
				progress = True
				break
	return not alive


def check_hand(c, h, slots, rep):
	name = "%d-%d" % (c, h)
	duel = campaign.is_duel(c, h)
	pack = [s for s in slots if s.kind == KIND_NORMAL]
	table = deal.Table(slots)
	n = len(slots)
	covered = [any(table.ov[i][j] for j in range(i + 1, n)) for i in range(n)]

	pack_size = 60
	if not MIN_PACK <= len(pack) <= MAX_PACK:
		rep.error(name, "%d pack positions (want %d to %d)" % (len(pack), MIN_PACK, MAX_PACK))
	if len(pack) >= pack_size:
		rep.error(name, "no card left for the stock and the foundation")

	bottom = campaign.BASICS_TIP_TOP if (c, h) == campaign.FIXED_ORDER_HAND else campaign.AREA_BOTTOM
	for i, s in enumerate(slots):
		where = "%s:%d" % (name, i + 1)
		if not (0 <= s.x < SCREEN_W and SAVE_Y_MIN <= s.y <= SAVE_Y_MAX):
			rep.error(where, "outside the editor's save window (the editor would drop it)")
		x0, y0, x1, y1 = geometry.bounding_box(s.rect())
		if x0 < campaign.AREA_LEFT or x1 > campaign.AREA_RIGHT or y0 < campaign.AREA_TOP or y1 > bottom:
			rep.error(where, "card reaches outside the table area: %s" % ((round(x0), round(y0), round(x1), round(y1)),))
		if s.kind not in (KIND_NORMAL, KIND_KEY, KIND_LOCK, KIND_STORY, KIND_EVENT):
			rep.error(where, "special kind %d is not laid out by hand" % s.kind)
		if s.kind == KIND_KEY and not 0 <= s.value <= MAX_KEY_VARIANT:
			rep.error(where, "key variant %d has no picture" % s.value)
		if s.kind == KIND_LOCK and not 0 <= s.value <= MAX_LOCK_VARIANT:
			rep.error(where, "lock variant %d has no picture" % s.value)
		if s.mirror and s.kind != KIND_STORY:
			rep.error(where, "only a story item's picture reads mirrored (the other faces carry numbers or titles)")
		if s.kind == KIND_EVENT and not covered[i]:
			rep.error(where, "an event card is a find: it starts covered")
		if s.kind != KIND_NORMAL and (s.bow or s.lock):
			rep.error(where, "bow or suit lock on a special card")
		if s.back and (s.kind != KIND_NORMAL or s.face == 1):
			rep.error(where, "a dark back belongs on a face-down plain card")
		if s.lock and not 1 <= s.lock <= 9:
			rep.error(where, "suit-lock counter %d" % s.lock)
		if (c, h) == (1, 2) and s.lock and s.lock_suit == 1:
			rep.error(where, "hand 1-2 has no suit 1")
		if s.kind == KIND_STORY:
			if s.face != 1:
				rep.error(where, "a story item lies face up (it is revealed when uncovered)")
			if not covered[i]:
				rep.error(where, "a story item must start covered")
			if any(table.ov[i][j] for j in range(i)):
				rep.error(where, "a story item must not lie on other cards")
	for i in range(n):
		for j in range(i + 1, n):
			if not geometry.overlap_is_clear(slots[i].rect(), slots[j].rect(), OVERLAP_MARGIN):
				rep.error(name, "cards %d and %d only just touch or miss" % (i + 1, j + 1))

	# special cards and where they belong
	f = features(slots)
	for feat, (fc, fh) in INTRODUCED.items():
		if c < fc and feat in f:
			rep.error(name, "%s before chapter %d brings it in" % (feat, fc))
		if (c, h) == (fc, fh) and feat not in f:
			rep.error(name, "the hand that brings in the %s has none" % feat)
	stories = [s for s in slots if s.kind == KIND_STORY]
	want = campaign.STORY_ITEMS.get((c, h))
	if want is None and stories:
		rep.error(name, "a story item in a hand without one")
	if want is not None and [s.value for s in stories] != [want]:
		rep.error(name, "wants exactly one story item %d" % want)
	for v in range(MAX_LOCK_VARIANT + 1):
		locks = sum(1 for s in slots if s.kind == KIND_LOCK and s.value == v)
		keys = sum(1 for s in slots if s.kind == KIND_KEY and key_opens(s.value, v))
		if locks > keys:
			rep.error(name, "%d locks of variant %d but %d keys that open it" % (locks, v, keys))
	if any(s.back for s in slots) and not any(s.kind == KIND_LOCK and s.value == VARIANT_DARK for s in slots):
		rep.error(name, "dark cards without a dark-card lock to reveal them")
	if not structurally_clearable(slots, table):
		rep.error(name, "the table cannot be cleared (a lock without a reachable key?)")
	if slots and slots[-1].kind != KIND_NORMAL and (c, h) in ((3, 2), (3, 7)):
		rep.error(name, "the last line must be a pack card")

	# the safe deal's preconditions and the tutorial hands
	free_pack = [i for i, s in enumerate(slots) if s.kind == KIND_NORMAL and not covered[i] and not s.lock]
	covered_pack = [i for i, s in enumerate(slots) if s.kind == KIND_NORMAL and covered[i] and not s.bow]
	if duel and not free_pack:
		rep.error(name, "a duel needs a free card to play")
	if duel and not covered_pack:
		rep.error(name, "a duel needs a covered position for the recharge card")
	if (c, h) == (1, 2) and len(free_pack) < 8:
		rep.error(name, "1-2 needs many free cards to show 4 defence cards")
	if (c, h) == (2, 2) and len(free_pack) < 4:
		rep.error(name, "2-2 needs free cards for 2 valid plays")
	if (c, h) == (2, 1):
		keys = [i for i, s in enumerate(slots) if s.kind == KIND_KEY]
		if not keys or covered[keys[0]]:
			rep.error(name, "2-1 shows a free key")
		if not covered_pack:
			rep.error(name, "2-1 needs covered pack positions for its joker")
	for (tc, th), (tx, ty) in campaign.TIP_TARGET.items():
		if (c, h) == (tc, th):
			last = slots[-1]
			if (last.x, last.y) != (tx, ty) or covered[-1]:
				rep.error(name, "the tip's card must lie on top at (%d, %d)" % (tx, ty))
	if (c, h) == (3, 2) and not any(s.lock and s.lock_suit == 0 for s in slots):
		rep.error(name, "3-2 shows suit locks on the melee suit")
	if (c, h) == (3, 7) and not slots[-1].bow:
		rep.error(name, "3-7's top card carries the bow")
	return table, f, len(pack), len(free_pack)


def deal_stats(c, h, table, trials, seed, rep):
	name = "%d-%d" % (c, h)
	if (c, h) == campaign.FIXED_ORDER_HAND:
		rng = random.Random(seed)
		cards, fnd = deal.deal(c, h, table, rng, deal.DealOptions())
		reason = deal.check_deal(c, h, cards, fnd, table)
		if reason:
			rep.error(name, "the fixed deal fails: %s" % reason)
		if deal.count_valid_plays(cards, table, fnd) < 1:
			rep.error(name, "the first hand opens with no valid play for the tip to point at")
		left, _ = play.play(cards, fnd, table, random.Random(seed), finesse=False)
		if left:
			rep.error(name, "a plain player leaves %d cards of the fixed deal" % left)
		return 1.0, {}
	worst = 1.0
	reasons = {}
	for opts in (deal.DealOptions(), deal.DealOptions(empty_fan_slots=0, has_ability=False, skill15=False)):
		p, r = deal.pass_rate(c, h, table, trials, seed, opts)
		worst = min(worst, p)
		for k, v in r.items():
			reasons[k] = reasons.get(k, 0) + v
	tutorial = (c, h) in campaign.TUTORIAL_HANDS
	if worst == 0 or (not tutorial and worst < MIN_PASS_RATE):
		rep.error(name, "only %.1f%% of deals pass the safety checks: %s" % (100 * worst, reasons))
	return worst, reasons


def play_stats(c, h, table, games, seed):
	rng = random.Random(seed)
	cleared = 0
	left_total = 0
	combo = 0
	for _ in range(games):
		_n, cards, fnd = deal.attempts_until_safe(c, h, table, rng, deal.DealOptions(empty_fan_slots=0), limit=20000)
		if cards is None:
			return 0.0, float("nan"), 0.0
		left, best = play.play(cards, fnd, table, rng)
		cleared += left == 0
		left_total += left
		combo += best
	return cleared / games, left_total / games, combo / games


def check_maps(root, rep):
	levels = os.path.join(root, "data", "levels")

	def load(path, name):
		try:
			with open(path, "rb") as fh:
				text = fh.read().decode("latin-1")
		except OSError as e:
			rep.error(name, "missing (%s)" % e)
			return []
		if not text.endswith("\r\n"):
			rep.error(name, "lines end in CR LF")
		nodes = []
		for no, line in enumerate(text.split("\r\n")[:-1], 1):
			parts = line.split(",")
			if len(parts) < 4 or not all(p.lstrip("-").isdigit() for p in parts):
				rep.error("%s:%d" % (name, no), "not ID,x,y,Data1[,unlockers]: %r" % line)
				continue
			v = [int(p) for p in parts]
			nodes.append((v[0], v[1], v[2], v[3], v[4:]))
		return nodes

	def links_ok(nodes, name, root_ids):
		ids = [nd[0] for nd in nodes]
		if len(set(ids)) != len(ids):
			rep.error(name, "repeated node IDs")
		for nid, _x, _y, _d, links in nodes:
			for l in links:
				if l not in ids or l == nid:
					rep.error(name, "node %d is unlocked by unknown node %d" % (nid, l))
		opened = set(root_ids)
		changed = True
		while changed:
			changed = False
			for nid, _x, _y, _d, links in nodes:
				if nid not in opened and any(l in opened for l in links):
					opened.add(nid)
					changed = True
		if opened != set(ids):
			rep.error(name, "nodes %s can never be unlocked" % sorted(set(ids) - opened))

	def spaced(nodes, name, gap):
		for a in nodes:
			for b2 in nodes:
				if a[0] < b2[0] and abs(a[1] - b2[1]) < gap and abs(a[2] - b2[2]) < gap:
					rep.error(name, "nodes %d and %d lie on each other" % (a[0], b2[0]))

	chapters = load(os.path.join(levels, "Chapters.txt"), "Chapters.txt")
	if [nd[0] for nd in chapters] != list(range(1, campaign.CHAPTERS + 1)):
		rep.error("Chapters.txt", "wants chapters 1 to %d in order" % campaign.CHAPTERS)
	for nid, x, y, _d, links in chapters:
		if not (100 <= x <= SCREEN_W - 100 and 120 <= y <= 840):
			rep.error("Chapters.txt", "chapter %d at (%d, %d) is under the map's panels" % (nid, x, y))
		if nid > 1 and links != [nid - 1]:
			rep.error("Chapters.txt", "chapter %d opens after chapter %d" % (nid, nid - 1))
	links_ok(chapters, "Chapters.txt", [1])
	spaced(chapters, "Chapters.txt", 90)
	w, hgt = MINI_DIALOG
	for c in range(1, campaign.CHAPTERS + 1):
		name = "Chapter%d.txt" % c
		nodes = load(os.path.join(levels, name), name)
		n = campaign.HANDS_PER_CHAPTER[c - 1]
		if [nd[0] for nd in nodes] != list(range(1, n + 1)):
			rep.error(name, "wants hands 1 to %d in order" % n)
		for nid, x, y, d1, links in nodes:
			if not (MINI_MARGIN <= x <= w - MINI_MARGIN and 170 <= y <= hgt - 120):
				rep.error(name, "hand %d at (%d, %d) lies outside the mini-map's picture" % (nid, x, y))
			if not 1 <= d1 <= 16:
				rep.error(name, "hand %d has background %d (1 to 16 exist)" % (nid, d1))
			if d1 != campaign.background(c, nid):
				rep.error(name, "hand %d background differs from the campaign table" % nid)
		links_ok(nodes, name, [1])
		spaced(nodes, name, 70)
	skills = load(os.path.join(root, "data", "text", "skillnodes.txt"), "skillnodes.txt")
	if sorted(nd[0] for nd in skills) != list(range(1, 17)):
		rep.error("skillnodes.txt", "wants the 16 skills")
	by = {nd[0]: nd for nd in skills}
	if by.get(1, (0, 0, 0, 0, [None]))[4]:
		rep.error("skillnodes.txt", "skill 1 is the root")
	for need, after in ((3, 2), (5, 4)):
		if need in by and after not in by[need][4]:
			rep.error("skillnodes.txt", "skill %d follows skill %d" % (need, after))
	for nid, x, y, _d, _l in skills:
		# The 96-pixel nodes stay inside the character sheet's frame, whose inner line runs at x 595 and 1329.
		if not (650 <= x <= 1270 and 250 <= y <= 840):
			rep.error("skillnodes.txt", "skill %d at (%d, %d) is off the character sheet" % (nid, x, y))
	links_ok(skills, "skillnodes.txt", [1])
	spaced(skills, "skillnodes.txt", 70)


def main(argv):
	ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
	ap.add_argument("--root", default=ROOT)
	ap.add_argument("--deals", type=int, default=400, help="random deals per hand")
	ap.add_argument("--games", type=int, default=120, help="simulated games per solitaire hand")
	ap.add_argument("--quiet", action="store_true")
	args = ap.parse_args(argv)
	rep = Report()
	levels = os.path.join(args.root, "data", "levels")
	expected = {"%d-%d.txt" % ch for ch in campaign.all_hands()}
	expected |= {"Chapters.txt"} | {"Chapter%d.txt" % c for c in range(1, campaign.CHAPTERS + 1)}
	present = set(os.listdir(levels)) if os.path.isdir(levels) else set()
	for extra in sorted(present - expected):
		rep.error("data/levels", "unexpected file %s" % extra)

	shapes = {}
	seen_features = set()
	rep.out("hand  kind  cards free  deal-pass  tries  solitaire-clear  left  run   features")
	for c, h in campaign.all_hands():
		name = "%d-%d" % (c, h)
		path = os.path.join(levels, name + ".txt")
		try:
			with open(path, "rb") as fh:
				text = fh.read().decode("latin-1")
			slots = parse_strict(text, name)
		except (OSError, LayoutError) as e:
			rep.error(name, str(e))
			continue
		check_reader(slots, text, name, rep)
		shape = tuple(sorted((s.x, s.y, s.rot) for s in slots))
		if shape in shapes:
			rep.error(name, "lays its cards exactly where %s does" % shapes[shape])
		shapes.setdefault(shape, name)
		table, feats, npack, nfree = check_hand(c, h, slots, rep)
		seen_features |= feats
		p, _reasons = deal_stats(c, h, table, args.deals, 1000 + c * 100 + h, rep)
		duel = campaign.is_duel(c, h)
		solo = ""
		if not duel and args.games and (c, h) != campaign.FIXED_ORDER_HAND:
			clear, left, run = play_stats(c, h, table, args.games, 7 + c * 100 + h)
			solo = "%5.0f%%        %5.1f  %4.1f" % (100 * clear, left, run)
		else:
			solo = "%-26s" % ("fixed deal" if (c, h) == campaign.FIXED_ORDER_HAND else "duel")
		rep.out("%-5s %-5s %5d %4d  %7.0f%%  %5.1f  %s  %s" % (name, "duel" if duel else "solo", npack, nfree,
			100 * p, 1 / p if p else float("inf"), solo, ", ".join(sorted(feats))))
	for missing in sorted(SUPPORTED - seen_features):
		rep.error("data/levels", "no hand shows the %s" % missing)
	check_maps(args.root, rep)
	if not args.quiet:
		print("\n".join(rep.lines))
	if rep.errors:
		print("\n%d problem(s):" % len(rep.errors))
		print("\n".join(rep.errors))
		return 1
	print("\nall %d layouts and %d node maps are sound" % (len(expected) - campaign.CHAPTERS - 1, campaign.CHAPTERS + 2))
	return 0


if __name__ == "__main__":
	sys.exit(main(sys.argv[1:]))
