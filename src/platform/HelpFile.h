#pragma once
// The program's help file, "sektorix.hlp": a contents page and topics, each
// with a key, a title, the help context numbers that lead to it and a body.
//
//   # a comment (a line that begins with '#')
//   @contents Sektorix Help        the contents page and its title
//   @topic FORMAT_CLOCK            a topic and its key (letters, digits, '_')
//   @title Formatting the clock    the topic's title (the key when missing)
//   @context 203 400               help context numbers that show this topic
//   @see FORMAT_PAGE CREATE_CLOCK  related topics, listed under the body
//
// Body lines follow the directives of their page. A blank line ends a
// paragraph; "= " begins a heading, "- " an item of a list, "1. " (any
// number) a step of a numbered list; following lines that do not begin a new
// block continue the block. In the text, **words** are bold and {KEY} links
// to a topic. Reading never fails: unknown directives, bad numbers, a second
// topic with a key already used and a context already claimed are ignored.
#include <string>
#include <string_view>
#include <vector>

struct HelpBlock {
  enum Kind { Paragraph, Heading, Item, Step };
  Kind kind = Paragraph;
  std::string text;
  bool operator==(const HelpBlock&) const = default;
};

struct HelpTopic {
  std::string key;
  std::string title;
  std::vector<int> contexts;
  std::vector<std::string> seeAlso;
  std::vector<HelpBlock> body;
};

struct HelpFile {
  std::string contentsTitle = "Help";
  std::vector<HelpBlock> contents;
  std::vector<HelpTopic> topics;

  // Keys compare without regard to ASCII case; null when there is none.
  const HelpTopic* FindTopic(std::string_view key) const;
  const HelpTopic* TopicForContext(int helpContext) const;
};

HelpFile ParseHelpFile(std::string_view text);

// The pages as HTML for the help window. Links are "help:KEY" for a topic and
// "help:contents" for the contents page.
std::string HelpContentsHtml(const HelpFile& file);
std::string HelpTopicHtml(const HelpFile& file, const HelpTopic& topic);
