"""The node maps: the chapter map, the map of hands in each chapter and the skill tree.

A node line is ID, x, y, Data1 and then the IDs of the nodes whose completion unlocks
it, joined by commas, each line ending in CR LF.

- Chapters.txt: screen positions on the map background (drawn at offset 0, scale 1), a
  road winding from the bottom left to the boss chapter at the top; chapter n opens
  when chapter n - 1 is completed.
- Chapter<n>.txt: positions inside the mini-map dialog (offsets from its top-left
  corner), a path across the chapter's picture; Data1 is the hand's background number;
  hand h opens when hand h - 1 is completed.
- skillnodes.txt: screen positions on the character sheet; First_01 is the root, three
  schools grow below it (offence, tactics, defence), and a second rank needs the first.
"""

import math
import random

import campaign

# The chapter road on the 1920 x 1080 map, clear of the top panel and of the bottom
# panel with its shop button and difficulty boxes.
CHAPTER_POSITIONS = [
	(250, 760), (520, 700), (800, 770), (1090, 700), (1380, 760), (1650, 610),
	(1390, 470), (1080, 420), (760, 450), (520, 300), (860, 190),
]

# Hand dots inside the mini-map dialog: the picture's free area, away from its header and
# from the close button in its top right corner.
HAND_AREA = (120, 210, 920, 610)

SKILLS = [
	# id, x, y, unlocked by
	(1, 960, 300, []),
	(10, 700, 420, [1]),
	(6, 960, 420, [1]),
	(8, 1220, 420, [1]),
	(12, 660, 545, [10]),
	(2, 760, 545, [10]),
	(11, 860, 545, [6]),
	(7, 960, 545, [6]),
	(4, 1060, 545, [6]),
	(13, 1160, 545, [8]),
	(9, 1260, 545, [8]),
	(15, 660, 670, [12]),
	(3, 760, 670, [2]),
	(16, 860, 670, [11]),
	(5, 1060, 670, [4]),
	(14, 1160, 670, [13]),
]


def node_line(nid, x, y, data1, links):
	return ",".join(str(v) for v in [nid, int(round(x)), int(round(y)), data1] + list(links))


def chapters_map():
	lines = []
	for i, (x, y) in enumerate(CHAPTER_POSITIONS, 1):
		lines.append(node_line(i, x, y, 0, [i - 1] if i > 1 else []))
	return lines


def hand_positions(chapter):
	"""A winding path: rows of dots that turn at the ends, with a little unevenness."""
	n = campaign.HANDS_PER_CHAPTER[chapter - 1]
	x0, y0, x1, y1 = HAND_AREA
	rng = random.Random(500 + chapter)
	if n <= 3:
		rows = [n]
	elif n <= 6:
		rows = [n - n // 2, n // 2]
	else:
		per = 4
		rows = []
		left = n
		while left > 0:
			rows.append(min(per, left))
			left -= per
		if rows[-1] == 1:
			rows[-2] -= 1
			rows[-1] = 2
	nr = len(rows)
	out = []
	for r, cnt in enumerate(rows):
		y = y0 + (y1 - y0) * ((r + 0.5) / nr)
		xs = [x0 + (x1 - x0) * ((i + 0.5) / cnt) if cnt > 1 else (x0 + x1) / 2 for i in range(cnt)]
		if r % 2 == 1:
			xs.reverse()
		for k, x in enumerate(xs):
			wave = 22 * math.sin((k + r) * 1.7 + chapter)
			out.append((x + rng.randint(-18, 18), y + wave + rng.randint(-10, 10)))
	return out


def chapter_map(chapter):
	lines = []
	for h, (x, y) in enumerate(hand_positions(chapter), 1):
		lines.append(node_line(h, x, y, campaign.background(chapter, h), [h - 1] if h > 1 else []))
	return lines


def skill_map():
	return [node_line(i, x, y, 0, links) for i, x, y, links in SKILLS]


def all_maps():
	maps = {"Chapters.txt": chapters_map(), "skillnodes.txt": skill_map()}
	for c in range(1, campaign.CHAPTERS + 1):
		maps["Chapter%d.txt" % c] = chapter_map(c)
	return {name: "".join(l + "\r\n" for l in lines) for name, lines in maps.items()}
