// The guardians of parent meetings: one link per meeting and guardian, and
// the lists both ways.
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_RelationRencontreResponsableTest {

namespace {

using V = std::vector<uint32_t>;

uint32_t Lier(TConseilsEtRencontresEssai& AEssai, uint32_t ARencontre, uint32_t AResponsable) {
  TypeRelationRencontreResponsable relation;
  AEssai.RelationsResponsables->InitialiserArticle(relation);
  relation.NumeroRencontre = ARencontre;
  relation.NumeroResponsable = AResponsable;
  return AEssai.RelationsResponsables->Creer(relation);
}

}  // namespace

TEST(TableTrv_RelationRencontreResponsable, LiensEtListes) {
  TConseilsEtRencontresEssai essai;
  essai.CreerLignesVides();
  const uint32_t s1 = essai.CreerSessionRencontre(u"S1");
  const uint32_t s2 = essai.CreerSessionRencontre(u"S2");
  const uint32_t eleve = essai.Services.CreerEleve(u"Eleve");
  const uint32_t autreEleve = essai.Services.CreerEleve(u"Autre");
  const uint32_t prof = essai.Services.CreerProfesseur(u"Prof");
  const uint32_t r1 = essai.CreerRencontre(s1, eleve, prof);
  const uint32_t r2 = essai.CreerRencontre(s2, eleve, prof);
  const uint32_t r3 = essai.CreerRencontre(s1, autreEleve, prof);
  const uint32_t sansResponsable = essai.CreerRencontre(s2, autreEleve, prof);
  const uint32_t pere = essai.CreerResponsable(u"Pere");
  const uint32_t mere = essai.CreerResponsable(u"Mere");

  const uint32_t l1 = Lier(essai, r1, mere);
  const uint32_t l2 = Lier(essai, r1, pere);
  const uint32_t l3 = Lier(essai, r3, pere);
  const uint32_t l4 = Lier(essai, r2, pere);
  EXPECT_THROW(Lier(essai, r1, pere), EExceptionCreationImpossible);
  EXPECT_THROW(Lier(essai, r1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(essai, 999, pere), EExceptionReferencementInvalide);

  EXPECT_EQ(Vecteur(essai.RelationsResponsables->NumerosRelationsDeRencontre(r1)), (V{l2, l1}));
  EXPECT_EQ(Vecteur(essai.RelationsResponsables->NumerosRelationsDeResponsable(pere)), (V{l2, l4, l3}));
  EXPECT_EQ(Vecteur(essai.RelationsResponsables->NumerosResponsablesDeRencontre(r1)), (V{pere, mere}));
  EXPECT_EQ(Vecteur(essai.RelationsResponsables->NumerosRencontresDeResponsable(pere)), (V{r1, r2, r3}));
  EXPECT_TRUE(essai.RelationsResponsables->EstResponsableDeRencontre(r1, mere));
  EXPECT_FALSE(essai.RelationsResponsables->EstResponsableDeRencontre(sansResponsable, mere));
  EXPECT_EQ(essai.RelationsResponsables->NumeroRelation(r3, pere), l3);
  EXPECT_EQ(essai.RelationsResponsables->NumeroRelation(r3, mere), 0u);
  EXPECT_EQ(Vecteur(essai.RelationsResponsables->NumerosRencontresDeResponsablePourEleve(pere, eleve, s1)),
            (V{r1}));
  EXPECT_EQ(Vecteur(essai.RelationsResponsables->NumerosRencontresDeResponsablePourEleve(pere, autreEleve, s1)),
            (V{r3}));
  EXPECT_TRUE(
      Vecteur(essai.RelationsResponsables->NumerosRencontresDeResponsablePourEleve(mere, eleve, s2)).empty());
  EXPECT_THROW(essai.Rencontres->Supprimer(r1), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationRencontreResponsableTest
