/*
 * Tests LabelIndex and splitFields. LabelIndex maps a label to the first line, from the top, that
 * defines it, ignoring case. update rebuilds the index only when it is given a new version number.
 * splitFields cuts a text at commas into ArgFields without trimming, and refuses a text with more
 * pieces than allowed.
 */
#include <gtest/gtest.h>

#include "engine/ArgFields.h"
#include "engine/LabelIndex.h"

namespace pravone {
namespace {

TEST(LabelIndex, FindsTheFirstLabelFromTheTopWithoutRegardToCase) {
    // Labels come from "R:", "REPERE:", a "rep-" line with blanks around it, and a bare "R". "M:"
    // and "G:" lines define none.
    const std::vector<Text> lines = {u"M:x",           u"R:fin", u"REPERE:FIN",
                                     u"  rep-Boucle ", u"G:fin", u"R"};
    LabelIndex index;
    index.update(lines, 1);
    EXPECT_EQ(index.find(u"FIN"), 1);
    EXPECT_EQ(index.find(u"boucle"), 3);
    EXPECT_EQ(index.find(u"absent"), -1);
    EXPECT_EQ(index.find(u""), 5);  // "R" alone carries the empty label
    EXPECT_TRUE(index.definedElsewhere(u"fin", 1));
    EXPECT_TRUE(index.definedElsewhere(u"fin", 2));
    EXPECT_FALSE(index.definedElsewhere(u"boucle", 3));
    EXPECT_TRUE(index.definedElsewhere(u"boucle", 0));
}

TEST(LabelIndex, RebuildsOnlyWhenTheLinesChange) {
    std::vector<Text> lines = {u"R:a"};
    LabelIndex index;
    index.update(lines, 1);
    lines = {u"M:x", u"R:a"};
    // The version is still 1, so the index keeps its old answer even though the lines moved.
    index.update(lines, 1);  // same version: still the old answer
    EXPECT_EQ(index.find(u"a"), 0);
    index.update(lines, 2);
    EXPECT_EQ(index.find(u"a"), 1);
}

TEST(SplitFields, CutsAtCommasWithoutTrimming) {
    ArgFields fields;
    EXPECT_TRUE(splitFields(u"FC, a.txt,b", 3, fields));
    EXPECT_EQ(fields, (ArgFields{u"", u"FC", u" a.txt", u"b", u""}));
    EXPECT_TRUE(splitFields(u"", 3, fields));
    // An empty text clears every field from the last call.
    EXPECT_EQ(fields, ArgFields{});
    EXPECT_FALSE(splitFields(u"a,b,c,d", 3, fields));
    // Before refusing, the first three pieces are already stored, so field 3 holds "c".
    EXPECT_EQ(fields[3], u"c");
    EXPECT_TRUE(splitFields(u"=,a,b,L", 4, fields));
    EXPECT_FALSE(splitFields(u"=,a,b,L,M", 4, fields));
}

}  // namespace
}  // namespace pravone
