/*
 * Builds the deal of a hand and writes edited layouts back to disk. Load makes a pack, adds
 * jokers, shuffles it or uses a fixed order, then pairs it with the lines of a layout file: a card
 * with a line goes to the tableau, one without is left for the stock. Bonus cards, duel specials,
 * the foundation card and the player's wildcards follow in that order, as later steps count or
 * move what earlier ones placed. Lines are checked as they are read, so LoadCard needs few checks,
 * and Save writes the same field order. tempCardList holds the pack, cardList the dealt hand.
 */
#include "table/Level.h"

#include "duel/Inventory.h"
#include "platform/Files.h"
#include "shell/ErrorReport.h"
#include "shell/FileHelpers.h"
#include "shell/Game.h"
#include "shell/ImageBank.h"
#include "shell/NumberHelpers.h"
#include "shell/TextHelpers.h"
#include "table/GameScreen.h"
#include "table/Player.h"
#include "table/SaveData.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Hand 1-1 is dealt from this pack, first card first, without shuffling: (value, suit).
constexpr std::array<std::pair<int, int>, 60> FixedOrderHand1{{
    {3, 2},  {6, 1}, {4, 2}, {8, 1}, {2, 0}, {7, 2},  {2, 2}, {6, 0},  {5, 0},  {10, 0}, {3, 2},  {4, 1},
    {5, 1},  {4, 2}, {9, 0}, {8, 0}, {5, 2}, {10, 1}, {1, 2}, {9, 2},  {9, 0},  {3, 1},  {6, 2},  {2, 1},
    {10, 2}, {1, 0}, {6, 0}, {7, 0}, {4, 0}, {8, 0},  {5, 0}, {8, 1},  {10, 0}, {2, 2},  {7, 1},  {9, 1},
    {8, 2},  {2, 1}, {8, 2}, {1, 1}, {6, 1}, {4, 0},  {9, 1}, {10, 1}, {4, 1},  {5, 1},  {10, 2}, {7, 2},
    {6, 2},  {1, 0}, {7, 1}, {3, 0}, {5, 2}, {3, 0},  {1, 1}, {7, 0},  {3, 1},  {1, 2},  {9, 2},  {2, 0},
}};

// Abilities that change the deal: bonus stock cards, a joker on an empty fan.
constexpr int AbilityBonusStock89 = 510;
constexpr int AbilityBonusStock10 = 511;
constexpr int AbilityBonusJoker = 506;

// Chances are compared with a roll from 0 to 10000, so 4000 is about 40 percent. Each reset adds
// 3000: after two resets the base chance has grown to 10000.
constexpr int JokerChance = 4000;
constexpr int JokerChanceHand2_1 = 10000;
constexpr int JokerChancePerReset = 3000;
constexpr int TwoJokerRoll = 2000;

bool InEditor() {
	return GameScreen && GameScreen->EditorMode;
}

bool IsDuel() {
	return GameScreen && GameScreen->duelMode;
}

// Cuts towards zero, so 12.9 becomes 12 and -12.9 becomes -12; layout files hold whole numbers
// only.
int Truncate(float value) {
	return static_cast<int>(value);
}

// A whole decimal number of at most six digits, as the layout writer writes them.
bool IsLayoutNumber(const std::string& text, size_t from = 0) {
	if (from < text.size() && text[from] == '-') from++;
	// The min keeps the unsigned subtraction from wrapping when from lies past the end. A lone
	// minus sign leaves no digits and is refused.
	const size_t digits = text.size() - std::min(from, text.size());
	return digits >= 1 && digits <= 6 &&
	       std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
	                   [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// Why a line of a layout file breaks the form the writer gives it, or "" when it keeps it. A line is x,y then,
// each optional in turn, face up (0 or 1), rotation, bow and lock counter; a lock suit follows a lock counter
// above 0; then any of a value, "sp" and a special type, "back" and a card back, and "mirror". A key or lock is
// its variant (the value before its "sp"), which must have its picture.
std::string LayoutLineFault(const std::string& line) {
	std::vector<std::string> fields;
	// Empty fields are kept, so a trailing comma yields one last empty field, which no later test
	// accepts.
	for (size_t start = 0;;) {
		const size_t comma = line.find(',', start);
		fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
		if (comma == std::string::npos) break;
		start = comma + 1;
	}
	if (fields.size() < 2) return "no position";
	size_t next = 0;
	for (; next < std::min<size_t>(fields.size(), 6); ++next)
		if (!IsLayoutNumber(fields[next])) return "field " + std::to_string(next + 1) + " is not a whole number";
	if (fields.size() > 2 && fields[2] != "0" && fields[2] != "1") return "face up is neither 0 nor 1";
	// Only a lock counter above 0 gives the seventh field a fixed meaning. In 400,300,1,0,0,2,1,5
	// the 1 is the lock suit and the 5 a value; with a counter of 0 both would be read as values.
	if (fields.size() > 6 && StringToInt(fields[5]) > 0) {
		if (!IsLayoutNumber(fields[6])) return "the lock suit is not a whole number";
		next = 7;
	}
	int value = 0;
	for (; next < fields.size(); ++next) {
		const std::string& token = fields[next];
		if (IsLayoutNumber(token)) {
			// The value is remembered because a key or lock takes its variant from the number
			// before its "sp". A 0 is skipped, as LoadCard skips it.
			if (StringToInt(token) != 0) value = StringToInt(token);
		} else if (token.rfind("sp", 0) == 0 && IsLayoutNumber(token, 2)) {
			const int type = StringToInt(token.substr(2));
			if (type < TCard::SPECIAL_KEY || type > TCard::SPECIAL_RECHARGE)
				return "unknown special card " + token.substr(2);
			const bool key = type == TCard::SPECIAL_KEY, lock = type == TCard::SPECIAL_LOCK;
			// The picture is looked up only when missing assets count as failures and the image
			// bank exists; otherwise any variant passes.
			if ((key || lock) && FailOnMissingAsset && ImageBank &&
			    !TCard::SpecialPictureExists(key ? TCard::KeyImageName(value) : TCard::LockImageName(value)))
				return std::string(key ? "unknown key " : "unknown lock ") + std::to_string(value);
		} else if (token.rfind("back", 0) == 0 && IsLayoutNumber(token, 4)) {
			const int back = StringToInt(token.substr(4));
			if (back < 0 || back > 1) return "unknown card back " + token.substr(4);
		} else if (token != "mirror") {
			return "unknown field '" + token + "'";
		}
	}
	return "";
}

} // namespace

int TLevel::SetPlayedCardValue(int value) {
	// The old value is handed to the card list before it is overwritten.
	if (Level && Level->cardList) Level->cardList->lastCardValue = LastPlayedCardValue;
	// A 10 is stored as 0, which is also the value after ClearVariables, so a 0 alone does not
	// tell the two apart.
	LastPlayedCardValue = value == 10 ? 0 : value;
	return 0;
}

int TLevel::AddCard(int value, int suit) {
	tempCardList->push_back(TCard::CreateNormal(value, suit));
	return 0;
}

int TLevel::ClearVariables(int keepStats) {
	cardsCleared = 0;
	// Load passes keepFoundation here, so a re-dealt duel keeps its draw counts and last played
	// value. The two multiplier marks are reset either way, as they hold for one deal.
	if (!keepStats) {
		stockCardDraws = biggestStockCardDraws = tableauCardsPlayed = 0;
		LastPlayedCardValue = 0;
	}
	generatedSkullMultiplier = generatedShieldMultiplier = 0;
	return 0;
}

// Returns 1 when it has replaced the pack with the fixed one; Load then skips the shuffle.
// Anything already added to tempCardList is thrown away.
int TLevel::CreateFixedLayout(int chapter, int hand) {
	if (chapter != 1 || hand != 1) return 0;
	tempCardList->clear();
	for (const auto& [value, suit] : FixedOrderHand1)
		AddCard(value, suit);
	return 1;
}

int TLevel::ShufflePack(TCardList& pack) {
	std::vector<TCardPtr> left(std::make_move_iterator(pack.begin()), std::make_move_iterator(pack.end()));
	pack.clear();
	while (!left.empty()) {
		// Each draw picks evenly among the cards left, and the erase takes out the slot that the
		// move has emptied. An empty pack passes through unchanged.
		const auto drawn = left.begin() + RandomInt(0, static_cast<int>(left.size()) - 1);
		pack.push_back(std::move(*drawn));
		left.erase(drawn);
	}
	return 0;
}

int TLevel::Load(int chapter, int hand, int keepFoundation, int foundationValue, int foundationSuit,
                 const std::string& name) {
	loading = 1;
	ClearVariables(keepFoundation);
	InitPositionGlobals();
	cardBackIndex = 1;
	if (cardList) cardList->Clear();
	cardList = std::make_shared<TCardList>();
	tempCardList = std::make_shared<TCardList>();

	// The pack: two of every value in each suit; hand 1-2 has three of every value in suits 0 and 2 only.
	const bool handOneTwo = chapter == 1 && hand == 2;
	// Hand 1-2 takes 20 rounds of 3 copies, 60 cards: values 1 to 10 in suit 0, then the same in
	// suit 2. Its suit jumps straight to 2 when the value passes 10.
	const int rounds = handOneTwo ? 20 : PackRounds;
	const int copies = handOneTwo ? 3 : 2;
	int value = 1, suit = 0;
	for (int round = 0; round < rounds; ++round) {
		for (int copy = 0; copy < copies; ++copy)
			AddCard(value, suit);
		if (++value > 10) {
			value = 1;
			suit = handOneTwo ? 2 : suit + 1;
		}
	}

	// Jokers join the pack while the fan has room; a player who keeps resetting the hand gets more.
	int emptySlots = 0;
	if (!InEditor()) {
		emptySlots = SaveData->CountEmptyFanSlots();
		if (chapter >= 2 && emptySlots > 0) {
			const int roll = RandomInt(0, 10000);
			int chance = static_cast<int>(JokerChance * (1 + SaveData->GetPercentGuile(-1) / 100.0));
			// Hand 2-1 replaces the chance worked out from the guile percentage, so its first
			// joker is all but certain: only a roll of exactly 10000 misses.
			if (chapter == 2 && hand == 1) chance = JokerChanceHand2_1;
			if (HandResetCounter > 0) {
				std::cout << "RUBBER BANDING JOKERS:" << HandResetCounter << std::endl;
				chance += JokerChancePerReset * HandResetCounter;
			}
			PrintDebugLine("Joker Chance=" + std::to_string(chance));
			// Two jokers need a low roll, two free slots and a duel that has been refreshed
			// before. When one of these is not met, the same roll can still give a single joker
			// below.
			if (roll <= TwoJokerRoll && emptySlots > 1 && GameScreen && GameScreen->duelModeRefreshCount > 0) {
				PrintDebugLine("Created 2 Jokers");
				tempCardList->push_back(TCard::CreateWildCard(0));
				tempCardList->push_back(TCard::CreateWildCard(0));
				emptySlots -= 2;
			} else if (roll < chance) {
				PrintDebugLine("Created 1 Joker");
				tempCardList->push_back(TCard::CreateWildCard(0));
				emptySlots -= 1;
			}
		}
		// The wildcard roll is still drawn, but no wildcard joins the pack.
		if (chapter >= 3 && emptySlots > 0) {
			// The result is unused, but leaving out the draw would shift the later random numbers
			// and with them the shuffle.
			RandomInt(0, 10000);
			if (HandResetCounter > 0) std::cout << "RUBBER BANDING WILDCARDS:" << HandResetCounter << std::endl;
			PrintDebugLine("Wildcard Chance=0");
		}
	}
	if (!CreateFixedLayout(chapter, hand)) ShufflePack(*tempCardList);

	fileName = name.empty() ? std::to_string(chapter) + "-" + std::to_string(hand) + ".txt" : name;
	const std::string path = (Game ? Game->DataPrefix : std::string()) + "data/levels/" + fileName;
	// The file is read again unless keepLayout_ is set and the path is the same as last time.
	if (!keepLayout_ || layoutPath_ != path) {
		layoutLines_ = ReadLayoutLines(path);
		layoutPath_ = path;
	}
	size_t lineIndex = 0;
	// Past the end of the file this returns an empty line, which Load takes to mean that the pack
	// card gets no place in the layout.
	auto nextLine = [&]() { return lineIndex < layoutLines_.size() ? layoutLines_[lineIndex++] : std::string(); };
	for (const TCardPtr& packCard : *tempCardList) {
		std::string line = nextLine();
		// A special line makes its own card and uses up no pack card. With a plain line, a special
		// line and a plain line, the first and third take the first two pack cards. The loop ends
		// with the pack, so lines beyond its last card are not dealt.
		while (line.find("sp") != std::string::npos) {
			TCardPtr special = std::make_shared<TCard>();
			special->normal = 0;
			LoadCard(special, line);
			line = nextLine();
		}
		if (line.empty())
			cardList->push_back(packCard);
		else
			LoadCard(packCard, line);
	}

	// Hand 1-1 gets no bonus cards, which keeps its fixed order intact.
	if (!(chapter == 1 && hand == 1)) {
		const int tableauCards = cardList->CountTableau();
		if (SaveData->inventory->IsWearingAbility(AbilityBonusStock89)) {
			CreateBonusStockCard(8, tableauCards - 1);
			CreateBonusStockCard(9, tableauCards - 1);
		}
		if (SaveData->inventory->IsWearingAbility(AbilityBonusStock10)) CreateBonusStockCard(10, tableauCards - 1);
	}
	const int stockCards = SetStockPileCoords();
	const int tableauCards = static_cast<int>(cardList->size()) - stockCards;
	if (IsDuel() && !InEditor()) {
		if (SaveData->inventory->CountAbilities(1, 0, 1, 0) >= 1) AddSpecialCards(TCard::SPECIAL_RECHARGE, 1);
		if (!handOneTwo) {
			// A tenth of the cards outside the stock, rounded down: 28 give 2 skulls and 2
			// shields, fewer than 10 give none.
			const int share = tableauCards * 10 / 100;
			AddSpecialCards(TCard::SPECIAL_SKULL, share);
			AddSpecialCards(TCard::SPECIAL_SHIELD, share);
		}
		// The piles are laid out again because AddSpecialCards has moved the displaced cards into
		// the stock.
		SetStockPileCoords();
	}

	topStockCard = cardList->GetTopStockCard();
	DrawCardFromStock(1);
	// A re-dealt duel shows the same foundation card as before.
	if (keepFoundation && foundationValue > 0 && topFoundationCard) {
		for (const TCardPtr& card : *cardList)
			if (card->normal && card->value == foundationValue && card->suit == foundationSuit) {
				// Value and suit are swapped, not overwritten, so the hand still holds the same
				// set of cards. The search stops at the first match; going on would swap the
				// foundation card away again.
				std::swap(card->value, topFoundationCard->value);
				std::swap(card->suit, topFoundationCard->suit);
				card->CalcImage();
				topFoundationCard->CalcImage();
				break;
			}
	}
	AddPlayerWildcards();
	// The editor keeps the tableau only; stock, fan and foundation cards go once the deal is
	// complete.
	if (InEditor())
		cardList->remove_if([](const TCardPtr& card) { return card->stock || card->fan || card->foundation; });
	loading = 0;
	return 0;
}

std::vector<std::string> TLevel::ReadLayoutLines(const std::string& path) const {
	// A hand without its layout could only be dealt all to the stock; that is a broken data folder. The editor
	// may start a layout that does not exist yet.
	std::vector<std::string> lines;
	std::unique_ptr<plat::ReadStream> layout;
	if (!InEditor() || FileExists(path)) layout = ReadFileOrFail(path);
	while (layout && !layout->Eof()) {
		std::string line = layout->ReadLine();
		// A garbled line would deal a card nobody placed, or end the game on a picture that names neither the file
		// nor the line.
		if (const std::string fault = line.empty() ? "" : LayoutLineFault(line); !fault.empty())
			ShowError("Error in layout file " + path + " at line " + std::to_string(lines.size() + 1) + " (" + fault +
			              "): " + line,
			          1, 1);
		// Empty lines are stored too: they keep the line numbers in the error message right, and
		// each leaves one pack card without a place.
		lines.push_back(std::move(line));
	}
	return lines;
}

int TLevel::LoadCard(const TCardPtr& card, const std::string& line) {
	std::string rest = line;
	// Once the line is used up the target is left alone, so a short line such as 400,300 keeps the
	// card's own values for the rest.
	auto field = [&rest](int& target) {
		if (rest.empty()) return false;
		target = StringToInt(SplitNext(rest, ','));
		return true;
	};
	int number = 0;
	if (field(number)) card->x = card->ox = static_cast<float>(number);
	if (field(number)) card->y = card->oy = static_cast<float>(number);
	card->tableau = 1;
	card->fromTableau = 1;
	int face = card->faceUp;
	field(face);
	if (face == 1)
		card->SetFaceUp(0);
	else
		card->SetFaceDown();
	card->originalFaceUp = card->faceUp;
	if (field(number)) card->Rotation = card->originalRotation = static_cast<float>(number);
	if (field(number)) card->bow = card->originalBow = card->testBow = number;
	if (field(number)) card->lockCounter = card->originalLockCounter = card->testLockCounter = number;
	// A lock suit outside the three suits counts as suit 0; a negative one would name no suit-lock picture.
	if (card->lockCounter > 0 && field(number)) card->lockSuit = number > 2 || number < 0 ? 0 : number;
	while (!rest.empty()) {
		const std::string token = SplitNext(rest, ',');
		if (token.find("sp") != std::string::npos) {
			card->specialType = StringToInt(token.substr(2));
			if (card->specialType == TCard::SPECIAL_KEY || card->specialType == TCard::SPECIAL_LOCK) {
				// The variant arrives as the value, so it must stand before the "sp" token: a 3
				// followed by a key's token gives specialSubType 3 and value 0.
				card->specialSubType = card->value;
				card->value = 0;
			}
		} else if (token.find("back") != std::string::npos) {
			card->cardBack = StringToInt(token.substr(4));
		} else if (token.find("mirror") != std::string::npos) {
			card->ScaleX = -1;
		} else if (const int tokenValue = StringToInt(token); tokenValue != 0) {
			card->value = tokenValue;
		}
	}
	// The face was set before the special type and card back were known, so the picture is chosen
	// again here.
	if (card->specialType != 0 && card->faceUp) card->SetFaceUpImage(1);
	if (card->cardBack > 0 && !card->faceUp) card->SetFaceDownImage();
	cardList->push_back(card);
	return 0;
}

int TLevel::Save(int chapter, int hand, const std::string& name) {
	const std::string file =
	    name.empty() ? std::to_string(chapter) + "-" + std::to_string(hand) + ".txt" : name + ".txt";
	// The name may come from the editor's input; it must stay one file in the levels folder.
	if (!IsSafeFileName(file)) return 0;
	const std::string path = (Game ? Game->DataPrefix : std::string()) + "data/levels/" + file;
	plat::WriteStream out(path);
	for (const TCardPtr& card : *cardList) {
		// Cards outside the play area are silently left out of the file. The lower bounds, x 0 and
		// y 79, are still saved; x equal to VirtualWidth is not.
		if (!card->tableau || card->x < 0 || card->x >= VirtualWidth || card->y < 79 || card->y > VirtualHeight - 200)
			continue;
		std::string line = std::to_string(Truncate(card->x)) + "," + std::to_string(Truncate(card->y)) + "," +
		                   (card->faceUp ? "1" : "0") + "," + std::to_string(Truncate(card->Rotation)) + "," +
		                   std::to_string(card->bow) + "," + std::to_string(card->lockCounter);
		if (card->lockCounter > 0) line += "," + std::to_string(card->lockSuit);
		if (card->specialType != 0) {
			// This number goes ahead of the "sp" token because LoadCard reads the variant from it.
			// Other kinds write a 0, which LoadCard ignores.
			if (card->specialType == TCard::SPECIAL_STORY)
				line += "," + std::to_string(card->value);
			else if (card->specialType == TCard::SPECIAL_KEY || card->specialType == TCard::SPECIAL_LOCK)
				line += "," + std::to_string(card->specialSubType);
			else
				line += ",0";
			line += ",sp" + std::to_string(card->specialType);
		}
		if (card->cardBack > 0) line += ",back" + std::to_string(card->cardBack);
		if (card->ScaleX == -1) line += ",mirror";
		out.WriteLine(line);
	}
	return SaveDesignerFile(path, out.Bytes());
}

std::string TLevel::GetFileName() const {
	return std::to_string(Player->Level) + "-" + std::to_string(SaveData->hand) + ".txt";
}

// Puts specials in the places of random plain tableau cards without a bow and sends the displaced
// cards to the stock. The hand grows by one card per special, and it stops early when no candidate
// is left.
int TLevel::AddSpecialCards(int kind, int count) {
	std::vector<TCardPtr> candidates;
	for (const TCardPtr& card : *cardList)
		if (card->tableau && card->normal && !card->bow) candidates.push_back(card);
	if (kind == TCard::SPECIAL_SKULL && SaveData->SkillIsActive(15)) count++;
	for (int made = 0; made < count && !candidates.empty(); ++made) {
		const auto pick = candidates.begin() + RandomInt(0, static_cast<int>(candidates.size()) - 1);
		const TCardPtr displaced = *pick;
		candidates.erase(pick);
		int multiplier = 1;
		const int roll = RandomInt(1, 100);
		// Rolls 1 to 5 give 5 only in a refreshed duel; otherwise they fall through to 3, as rolls
		// 6 to 10 do.
		if (roll <= 5 && GameScreen && GameScreen->duelModeRefreshCount > 0)
			multiplier = 5;
		else if (roll <= 10)
			multiplier = 3;
		// Only one multiplied skull and one multiplied shield per deal; a recharge card keeps no such count, so
		// it never takes the shields' turn.
		int* generated = kind == TCard::SPECIAL_SKULL    ? &generatedSkullMultiplier
		                 : kind == TCard::SPECIAL_SHIELD ? &generatedShieldMultiplier
		                                                 : nullptr;
		if (multiplier > 1 && generated) {
			// The first multiplied card of a kind sets the mark; a later one in the same deal
			// falls back to 1.
			if (*generated)
				multiplier = 1;
			else
				*generated = 1;
		}
		// Added after the limit above, so with this skill even a plain shield gets 2, and a
		// tripled one 4.
		if (kind == TCard::SPECIAL_SHIELD && SaveData->SkillIsActive(14)) multiplier++;
		TCardPtr special = TCard::CreateSpecialCard(kind, multiplier);
		// The special takes over the displaced card's fields here, before the lines below clear
		// its location and lock.
		displaced->CopyFields(*special, 1, 1, 0);
		cardList->insert(std::find(cardList->begin(), cardList->end(), displaced), special);
		displaced->lockCounter = displaced->testLockCounter = displaced->originalLockCounter = 0;
		displaced->lockSuit = 0;
		displaced->ClearLocation();
		displaced->stock = displaced->fromStock = 1;
		displaced->Rotation = displaced->originalRotation = 0;
		displaced->cardBack = 0;
		cardList->MoveCardToTop(displaced);
	}
	return 0;
}

int TLevel::CreateBonusStockCard(int value, int firstIndex) {
	TCardPtr card = TCard::CreateNormal(value, RandomInt(0, 2));
	const int count = static_cast<int>(cardList->size());
	if (count == 0) {
		cardList->push_back(card);
		return 0;
	}
	// The clamp covers a layout without tableau cards, where firstIndex is -1. As the card goes in
	// before the index drawn, it never becomes the last of the list.
	const int index = RandomInt(std::max(firstIndex, 0), count - 1);
	cardList->insert(std::next(cardList->begin(), index), card);
	return 0;
}

int TLevel::AddPlayerWildcards() {
	for (int slot = 0; slot < TSaveData::GetMaxWildCardSlots(); ++slot) {
		const int value = SaveData->wildcards[slot];
		// An empty slot holds -1; 0 is a real entry, the value that jokers are created with.
		if (value == -1) continue;
		TCardPtr card = TCard::CreateWildCard(value);
		card->fan = card->fromFan = 1;
		card->SetFaceUp(1);
		card->fanSlot = slot;
		card->SetFanCoords();
		cardList->push_back(card);
	}
	return 0;
}

// Adds a joker only to an empty fan and not while a duel refreshes its layout. It is entered both
// in the save data and in the card list, and 1 is returned only when one was added.
int TLevel::AddBonusWildCards() {
	if (GameScreen && GameScreen->duelModeRefreshingLayout) return 0;
	if (!SaveData->inventory->IsWearingAbility(AbilityBonusJoker) || SaveData->CountFullFanSlots() != 0) return 0;
	TCardPtr joker = TCard::CreateWildCard(0);
	joker->fanSlot = SaveData->GetFanSlot(0);
	SaveData->InsertWildcard(*joker);
	joker->fan = joker->fromFan = 1;
	joker->SetFaceUp(1);
	joker->SetFanCoords();
	cardList->push_back(joker);
	ZOrderFanCards();
	return 1;
}
