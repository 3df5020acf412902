"""Layout files of the hands: one line per tableau card, in drawing order.

The writer produces exactly what the game's layout editor writes: x, y, face, rotation,
bow, lock counter, the lock suit when the counter is above 0, then for a special card
its value (story item) or variant (key, lock) and "sp" + kind, then "back" + card back,
then "mirror" for a card drawn mirrored.
Lines end in CR LF. A line with "sp" is an extra special card that takes no pack card;
every other line places the next pack card.
"""

import re
from dataclasses import dataclass, field

from geometry import CARD_H, CARD_W, LARGE_H, LARGE_W, STORY_H, STORY_W

KIND_NORMAL = 0
KIND_KEY = 1
KIND_LOCK = 2
KIND_EVENT = 3
KIND_STORY = 4
KIND_SKULL = 5
KIND_SHIELD = 6
KIND_RECHARGE = 7

VARIANT_PLAIN = 0
VARIANT_DARK = 1  # lantern key, dark-card lock
VARIANT_POWDER = 2  # torch key, gunpowder barrel
# The large locks (3 to 6) and the keys of the first three (3 to 5); the torch opens the large barrel 6.
VARIANT_GATE = 3  # gate key, great gate
VARIANT_DARK_GATE = 4  # moon lamp, dark gate
VARIANT_GREAT = 5  # great key, great lock
VARIANT_POWDER_KEG = 6  # the large gunpowder keg, lit with the torch
LARGE_LOCKS = (3, 4, 5, 6)
MAX_KEY_VARIANT = 5
MAX_LOCK_VARIANT = 6


def key_opens(key_variant, lock_variant):
	"""A key opens the lock of its own variant; the torch (2) also opens the large keg 6."""
	return key_variant == lock_variant or (key_variant == VARIANT_POWDER and lock_variant == VARIANT_POWDER_KEG)


def key_for(lock_variant):
	return VARIANT_POWDER if lock_variant == VARIANT_POWDER_KEG else lock_variant

SCREEN_W = 1920
SCREEN_H = 1080
SAVE_Y_MIN = 79
SAVE_Y_MAX = SCREEN_H - 200


@dataclass
class Slot:
	"""One line of a layout: a tableau position with what lies there."""

	x: int
	y: int
	rot: int = 0
	face: int = 0
	bow: int = 0
	lock: int = 0
	lock_suit: int = 0
	kind: int = KIND_NORMAL
	value: int = 0  # story item number, or key/lock variant
	back: int = 0
	mirror: int = 0
	tags: set = field(default_factory=set)  # design notes, never written

	@property
	def is_pack(self):
		return self.kind == KIND_NORMAL

	def size(self):
		if self.kind == KIND_STORY:
			return STORY_W, STORY_H
		if self.kind == KIND_LOCK and self.value in LARGE_LOCKS:
			return LARGE_W, LARGE_H
		return CARD_W, CARD_H

	def rect(self):
		w, h = self.size()
		return (self.x, self.y, w, h, self.rot)


def format_line(s):
	parts = [str(int(s.x)), str(int(s.y)), "1" if s.face == 1 else "0", str(int(s.rot)), str(int(s.bow)), str(int(s.lock))]
	if s.lock > 0:
		parts.append(str(s.lock_suit))
	if s.kind != KIND_NORMAL:
		if s.kind in (KIND_STORY, KIND_KEY, KIND_LOCK):
			parts.append(str(s.value))
		else:
			parts.append("0")
		parts.append("sp%d" % s.kind)
	if s.back > 0:
		parts.append("back%d" % s.back)
	if s.mirror:
		parts.append("mirror")
	return ",".join(parts)


def format_layout(slots):
	return "".join(format_line(s) + "\r\n" for s in slots)


# The strict form of one line as the writer produces it.
LINE_RE = re.compile(
	r"^(?P<x>\d+),(?P<y>\d+),(?P<face>[01]),(?P<rot>-?\d+),(?P<bow>[01]),(?P<lock>\d)"
	r"(?:,(?P<suit>[0-2]))?"
	r"(?:,(?P<value>\d+),sp(?P<kind>[1-7]))?"
	r"(?:,back(?P<back>\d+))?"
	r"(?P<mirror>,mirror)?$"
)


class LayoutError(Exception):
	pass


def parse_strict(text, name="layout"):
	"""Parse a file in the writer's exact form; raise LayoutError naming file and line."""
	if text and not text.endswith("\r\n"):
		raise LayoutError("%s: the last line does not end in CR LF" % name)
	raw = text.split("\r\n")[:-1] if text else []
	slots = []
	for no, line in enumerate(raw, 1):
		where = "%s:%d" % (name, no)
		if "\n" in line or "\r" in line:
			raise LayoutError("%s: stray line break (lines end in CR LF)" % where)
		m = LINE_RE.match(line)
		if not m:
			raise LayoutError("%s: not in the layout form: %r" % (where, line))
		lock = int(m["lock"])
		if (lock > 0) != (m["suit"] is not None):
			raise LayoutError("%s: a lock suit is written exactly when the lock counter is above 0" % where)
		kind = int(m["kind"]) if m["kind"] else KIND_NORMAL
		value = int(m["value"]) if m["value"] else 0
		if kind not in (KIND_STORY, KIND_KEY, KIND_LOCK) and kind != KIND_NORMAL and value != 0:
			raise LayoutError("%s: a special card of kind %d carries no value" % (where, kind))
		back = int(m["back"]) if m["back"] else 0
		if m["back"] is not None and back == 0:
			raise LayoutError("%s: the writer leaves out back0" % where)
		s = Slot(x=int(m["x"]), y=int(m["y"]), rot=int(m["rot"]), face=int(m["face"]), bow=int(m["bow"]),
			lock=lock, lock_suit=int(m["suit"]) if m["suit"] else 0, kind=kind, value=value, back=back,
			mirror=1 if m["mirror"] else 0)
		if format_line(s) != line:
			raise LayoutError("%s: the writer would write %r" % (where, format_line(s)))
		slots.append(s)
	return slots


def read_game_lines(text):
	"""Lines as the game's text reader gives them: split at LF, a CR before it dropped."""
	lines = text.split("\n")
	if lines and lines[-1] == "":
		lines.pop()
	return [ln[:-1] if ln.endswith("\r") else ln for ln in lines]


def apply_line(card, line):
	"""The game's per-line reading (fields left to right; missing trailing fields keep values).

	`card` is a dict with the keys of a dealt card; it is changed in place.
	"""
	fields = line.split(",")
	ints = ["x", "y", "face", "rot", "bow", "lock"]
	i = 0
	for key in ints:
		if i >= len(fields):
			break
		card[key] = int(fields[i])
		i += 1
	card["face"] = 1 if card["face"] == 1 else 0
	if card["lock"] > 0 and i < len(fields):
		suit = int(fields[i])
		card["lock_suit"] = 0 if suit > 2 else suit
		i += 1
	for tok in fields[i:]:
		if "sp" in tok:
			kind = int(tok[2:])
			card["kind"] = kind
			if kind in (KIND_KEY, KIND_LOCK):
				card["variant"] = card["value"]
				card["value"] = 0
		elif "back" in tok:
			card["back"] = int(tok[4:])
		elif "mirror" in tok:
			card["mirror"] = 1
		else:
			v = int(tok)
			if v != 0:
				card["value"] = v
	return card
