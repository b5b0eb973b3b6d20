#include "reports/TexteICalendar.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Conversions.h"

namespace TexteICalendarTest {

using namespace TexteICalendar;

TEST(TexteICalendar, EchappementDesTextes) {
  const struct {
    const char16_t* Texte;
    const char16_t* Attendu;
  } cas[] = {
      {u"", u""},
      {u"Maths", u"Maths"},
      {u"Histoire, géo; arts\\plastiques", u"Histoire\\, géo\\; arts\\\\plastiques"},
      {u"a\r\nb\nc\rd", u"a\\nb\\nc\\nd"},
      {u"\r\n\r\n", u"\\n\\n"},
      {u"deux:points \"guillemets\"", u"deux:points \"guillemets\""},
  };
  for (const auto& c : cas) EXPECT_EQ(EchapperTexte(c.Texte), c.Attendu) << VersUtf8(c.Texte);
}

// Folded at 75 octets of UTF-8: the continuation's space counts, a
// character never straddles two lines.
TEST(TexteICalendar, PliageA75Octets) {
  const std::string a74(74, 'a'), a75(75, 'a'), a76(76, 'a'), a73(73, 'a');
  const struct {
    const char* Nom;
    Chaine Ligne;
    std::string Attendu;
  } cas[] = {
      {"vide", u"", "\r\n"},
      {"75 octets", DepuisUtf8(a75), a75 + "\r\n"},
      {"76 octets", DepuisUtf8(a76), a75 + "\r\n a\r\n"},
      {"suite de 74", DepuisUtf8(a75 + std::string(74, 'b') + "c"),
       a75 + "\r\n " + std::string(74, 'b') + "\r\n c\r\n"},
      {"é sur la limite", DepuisUtf8(a74 + "é"), a74 + "\r\n é\r\n"},
      {"é avant la limite", DepuisUtf8(a73 + "éz"), a73 + "é\r\n z\r\n"},
      {"paire de substitution", DepuisUtf8(std::string(72, 'a') + "😀z"), std::string(72, 'a') + "\r\n 😀z\r\n"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(VersUtf8(LigneContenu(c.Ligne)), c.Attendu) << c.Nom;
    // No line of the folded text is longer than 75 octets.
    const std::string plie = VersUtf8(LigneContenu(c.Ligne));
    for (size_t debut = 0; debut < plie.size();) {
      const size_t fin = plie.find("\r\n", debut);
      ASSERT_NE(fin, std::string::npos) << c.Nom;
      EXPECT_LE(fin - debut, 75u) << c.Nom;
      debut = fin + 2;
    }
  }
}

TEST(TexteICalendar, DatesEtHeures) {
  EXPECT_EQ(DateHeureLocale(EncodeDate(2025, 9, 1) + EncodeTime(8, 0, 0, 0)), u"20250901T080000");
  EXPECT_EQ(DateHeureUTC(EncodeDate(2025, 12, 31) + EncodeTime(23, 59, 59, 0)), u"20251231T235959Z");
  // A time a hair below the hour, as sums of fractions of days give it.
  EXPECT_EQ(DateHeureLocale(EncodeDate(2025, 9, 1) + 8.0 / 24 - 1e-9), u"20250901T080000");
  EXPECT_EQ(DateHeureUTC(EncodeDate(2025, 9, 1)), u"20250901T000000Z");
}

}  // namespace TexteICalendarTest
