// The discipline poles: built-in origins unique, the reserved empty pole
// protected until the table is emptied, defaults and the coordinators.
#include "tables/structure/TableTrv_PoleDisciplinaire.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/teaching/tests/RelationsProfesseursEssai.h"

namespace TableTrv_PoleDisciplinaireTest {

TEST(TableTrv_PoleDisciplinaire, OriginesEtPoleVide) {
  TRelationsProfesseursEssai essai;
  TXiPoleDisciplinaire& poles = *essai.Poles;
  const uint32_t vide = essai.CreerPole(u"", 0, OCPD_Vide);
  const uint32_t arts = essai.CreerPole(u"Pôle artistique", 0, OCPD_Expl_Artistique);
  const uint32_t langues = essai.CreerPole(u"Langues");
  const uint32_t sciences = essai.CreerPole(u"Sciences");
  EXPECT_THROW(essai.CreerPole(u"Autre", 0, OCPD_Expl_Artistique), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerPole(u"langues"), EExceptionCreationImpossible);
  EXPECT_EQ(NumeroDeCle(poles.FIndexOrigineCreation, {OCPD_Vide}), vide);
  EXPECT_EQ(NumeroDeCle(poles.FIndexOrigineCreation, {OCPD_Expl_Artistique}), arts);
  EXPECT_EQ(NumeroDeCle(poles.FIndexOrigineCreation, {OCPD_Utilisateur}), 0u);
  EXPECT_NE(sciences, 0u);

  // Nothing is protected until the default-row step names the empty pole.
  EXPECT_EQ(poles.GetNumeroPoleVide(), 0u);
  EXPECT_TRUE(poles.EstModifiable(vide));
  poles.SetNumeroPoleVide(vide);
  EXPECT_FALSE(poles.EstModifiable(vide));
  EXPECT_FALSE(poles.EstSupprimable(vide));
  // Example poles may be changed like a user's.
  EXPECT_TRUE(poles.EstModifiable(arts));
  EXPECT_TRUE(poles.EstSupprimable(langues));
  EXPECT_FALSE(poles.EstModifiable(999));
  EXPECT_FALSE(poles.EstSupprimable(0));

  poles.Vider();
  EXPECT_EQ(poles.GetNumeroPoleVide(), 0u);
}

TEST(TableTrv_PoleDisciplinaire, NouveauPoleEtCoordinateurs) {
  TRelationsProfesseursEssai essai;
  TypePoleDisciplinaire pole;
  pole.OrigineCreation = OCPD_Expl_Litteraire;
  pole.Libelle = u"reste";
  pole.NumeroCoordinateur = 5;
  essai.Poles->InitialiserArticle(pole);
  EXPECT_EQ(pole.OrigineCreation, OCPD_Utilisateur);
  EXPECT_EQ(pole.Libelle, u"");
  EXPECT_EQ(pole.NumeroCoordinateur, 0u);

  const uint32_t a = essai.CreerProfesseur(u"A");
  const uint32_t p1 = essai.CreerPole(u"Langues", a);
  const uint32_t p2 = essai.CreerPole(u"Sciences");
  const uint32_t p3 = essai.CreerPole(u"Arts", a);
  EXPECT_NE(p2, 0u);
  EXPECT_THROW(essai.CreerPole(u"Sport", a + 10), EExceptionReferencementInvalide);
  TCardinalDynArray numeros;
  essai.Poles->NumerosPolesDeCoordinateur(a, numeros);
  EXPECT_EQ(TexteTableauProfs(numeros), TexteTableauProfs({p1, p3}));
}

}  // namespace TableTrv_PoleDisciplinaireTest
