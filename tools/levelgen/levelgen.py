#!/usr/bin/env python3
"""Generates the campaign's hand layouts and node maps.

    levelgen.py [--out ROOT]

writes data/levels/<chapter>-<hand>.txt for all 108 hands, data/levels/Chapters.txt,
data/levels/Chapter1.txt .. Chapter11.txt and data/text/skillnodes.txt under ROOT (the
repository by default). The output depends only on this code: every random choice is
seeded by the hand, so running it again gives the same files.
"""

import argparse
import os
import random
import sys

import campaign
import deal
import designs
import nodemaps
import play
from builder import Builder
from layout import format_layout

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def build_hand(chapter, hand):
	b = Builder(chapter, hand)
	designs.DESIGNS[(chapter, hand)](b)
	slots = b.slots()
	if (chapter, hand) == campaign.FIXED_ORDER_HAND:
		slots = fixed_order(chapter, hand, b)
	return slots


def fixed_order(chapter, hand, b, trials=4000):
	"""Hand 1-1 deals a fixed pack in file order, so the file order decides the game.

	Cards that overlap keep their order (which one covers which is the design); cards
	that do not overlap may swap. Among random such orders, keep the one a plain player
	clears most comfortably without any help from the stock.
	"""
	slots = b.slots()
	table = deal.Table(slots)
	n = len(slots)
	preds = [[j for j in range(i) if table.ov[i][j]] for i in range(n)]
	rng = random.Random(11)
	best, best_score = None, None
	for _ in range(trials):
		order = _random_extension(n, preds, rng)
		cand = [slots[i] for i in order]
		t = deal.Table(cand)
		cards, fnd = deal.deal(chapter, hand, t, rng, deal.DealOptions())
		starts = deal.count_valid_plays(cards, t, fnd)
		g = play.Game(cards, fnd, t, random.Random(1), finesse=False)
		first_run = _first_run(g)
		left = g.run()
		if left or starts < 2:
			continue
		score = (len(g.stock), first_run, starts, g.best_combo)
		if best_score is None or score > best_score:
			best, best_score = cand, score
	if best is None:
		raise SystemExit("no order of 1-1 is cleared without help")
	return best


def _random_extension(n, preds, rng):
	indeg = [len(p) for p in preds]
	succ = [[] for _ in range(n)]
	for i, p in enumerate(preds):
		for j in p:
			succ[j].append(i)
	ready = [i for i in range(n) if indeg[i] == 0]
	out = []
	while ready:
		i = ready.pop(rng.randrange(len(ready)))
		out.append(i)
		for k in succ[i]:
			indeg[k] -= 1
			if indeg[k] == 0:
				ready.append(k)
	return out


def _first_run(g):
	"""Plays made from the opening layout before the first stock card is needed."""
	n = 0
	while True:
		free = g.free_cards()
		if g.special_move(free):
			continue
		c = g.best_play(free)
		if c is None:
			return n
		g.play_card(c)
		n += 1


def write(path, text):
	os.makedirs(os.path.dirname(path), exist_ok=True)
	with open(path, "wb") as f:
		f.write(text.encode("latin-1"))


def main(argv):
	ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
	ap.add_argument("--out", default=ROOT, help="repository root to write into")
	args = ap.parse_args(argv)
	levels = os.path.join(args.out, "data", "levels")
	for c, h in campaign.all_hands():
		write(os.path.join(levels, "%d-%d.txt" % (c, h)), format_layout(build_hand(c, h)))
	for name, text in nodemaps.all_maps().items():
		folder = os.path.join(args.out, "data", "text") if name == "skillnodes.txt" else levels
		write(os.path.join(folder, name), text)
	print("wrote %d layouts and %d node maps" % (sum(campaign.HANDS_PER_CHAPTER), len(nodemaps.all_maps())))
	return 0


if __name__ == "__main__":
	sys.exit(main(sys.argv[1:]))
