/*
 * Checks the zone table and the helpers that read, register and substitute "&" zone names in line
 * text. Names are stored upper-cased in a map from name to value text, ordered by name.
 */
#include <gtest/gtest.h>

#include "engine/Zones.h"

namespace pravone {
namespace {

TEST(ZoneTable, AddsWithZeroOnlyWhenAbsentAndKeepsNamesInOrder) {
    ZoneTable zones;
    EXPECT_EQ(zones.find(u"B"), nullptr);
    zones.add(u"B");
    // set stores a value whether or not the name exists, so the later add on B must leave its "3"
    // alone.
    zones.set(u"A", u"7");
    zones.set(u"B", u"3");
    zones.add(u"B");
    ASSERT_NE(zones.find(u"B"), nullptr);
    EXPECT_EQ(*zones.find(u"B"), u"3");
    EXPECT_TRUE(zones.contains(u"A"));
    // contains compares exactly, so lower-case "a" misses "A".
    EXPECT_FALSE(zones.contains(u"a"));
    // The map is ordered by name, so A comes first even though B was added first.
    EXPECT_EQ(zones.zones().begin()->first, u"A");
}

TEST(ZoneNameAt, TakesTheRunOfLettersInUpperCase) {
    // A name is the run of letters after the "&", upper-cased. An accented É ends "&DÉBUT" after
    // "D", and a digit, a space or the end gives an empty name.
    const std::pair<Text, Text> cases[] = {
        {u"&Total1", u"TOTAL"}, {u"&ab cd", u"AB"}, {u"&DÉBUT", u"D"},
        {u"&1", u""},           {u"& x", u""},      {u"&", u""},
    };
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(zoneNameAt(text, 0), name) << toUtf8(text);
    }
    EXPECT_EQ(zoneNameAt(u"x=&n+1", 2), u"N");
}

TEST(RegisterZones, AddsEveryNamedZoneButNoneForALoneAmpersand) {
    ZoneTable zones;
    zones.set(u"A", u"5");
    // Trace: "&a" finds A and keeps its 5. "&Nouveau" and "&b" add NOUVEAU and B at "0". "& ",
    // "&1" and the final "&" name nothing.
    registerZones(u"O:&a,+,&Nouveau&b & &1 &", zones);
    std::map<Text, Text> expected = {{u"A", u"5"}, {u"NOUVEAU", u"0"}, {u"B", u"0"}};
    EXPECT_EQ(zones.zones(), expected);
}

TEST(ReplaceZones, PutsValuesInPlaceOfReferences) {
    ZoneTable zones;
    zones.set(u"A", u"3");
    zones.set(u"B", u"4");
    zones.set(u"AB", u"ab");
    zones.set(u"TOTAL", u"12");
    zones.set(u"X", u"&Y");
    zones.set(u"Y", u"boucle");
    const std::pair<Text, Text> cases[] = {
        {u"&a+&B=", u"3+4="},
        {u"&TOTAL.", u"12."},
        {u"&AB", u"ab"},
        {u"&X suite", u"&Y suite"},              // an inserted value is not read again
        {u"&NOUVEAU et &A", u"&NOUVEAU et &A"},  // an unknown name stops the replacement
        {u"&A &NOUVEAU &B", u"3 &NOUVEAU &B"},
        {u"Tom & &A", u"Tom & 3"},  // a lone "&" stays and does not stop
        {u"&1&a &", u"&13 &"},
        {u"sans zone", u"sans zone"},
        {u"", u""},
    };
    for (const auto& [text, replaced] : cases) {
        Text work = text;
        replaceZones(work, zones);
        EXPECT_EQ(work, replaced) << toUtf8(text);
    }
}

}  // namespace
}  // namespace pravone
