#pragma once

namespace eng {

// Where a line may break, judged from the two code points around the gap:
// after a space (not before another), between Chinese (or Japanese, Korean,
// full-width) characters and on either side of them, and after a hyphen
// before a letter; never before closing punctuation or after opening
// punctuation, and not at a newline (the layout ends lines there itself).
// It follows the Unicode rules on the texts an interface shows, for builds
// whose libraries lack a line-breaking library (the browser's).
bool LineBreakAllowedBetween(char32_t before, char32_t after);

}  // namespace eng
