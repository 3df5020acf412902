#pragma once
// TStoryCharacter: one figure on the story stage, sliding in from its side, with its speech bubble, the speaker's
// name and the spoken text. Only the story scene moves and draws it; it is on no particle layer.

#include "effects/Particle.h"

#include <memory>
#include <string>

class TLabel;
class TSineCounter;

class TStoryCharacter final : public TParticle {
public:
	static constexpr int WORD_WRAP_WIDTH = 740;

	float destX = 0;
	std::shared_ptr<TParticle> dialog;
	std::shared_ptr<TLabel> nameLabel, textLabel;
	std::shared_ptr<TSineCounter> sineCounter;
	int murkGlove = 0; // 1 for the hero, drawn from his outfit
	std::string fileName;
	// Whether the click-to-continue marker may show under the bubble.
	int showMarker = 0;

	static std::shared_ptr<TStoryCharacter> Create(const std::shared_ptr<TGameImage>& picture);
	int SetName(const std::string& text) override;
	static int GetXOffset(const std::string& name);
	int AddNameLabel(int x);
	int AddTextLabel(const std::string& text);
	int TransitionOn();
	int TransitionOff();
	int Manage();
	int SetAlpha(float alpha);
	int Draw() override;
	int DrawDialog();
	int Kill() override;
};
