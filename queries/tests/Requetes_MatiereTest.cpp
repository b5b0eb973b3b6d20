#include "queries/Requetes_Matiere.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_MatiereTest {

namespace {

TEST(Requetes_Matiere, LibelleEtCouleur) {
  auto base = NouvelleBaseXiTrvEssai();
  TRequetesMatiere requetes(base->XiMatiere(), base->XiMetaMatiere());
  TypeMetaMatiere meta{};
  meta.Libelle = u"Sciences";
  meta.CouleurMeta = 0x00FF00;
  const uint32_t numeroMeta = CreerLigne(*base->XiMetaMatiere(), meta);
  TypeMatiere physique{};
  physique.Libelle = u"Physique";
  physique.CouleurMatiere = 0x0000FF;
  physique.NumeroMetaMatiere = numeroMeta;
  const uint32_t numeroPhysique = CreerLigne(*base->XiMatiere(), physique);
  TypeMatiere dessin{};
  dessin.Libelle = u"Arts plastiques";
  dessin.CouleurMatiere = 0x123456;
  const uint32_t numeroDessin = CreerLigne(*base->XiMatiere(), dessin);

  EXPECT_EQ(requetes.LibelleMatiere(numeroPhysique), u"Physique");
  EXPECT_EQ(requetes.LibelleMatiere(0), u"");
  // The meta-subject's colour wins over the subject's own.
  EXPECT_EQ(requetes.CouleurMatiere(numeroPhysique), 0x00FF00);
  EXPECT_EQ(requetes.CouleurMatiere(numeroDessin), 0x123456);
  // Light grey for a subject that does not exist.
  EXPECT_EQ(requetes.CouleurMatiere(numeroDessin + 10), 0xC0C0C0);
}

}  // namespace

}  // namespace Requetes_MatiereTest
