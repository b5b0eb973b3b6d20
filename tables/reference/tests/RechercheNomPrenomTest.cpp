// The loose comparison of names: blanks, hyphens, case and diacritics do not
// count; every other character does.
#include <gtest/gtest.h>

#include <iterator>

#include "tables/common/RechercheNomPrenom.h"

namespace RechercheNomPrenomTest {

namespace {

TEST(RechercheNomPrenom, NomApprocheSansBlancsNiTraits) {
  EXPECT_EQ(NomApproche(u" Le Goff-Kerbrat "), u"LeGoffKerbrat");
  EXPECT_EQ(NomApproche(u"--  -"), u"");
  EXPECT_EQ(NomApproche(u"O'Neil"), u"O'Neil");
}

TEST(RechercheNomPrenom, EgalApproche) {
  struct Cas {
    const char16_t* stocke;
    const char16_t* cherche;
    bool egal;
  };
  const Cas cas[] = {
      {u"Le Goff", u"LEGOFF", true}, {u"Jean-Pierre", u"jean pierre", true},
      {u"Hélène", u"HELENE", true},  {u"Lefèvre", u"le fevre", true},
      {u"Dupont", u"Dupond", false}, {u"Jean", u"Jeanne", false},
      {u"O'Neil", u"ONeil", false},  {u"", u" - ", true},
  };
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(EgalApproche(cas[i].stocke, NomApproche(cas[i].cherche)), cas[i].egal) << "cas " << i;
}

}  // namespace

}  // namespace RechercheNomPrenomTest
