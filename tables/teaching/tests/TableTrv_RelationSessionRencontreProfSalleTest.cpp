// The rooms of teachers in meeting sessions: defaults, the empty teacher
// refused once a base is read, the empty room accepted, and the lists.
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_RelationSessionRencontreProfSalleTest {

namespace {

using V = std::vector<uint32_t>;

struct TProfSalleEssai : TConseilsEtRencontresEssai {
  TProfSalleEssai() {
    CreerLignesVides();
    RelationsProfSalle->DeclarerValeursInterdites();
  }
  uint32_t Lier(uint32_t ASession, uint32_t AProfesseur, uint32_t ASalle) {
    TypeRelationSessionRencontreProfSalle relation;
    RelationsProfSalle->InitialiserArticle(relation);
    relation.NumeroSessionRencontre = ASession;
    if (AProfesseur != 0) relation.NumeroProfesseur = AProfesseur;
    if (ASalle != 0) relation.NumeroSalle = ASalle;
    return RelationsProfSalle->Creer(relation);
  }
};

}  // namespace

TEST(TableTrv_RelationSessionRencontreProfSalle, NouvelleRelation) {
  TProfSalleEssai essai;
  TypeRelationSessionRencontreProfSalle relation;
  relation.NumeroSessionRencontre = 4;
  essai.RelationsProfSalle->InitialiserArticle(relation);
  EXPECT_EQ(relation.NumeroProfesseur, essai.Professeurs->GetNumeroProfesseurVide());
  EXPECT_EQ(relation.NumeroSalle, essai.Salles->NumeroSalleVide());
  EXPECT_NE(relation.NumeroSalle, 0u);
  EXPECT_EQ(relation.NumeroSessionRencontre, 0u);
}

TEST(TableTrv_RelationSessionRencontreProfSalle, ProfesseurReelObligatoire) {
  TProfSalleEssai essai;
  const uint32_t session = essai.CreerSessionRencontre(u"S1");
  const uint32_t prof = essai.Services.CreerProfesseur(u"Prof");
  // The defaults: the empty teacher is refused.
  EXPECT_THROW(essai.Lier(session, 0, 0), EExceptionReferencementInvalide);
  // The empty room stands for no room.
  EXPECT_NE(essai.Lier(session, prof, 0), 0u);
  EXPECT_THROW(essai.Lier(0, prof, essai.CreerSalle(u"B12")), EExceptionReferencementInvalide);
}

TEST(TableTrv_RelationSessionRencontreProfSalle, Listes) {
  TProfSalleEssai essai;
  const uint32_t s1 = essai.CreerSessionRencontre(u"S1");
  const uint32_t s2 = essai.CreerSessionRencontre(u"S2");
  const uint32_t p1 = essai.Services.CreerProfesseur(u"P1");
  const uint32_t p2 = essai.Services.CreerProfesseur(u"P2");
  const uint32_t salle1 = essai.CreerSalle(u"101");
  const uint32_t salle2 = essai.CreerSalle(u"102");
  const uint32_t a = essai.Lier(s2, p1, salle1);
  const uint32_t b = essai.Lier(s1, p1, salle2);
  const uint32_t c = essai.Lier(s1, p2, salle1);
  const uint32_t d = essai.Lier(s1, p1, salle1);
  EXPECT_THROW(essai.Lier(s1, p1, salle1), EExceptionCreationImpossible);
  TCardinalDynArray numeros;
  essai.RelationsProfSalle->NumerosRelationsDeProfesseur(p1, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{d, b, a}));
  essai.RelationsProfSalle->NumerosRelationsDeSalle(salle1, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{d, c, a}));
  essai.RelationsProfSalle->NumerosRelationsDeSession(s1, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{d, b, c}));
  essai.RelationsProfSalle->NumerosRelationsDeSessionEtProfesseur(s1, p1, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{d, b}));
  essai.RelationsProfSalle->NumerosRelationsDeSessionEtProfesseur(s2, p2, numeros);
  EXPECT_TRUE(Vecteur(numeros).empty());
}

}  // namespace TableTrv_RelationSessionRencontreProfSalleTest
