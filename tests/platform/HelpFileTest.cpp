/*
 * Checks the help text from its source form to the HTML shown. ParseHelpFile turns lines into a
 * contents page and topics, each with a key, a title, context numbers, related keys and typed
 * blocks. The lookups and the two HTML functions then work on that parsed result. Bad input is
 * dropped piece by piece, so the parser reports no error and the tests look at what remains.
 */
#include "platform/HelpFile.h"

#include <gtest/gtest.h>

namespace {
using Blocks = std::vector<HelpBlock>;

// Line ends are mixed on purpose, CR LF first and LF after. The sample also holds lines that look
// like markup but are not: 12.no step lacks the space after the dot, so it continues the step
// before it.
const char* kSample =
    "# comment\r\n"
    "ignored text before any page\n"
    "@contents My Help\n"
    "Intro line one\n"
    "continues here.\n"
    "\n"
    "@topic FORMAT_CLOCK\n"
    "@title Formatting the clock\n"
    "@context 203 400\n"
    "@see CREATE_CLOCK NOPE bad-key\n"
    "First paragraph\n"
    "  goes on.\n"
    "= Scale\n"
    "- one\n"
    "  more of one\n"
    "- two\n"
    "1. step\n"
    "12. another step\n"
    "12.no step\n"
    "\n"
    "@topic CREATE_CLOCK\n"
    "Body without a title.\n";
}  // namespace

TEST(HelpFile, ReadsPagesDirectivesAndBlocks) {
  const HelpFile f = ParseHelpFile(kSample);
  EXPECT_EQ(f.contentsTitle, "My Help");
  EXPECT_EQ(f.contents, (Blocks{{HelpBlock::Paragraph, "Intro line one continues here."}}));
  ASSERT_EQ(f.topics.size(), 2u);
  const HelpTopic& t = f.topics[0];
  EXPECT_EQ(t.key, "FORMAT_CLOCK");
  EXPECT_EQ(t.title, "Formatting the clock");
  EXPECT_EQ(t.contexts, (std::vector<int>{203, 400}));
  // bad-key is dropped because a hyphen cannot stand in a key, while NOPE is well formed and stays
  // although no topic has it; that is sorted out when the page is made.
  EXPECT_EQ(t.seeAlso, (std::vector<std::string>{"CREATE_CLOCK", "NOPE"}));
  EXPECT_EQ(t.body, (Blocks{{HelpBlock::Paragraph, "First paragraph goes on."},
                            {HelpBlock::Heading, "Scale"},
                            {HelpBlock::Item, "one more of one"},
                            {HelpBlock::Item, "two"},
                            {HelpBlock::Step, "step"},
                            {HelpBlock::Step, "another step 12.no step"}}));
  // Without a @title line the key serves as the title.
  EXPECT_EQ(f.topics[1].title, "CREATE_CLOCK");
  // Keys are found without regard to case, and the result points into the topics of f.
  EXPECT_EQ(f.FindTopic("format_clock"), &f.topics[0]);
  EXPECT_EQ(f.TopicForContext(400), &f.topics[0]);
  EXPECT_EQ(f.TopicForContext(204), nullptr);
  EXPECT_EQ(f.FindTopic("NOPE"), nullptr);
}

TEST(HelpFile, IgnoresWhatItCannotUse) {
  const struct {
    const char* what;
    // A string_view with its own length lets the NUL case through whole: its 18 bytes would end at
    // the first NUL if read as a C string.
    std::string_view text;
    std::vector<std::string> keys;
    // Of abc 0 -5 1234567890 2x 204 204 just one 204 is left: zero, negative, ten-digit and
    // half-numeric words are refused, and a repeat counts once.
    std::vector<int> contextsOfFirst;
    Blocks bodyOfFirst;
  } cases[] = {
      {"a second topic with a used key, and its body",
       "@topic A\nmine\n@topic a\ntheirs\n",
       {"A"},
       {},
       {{HelpBlock::Paragraph, "mine"}}},
      {"a bad key", "@topic BAD-KEY\nlost\n@topic B\nkept\n", {"B"}, {}, {{HelpBlock::Paragraph, "kept"}}},
      {"a key and more words", "@topic A B\nlost\n", {}, {}, {}},
      {"bad context numbers", "@topic A\n@context abc 0 -5 1234567890 2x 204 204\n", {"A"}, {204}, {}},
      {"a context claimed before", "@topic A\n@context 7\n@topic B\n@context 7 8\n", {"A", "B"}, {7}, {}},
      {"unknown and misplaced directives",
       "@title T\n@topicA\n@topic A\n@topicX\n@bold x\nbody\n",
       {"A"},
       {},
       {{HelpBlock::Paragraph, "body"}}},
      {"a second contents page", "@contents X\n@contents Y\nlost\n@topic A\n", {"A"}, {}, {}},
      {"NUL bytes and no final line break",
       std::string_view("@topic A\nx\0y\n@\0\n\0z", 18),
       {"A"},
       {},
       {{HelpBlock::Paragraph, std::string("x\0y", 3)}, {HelpBlock::Paragraph, std::string("\0z", 2)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HelpFile f = ParseHelpFile(c.text);
    std::vector<std::string> keys;
    for (const HelpTopic& t : f.topics) keys.push_back(t.key);
    EXPECT_EQ(keys, c.keys);
    // Cases that leave no topic have no first one to compare.
    if (f.topics.empty()) continue;
    EXPECT_EQ(f.topics[0].contexts, c.contextsOfFirst);
    EXPECT_EQ(f.topics[0].body, c.bodyOfFirst);
  }
}

TEST(HelpFile, PagesBecomeEscapedHtmlWithLinks) {
  const HelpFile f = ParseHelpFile(
      "@contents Help & more\n"
      "@topic A\n@title <A>\n@see B NOPE A\n"
      "Use **OK** & see {B}, {NOPE} or {not a key}; **open\n"
      "- x\n- y\n1. z\n"
      "@topic B\n@title Bee\n");
  const std::string a = HelpTopicHtml(f, f.topics[0]);
  EXPECT_NE(a.find("<h2>&lt;A&gt;</h2>"), std::string::npos) << a;
  // {B} becomes a link with that topic's title, {NOPE} loses its braces because it is a key
  // without a topic, and {not a key} stays as typed. The bold left open is closed before the
  // paragraph ends.
  EXPECT_NE(a.find("<p>Use <b>OK</b> &amp; see <a href=\"help:B\">Bee</a>, NOPE or {not a key}; <b>open</b></p>"),
            std::string::npos)
      << a;
  // The change from items to steps closes one list and opens the other.
  EXPECT_NE(a.find("<ul>\n<li>x</li>\n<li>y</li>\n</ul>\n<ol>\n<li>z</li>\n</ol>"), std::string::npos) << a;
  // Related topics name only topics that exist, and not the page itself.
  EXPECT_NE(a.find("<h3>Related topics</h3>\n<ul>\n<li><a href=\"help:B\">Bee</a></li>\n</ul>"), std::string::npos)
      << a;
  // B names no related topics, so the heading is left out too.
  EXPECT_EQ(HelpTopicHtml(f, f.topics[1]).find("Related"), std::string::npos);
  const std::string contents = HelpContentsHtml(f);
  EXPECT_NE(contents.find("<h1>Help &amp; more</h1>"), std::string::npos);
  EXPECT_NE(contents.find("<li><a href=\"help:A\">&lt;A&gt;</a></li>\n<li><a href=\"help:B\">Bee</a></li>"),
            std::string::npos)
      << contents;
}
