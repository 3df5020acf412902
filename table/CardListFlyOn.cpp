// The deal-in: the table's cards fly one by one from below the screen to their places on the card layer, while the
// cards themselves stay hidden until the play screen's cards-appear animation ends.

#include "table/CardList.h"

#include "effects/Particle.h"
#include "effects/ParticleList.h"
#include "shell/ChannelArray.h"
#include "shell/Game.h"
#include "shell/GameSound.h"
#include "shell/ImageBank.h"
#include "shell/SoundBank.h"
#include "table/GameScreen.h"
#include "table/SoundTriggers.h"
#include "toolkit/Color.h"

#include <cmath>

namespace {

// One picture of a card on its way; on arrival it stops turned as the card and asks for the landing sound.
void FlyPicture(const TCardPtr& card, const std::shared_ptr<TGameImage>& picture, float startY, bool dim) {
	if (!picture || !CardParticles) return;
	const float sx = static_cast<float>(VirtualWidth) / 2;
	const float ticks = std::max(1.0f, std::sqrt(card->x * card->x + (VirtualHeight - card->y) * (VirtualHeight - card->y)) / 18.0f);
	auto particle = TParticle::CreateSpecial(picture, sx, startY, (card->x - sx) / ticks, (card->y - startY) / ticks, 0,
	                                         0, 0, 0, 0, 1, 0, 0);
	particle->Rotation = card->Rotation;
	particle->NoOutOfBounds = 1;
	particle->DestX = static_cast<int>(card->x);
	particle->DestY = static_cast<int>(card->y);
	if (dim) particle->Color = TColor::Create(TCard::DIM_CARD, TCard::DIM_CARD, TCard::DIM_CARD, 1.0f);
	const float pan = card->CalcPan();
	const float rotation = card->Rotation;
	particle->DestinationReached = [pan, rotation](const std::shared_ptr<TParticle>& arrived) {
		arrived->StopAtDestination();
		arrived->Rotation = rotation;
		arrived->DestinationReached = nullptr;
		if (SoundTriggers) {
			SoundTriggers->TriggerCardLand = 1;
			SoundTriggers->TriggerCardLandPan = pan;
		}
		return 0;
	};
	CardParticles->AddLast(particle);
}

} // namespace

int TCardList::FlyOnCards() {
	SetVisible(0);
	for (const auto& card : *this) {
		if (!card->tableau || card->specialType == TCard::SPECIAL_STORY) continue;
		const bool large = card->specialType == TCard::SPECIAL_LOCK && card->specialSubType >= TCard::FIRST_LARGE_LOCK &&
		                   card->specialSubType <= TCard::LAST_LARGE_LOCK;
		const float startY = static_cast<float>(VirtualHeight + (large ? 150 : 100));
		const bool dim = card->faceUp && !card->inPlay;
		FlyPicture(card, card->image, startY, dim);
		if (card->lockCounter > 0)
			FlyPicture(card, ImageBank->Find("suitlock" + std::to_string(card->lockSuit), 0), startY, false);
		if (card->bow) FlyPicture(card, ImageBank->Find("mask" + std::to_string(card->suit), 0), startY, !card->inPlay);
	}
	const bool storyDrop = GameScreen && GameScreen->MessageDialog;
	if (!storyDrop)
		if (auto sound = SoundBank->Find("shuffle"); sound && Game->Channels)
			Game->Channels->PlayGameSound(sound, nullptr, 0.8f, 0);
	return 1;
}
