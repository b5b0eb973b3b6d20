// The yearly appreciations: the four-field unique key, the references and
// the finders.
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/AppreciationsEssai.h"

namespace TableTrv_AppreciationAnnuelleTest {

TEST(TableTrv_AppreciationAnnuelle, CleReferencesEtRecherches) {
  TAppreciationsEssai essai;
  const uint32_t durand = essai.SP.CreerEleve(u"Durand");
  const uint32_t martin = essai.SP.CreerEleve(u"Martin");
  const uint32_t troisieme = essai.SP.CreerNiveau(u"3EME", TypeOrigineCreationNiveau{});
  const uint32_t maths = essai.CreerMetaMatiere(u"Mathématiques");
  const uint32_t francais = essai.CreerMetaMatiere(u"Français");
  const uint32_t service = essai.CreerServicePlain();
  const uint32_t a1 = essai.CreerAppreciationAnnuelle(durand, troisieme, francais, service);
  const uint32_t a2 = essai.CreerAppreciationAnnuelle(durand, troisieme, maths, 0);
  const uint32_t a3 = essai.CreerAppreciationAnnuelle(martin, troisieme, maths, service);
  EXPECT_THROW(essai.CreerAppreciationAnnuelle(durand, troisieme, maths, 0), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerAppreciationAnnuelle(0, troisieme, maths, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAppreciationAnnuelle(durand, 0, maths, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAppreciationAnnuelle(durand, troisieme, 999, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAppreciationAnnuelle(durand, troisieme, 0, 999), EExceptionReferencementInvalide);
  const uint32_t a4 = essai.CreerAppreciationAnnuelle(durand, troisieme, 0, 0);
  EXPECT_THROW(essai.MetaMatieres->Supprimer(maths), EExceptionReferencementArticleSurSuppression);

  TypeAppreciationAnnuelle vide;
  vide.Prioritaire = true;
  vide.Libelle = u"x";
  essai.AppreciationsAnnuelles->InitialiserArticle(vide);
  EXPECT_FALSE(vide.Prioritaire);
  EXPECT_EQ(vide.Libelle, u"");

  EXPECT_EQ(essai.AppreciationsAnnuelles->NumeroAppreciationAnnuelle(durand, troisieme, maths, 0), a2);
  EXPECT_EQ(essai.AppreciationsAnnuelles->NumeroAppreciationAnnuelle(durand, troisieme, maths, service), 0u);
  TCardinalDynArray numeros;
  // By service, then subject.
  essai.AppreciationsAnnuelles->NumerosAppreciationsAnnuellesDEleve(durand, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a4, a2, a1}));
  essai.AppreciationsAnnuelles->NumerosAppreciationsAnnuellesDeMetaMatiere(maths, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a2, a3}));
  essai.AppreciationsAnnuelles->NumerosAppreciationsAnnuellesDeNiveau(troisieme, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a1, a2, a3, a4}));
  essai.AppreciationsAnnuelles->NumerosAppreciationsAnnuellesDeService(service, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a1, a3}));
}

}  // namespace TableTrv_AppreciationAnnuelleTest
