// A whole school base through its stored form: every stored table of a
// current grades base gets a row whose fields all hold a value other than
// their type's default (references pointing at rows of the tables they name),
// the base is written, a fresh base reads what was written, and both are
// compared table by table, row by row (rows matched by ident, references
// compared by the ident of the row they designate, so that neither the
// order in which rows are written nor the article numbers they get on
// reading matter). The fresh base then writes exactly the bytes it read.
//
// Every stored table of the current grades base takes such a row today: a
// table that refuses one (its hooks, its references or its stored form)
// fails the test under its name with the refusal's text. The fields that the
// stored forms do not carry on purpose are listed with the reason in the
// fixture (AllerRetourBaseEssai.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "datacore/NetXi.h"
#include "platform/Texte.h"
#include "storage/tests/AllerRetourBaseEssai.h"

namespace AllerRetourBaseCompleteTest {

using namespace AllerRetourBaseEssai;

TEST(AllerRetourBaseComplete, ChaqueTableRelueALIdentiqueEtOctetsStables) {
  TBaseAllerRetour a;
  const std::vector<TNetXi*> tables = TablesStockees(*a.Base);
  ASSERT_GT(tables.size(), 200u);

  const std::map<std::string, std::string> refus = RemplirChaqueTable(*a.Base);
  for (const auto& [table, texte] : refus) ADD_FAILURE() << table << ": " << texte;
  for (TNetXi* netXi : tables) EXPECT_GT(netXi->GetXi()->NbArticles(), 0u) << VersUtf8(netXi->GetNom());

  std::string erreur;
  const std::vector<uint8_t> octets = EcrireBase(*a.Base, erreur);
  EXPECT_EQ(erreur, "");
  ASSERT_FALSE(octets.empty());

  TBaseAllerRetour b;
  bool toutLu = false;
  EXPECT_EQ(LireBase(*b.Base, octets, toutLu), "");
  EXPECT_TRUE(toutLu);
  for (const std::string& difference : ComparerBases(*a.Base, *b.Base, 1000)) ADD_FAILURE() << difference;

  // What was read is written again byte for byte.
  const std::vector<uint8_t> octetsB = EcrireBase(*b.Base, erreur);
  EXPECT_EQ(erreur, "");
  EXPECT_EQ(octetsB.size(), octets.size());
  size_t premier = 0;
  while (premier < octets.size() && premier < octetsB.size() && octets[premier] == octetsB[premier]) ++premier;
  EXPECT_EQ(premier, octets.size()) << "premier octet different";
}

}  // namespace AllerRetourBaseCompleteTest
