#pragma once
// THighScoreList: the game object's high-score table (Game.HighScores). So far only made with the game object;
// the table and its file come with the high scores.

class THighScoreList final {};
