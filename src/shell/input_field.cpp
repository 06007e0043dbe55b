#include "shell/input_field.hpp"

#include "shell/help_page.hpp"
#include "shell/key_name.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

// Within a field, code 8 is Backspace, not a key that ends the field; nor do Ctrl-Z and Ctrl-Y
// end a field that does not take them. F1 is Help, which the editors answer themselves.
Key FieldKeyName(const std::string& key, const FieldOptions& options) {
  Key name = KeyName(key);
  if (name == Key::AltUpArrow) return Key::None;
  if ((name == Key::Undo || name == Key::Redo) && !options.takesUndo) return Key::None;
  return name;
}

void ShowFieldHelp(Session& session, const FieldOptions& options) {
  ShowHelpPage(session, options.help.value_or(HelpTopic::General));
}

// A character a text field takes: one from code 32 (blank) to 126 ("~").
bool IsTypable(const std::string& key) {
  return key.size() == 1 && key[0] >= 32 && key[0] <= 126;
}

bool IsNumberCharacter(const std::string& key) {
  return key.size() == 1 && (key[0] == '-' || key[0] == '.' || (key[0] >= '0' && key[0] <= '9'));
}

// Two changes of the blinking cursor a second.
constexpr int kBlinkMs = 500;

}  // namespace

FieldAnswer InputField(Session& session, int row, int col, std::string_view prompt, int width,
                       std::string_view value, FieldType type, FieldOptions options) {
  session.PrintAt(row, col, prompt);
  if (!options.help) options.help = HelpTopicOfField(prompt);
  return EditField(session, row, col + static_cast<int>(prompt.size()) + 1, width, value, type,
                   options);
}

FieldAnswer EditField(Session& session, int row, int col, int width, std::string_view value,
                      FieldType type, const FieldOptions& options) {
  if (type == FieldType::Numeric) return EditNumberField(session, row, col, width, value, options);
  return EditTextField(session, row, col, width, value, options);
}

FieldAnswer EditNumberField(Session& session, int row, int col, int width, std::string_view value,
                            const FieldOptions& options) {
  if (width < 0) width = 0;
  std::string content = JustifiedRight(value, width);
  session.Highlight();
  session.PrintAt(row, col, content);
  bool typed = false;

  FieldAnswer answer;
  for (;;) {
    std::string key = session.WaitKey();
    Key name = FieldKeyName(key, options);
    if (name == Key::Help) {
      ShowFieldHelp(session, options);
      continue;
    }
    if (name != Key::None) {
      answer.keyName = name;
      break;
    }
    bool changed = false;
    if (!typed) {
      if (IsNumberCharacter(key) && width > 0) {
        content = std::string(static_cast<std::size_t>(width - 1), ' ') + key;
        typed = true;
        changed = true;
      } else {
        session.Beep();
      }
    } else if (key == "\x08") {
      content = " " + content.substr(0, content.size() - 1);
      changed = true;
    } else if (!IsNumberCharacter(key) || content.front() != ' ') {
      session.Beep();
    } else {
      content = content.substr(1) + key;
      changed = true;
    }
    if (changed) {
      session.Highlight();
      session.PrintAt(row, col, content);
    }
  }
  answer.result = content;
  session.Normal();
  return answer;
}

FieldAnswer EditTextField(Session& session, int row, int col, int width, std::string_view value,
                          const FieldOptions& options) {
  if (width < 0) width = 0;
  std::string shown = PaddedRight(value, width);
  std::string result;
  TextFieldMemory& memory = session.textField;
  session.Highlight();
  session.PrintAt(row, col, shown);
  int insertion = col;
  const int end = col + width;
  bool typed = false;
  auto ownCharacter = [&]() -> std::string { return typed ? " " : shown.substr(0, 1); };

  FieldAnswer answer;
  for (;;) {
    // A full field, or one of width 0, has no cursor: nothing to do until a key comes. Else
    // the program sleeps until the cursor's next change or a key, whichever is first.
    std::string key = insertion == end ? session.WaitKey() : session.WaitKeyWithin(kBlinkMs);
    if (key.empty()) {
      memory.cursorCharacter = memory.cursorCharacter == "_" ? ownCharacter() : "_";
      // The blink phase lasts across fields, but the character it remembered may belong to an
      // earlier field or to this one before typing began: between underlines the insertion
      // column shows its own character, never a stale one.
      session.PrintAt(row, insertion, memory.cursorCharacter == "_" ? "_" : ownCharacter());
      continue;
    }
    Key name = FieldKeyName(key, options);
    if (name == Key::Help) {
      ShowFieldHelp(session, options);
      continue;
    }
    if (name != Key::None) {
      answer.keyName = name;
      break;
    }
    if (key == "\x08") {
      answer.overflowed = false;
      if (insertion == col) {
        session.Beep();
      } else {
        if (insertion < end) session.PrintAt(row, insertion, " ");
        --insertion;
        session.PrintAt(row, insertion, " ");
        result.pop_back();
      }
    } else if (insertion == end) {
      if (IsTypable(key)) answer.overflowed = true;
      session.Beep();
    } else if (!IsTypable(key)) {
      session.Beep();
    } else {
      if (!typed) {
        session.PrintAt(row, col, std::string(static_cast<std::size_t>(width), ' '));
        typed = true;
      }
      session.PrintAt(row, insertion, key);
      ++insertion;
      result += key;
    }
  }
  // The blinking underline must not stay behind in a field that has ended.
  if (insertion < end) session.PrintAt(row, insertion, ownCharacter());

  answer.result = typed ? PaddedRight(result, width) : shown;
  session.Normal();
  return answer;
}

MenuAnswer PromptMenu(Session& session, int row, int col, std::string_view prompt,
                      std::string_view items, std::int16_t& index) {
  session.PrintAt(row, col, std::string(prompt) + " ");
  return MenuBar(session, row, col + static_cast<int>(prompt.size()) + 1, items, index);
}

}  // namespace tabulor
