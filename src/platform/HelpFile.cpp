/*
 * Parses a line-based help text into contents and topics, and renders either as HTML.
 * ParseHelpFile keeps a state that says where body text goes, and drops malformed directives
 * without an error. The HTML functions turn runs of blocks into paragraphs, headings and lists,
 * escaping the text on the way. References between topics are resolved by FindTopic only at
 * rendering, so a topic may name one that comes later in the text.
 */
#include "platform/HelpFile.h"

#include <algorithm>
#include <set>

namespace {
constexpr std::string_view kBlanks = " \t";
constexpr size_t kMaxKeyLength = 64;

std::string_view TrimLeft(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? std::string_view{} : s.substr(first);
}

std::string_view Trim(std::string_view s) {
  s = TrimLeft(s);
  // For an empty string find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
  // empty.
  return s.substr(0, s.find_last_not_of(kBlanks) + 1);
}

// Only ASCII letters are folded, so matching keys does not depend on the locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

bool IsKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Link writes keys into the href without escaping, so the allowed characters must stay free of
// HTML's special ones.
bool IsKey(std::string_view s) {
  return !s.empty() && s.size() <= kMaxKeyLength && std::all_of(s.begin(), s.end(), IsKeyChar);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  while (true) {
    s = TrimLeft(s);
    if (s.empty()) return words;
    // The last word has no blank after it; min turns npos into the remaining length. The views
    // point into the caller's text.
    const auto end = std::min(s.find_first_of(kBlanks), s.size());
    words.push_back(s.substr(0, end));
    s.remove_prefix(end);
  }
}

// A positive help context number of at most nine digits.
int ContextNumber(std::string_view word) {
  // Nine digits reach at most 999999999, which fits a 32-bit int. 0 stands for "not a number", so
  // a context of 0 cannot be given.
  if (word.empty() || word.size() > 9 || !std::all_of(word.begin(), word.end(), IsDigit)) return 0;
  int n = 0;
  for (char c : word) n = n * 10 + (c - '0');
  return n;
}

// "12. Text" gives the length of "12. ", else 0.
size_t StepPrefix(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && i < 4 && IsDigit(s[i])) ++i;
  // "12. Text" stops at i = 2 and returns 4. "12345. Text" stops at i = 4 on a digit and returns
  // 0, as does "12." with nothing after it.
  if (i == 0 || i + 1 >= s.size() || s[i] != '.' || s[i + 1] != ' ') return 0;
  return i + 2;
}

void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    default: out += c;
  }
}

std::string Escaped(std::string_view s) {
  std::string out;
  for (char c : s) AppendEscaped(out, c);
  return out;
}

std::string Link(const HelpTopic& t) { return "<a href=\"help:" + t.key + "\">" + Escaped(t.title) + "</a>"; }

// Body text with **bold** and {KEY} links.
std::string Inline(const HelpFile& file, std::string_view s) {
  std::string out;
  bool bold = false;
  for (size_t i = 0; i < s.size(); ++i) {
    // Each "**" toggles bold, so "a **b**" becomes "a <b>b</b>". The extra ++i steps over the
    // second star.
    if (s.substr(i, 2) == "**") {
      out += bold ? "</b>" : "<b>";
      bold = !bold;
      ++i;
      continue;
    }
    if (s[i] == '{') {
      const auto close = s.find('}', i);
      // A brace that does not enclose a well-formed key is ordinary text and falls through to the
      // escaping below.
      if (close != std::string_view::npos && IsKey(s.substr(i + 1, close - i - 1))) {
        const std::string_view key = s.substr(i + 1, close - i - 1);
        const HelpTopic* t = file.FindTopic(key);
        // A well-formed key without a topic appears as plain text, without its braces.
        out += t ? Link(*t) : Escaped(key);
        i = close;
        continue;
      }
    }
    AppendEscaped(out, s[i]);
  }
  // Closes a bold run left open, so it cannot spill into the next block.
  if (bold) out += "</b>";
  return out;
}

std::string Blocks(const HelpFile& file, const std::vector<HelpBlock>& blocks) {
  std::string out;
  // The tag of the list now open, or null. Two items followed by a step give one ul with two
  // entries, then an ol. Steps do not keep their typed numbers, so a paragraph between two steps
  // makes the second start at 1 again.
  const char* openList = nullptr;
  for (const HelpBlock& b : blocks) {
    const char* list = b.kind == HelpBlock::Item ? "ul" : b.kind == HelpBlock::Step ? "ol" : nullptr;
    if (openList && (!list || std::string_view(list) != openList)) {
      out += std::string("</") + openList + ">\n";
      openList = nullptr;
    }
    if (list && !openList) {
      out += std::string("<") + list + ">\n";
      openList = list;
    }
    const std::string text = Inline(file, b.text);
    switch (b.kind) {
      case HelpBlock::Paragraph: out += "<p>" + text + "</p>\n"; break;
      case HelpBlock::Heading: out += "<h3>" + text + "</h3>\n"; break;
      case HelpBlock::Item:
      case HelpBlock::Step: out += "<li>" + text + "</li>\n"; break;
    }
  }
  if (openList) out += std::string("</") + openList + ">\n";
  return out;
}
}  // namespace

// The result points into topics and is good only as long as the file and that list stay unchanged.
const HelpTopic* HelpFile::FindTopic(std::string_view key) const {
  auto it = std::find_if(topics.begin(), topics.end(), [&](const HelpTopic& t) { return SameKey(t.key, key); });
  return it == topics.end() ? nullptr : &*it;
}

const HelpTopic* HelpFile::TopicForContext(int helpContext) const {
  auto it = std::find_if(topics.begin(), topics.end(), [&](const HelpTopic& t) {
    return std::find(t.contexts.begin(), t.contexts.end(), helpContext) != t.contexts.end();
  });
  return it == topics.end() ? nullptr : &*it;
}

HelpFile ParseHelpFile(std::string_view text) {
  HelpFile file;
  enum { Outside, InContents, InTopic } where = Outside;
  bool contentsSeen = false;
  bool blockOpen = false;  // the last block takes continuation lines
  std::set<int> claimed;
  // Looked up afresh on each call because topics.back() changes with every new topic. It must not
  // be called while the state is Outside.
  auto body = [&]() -> std::vector<HelpBlock>& {
    return where == InContents ? file.contents : file.topics.back().body;
  };
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // A last line without a newline consumes all that is left, which ends the loop.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Skipped before blockOpen is touched, so a comment line inside a paragraph does not split it.
    // An indented '#' is body text.
    if (!line.empty() && line.front() == '#') continue;

    if (!line.empty() && line.front() == '@') {
      blockOpen = false;
      const auto end = std::min(line.find_first_of(kBlanks), line.size());
      const std::string_view word = line.substr(0, end);
      const std::string_view rest = Trim(line.substr(end));
      // Only the first @contents counts; the body of a repeated one is dropped.
      if (word == "@contents") {
        where = contentsSeen ? Outside : InContents;
        if (!contentsSeen && !rest.empty()) file.contentsTitle = std::string(rest);
        contentsSeen = true;
      } else if (word == "@topic") {
        const auto words = Words(rest);
        // A topic needs exactly one valid key not used before. Otherwise its lines are ignored up
        // to the next valid @topic or first @contents.
        if (words.size() == 1 && IsKey(words[0]) && !file.FindTopic(words[0])) {
          // The key doubles as the title until a @title line replaces it.
          file.topics.push_back(HelpTopic{std::string(words[0]), std::string(words[0]), {}, {}, {}});
          where = InTopic;
        } else {
          where = Outside;
        }
      } else if (where == InTopic && word == "@title" && !rest.empty()) {
        file.topics.back().title = std::string(rest);
      } else if (where == InTopic && word == "@context") {
        for (std::string_view w : Words(rest)) {
          const int n = ContextNumber(w);
          // claimed spans the whole file: a number listed by two topics stays with the first, so
          // TopicForContext has one answer.
          if (n > 0 && claimed.insert(n).second) file.topics.back().contexts.push_back(n);
        }
      } else if (where == InTopic && word == "@see") {
        for (std::string_view w : Words(rest))
          if (IsKey(w)) file.topics.back().seeAlso.emplace_back(w);
      }
      // Unknown directives end here too and never become body text.
      continue;
    }

    if (where == Outside) continue;
    const std::string_view t = Trim(line);
    if (t.empty()) {
      blockOpen = false;
      continue;
    }
    // Headings leave blockOpen false, so a plain line after one starts a paragraph.
    if (t.front() == '=') {
      body().push_back({HelpBlock::Heading, std::string(Trim(t.substr(1)))});
      blockOpen = false;
    } else if (t.substr(0, 2) == "- ") {
      // The line is already trimmed, so a lone dash has lost its blank and is not an item.
      body().push_back({HelpBlock::Item, std::string(Trim(t.substr(2)))});
      blockOpen = true;
    } else if (const size_t step = StepPrefix(t)) {
      body().push_back({HelpBlock::Step, std::string(Trim(t.substr(step)))});
      blockOpen = true;
    } else if (blockOpen) {
      // "- Open the" followed by "file" makes one item, "Open the file". Indentation makes no
      // difference.
      body().back().text += ' ';
      body().back().text += t;
    } else {
      body().push_back({HelpBlock::Paragraph, std::string(t)});
      blockOpen = true;
    }
  }
  return file;
}

std::string HelpContentsHtml(const HelpFile& file) {
  std::string out = "<html><body>\n<h1>" + Escaped(file.contentsTitle) + "</h1>\n" + Blocks(file, file.contents);
  // Without topics the list is left out, as an empty one would show nothing.
  if (!file.topics.empty()) {
    out += "<ul class=\"contents\">\n";
    for (const HelpTopic& t : file.topics) out += "<li>" + Link(t) + "</li>\n";
    out += "</ul>\n";
  }
  return out + "</body></html>\n";
}

std::string HelpTopicHtml(const HelpFile& file, const HelpTopic& topic) {
  std::string out = "<html><body>\n<h2>" + Escaped(topic.title) + "</h2>\n" + Blocks(file, topic.body);
  std::string related;
  // Unknown keys and the topic itself are left out. The latter is tested by address, so topic must
  // be an element of file.topics and not a copy.
  for (const std::string& key : topic.seeAlso)
    if (const HelpTopic* t = file.FindTopic(key); t && t != &topic) related += "<li>" + Link(*t) + "</li>\n";
  if (!related.empty()) out += "<h3>Related topics</h3>\n<ul>\n" + related + "</ul>\n";
  return out + "</body></html>\n";
}
