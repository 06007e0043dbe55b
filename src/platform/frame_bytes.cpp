#include "platform/frame_bytes.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/cp437.hpp"

namespace tabulor {
namespace {

// Text palette order (blue, green, cyan, red, ...) against the terminal's (red, green, ...).
constexpr std::uint8_t kPaletteToTerminal[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The lines and arrows the program draws, by code page 437 code: the letter of the alternate
// character set that shows each, and the ASCII that stands in where a terminal has none.
struct LineGlyph {
  std::uint8_t code;
  char letter;
  char ascii;
};
constexpr LineGlyph kLineGlyphs[] = {
    {24, '-', '^'},  {25, '.', 'v'},  {26, '+', '>'},  {27, ',', '<'},  {179, 'x', '|'},
    {180, 'u', '+'}, {191, 'k', '+'}, {192, 'm', '+'}, {193, 'v', '+'}, {194, 'w', '+'},
    {195, 't', '+'}, {196, 'q', '-'}, {197, 'n', '+'}, {217, 'j', '+'}, {218, 'l', '+'},
};

const LineGlyph* LineGlyphOf(std::uint8_t code) {
  for (const LineGlyph& glyph : kLineGlyphs) {
    if (glyph.code == code) return &glyph;
  }
  return nullptr;
}

// Without Unicode, codes beyond ASCII that are not lines show as "?".
char AsciiOf(std::uint8_t code) {
  switch (code) {
    case 0:
      return ' ';
    case 16:
      return '>';
    case 17:
      return '<';
    default:
      return code >= 32 && code < 127 ? static_cast<char>(code) : '?';
  }
}

}  // namespace

std::string WithoutPadding(const char* capability) {
  std::string bytes;
  if (capability == nullptr) return bytes;
  for (const char* at = capability; *at != '\0'; ++at) {
    if (at[0] == '$' && at[1] == '<') {
      const char* end = std::strchr(at, '>');
      if (end != nullptr && std::strspn(at + 2, "0123456789.*/") == std::size_t(end - at - 2)) {
        at = end;
        continue;
      }
    }
    bytes += *at;
  }
  return bytes;
}

FrameBytes::FrameBytes(TerminalCodes codes) : codes_(std::move(codes)) {
  for (int code = 0; code < 256; ++code) {
    std::string_view bytes = Cp437ToUtf8(static_cast<unsigned char>(code));
    Glyph& glyph = utf8_[static_cast<std::size_t>(code)];
    glyph.size = static_cast<std::uint8_t>(std::min(bytes.size(), glyph.bytes.size()));
    std::copy_n(bytes.begin(), glyph.size, glyph.bytes.begin());
  }
}

FrameBytes::Look FrameBytes::LookOf(const Cell& cell, bool lineDrawing) const {
  Look look;
  look.lineDrawing = lineDrawing;
  if (codes_.colours == TerminalCodes::Colours::kNone) {
    // Without colours the light-background cells (the highlight) are shown reversed.
    look.reversed = (cell.bg & 7) == 7;
    return look;
  }
  // With eight colours dark grey becomes black: normal text is light grey on black and the
  // highlight black on light grey.
  auto terminal = [&](std::uint8_t colour) {
    std::uint8_t base = kPaletteToTerminal[colour & 7];
    bool bright = codes_.colours == TerminalCodes::Colours::kSixteen && (colour & 8) != 0;
    return static_cast<std::int16_t>(bright ? base + 8 : base);
  };
  look.fg = terminal(cell.fg);
  look.bg = terminal(cell.bg);
  return look;
}

const std::string& FrameBytes::Colour(std::array<std::string, 16>& known,
                                      const std::function<std::string(int)>& make, int colour) {
  std::string& bytes = known[static_cast<std::size_t>(colour)];
  if (bytes.empty() && make) bytes = make(colour);
  return bytes;
}

void FrameBytes::AppendNormal(std::string& out) {
  out += codes_.normal;
  // Not every terminal's "normal" leaves the alternate character set.
  if (!codes_.unicode) out += codes_.lineDrawingOff;
  look_ = Look{};
  lookKnown_ = true;
  lastKnown_ = false;
}

void FrameBytes::SetLook(const Look& want, std::string& out) {
  if (!lookKnown_) AppendNormal(out);
  lastKnown_ = false;
  if (want.reversed != look_.reversed) {
    if (want.reversed) {
      out += codes_.reverse;
    } else {
      bool lineDrawing = look_.lineDrawing;
      AppendNormal(out);
      if (lineDrawing) {
        out += codes_.lineDrawingOn;
        look_.lineDrawing = true;
      }
    }
    look_.reversed = want.reversed;
  }
  if (want.fg != look_.fg) out += Colour(foreground_, codes_.foreground, want.fg);
  if (want.bg != look_.bg) out += Colour(background_, codes_.background, want.bg);
  if (want.lineDrawing != look_.lineDrawing) {
    out += want.lineDrawing ? codes_.lineDrawingOn : codes_.lineDrawingOff;
  }
  look_ = want;
}

// The usual case, and the one that must be fast: a cell whose colours are those of the cell
// before it costs a table lookup and a copy of four bytes.
void FrameBytes::AppendUnicode(const Screen& screen, int row, int col, int end, std::string& out) {
  std::array<char, kScreenColumns * 4 + 4> text;  // a row's characters, four bytes each at most
  std::size_t used = 0;
  for (; col < end; ++col) {
    const Cell& cell = screen.At(row, col);
    if (!lastKnown_ || cell.fg != lastFg_ || cell.bg != lastBg_) {
      out.append(text.data(), used);
      used = 0;
      SetLook(LookOf(cell, false), out);
      lastFg_ = cell.fg;
      lastBg_ = cell.bg;
      lastKnown_ = true;
    }
    const Glyph& glyph = utf8_[cell.ch];
    std::copy_n(glyph.bytes.begin(), glyph.bytes.size(), text.begin() + used);
    used += glyph.size;
  }
  out.append(text.data(), used);
}

void FrameBytes::AppendAscii(const Screen& screen, int row, int col, int end, std::string& out) {
  for (; col < end; ++col) {
    const Cell& cell = screen.At(row, col);
    const LineGlyph* line = LineGlyphOf(cell.ch);
    char shown =
        line != nullptr ? codes_.lineDrawing[static_cast<unsigned char>(line->letter)] : '\0';
    SetLook(LookOf(cell, shown != '\0'), out);
    out += shown != '\0' ? shown : line != nullptr ? line->ascii : AsciiOf(cell.ch);
  }
}

void FrameBytes::Append(const Screen& screen, const std::vector<CellRun>& runs, std::string& out) {
  std::size_t cells = 0;
  for (const CellRun& run : runs)
    cells += static_cast<std::size_t>(run.length);
  out.reserve(out.size() + runs.size() * 16 + cells * 4);
  auto send = [&](int row, int col, int end) {
    if (codes_.unicode) {
      AppendUnicode(screen, row, col, end, out);
    } else {
      AppendAscii(screen, row, col, end, out);
    }
  };
  for (const CellRun& run : runs) {
    codes_.moveTo(run.row - 1, run.col - 1, out);
    int end = run.col + run.length;
    const int corner = codes_.unwritableCol;
    const bool reachesCorner = run.row == codes_.unwritableRow && run.col <= corner && corner < end;
    if (reachesCorner) end = corner;
    send(run.row, run.col, end);
    if (reachesCorner && !codes_.insertOn.empty() && corner > 1) {
      codes_.moveTo(run.row - 1, corner - 2, out);
      send(run.row, corner, corner + 1);
      codes_.moveTo(run.row - 1, corner - 2, out);
      out += codes_.insertOn;
      send(run.row, corner - 1, corner);
      out += codes_.insertOff;
    }
  }
}

}  // namespace tabulor
