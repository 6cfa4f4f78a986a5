/*
 * Records every box and dialog the core opens and answers it from the front of the matching queue.
 * An empty queue means Cancel. waitForEvents turns each wait into one Timer1 tick, unless onWait
 * is set. FixedClock moves only through advance.
 */
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace pravone::testing {

void ScriptedUi::messageBox(const Text& text, const Text& title, BoxIcon icon) {
    boxes.push_back({text, title, icon});
    if (onBox) onBox(boxes.back());
}

std::optional<Text> ScriptedUi::inputBox(const Text& prompt, const Text& title,
                                         const Text& defaultAnswer) {
    prompts.push_back({prompt, title, defaultAnswer});
    // onPrompt runs before the queue is read, so it can queue the answer for this very prompt.
    if (onPrompt) onPrompt(prompts.back());
    if (answers.empty()) return std::nullopt;
    std::optional<Text> answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::int32_t> ScriptedUi::colorDialog(std::int32_t initial) {
    colorDialogs.push_back(initial);
    if (colorAnswers.empty()) return std::nullopt;
    const std::optional<std::int32_t> answer = colorAnswers.front();
    colorAnswers.pop_front();
    return answer;
}

std::vector<Text> ScriptedUi::openFileDialog(const Text& title,
                                             const std::vector<FileFilter>& filters,
                                             int selectedFilter) {
    fileDialogs.push_back({title, filters, selectedFilter});
    if (fileAnswers.empty()) return {};
    std::vector<Text> answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

void ScriptedUi::waitForEvents() {
    // A wait that nothing can end would hang the test run: stop loudly instead.
    if (++waits_ > 1'000'000) {
        ADD_FAILURE() << "the core waited for events a million times";
        std::abort();
    }
    if (onWait) {
        onWait();
    } else if (timerInterval > 0 && onTick) {
        onTick();
    }
}

void FixedClock::advance(int seconds) {
    std::tm moment{};
    moment.tm_year = time.year - 1900;
    moment.tm_mon = time.month - 1;
    moment.tm_mday = time.day;
    moment.tm_hour = time.hour;
    moment.tm_min = time.minute;
    // Seconds may overflow tm_sec; timegm normalizes them, and working in UTC means no
    // daylight-saving shift. From 2002-01-31 18:30:05, advance(21600) gives 2002-02-01 00:30:05.
    moment.tm_sec = time.second + seconds;
    moment.tm_isdst = 0;
    const std::time_t when = timegm(&moment);
    gmtime_r(&when, &moment);
    time = {moment.tm_year + 1900, moment.tm_mon + 1, moment.tm_mday,
            moment.tm_hour,        moment.tm_min,     moment.tm_sec};
}

}  // namespace pravone::testing
