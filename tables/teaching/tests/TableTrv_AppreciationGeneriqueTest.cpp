// The canned appreciation texts: unique per family, teacher and text, the
// references, the finders and the texts of a family for a teacher with or
// without the shared ones.
#include "tables/marks/TableTrv_AppreciationGenerique.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/AppreciationsEssai.h"

namespace TableTrv_AppreciationGeneriqueTest {

TEST(TableTrv_AppreciationGenerique, CleEtReferences) {
  TAppreciationsEssai essai;
  const uint32_t famille = essai.CreerFamille(TypeGenreFamilleGenerique::Globale, u"Bilan");
  const uint32_t dupont = essai.SP.CreerProfesseur(u"Dupont");
  EXPECT_NE(essai.CreerTexte(famille, u"Bon trimestre"), 0u);
  EXPECT_THROW(essai.CreerTexte(famille, u"BON TRIMESTRE"), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerTexte(famille, u"Bon trimestre", dupont), 0u);
  EXPECT_THROW(essai.CreerTexte(0, u"Sans famille"), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerTexte(999, u"Sans famille"), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerTexte(famille, u"Autre", 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Familles->Supprimer(famille), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_AppreciationGenerique, TextesDeFamilleEtProfesseur) {
  TAppreciationsEssai essai;
  const uint32_t famille = essai.CreerFamille(TypeGenreFamilleGenerique::Globale, u"Bilan");
  const uint32_t autreFamille = essai.CreerFamille(TypeGenreFamilleGenerique::Conseil, u"Conseil");
  const uint32_t dupont = essai.SP.CreerProfesseur(u"Dupont");
  const uint32_t pSerieux = essai.CreerTexte(famille, u"Sérieux");
  const uint32_t pAssez = essai.CreerTexte(famille, u"Assez bien");
  const uint32_t dTres = essai.CreerTexte(famille, u"Très bien", dupont);
  const uint32_t dBien = essai.CreerTexte(famille, u"Bien", dupont);
  const uint32_t autre = essai.CreerTexte(autreFamille, u"Passage", dupont);

  TCardinalDynArray numeros;
  // By teacher, then text.
  essai.Textes->NumerosAppreciationsDeFamille(famille, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{pAssez, pSerieux, dBien, dTres}));
  essai.Textes->NumerosAppreciationsDeProfesseur(dupont, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{dTres, dBien, autre}));

  essai.Textes->NumerosAppreciationsDeFamilleEtProfesseur(famille, dupont, false, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{dBien, dTres}));
  essai.Textes->NumerosAppreciationsDeFamilleEtProfesseur(famille, dupont, true, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{dBien, dTres, pAssez, pSerieux}));
  // Teacher 0 with the shared texts: they come twice.
  essai.Textes->NumerosAppreciationsDeFamilleEtProfesseur(famille, 0, true, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{pAssez, pSerieux, pAssez, pSerieux}));
  essai.Textes->NumerosAppreciationsDeFamilleEtProfesseur(999, dupont, true, numeros);
  EXPECT_EQ(numeros.Length(), 0);
}

}  // namespace TableTrv_AppreciationGeneriqueTest
