#pragma once
// Floating words and numbers: what a card, a hit, a potion or a buff just did. Each is one particle without a
// picture whose label holds the text; it rises, holds and fades. Damage, healing and combat words go on the HUD
// layer in the damage font, gold and story-item messages on the main layer in the stat fonts. A text that starts where
// texts of either layer already stand is moved up or down just clear of them.

#include <memory>
#include <string>

class TColor;

// A damage value in red, or white with the white flag; shown after the delay.
int CreateDamageNumberParticle(int x, int y, int value, float scale, int white, int delayMs);
int CreateHealTextParticle(int x, int y, const std::string& text);
// The colour stays the caller's: the text only reads it. With popIn the text springs up 20 px higher, large, and
// settles before it rises.
int CreateCombatTextParticle(int x, int y, const std::string& text, const std::shared_ptr<TColor>& color, int popIn,
                             int delayMs);
// A shield's gain or loss, rising like a combat text without pop-in. The two shields' texts start 68 px apart, so
// they are drawn smaller than the other combat texts, or "+3" over one shield would run into "+3" over the other.
int CreateShieldTextParticle(int x, int y, const std::string& text, const std::shared_ptr<TColor>& color);
int CreateRisingTextParticleMedium(float x, float y, const std::string& text);
int CreateTextParticle(float x, float y, const std::string& text);
