#include "platform/FuseauHoraire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace FuseauHoraireTest {

using namespace FuseauHoraire;

// Within a millisecond.
bool Egal(TDateTime A, TDateTime B) { return std::fabs(A - B) * 86400000.0 < 1.0; }

TEST(FuseauHoraire, HeureLocaleVersUTC) {
  const struct {
    const char* Nom;
    const char16_t* Fuseau;
    TDateTime Locale;
    TDateTime Utc;
  } cas[] = {
      {"été à Paris", u"Europe/Paris", EncodeDate(2025, 9, 1) + EncodeTime(8, 0, 0, 0),
       EncodeDate(2025, 9, 1) + EncodeTime(6, 0, 0, 0)},
      {"hiver à Paris", u"Europe/Paris", EncodeDate(2025, 11, 10) + EncodeTime(8, 0, 0, 0),
       EncodeDate(2025, 11, 10) + EncodeTime(7, 0, 0, 0)},
      {"passage à l'heure d'hiver", u"Europe/Paris", EncodeDate(2025, 10, 26) + EncodeTime(12, 0, 0, 0),
       EncodeDate(2025, 10, 26) + EncodeTime(11, 0, 0, 0)},
      {"veille de minuit", u"Europe/Paris", EncodeDate(2026, 1, 1) + EncodeTime(0, 30, 0, 0),
       EncodeDate(2025, 12, 31) + EncodeTime(23, 30, 0, 0)},
      {"La Réunion", u"Indian/Reunion", EncodeDate(2025, 9, 1) + EncodeTime(8, 0, 0, 0),
       EncodeDate(2025, 9, 1) + EncodeTime(4, 0, 0, 0)},
      {"UTC", u"UTC", EncodeDate(2025, 9, 1) + EncodeTime(8, 15, 30, 0),
       EncodeDate(2025, 9, 1) + EncodeTime(8, 15, 30, 0)},
  };
  for (const auto& c : cas) EXPECT_TRUE(Egal(LocaleVersUTC(c.Locale, c.Fuseau), c.Utc)) << c.Nom;
}

TEST(FuseauHoraire, FuseauxConnusEtInconnus) {
  EXPECT_TRUE(FuseauConnu(u"Europe/Paris"));
  EXPECT_FALSE(FuseauConnu(u"Europe/Atlantide"));
  EXPECT_FALSE(FuseauConnu(u""));
  EXPECT_TRUE(FuseauConnu(FuseauSysteme()));
  EXPECT_THROW(LocaleVersUTC(EncodeDate(2025, 9, 1), u"Europe/Atlantide"), EConvertError);
  EXPECT_THROW(DefinitionVTimezone(u"Europe/Atlantide", EncodeDate(2025, 9, 1)), EConvertError);
}

// The zone's rules from the date on: both offsets of Paris, as lines ended
// by CR LF.
TEST(FuseauHoraire, ComposanteVTimezone) {
  const std::string texte = VersUtf8(DefinitionVTimezone(u"Europe/Paris", EncodeDate(2025, 8, 31)));
  EXPECT_EQ(texte.rfind("BEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\n", 0), 0u) << texte;
  EXPECT_NE(texte.find("BEGIN:DAYLIGHT\r\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("BEGIN:STANDARD\r\n"), std::string::npos) << texte;
  // ICU writes the offsets with their seconds ("+020000"), which the
  // offset's form allows.
  EXPECT_NE(texte.find("TZOFFSETTO:+0200"), std::string::npos) << texte;
  EXPECT_NE(texte.find("TZOFFSETTO:+0100"), std::string::npos) << texte;
  EXPECT_EQ(texte.substr(texte.size() - 15), "END:VTIMEZONE\r\n") << texte;
  for (size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\n') {
      EXPECT_EQ(texte[i - 1], '\r') << texte;
    }
  }
}

}  // namespace FuseauHoraireTest
