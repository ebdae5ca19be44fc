#pragma once
// A parish over small hand-made tables, for tests that need a few exact
// rows: three decks (Tutorial in use from the start, Mill to unlock, Trades a
// selector), three tiny name lists and two deck sin tables, written to a
// content root of its own.
//
// Tutorial: a Poor farmer couple; sins 1 (anyone; Avarice +2/-4, gold +3 /
// -1) and the group "hymn" (2 for men, 3 for women). Mill: two Poor millers
// and a Commoner baker woman; sin 10 for millers only; unlocking it refills
// the pool to 4.

#include "core/GameData.h"
#include "support/ContentRoot.h"
#include "support/LogCapture.h"
#include "support/Parish.h"

namespace TestSupport {

inline const char* kSmallDecks =
    "Deck,ImprovementName,isSelector,Beggar,Poor,Commoner,Decent,Wealthy,Royalty,Icon,banner,ProgressName,"
    "UnlockMessage,UnlockModifiers\n"
    "Tutorial,The Box,,,Farmer(1/1),,,,,Box,,Box,,\n"
    "Mill,The Mill,,,Miller(2/0),Baker(0/1),,,,Mill,mill,Mill,A mill turns.,DeedPool 4\n"
    "Trades,,x,,Carter,,,,,,,,,\n";

inline const char* kSinColumns =
    "ID,Sin,Whisper,Group,Forgive,Punish,Category,Gender Requirement,Profession Requirement,Season Requirement,"
    "Forgive Sin Modifiers,Punish Sin Modifiers\n";

inline Vaskor::GameData SmallTables(const ContentRoot& content) {
    content.Write("Decks/Tutorial.csv",
                  std::string(kSinColumns) +
                      "1,I hid a sack from the tithe.,A $gender$ hid a sack from $ppos$ lord.,,Go.,"
                      "Pay it.,Avarice,Neutral,,Any,\"Avarice(2)\nGold(3)\",\"Avarice(-4)\nGold(-1)\"\n"
                      "2,I sang too loud.,Someone sang.,hymn,Go.,Hush.,Pride,Male,,Any,Pride(1),Pride(-1)\n"
                      "3,I hummed at mass.,Someone hummed.,hymn,Go.,Hush.,Pride,Female,,Any,Pride(2),"
                      "Pride(-2)\n");
    content.Write("Decks/Mill.csv",
                  std::string(kSinColumns) +
                      "10,I wet the flour.,The flour is heavy.,,Go.,Repent.,Avarice,Neutral,Miller,Any,"
                      "Avarice(3),Avarice(-3)\n");
    Vaskor::GameData data;
    data.decks = kSmallDecks;
    data.firstNames = "Sex,Name\nMale,Odo\nMale,Berin\nMale,Wido\nFemale,Agna\nFemale,Ede\n";
    data.familyNames = "Name\nReed\nThatch\nMoss\n";
    data.wealthRanges = "WealthLevel,Minimum,Maximum\n1,0,2\n2,1,4\n";
    return data;
}

// Its log capture starts before the parish is built, so the warnings of
// start-up are kept (and off the console).
struct SmallParish {
    LogCapture log;
    ContentRoot content;
    Parish parish{SmallTables(content)};
    Vaskor::Game& game = parish.game;
};

}  // namespace TestSupport
