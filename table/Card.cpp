/*
 * Creates cards, chooses their pictures and decides which cards block which. A card's identity
 * fields, faceUp and cardBack determine its picture through CalcImage, which must run again after
 * they are changed directly. Choosing a face also sets the visible size, and the overlap and mouse
 * tests work with that size. Blocking combines those overlaps with the list positions, so both
 * must be current when it is asked for. Pictures come from the shared image registry, and rarer
 * ones are loaded into it on first use.
 */
#include "table/Card.h"

#include "devtools/LevelEditor.h"
#include "duel/CollectibleCardList.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/GameImage.h"
#include "shell/Geometry.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "table/CardList.h"
#include "table/GameScreen.h"
#include "table/Level.h"

#include <cmath>
#include <iterator>
#include <string>

namespace {

std::shared_ptr<TCard> NewCard() {
	return std::make_shared<TCard>();
}

const std::string SpecialCardFolder = "Cards/special/";

} // namespace

std::string TCard::KeyImageName(int variant) {
	return variant == 0 ? "key card" : "key" + std::to_string(variant);
}

std::string TCard::LockImageName(int variant) {
	return variant == 0 ? "lock card" : "lock" + std::to_string(variant);
}

// The card must already be owned by a shared_ptr, as those made by NewCard are; shared_from_this
// fails otherwise. The cast lets const methods hand out the card too.
std::shared_ptr<TCard> TCard::Self() const {
	return std::static_pointer_cast<TCard>(const_cast<TCard*>(this)->shared_from_this());
}

// The three creators set only what the card is. It starts face down and in no place, and gets its
// picture later, from CalcImage or one of the face setters.
std::shared_ptr<TCard> TCard::CreateNormal(int value, int suit) {
	std::shared_ptr<TCard> card = NewCard();
	card->value = value;
	card->suit = suit;
	card->normal = 1;
	return card;
}

std::shared_ptr<TCard> TCard::CreateWildCard(int value) {
	std::shared_ptr<TCard> card = NewCard();
	card->value = value;
	card->wildcard = 1;
	card->normal = 0;
	return card;
}

std::shared_ptr<TCard> TCard::CreateSpecialCard(int type, int value) {
	std::shared_ptr<TCard> card = NewCard();
	card->specialType = type;
	card->value = value;
	card->normal = 0;
	return card;
}

std::shared_ptr<TCard> TCard::MakeCopy() const {
	std::shared_ptr<TCard> copy = NewCard();
	// The copy takes the place, the identity and the picture now shown. Fields that CopyFields
	// does not list, such as the animation counters, start at their defaults.
	CopyFields(*copy, 1, 0, 1);
	return copy;
}

int TCard::CopyFields(TCard& target, int withPlace, int recalcImage, int withIdentity) const {
	if (withPlace) {
		target.Rotation = Rotation;
		target.x = x;
		target.y = y;
		target.ox = ox;
		target.oy = oy;
		target.visibleW = visibleW;
		target.visibleH = visibleH;
		target.faceUp = faceUp;
		target.inPlay = inPlay;
		target.listPosition = listPosition;
		target.originalRotation = originalRotation;
		target.bow = bow;
		target.originalBow = originalBow;
		target.fanSlot = fanSlot;
		target.fan = fan;
		target.foundation = foundation;
		target.tableau = tableau;
		target.stock = stock;
		target.fromFan = fromFan;
		target.fromStock = fromStock;
		target.fromTableau = fromTableau;
		target.cardBack = cardBack;
	}
	if (withIdentity) {
		target.value = value;
		target.suit = suit;
		target.normal = normal;
		target.specialType = specialType;
		target.specialSubType = specialSubType;
	}
	// The lock state and the wildcard flag are copied whatever the switches say.
	target.lockCounter = lockCounter;
	target.originalLockCounter = originalLockCounter;
	target.testLockCounter = testLockCounter;
	target.wildcard = wildcard;
	target.lockSuit = lockSuit;
	// This comes last because CalcImage reads the target's faceUp, cardBack and identity, which
	// the blocks above may just have changed.
	if (recalcImage)
		target.CalcImage();
	else
		target.SetImage(image);
	return 0;
}

int TCard::IsJoker() const {
	return wildcard == 1 && value == 0 ? 1 : 0;
}

int TCard::HasMultiplierValue() const {
	return specialType == SPECIAL_SKULL || specialType == SPECIAL_SHIELD ? 1 : 0;
}

int TCard::SetFaceUp(int inPlayAfter) {
	faceUp = 1;
	inPlay = inPlayAfter;
	SetFaceUpImage(1);
	return 0;
}

int TCard::SetFaceDown() {
	faceUp = 0;
	inPlay = 0;
	SetFaceDownImage();
	return 0;
}

int TCard::CalcImage() {
	if (faceUp)
		SetFaceUpImage(1);
	else
		SetFaceDownImage();
	return 0;
}

// A cardBack other than 0 or 1 leaves the current picture in place.
int TCard::SetFaceDownImage() {
	if (cardBack == 0)
		SetImage(ImageBank->Find("Card Back1", 0));
	else if (cardBack == 1)
		SetImage(ImageBank->Find("Dark Card", 0));
	return 0;
}

std::shared_ptr<TGameImage> TCard::SetFaceUpImage(int apply) {
	// The ordinary size is restored first, so a card that was a large lock or story item does not
	// keep its old hit area. The size is set even when apply is 0.
	visibleW = WIDTH;
	visibleH = HEIGHT;
	std::shared_ptr<TGameImage> face;
	switch (specialType) {
	case SPECIAL_EVENT:
		face = FindOrLoadImage(SpecialCardFolder, "event card");
		break;
	case SPECIAL_KEY:
		face = FindOrLoadImage(SpecialCardFolder, KeyImageName(specialSubType));
		break;
	case SPECIAL_LOCK:
		face = FindOrLoadImage(SpecialCardFolder, LockImageName(specialSubType));
		if (specialSubType >= FIRST_LARGE_LOCK && specialSubType <= LAST_LARGE_LOCK) {
			visibleW = LARGE_LOCK_WIDTH;
			visibleH = LARGE_LOCK_HEIGHT;
		}
		break;
	case SPECIAL_STORY:
		// Uses what LoadStoryImage stored, so that has to run first; until then the face is null.
		face = storyImage;
		visibleW = visibleH = STORY_ITEM_SIZE;
		break;
	case SPECIAL_SKULL:
		face = ImageBank->Find("skullcard", 0);
		break;
	case SPECIAL_SHIELD:
		face = ImageBank->Find("shieldcard", 0);
		break;
	case SPECIAL_RECHARGE:
		face = ImageBank->Find("rechargecard", 0);
		break;
	default:
		// The name is the suit digit followed by the last digit of the value: suit 1 with value 7
		// is "17", and suit 2 with value 10 is "20".
		if (normal)
			face = ImageBank->Find(std::to_string(suit) + std::to_string(value % 10), 0);
		else if (wildcard)
			face = FindOrLoadImage("Cards/wildcards/", value == 0 ? std::string("joker") : "w" + std::to_string(value));
		break;
	}
	if (apply) SetImage(face);
	return face;
}

int TCard::SpecialPictureExists(const std::string& name) {
	// The registry is asked first, so the disk is checked only for a picture that is not
	// registered yet.
	return ImageBank->Find(name, 1) || FileExists(ImageBank->Path + SpecialCardFolder + name + ImageBank->Ext) ? 1 : 0;
}

std::shared_ptr<TGameImage> TCard::FindOrLoadImage(const std::string& folder, const std::string& name) {
	// This quiet lookup lets later cards reuse the picture without loading it again. The folder
	// matters only for loading; the registry is searched by the bare name.
	if (std::shared_ptr<TGameImage> image = ImageBank->Find(name, 1)) return image;
	ImageBank->Load(folder + name, "", -1, 1);
	return ImageBank->Find(name, 0);
}

// A story item's pictures are registered in the image registry the first time a card shows that item, under the
// names the start-up gives them when it loads them all up front, and shared by every deal after it.
int TCard::LoadStoryImage() {
	// The name is built anew at each call, so once value is changed to 100 below, the remaining
	// lookups and loads all refer to "StoryItem100".
	auto name = [this] { return "StoryItem" + std::to_string(value); };
	if (!ImageBank->Find(name(), 1)) {
		if (!FileExists(Game->ImagePath + "Story Items/" + name() + ".png")) {
			ShowError("Story Item " + std::to_string(value) + " not found!", 0, 0);
			value = 100;
		}
		// Asked again because the replacement item may already have been registered by an earlier
		// card.
		if (!ImageBank->Find(name(), 1)) {
			ImageBank->Load("Story Items/" + name() + ".png", "", -1, 1);
			ImageBank->Load("Story Items/Large/" + name() + ".png", name() + "large", -1, 1);
		}
	}
	storyImage = ImageBank->Find(name(), 0);
	largeStoryImage = ImageBank->Find(name() + "large", 0);
	return 0;
}

// Swaps the placeholder numbers 600 to 602 for the ID of a random unlocked item; other values
// stay. It belongs before LoadStoryImage, which builds the picture names from value. In the editor
// the placeholder itself is kept.
int TCard::RandomiseStoryItem() {
	if (GameScreen && GameScreen->EditorMode) return 0;
	int bombs = 0, nonBombs = 0;
	if (value == 600)
		bombs = nonBombs = 1;
	else if (value == 601)
		nonBombs = 1;
	else if (value == 602)
		bombs = 1;
	else
		return 0;
	std::list<TGearChapterDataPtr> gear = CollectibleCardList->GetUnlockedGearList(bombs, nonBombs);
	// With no gear unlocked yet the card keeps its number and shows the missing-picture replacement.
	if (gear.empty()) return 0;
	value = (*std::next(gear.begin(), RandomInt(0, static_cast<int>(gear.size()) - 1)))->ID;
	return 0;
}

int TCard::Overlaps(const TCard& other) const {
	// Two rectangles further apart than their half diagonals cannot touch; the pixel of slack keeps rounding out
	// of the quick answer.
	// A plain square root is enough here: the slack covers its last bit, and the exact test decides the rest.
	auto diagonal = [](int w, int h) { return std::sqrt(static_cast<float>(w) * w + static_cast<float>(h) * h); };
	// For two ordinary cards of 104 by 158 the diagonal is about 189.2, so reach is about 190.2
	// and a larger gap on either axis answers 0 at once.
	const float reach = (diagonal(visibleW, visibleH) + diagonal(other.visibleW, other.visibleH)) / 2.0f + 1.0f;
	if (std::fabs(x - other.x) > reach || std::fabs(y - other.y) > reach) return 0;
	return RotatedRectsOverlap(x, y, static_cast<float>(visibleW), static_cast<float>(visibleH), Rotation, other.x,
	                           other.y, static_cast<float>(other.visibleW), static_cast<float>(other.visibleH),
	                           other.Rotation);
}

int TCard::IsUnblocked(const TCardList* list) const {
	if (list ? testLockCounter > 0 : lockCounter > 0) return 0;
	if (!list) {
		// Without a level there are no cards that could lie on top, so the card counts as free.
		if (!Level || !Level->cardList) return 1;
		list = Level->cardList.get();
	}
	// Only tableau cards with a higher listPosition block. The stored positions are compared, not
	// the order of the loop, so they must be up to date after the list changes.
	for (const TCardPtr& other : *list)
		if (other.get() != this && other->tableau && other->listPosition > listPosition && Overlaps(*other)) return 0;
	return 1;
}

// The mirror of IsUnblocked: it looks for tableau cards underneath, and lock counters play no
// part.
int TCard::IsBottomOfStack() const {
	if (!Level || !Level->cardList) return 1;
	for (const TCardPtr& other : *Level->cardList)
		if (other.get() != this && other->tableau && other->listPosition < listPosition && Overlaps(*other)) return 0;
	return 1;
}

int TCard::MouseOverFunc(float px, float py, int needInPlay) const {
	if (needInPlay && !inPlay) return 0;
	return PointInRotatedRect(px, py, x, y, static_cast<float>(visibleW), static_cast<float>(visibleH), Rotation);
}

// Clears the place flags but not inPlay, listPosition, fanSlot or the from flags; whoever moves
// the card sets those.
int TCard::ClearLocation() {
	moving = fan = foundation = stock = tableau = 0;
	ClearReveal();
	ClearWiggle();
	return 0;
}

int TCard::ClearSpecialFeatures() {
	bow = lockCounter = lockSuit = specialType = specialSubType = cardBack = 0;
	normal = 1;
	// A new value is drawn because the old one may be a lock's 0, an item number or a multiplier,
	// which need not match a normal face. The picture stays as it was until CalcImage runs.
	value = RandomInt(1, 10);
	suit = RandomInt(0, 2);
	return 0;
}

// fanSlot must be set before this call, since both coordinates are derived from it.
int TCard::SetFanCoords() {
	x = TLevel::CalcFanWildcardX(fanSlot);
	y = TLevel::CalcFanWildcardY(fanSlot);
	rotationDelta = 0;
	return 0;
}

int TCard::SnapToEditorGridPosition(float px, float py) {
	const int grid = static_cast<int>(LevelEditor->EditorGridSize);
	// A grid size of 0 would divide by zero below, so the card then stays where it is.
	if (grid <= 0) return 0;
	const int offset = LevelEditor->CalcGridOffsetX();
	// The grid is shifted sideways only. With grid 20 and offset 10, px 47 gives 37 / 20 = 1.85,
	// rounded to 2, so x is 50; py 47 gives 2.35, rounded to 2, so y is 40.
	x = static_cast<float>(offset + grid * RoundToInt((px - offset) / grid));
	y = static_cast<float>(grid * RoundToInt(py / grid));
	return 0;
}

// Ends the motion and restores full scale, but leaves position, rotation and the animation
// counters alone.
int TCard::StopMoving() {
	moving = 0;
	dx = dy = ygravity = 0;
	ScaleX = ScaleY = 1;
	return 0;
}

int TCard::KeyOpensLock(int keyVariant, int lockVariant) {
	// The extra pair works one way: key 2 opens locks 2 and 6, while key 6 does not open lock 2.
	return keyVariant == lockVariant || (keyVariant == 2 && lockVariant == 6) ? 1 : 0;
}
