/*
 * Checks parseOrderLine against a table of job lines, and trimLeadingBlanks on two texts. The rows
 * show the keyword upper-cased after leading blanks, one separator among colon, dash, dot or
 * blank, and a word ending at a blank or after its closing quote. A line without a separator comes
 * back with ok false but its keyword filled.
 */
#include <gtest/gtest.h>

#include "engine/OrderLine.h"

namespace pravone {
namespace {

// One row of the table: the line, then the expected fields; text keeps the blanks after the
// separator that word drops, as in "att: 10 ".
struct Cut {
    Text line;
    bool ok;
    Text keyword, word, text;
};

TEST(ParseOrderLine, CutsEveryLineOfTheTable) {
    const Cut cases[] = {
        {u"ATTENDRE:10", true, u"ATTENDRE", u"10", u"10"},
        {u"   att: 10 ", true, u"ATT", u"10", u" 10 "},
        {u"M Bonjour à tous", true, u"M", u"Bonjour", u"Bonjour à tous"},
        {u"ATT -5", true, u"ATT", u"5", u"5"},
        {u"A.5", true, u"A", u"5", u"5"},
        {u"NOTES-abc def", true, u"NOTES", u"abc", u"abc def"},
        {u"V::x", true, u"V", u":x", u":x"},
        {u"C:FC,a.txt,b.txt", true, u"C", u"FC,a.txt,b.txt", u"FC,a.txt,b.txt"},
        {u"M:", true, u"M", u"", u""},
        {u":x", true, u"", u"x", u"x"},
        {u"GOTO", false, u"GOTO", u"", u""},
        {u"GOTO   ", false, u"GOTO", u"", u""},
        {u"", false, u"", u"", u""},
        {u"   ", false, u"", u"", u""},
        // the grammar's own examples
        {u"Log : oui", true, u"LOG", u"oui", u" oui"},
        {u"L-O", true, u"L", u"O", u"O"},
        {u"M", false, u"M", u"", u""},
        {u"M   ", false, u"M", u"", u""},
        {u"  R:fin  ", true, u"R", u"fin", u"fin  "},
        {u"attendre-10", true, u"ATTENDRE", u"10", u"10"},
        {u"Attendre : 10", true, u"ATTENDRE", u"10", u" 10"},
        {u"S:=,&A,5,suite", true, u"S", u"=,&A,5,suite", u"=,&A,5,suite"},
        {u"S:=,&A,5 x,suite", true, u"S", u"=,&A,5", u"=,&A,5 x,suite"},
        {u"M:Bonjour à tous", true, u"M", u"Bonjour", u"Bonjour à tous"},
        // quoted argument words
        {u"E:\"C:\\Mes outils\\x.exe\" /s", true, u"E", u"\"C:\\Mes outils\\x.exe\"",
         u"\"C:\\Mes outils\\x.exe\" /s"},
        {u"E:\"C:\\a b", true, u"E", u"\"C:\\a b\"", u"\"C:\\a b"},
        {u"E: \"a\"b c", true, u"E", u"\"a\"", u" \"a\"b c"},
        // only the blank separates: a tab belongs to the keyword
        {u"ATT\t5", false, u"ATT\t5", u"", u""},
        {u"\tA:5", true, u"\tA", u"5", u"5"},
        {u"é:x", true, u"É", u"x", u"x"},
    };
    // Each field is compared on its own and the line is printed in UTF-8, so a bad row names
    // itself and the other rows still run.
    for (const Cut& c : cases) {
        const OrderLine cut = parseOrderLine(c.line);
        EXPECT_EQ(cut.ok, c.ok) << toUtf8(c.line);
        EXPECT_EQ(cut.keyword, c.keyword) << toUtf8(c.line);
        EXPECT_EQ(cut.argumentWord, c.word) << toUtf8(c.line);
        EXPECT_EQ(cut.argumentText, c.text) << toUtf8(c.line);
    }
}

// Only the blank is removed: the tab and the blank after it stay, and a text of blanks alone
// becomes empty.
TEST(TrimLeadingBlanks, RemovesBlanksOnly) {
    Text text = u"  \t x ";
    trimLeadingBlanks(text);
    EXPECT_EQ(text, u"\t x ");
    text = u"   ";
    trimLeadingBlanks(text);
    EXPECT_EQ(text, u"");
}

}  // namespace
}  // namespace pravone
