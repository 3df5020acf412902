#!/usr/bin/env python3
"""How hard each chapter plays: the share of safe deals the plain player clears.

    curve.py [--games N] [--chapter C]

Every hand is dealt as the game deals it (safe deals only, an empty fan) and played by
play.py's greedy player without an enemy, duels included; a chapter's rate is the mean of
its hands. The campaign should grow harder gently from chapter to chapter.
"""

import argparse
import os
import random
import sys

import campaign
import deal
import play
from layout import parse_strict

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.normpath(os.path.join(HERE, "..", "..", "data", "levels"))


def hand_rate(c, h, games):
	with open(os.path.join(LEVELS, "%d-%d.txt" % (c, h)), "rb") as f:
		slots = parse_strict(f.read().decode("latin-1"), "%d-%d" % (c, h))
	table = deal.Table(slots)
	rng = random.Random(31 + c * 100 + h)
	cleared = 0
	for _ in range(games):
		_n, cards, fnd = deal.attempts_until_safe(c, h, table, rng, deal.DealOptions(empty_fan_slots=0), limit=20000)
		if cards is None:
			return 0.0
		left, _best = play.play(cards, fnd, table, rng)
		cleared += left == 0
	return cleared / games


def main(argv):
	ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
	ap.add_argument("--games", type=int, default=200)
	ap.add_argument("--chapter", type=int, default=0)
	args = ap.parse_args(argv)
	for c in range(1, campaign.CHAPTERS + 1):
		if args.chapter and c != args.chapter:
			continue
		hands = range(1, campaign.HANDS_PER_CHAPTER[c - 1] + 1)
		rates = [hand_rate(c, h, args.games) for h in hands if (c, h) != campaign.FIXED_ORDER_HAND]
		mean = sum(rates) / len(rates)
		print("chapter %2d  %5.1f%%   %s" % (c, 100 * mean, " ".join("%3.0f" % (100 * r) for r in rates)))
		sys.stdout.flush()


if __name__ == "__main__":
	sys.exit(main(sys.argv[1:]))
