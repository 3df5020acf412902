"""Campaign facts the layouts and maps are built around.

These mirror the game's own tables: the hands per chapter, which hands are duels, the
story items found on the table, the tutorial hands and the play area left free by the HUD.
"""

HANDS_PER_CHAPTER = [2, 6, 10, 12, 12, 10, 12, 11, 11, 12, 10]
CHAPTERS = len(HANDS_PER_CHAPTER)

# Hands with an enemy (the rest are solitaire hands).
DUEL_HANDS = {
	1: [2],
	2: [2, 5, 6],
	3: [1, 3, 4, 6, 8, 10],
	4: [2, 3, 5, 7, 8, 10, 12],
	5: [1, 3, 6, 8, 9, 10, 12],
	6: [2, 5, 6, 8, 9, 10],
	7: [1, 3, 5, 6, 7, 11, 12],
	8: [2, 3, 5, 6, 8, 9, 11],
	9: [2, 4, 5, 7, 8, 10, 11],
	10: [2, 3, 5, 7, 9, 10, 12],
	11: [1, 3, 4, 5, 6, 8, 9, 10],
}

# Story items lying on the table: (chapter, hand) -> item number. Item 100 is a consumable
# (the grog bomb); 1 to 6 are the passive-ability finds whose dialogs show in later chapters.
STORY_ITEMS = {
	(2, 1): 100,
	(3, 2): 1,
	(4, 4): 2,
	(6, 4): 3,
	(8, 7): 4,
	(9, 9): 5,
	(10, 6): 6,
}

# Hands whose deal the tutorial constrains (the safe deal re-deals them without limit).
TUTORIAL_HANDS = {(1, 2), (2, 1), (2, 2), (3, 2), (3, 7)}
FIXED_ORDER_HAND = (1, 1)


def is_duel(chapter, hand):
	return hand in DUEL_HANDS.get(chapter, [])


def all_hands():
	for c, n in enumerate(HANDS_PER_CHAPTER, 1):
		for h in range(1, n + 1):
			yield c, h


def boss_hand(chapter):
	return HANDS_PER_CHAPTER[chapter - 1]


# The table area a layout may use (card extents, logical pixels). The duel panels take
# 400 px on each side, the top HUD about 90 px, and the bottom HUD with the stock, the
# foundation, the fan and the pre-duel panel starts at about y 890.
AREA_LEFT = 424
AREA_RIGHT = 1496
AREA_TOP = 96
AREA_BOTTOM = 886

# Hand 1-1 shows its "basics" and "zero" tips at (960, 730); its cards stay above them.
BASICS_TIP_TOP = 636

# Where the level-start tips of 3-2 and 3-7 point (their arrows sit left and right of the
# table's top card).
TIP_TARGET = {(3, 2): (960, 513), (3, 7): (960, 535)}

# The fixed pack order of hand 1-1 (value, suit), first card first.
FIXED_ORDER_1_1 = [
	(3, 2), (6, 1), (4, 2), (8, 1), (2, 0), (7, 2), (2, 2), (6, 0), (5, 0), (10, 0),
	(3, 2), (4, 1), (5, 1), (4, 2), (9, 0), (8, 0), (5, 2), (10, 1), (1, 2), (9, 2),
	(9, 0), (3, 1), (6, 2), (2, 1), (10, 2), (1, 0), (6, 0), (7, 0), (4, 0), (8, 0),
	(5, 0), (8, 1), (10, 0), (2, 2), (7, 1), (9, 1), (8, 2), (2, 1), (8, 2), (1, 1),
	(6, 1), (4, 0), (9, 1), (10, 1), (4, 1), (5, 1), (10, 2), (7, 2), (6, 2), (1, 0),
	(7, 1), (3, 0), (5, 2), (3, 0), (1, 1), (7, 0), (3, 1), (1, 2), (9, 2), (2, 0),
]

# Background (and ambience) number of each chapter's hands, cycled through the hands.
CHAPTER_BACKGROUNDS = {
	1: [3, 14],
	2: [12, 2, 9],
	3: [10, 3, 4],
	4: [4, 15, 1],
	5: [5, 11, 6],
	6: [6, 9, 2],
	7: [7, 13, 8],
	8: [16, 5, 11],
	9: [10, 15, 14],
	10: [8, 13, 1],
	11: [16, 7, 1],
}


def background(chapter, hand):
	bgs = CHAPTER_BACKGROUNDS[chapter]
	if hand == boss_hand(chapter):
		return bgs[-1]
	return bgs[(hand - 1) % len(bgs)]


def adjacent(a, b):
	return abs(a - b) == 1 or {a, b} == {1, 10}
