#include "editor/StorableText.h"

#include <gtest/gtest.h>

#include "core/Cp1252.h"

// Text from sources that decompose letters (a letter, then its accent)
// stores as the letters that 1252 holds whole: every one of them.
TEST(StorableText, EveryDecomposedLetterOf1252StoresWhole) {
  for (int b = 0x80; b < 0x100; ++b) {
    const QString letter(QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(b)))));
    const QString decomposed = letter.normalized(QString::NormalizationForm_D);
    std::size_t replaced = 0;
    EXPECT_EQ(Utf8ToCp1252(decomposed.toStdString(), &replaced), std::string(1, static_cast<char>(b))) << b;
    EXPECT_EQ(replaced, 0u) << b;
    EXPECT_TRUE(FirstUnstorableCharacter(decomposed).isEmpty()) << b;
  }
}

TEST(StorableText, MessagesNameTheCharacterAndTheCount) {
  const QString why = QStringLiteral(": the document keeps Windows-1252 text");
  EXPECT_EQ(UnstorableCharacterText(QString::fromUtf8("\xF0\x9F\x98\x80")),
            QString::fromUtf8("\xE2\x80\x9C\xF0\x9F\x98\x80\xE2\x80\x9D cannot be stored") + why);
  // A combining mark is shown on a dotted circle, an invisible one by its code.
  EXPECT_EQ(UnstorableCharacterText(QString::fromUtf8("\xCC\x81")),
            QString::fromUtf8("\xE2\x80\x9C\xE2\x97\x8C\xCC\x81\xE2\x80\x9D cannot be stored") + why);
  EXPECT_EQ(UnstorableCharacterText(QString::fromUtf8("\xE2\x80\x8B")), "U+200B cannot be stored" + why);
  EXPECT_EQ(ReplacedCharactersText(0), "");
  EXPECT_EQ(ReplacedCharactersText(1), QString::fromUtf8("1 character became \xE2\x80\x9C?\xE2\x80\x9D") + why);
  EXPECT_EQ(ReplacedCharactersText(12), QString::fromUtf8("12 characters became \xE2\x80\x9C?\xE2\x80\x9D") + why);
}
