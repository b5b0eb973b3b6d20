#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/AssociationCardinalCardinal.h"
#include "foundation/AssociationStringObject.h"
#include "verification/import/TranslateurCle.h"
#include "verification/import/TranslateurReference.h"

namespace TranslateursTest {

struct Correspondance {
  uint32_t source;
  uint32_t destination;
};

struct CasReference {
  const char* nom;
  bool avecBijection;
  std::vector<Correspondance> ajouts;
  std::vector<bool> acceptes;
  std::vector<Correspondance> attendus;  // destination 0: not found
};

const CasReference kCasReference[] = {
    {"bijection: destination prise refusee", true, {{1, 5}, {2, 5}}, {true, false}, {{1, 5}, {2, 0}}},
    {"sans bijection: deux sources vers 5", false, {{1, 5}, {2, 5}}, {true, true}, {{1, 5}, {2, 5}}},
    {"premiere correspondance gardee", true, {{1, 5}, {1, 6}}, {true, false}, {{1, 5}}},
    {"premiere gardee sans bijection", false, {{1, 5}, {1, 6}}, {true, false}, {{1, 5}}},
    {"bijection: 6 reste libre apres un refus", true, {{1, 5}, {1, 6}, {2, 6}}, {true, false, true},
     {{1, 5}, {2, 6}}},
};

TEST(TranslateurReference, AjoutsEtRecherches) {
  for (const CasReference& cas : kCasReference) {
    TTranslateurReference translateur(cas.avecBijection);
    for (size_t i = 0; i < cas.ajouts.size(); ++i)
      EXPECT_EQ(translateur.AjouterReference(TAssociationCardinalCardinal::StaticClass(), cas.ajouts[i].source,
                                             cas.ajouts[i].destination),
                cas.acceptes[i])
          << cas.nom << " ajout " << i;
    for (const Correspondance& attendu : cas.attendus) {
      uint32_t destination = 99;
      EXPECT_EQ(translateur.GetReference(TAssociationCardinalCardinal::StaticClass(), attendu.source, destination),
                attendu.destination != 0)
          << cas.nom << " source " << attendu.source;
      EXPECT_EQ(destination, attendu.destination) << cas.nom << " source " << attendu.source;
    }
  }
}

TEST(TranslateurReference, TablesSepareesEtVidage) {
  TTranslateurReference translateur(true);
  const TClass tableA = TAssociationCardinalCardinal::StaticClass();
  const TClass tableB = TAssociationStringObject::StaticClass();
  EXPECT_TRUE(translateur.AjouterReference(tableA, 1, 5));
  // A destination is taken only within its own table.
  EXPECT_TRUE(translateur.AjouterReference(tableB, 2, 5));
  uint32_t destination = 99;
  EXPECT_FALSE(translateur.GetReference(tableB, 1, destination));
  EXPECT_EQ(destination, 0u);
  EXPECT_FALSE(translateur.GetReference(TTranslateurCle::StaticClass(), 1, destination))
      << "a table that never received a correspondence";
  translateur.Clear();
  EXPECT_FALSE(translateur.GetReference(tableA, 1, destination));
  EXPECT_TRUE(translateur.AjouterReference(tableA, 3, 5)) << "emptied: 5 is free again";
}

TEST(TranslateurCle, LaDerniereCorrespondanceRemplace) {
  TTranslateurCle translateur;
  translateur.AjouterCorrespondance(u"TXiNiveau", 1, 5);
  translateur.AjouterCorrespondance(u"TXiNiveau", 1, 6);
  translateur.AjouterCorrespondance(u"TXiNiveau", 2, 6);
  uint32_t destination = 0;
  ASSERT_TRUE(translateur.TrouverCorrespondance(u"TXiNiveau", 1, destination));
  EXPECT_EQ(destination, 6u);
  ASSERT_TRUE(translateur.TrouverCorrespondance(u"TXiNiveau", 2, destination));
  EXPECT_EQ(destination, 6u);
  uint32_t numero = 1;
  EXPECT_TRUE(translateur.Traduire(u"TXiNiveau", numero));
  EXPECT_EQ(numero, 6u);
}

TEST(TranslateurCle, AbsencesEtRetraits) {
  TTranslateurCle translateur;
  uint32_t destination = 42;
  EXPECT_FALSE(translateur.TrouverCorrespondance(u"TXiPays", 1, destination)) << "table never fed";
  EXPECT_EQ(destination, 42u);
  uint32_t numero = 7;
  EXPECT_FALSE(translateur.Traduire(u"TXiPays", numero));
  EXPECT_EQ(numero, 7u) << "an untranslated number is left as it was";
  translateur.RetirerCorrespondance(u"TXiPays", 1);  // nothing to remove: no error

  translateur.AjouterCorrespondance(u"TXiPays", 1, 8);
  translateur.AjouterCorrespondance(u"TXiPays", 2, 9);
  EXPECT_FALSE(translateur.TrouverCorrespondance(u"TXiPays", 3, destination)) << "number without correspondence";
  EXPECT_FALSE(translateur.TrouverCorrespondance(u"TXiEleve", 1, destination)) << "keys are per table";
  translateur.RetirerCorrespondance(u"TXiPays", 1);
  EXPECT_FALSE(translateur.TrouverCorrespondance(u"TXiPays", 1, destination));
  ASSERT_TRUE(translateur.TrouverCorrespondance(u"TXiPays", 2, destination));
  EXPECT_EQ(destination, 9u);

  translateur.Vider();
  EXPECT_FALSE(translateur.TrouverCorrespondance(u"TXiPays", 2, destination)) << "emptied when an import starts";
}

}  // namespace TranslateursTest
