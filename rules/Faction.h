#pragma once
// The suit shown on the card of a story character or a special person.

enum class Faction : int { Neutral = 0, Spades = 1, Hearts = 2, Clubs = 3, Diamonds = 4 };
