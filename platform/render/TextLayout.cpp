/*
 * Turns styled runs into measured, positioned lines. Tokenize splits the text into words, spaces
 * and newlines; Builder adds them to a pending line, and FinishLine converts that line into
 * pieces. Text keeps the index of its run throughout, so style is looked up only when measuring or
 * emitting. A Builder serves for one Run, which moves its result out.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

struct Part {
  size_t run;
  std::string text;
};

struct Token {
  enum Kind { Word, Space, Newline } kind;
  std::vector<Part> parts;  // a word may cross runs ("<b>Hel</b>lo" is still one word)
};

// Joins text of the same run into one part, so it is measured as a whole and becomes one piece
// rather than one per character.
void AppendParts(std::vector<Part>& dst, const std::vector<Part>& src) {
  for (const Part& p : src) {
    if (!dst.empty() && dst.back().run == p.run) {
      dst.back().text += p.text;
    } else {
      dst.push_back(p);
    }
  }
}

// Characters of one kind extend the last token even across runs, but each newline gets its own
// token, so two in a row leave an empty line between them. Dropping '\r' makes "\r\n" a single
// break. A token has at least one part, which Run relies on when it calls back().
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
  std::vector<Token> tokens;
  for (size_t r = 0; r < runs.size(); ++r) {
    for (char c : runs[r].text) {
      if (c == '\r') continue;
      Token::Kind kind = c == '\n' ? Token::Newline : c == ' ' ? Token::Space : Token::Word;
      if (kind != Token::Newline && !tokens.empty() && tokens.back().kind == kind) {
        AppendParts(tokens.back().parts, {Part{r, std::string(1, c)}});
      } else {
        tokens.push_back({kind, {Part{r, std::string(1, c)}}});
      }
    }
  }
  return tokens;
}

// UTF-8 continuation bytes have the form 10xxxxxx.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

class Builder {
 public:
  Builder(const std::vector<TextRun>& runs, float maxWidth, const TextLayout::Measurer& m)
      : runs_(runs), maxWidth_(maxWidth), measurer_(m) {}

  TextLayout::Result Run() {
    std::vector<Token> tokens = Tokenize(runs_);
    for (const Token& token : tokens) {
      // An empty line has no part to take its height from, so FinishLine uses the style of the run
      // remembered here.
      lastRun_ = token.parts.back().run;
      switch (token.kind) {
        case Token::Newline:
          FinishLine();
          // Spaces after a typed newline are kept as indentation; only those after a wrap are
          // dropped.
          wrappedStart_ = false;
          break;
        case Token::Space:
          // A wrapped line does not start with the spaces it was broken at.
          if (!(wrappedStart_ && line_.empty())) AppendParts(line_, token.parts);
          break;
        case Token::Word:
          PlaceWord(token.parts);
          break;
      }
    }
    // Closes the last line. "a\n" therefore gives two lines, the second empty, while text without
    // tokens gives none and a size of zero.
    if (!tokens.empty()) FinishLine();
    for (const TextLayout::Line& l : result_.lines) {
      result_.width = std::max(result_.width, l.width);
      result_.height += l.height;
    }
    return std::move(result_);
  }

 private:
  bool Wrapping() const { return maxWidth_ > 0; }
  // The small tolerance keeps rounding from wrapping text in a box made exactly as wide as the
  // text.
  bool Fits(const std::vector<Part>& parts) const { return Width(parts) <= maxWidth_ + 0.01f; }

  float Width(const std::vector<Part>& parts) const {
    float w = 0;
    for (const Part& p : parts) w += measurer_.Width(p.text, runs_[p.run].size, runs_[p.run].bold);
    return w;
  }

  void PlaceWord(const std::vector<Part>& word) {
    if (!Wrapping()) {
      AppendParts(line_, word);
      lineHasWord_ = true;
      return;
    }
    // The word is tried on a copy so that line_ is unchanged if it does not fit. In a box of 100
    // with a line of 60, a space of 10 and a word of 50, the total is 120, so the line ends at 60
    // and the word starts the next one.
    std::vector<Part> candidate = line_;
    AppendParts(candidate, word);
    if (Fits(candidate)) {
      line_ = std::move(candidate);
      lineHasWord_ = true;
      return;
    }
    if (lineHasWord_) {
      TrimTrailingSpaces();
      FinishLine();
      wrappedStart_ = true;
      if (Fits(word)) {
        line_ = word;
        lineHasWord_ = true;
        return;
      }
    }
    // Reached with line_ empty or holding only leading spaces; in the second case the broken word
    // continues after them.
    BreakWord(word);
  }

  // The word is wider than the box: fill lines character by character, at least one per line.
  void BreakWord(const std::vector<Part>& word) {
    for (const Part& part : word) {
      size_t i = 0;
      while (i < part.text.size()) {
        size_t end = i + 1;
        while (end < part.text.size() && IsContinuationByte(part.text[end])) ++end;
        std::vector<Part> glyph{Part{part.run, part.text.substr(i, end - i)}};
        std::vector<Part> candidate = line_;
        AppendParts(candidate, glyph);
        // The lineHasWord_ test lets the first character in whatever its width, so a very narrow
        // box still makes progress. With characters 10 wide and a box of 25, five characters split
        // 2, 2, 1, and the last line stays open for the text that follows.
        if (lineHasWord_ && !Fits(candidate)) {
          FinishLine();
          wrappedStart_ = true;
          candidate = glyph;
        }
        line_ = std::move(candidate);
        lineHasWord_ = true;
        i = end;
      }
    }
  }

  // Trailing spaces may span several runs, so emptied parts are removed and the search goes on.
  // Only PlaceWord calls this: a line ended by a newline keeps its trailing spaces in its width.
  void TrimTrailingSpaces() {
    while (!line_.empty()) {
      std::string& t = line_.back().text;
      while (!t.empty() && t.back() == ' ') t.pop_back();
      if (!t.empty()) return;
      line_.pop_back();
    }
  }

  void FinishLine() {
    TextLayout::Line line;
    if (line_.empty()) {
      const TextRun& style = runs_[lastRun_];
      line.height = measurer_.Metrics(style.size, style.bold).lineHeight;
    } else {
      float ascent = 0;
      // The tallest ascent must be known before any piece is placed. With ascents of 30 and 12,
      // the pieces get y = 0 and y = 18, which puts them on one baseline.
      for (const Part& p : line_) {
        TextLayout::FontMetrics m = measurer_.Metrics(runs_[p.run].size, runs_[p.run].bold);
        ascent = std::max(ascent, m.ascent);
        line.height = std::max(line.height, m.lineHeight);
      }
      float x = 0;
      for (Part& p : line_) {
        const TextRun& style = runs_[p.run];
        TextLayout::Piece piece;
        // Measured before the text is moved out on the next line.
        piece.width = measurer_.Width(p.text, style.size, style.bold);
        piece.text = std::move(p.text);
        piece.size = style.size;
        piece.color = style.color;
        piece.bold = style.bold;
        piece.x = x;
        piece.y = ascent - measurer_.Metrics(style.size, style.bold).ascent;
        x += piece.width;
        line.pieces.push_back(std::move(piece));
      }
      line.width = x;
    }
    result_.lines.push_back(std::move(line));
    line_.clear();
    lineHasWord_ = false;
  }

  const std::vector<TextRun>& runs_;
  float maxWidth_;
  const TextLayout::Measurer& measurer_;
  TextLayout::Result result_;
  std::vector<Part> line_;
  bool lineHasWord_ = false;
  bool wrappedStart_ = false;
  size_t lastRun_ = 0;
};

}  // namespace

TextLayout::Result TextLayout::Build(const std::vector<TextRun>& runs, float maxWidth,
                                     const Measurer& measurer) {
  return Builder(runs, maxWidth, measurer).Run();
}

}  // namespace engine
