/*
 * Checks the job-file codec and the order keyword table. readJobLines splits file bytes into Text
 * lines and jobFileBytes turns lines back into bytes with CRLF after each, giving a false result
 * when a character cannot be stored. newJobLines builds the lines of a new job. orderOf maps
 * keyword text to an Order and orderCode gives an order's one-letter code.
 */
#include <gtest/gtest.h>

#include "jobs/JobFile.h"
#include "jobs/Orders.h"
#include "text/Cp1252.h"

namespace pravone {
namespace {

// All 256 byte values except CR and LF make one 254-byte line. The file must come back byte for
// byte, so every such byte reads as one character that writes back as the same byte.
TEST(JobFile, EveryByteButLineEndsReadsAndWritesBack) {
    std::string line;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n') line += static_cast<char>(b);
    }
    // Each line ends in CRLF because the writer always puts CRLF after every line, and only then
    // can its output equal this input.
    const std::string file = line + "\r\n" + line + "\r\n";
    const std::vector<Text> lines = readJobLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 254u);
    EXPECT_EQ(jobFileBytes(lines), file);
}

// A final CRLF adds no empty line, but "\r\n" alone gives one empty line and empty input gives
// none; in "a\r\r\nb" the lone CR and then the CRLF each end a line, giving a, empty, b.
TEST(JobFile, LinesEndAtCrLfOrALoneCr) {
    const std::pair<std::string, std::vector<Text>> cases[] = {
        {"", {}},
        {"a", {u"a"}},
        {"a\r\nb", {u"a", u"b"}},
        {"a\r\nb\r\n", {u"a", u"b"}},
        {"a\rb", {u"a", u"b"}},
        {"a\nb\nc", {u"a\nb\nc"}},  // lone LF stays in the line
        {"\r\n", {u""}},
        {"a\r\r\nb", {u"a", u"", u"b"}},
        {"\n", {u"\n"}},
        {"\xA3"
         "DAT\r\n",
         {u"£DAT"}},
    };
    for (const auto& [bytes, lines] : cases) {
        EXPECT_EQ(readJobLines(bytes), lines) << bytes;
    }
}

TEST(JobFile, WritesCrLfAfterEveryLineAndRefusesWhatItCannotStore) {
    // The empty middle line still gets its own CRLF, and é is written as the single byte \xE9.
    EXPECT_EQ(jobFileBytes({u"A:10", u"", u"M:é"}), std::string("A:10\r\n\r\nM:\xE9\r\n"));
    EXPECT_EQ(jobFileBytes({}), std::string());
    // One character the encoding cannot hold, anywhere in the lines, makes the whole result false
    // rather than a shortened file.
    EXPECT_FALSE(jobFileBytes({u"M:ok", u"M:✓"}));
}

// The name goes into both notes lines exactly as given, lower case kept, with a line of one space
// between them.
TEST(JobFile, NewJobTemplate) {
    EXPECT_EQ(newJobLines(u"paie"), (std::vector<Text>{u"Notes <<<<< paie Début >>>>>", u" ",
                                                       u"Notes <<<<< paie Fin   >>>>>"}));
}

// Each order takes a one-letter, a short and a full form in upper case, except Goto and Si, which
// have two. Near misses, lower case and empty text all give Order::Unknown.
TEST(Orders, EveryAcceptedFormAndNoOther) {
    const std::pair<Text, Order> cases[] = {
        {u"A", Order::Attendre},
        {u"ATT", Order::Attendre},
        {u"ATTENDRE", Order::Attendre},
        {u"C", Order::Commande},
        {u"CDE", Order::Commande},
        {u"COMMANDE", Order::Commande},
        {u"E", Order::Executer},
        {u"EXC", Order::Executer},
        {u"EXECUTER", Order::Executer},
        {u"F", Order::Fintest},
        {u"FIN", Order::Fintest},
        {u"FINTEST", Order::Fintest},
        {u"G", Order::Goto},
        {u"GOTO", Order::Goto},
        {u"L", Order::Log},
        {u"LOG", Order::Log},
        {u"M", Order::Message},
        {u"MSG", Order::Message},
        {u"MESSAGE", Order::Message},
        {u"N", Order::Notes},
        {u"NOTE", Order::Notes},
        {u"NOTES", Order::Notes},
        {u"O", Order::Operation},
        {u"OPE", Order::Operation},
        {u"OPERATION", Order::Operation},
        {u"P", Order::Parametre},
        {u"PRM", Order::Parametre},
        {u"PARAMETRE", Order::Parametre},
        {u"Q", Order::Question},
        {u"QST", Order::Question},
        {u"QUESTION", Order::Question},
        {u"R", Order::Repere},
        {u"REP", Order::Repere},
        {u"REPERE", Order::Repere},
        {u"S", Order::Si},
        {u"SI", Order::Si},
        {u"V", Order::Variable},
        {u"VAR", Order::Variable},
        {u"VARIABLE", Order::Variable},
        {u"CMD", Order::Unknown},
        {u"GOT", Order::Unknown},
        {u"LOGS", Order::Unknown},
        {u"", Order::Unknown},
        {u"att", Order::Unknown},
        {u"SIX", Order::Unknown},
    };
    for (const auto& [keyword, order] : cases) {
        EXPECT_EQ(orderOf(keyword), order) << toUtf8(keyword);
    }
    // For these two orders the code is the one-letter keyword that orderOf accepts.
    EXPECT_EQ(orderCode(Order::Variable), u'V');
    EXPECT_EQ(orderCode(Order::Si), u'S');
}

}  // namespace
}  // namespace pravone
