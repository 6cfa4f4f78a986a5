// The substitution pass ends on any text, whatever the values hold, even a long text whose
// values hold the text itself.
#include <cstdlib>

#include "FuzzInput.h"
#include "engine/Substitution.h"

namespace {

// Values and answers that hold references themselves, so that expansion could run away.
class LoopingContext : public pravone::SubstitutionContext {
  public:
    pravone::Text nowText() override { return u"31/01/2002 18:30:05"; }
    pravone::Text lastAnswer() const override { return u"x£QST%1§1"; }
    pravone::Text currentFolder() override { return u"/£REP"; }
    pravone::Text specialFolderPath(int) override { return u"£W01"; }
    std::optional<pravone::Text> ask(const pravone::Text&, const pravone::Text&,
                                     const pravone::Text& defaultAnswer) override {
        return defaultAnswer;
    }
    pravone::Text jobName() const override { return u"FUZZ"; }
    bool commandLineGiven() const override { return false; }
    void writeLogLine(const pravone::Text&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LoopingContext context;
    const pravone::Text text = fuzzText(data, size);
    pravone::JobTables tables;
    // %3 and §2 give the text itself: a reference to them inside it refers to itself.
    tables.paramCount = 3;
    tables.paramValues = {u"", u"%1§1", u"", text};
    tables.paramPrompts = {u"", u"un", u"deux", u"trois"};
    tables.variableCount = 2;
    tables.variableValues = {u"", u"§1%2", text};
    pravone::Text expanded = text;
    pravone::expandReferences(expanded, tables, context);
    return 0;
}
