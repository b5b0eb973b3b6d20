// The internship sessions: the default type of a new session, the required
// type, shared names and the sessions of a type.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/teaching/tests/StagesEssai.h"

namespace TableTrv_SessionDeStageTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_SessionDeStage, TypeParDefaut) {
  TStagesEssai essai;
  TypeSessionDeStage session;
  session.Libelle = u"x";
  session.NumeroTypeDeStage = 7;
  // The types table does not know "En entreprise" yet: the new session has
  // no type and cannot be created until it is given one.
  essai.Sessions->InitialiserArticle(session);
  EXPECT_TRUE(session.Libelle.empty());
  EXPECT_EQ(session.NumeroTypeDeStage, 0u);
  EXPECT_EQ(essai.Sessions->NumeroTypeDeStageParDefaut(), 0u);
  session.Libelle = u"Mars";
  EXPECT_THROW(essai.Sessions->Creer(session), EExceptionReferencementInvalide);

  const uint32_t entreprise = essai.CreerType(u"En entreprise", OCTDS_Pre_EnEntreprise);
  essai.Types->SetNumeroTypeDeStageEnEntreprise(entreprise);
  essai.Sessions->InitialiserArticle(session);
  EXPECT_EQ(session.NumeroTypeDeStage, entreprise);
  EXPECT_EQ(essai.Sessions->NumeroTypeDeStageParDefaut(), entreprise);
  session.Libelle = u"Mars";
  EXPECT_NE(essai.Sessions->Creer(session), 0u);
}

TEST(TableTrv_SessionDeStage, NomsPartagesEtSessionsDeType) {
  TStagesEssai essai;
  const uint32_t observation = essai.CreerType(u"Observation");
  const uint32_t immersion = essai.CreerType(u"Immersion");
  const uint32_t mai = essai.CreerSession(u"Mai", observation);
  const uint32_t avril = essai.CreerSession(u"Avril", observation);
  const uint32_t maiBis = essai.CreerSession(u"Mai", observation);
  const uint32_t maiImmersion = essai.CreerSession(u"Mai", immersion);
  EXPECT_EQ(Vecteur(essai.Sessions->NumerosSessionsDeTypeDeStage(observation)), (V{avril, mai, maiBis}));
  EXPECT_EQ(Vecteur(essai.Sessions->NumerosSessionsDeTypeDeStage(immersion)), (V{maiImmersion}));
  EXPECT_EQ(essai.Sessions->NumerosSessionsDeTypeDeStage(0).Length(), 0);
  EXPECT_THROW(essai.CreerSession(u"Juin", 999), EExceptionReferencementInvalide);
}

}  // namespace TableTrv_SessionDeStageTest
