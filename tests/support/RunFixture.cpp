/*
 * Builds a pravonefrm over the fixture's scripted Ui, platform and clock, with the temporary
 * folder as program folder. Ticks of Timer1 move the clock one second before calling the form, and
 * run picks a job by name and launches it like the window's controls.
 */
#include "support/RunFixture.h"

#include <algorithm>

#include "jobs/JobFile.h"
#include "text/Cp1252.h"
#include "text/UpperCase.h"

namespace pravone::testing {

RunFixture::RunFixture() {
    // ScriptedUi calls this from a wait while the timer runs; form must already be started by
    // then.
    ui.onTick = [this] {
        clock.advance(1);
        form->Timer1_Timer();
    };
}

void RunFixture::writeJob(const std::string& name, const std::vector<Text>& lines) {
    const auto bytes = jobFileBytes(lines);
    ASSERT_TRUE(bytes) << "a test job must be storable";
    folder.write(name + ".TRV", *bytes);
}

pravonefrm& RunFixture::start(const Text& commandLine) {
    form =
        std::make_unique<pravonefrm>(ui, platform, clock, StartOptions{commandLine, folder.text()});
    form->Form_Load();
    return *form;
}

void RunFixture::run(const std::string& name) {
    if (!form) start();
    const auto& names = form->jobs().jobNames();
    // Job names are listed upper-cased, so the given name is upper-cased before the search; a
    // missing job fails the test.
    const auto found = std::find(names.begin(), names.end(), toUpper(fromUtf8(name)));
    ASSERT_NE(found, names.end()) << name;
    form->List1_Click(static_cast<int>(found - names.begin()));
    form->lan_Click();
}

Text RunFixture::logOf(const std::string& name) const {
    // Logs are stored as Windows-1252; a missing log reads as empty bytes and so as empty text.
    return decodeCp1252(folder.read(name + ".LOG"));
}

std::vector<Text> RunFixture::boxTexts() const {
    std::vector<Text> texts;
    for (const ShownBox& box : ui.boxes)
        texts.push_back(box.text);
    return texts;
}

}  // namespace pravone::testing
