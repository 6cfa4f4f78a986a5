#pragma once

#include "text/Text.h"

namespace pravone {

// The upper case of the characters from U+00E0 on, for toUpperChar.
char16_t toUpperBeyondAscii(char16_t c);

// Upper case as the platform gives it for every character a job file can hold: ASCII and
// Latin-1 letters, and š œ ž ÿ. Other characters are left as they are.
inline char16_t toUpperChar(char16_t c) {
    if (c < 0xE0) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
    return toUpperBeyondAscii(c);
}
Text toUpper(TextView text);

// True when both texts are equal once put in upper case.
bool equalsIgnoreCase(TextView a, TextView b);

// A text in upper case, for looking names up in tables kept in upper case: the text itself when
// it is upper case already, a copy on the stack when it is short, on the heap only otherwise.
class UpperView {
  public:
    explicit UpperView(TextView text);
    UpperView(const UpperView&) = delete;
    UpperView& operator=(const UpperView&) = delete;

    // The text in upper case, valid as long as this object and the text it was made from.
    TextView view() const { return view_; }

  private:
    char16_t small_[32];
    Text large_;
    TextView view_;
};

}  // namespace pravone
