#include "ConsoleUi.h"

#include <poll.h>
#include <unistd.h>

#include "Terminal.h"
#include "app/pravonefrm.h"
#include "text/Cp1252.h"
#include "text/Numbers.h"

namespace pravone {

namespace {

// What is shown before the answer: the prompt, the default answer in brackets, a blank.
std::string promptText(int fd, const Text& prompt, const Text& defaultAnswer) {
    Text shown = prompt;
    if (!defaultAnswer.empty()) shown += u" [" + defaultAnswer + u"]";
    if (!shown.empty() && shown.back() != u' ' && shown.back() != u'\n') shown += u' ';
    return terminalText(fd, shown);
}

}  // namespace

ConsoleUi::ConsoleUi(bool showStatus, InterruptPipe* interrupts)
    : showStatus_(showStatus),
      interrupts_(interrupts),
      input_(kStandardInput),
      waitLine_(kStandardError, !showStatus && ::isatty(kStandardError) == 1),
      inputIsTerminal_(::isatty(kStandardInput) == 1) {}

void ConsoleUi::messageBox(const Text& text, const Text&, BoxIcon icon) {
    if (icon == BoxIcon::Critical) {
        ++errorBoxes_;
        printLine(kStandardError, text);
        return;
    }
    printLine(kStandardOutput, text);
}

std::optional<Text> ConsoleUi::inputBox(const Text& prompt, const Text&,
                                        const Text& defaultAnswer) {
    if (stopping_) return std::nullopt;  // a run being stopped asks nothing more
    for (;;) {
        std::optional<Text> answer = readAnswer(prompt, defaultAnswer);
        if (!answer) return answer;
        // Asked again here, where the refusal can be seen whatever the status texts do.
        const auto refused = firstNonCp1252(*answer);
        if (!refused) return answer;
        // A character beyond 16 bits is shown whole: both halves of its surrogate pair.
        const std::size_t at = answer->find(*refused);
        const bool pair = *refused >= 0xD800 && *refused < 0xDC00;
        printLine(kStandardError, u"caractère non enregistrable : " +
                                      answer->substr(at, pair ? 2 : 1) +
                                      u", donner une autre réponse");
    }
}

std::optional<Text> ConsoleUi::readAnswer(const Text& prompt, const Text& defaultAnswer) {
    writeAll(kStandardError, promptText(kStandardError, prompt, defaultAnswer));
    std::string line;
    const LineReader::Outcome outcome = input_.readLine(line, interrupts_ ? interrupts_->fd() : -1);
    // A terminal echoes the answer's line end; otherwise the prompt's line is ended here.
    if (outcome != LineReader::Outcome::Line || !inputIsTerminal_) writeAll(kStandardError, "\n");

    switch (outcome) {
        case LineReader::Outcome::Line:
            break;
        case LineReader::Outcome::EndOfInput:
            return std::nullopt;
        case LineReader::Outcome::Interrupted:
            interrupts_->take();
            ++interruptCount_;
            stopRun(u"réponse annulée : travail arrêté par Ctrl+C");
            return std::nullopt;
    }
    // An empty line takes the default answer, as Enter does in a box.
    return line.empty() ? defaultAnswer : fromUtf8(line);
}

void ConsoleUi::statusChanged(const Text& text) {
    if (showStatus_) printLine(kStandardError, text);
    // Timer1 runs exactly while the run waits.
    if (timer1_.running()) waitLine_.show(text);
}

void ConsoleUi::processEvents() {
    handleInterrupts();
}

void ConsoleUi::waitForEvents() {
    if (stopping_) {
        form_->arr_Click();  // a run being stopped waits no more
        return;
    }
    pollfd interrupt{interrupts_ ? interrupts_->fd() : -1, POLLIN, 0};
    ::poll(&interrupt, 1, timer1_.millisecondsToNextTick());
    // One kind of event at a time: a tick after an interrupted wait would count below zero.
    if (handleInterrupts()) return;
    if (timer1_.takeTick()) form_->Timer1_Timer();
}

void ConsoleUi::setTimerInterval(int milliseconds) {
    timer1_.start(milliseconds);
    // Timer1 runs exactly while the run waits.
    if (interrupts_) interrupts_->setWaiting(timer1_.running());
    if (timer1_.running()) {
        showWaitStart();
    } else {
        waitLine_.clear();
    }
}

void ConsoleUi::showWaitStart() {
    if (!form_) return;
    const Waits& waits = form_->engine().waits();
    // The window's status panel counts from the first tick on; a terminal shows the whole delay
    // at once, so that a wait never looks like a hang.
    if (waits.waitKind() == u"A" && waits.waitSeconds() > 0)
        waitLine_.show(u" attendre " + numberText(waits.waitSeconds()) + u" seconde[s] ");
}

bool ConsoleUi::handleInterrupts() {
    if (!interrupts_) return false;
    bool any = false;
    while (const std::optional<Interrupt> interrupt = interrupts_->take()) {
        any = true;
        if (++interruptCount_ == 1 && *interrupt == Interrupt::DuringWait) {
            form_->int_Click();
            waitLine_.clear();
            printLine(kStandardError, u"attente interrompue ; un autre Ctrl+C arrête le travail");
        } else {
            stopRun(u"travail arrêté par Ctrl+C");
        }
    }
    return any;
}

void ConsoleUi::stopRun(const Text& notice) {
    waitLine_.clear();
    if (!stopping_) printLine(kStandardError, notice);
    stopping_ = true;
    form_->arr_Click();
}

}  // namespace pravone
