#pragma once
// TLoadingScreen: the loading bar and the loading screen shown while the resources load (Game.LoadingScreen).
// So far only made with the game object; the bar and the screen come with the loading sequence.

class TLoadingScreen final {};
