// The user groups: unique names, defaults of a new group, the LiveEdu
// reference, rights kept as given, protected groups and the administration
// group (which follows rollbacks; the protected set does not).
#include "tables/users/TableUTI_GroupeUtilisateurs.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseTrvEssai.h"
#include "tables/reference/tests/BaseUTIEssai.h"

namespace TableUTI_GroupeUtilisateursTest {

namespace {

TEST(TableUTI_GroupeUtilisateurs, NouveauGroupeEnModificationAvecDelaiDe900) {
  TBaseUTIEssai base;
  TypeGroupeUtilisateurs groupe;
  groupe.Ident = 3;
  groupe.Nom = u"reste";
  groupe.Droits = {1, 2, 3};
  groupe.DeconnexionAuto = true;
  groupe.NumeroLiveEdu = 5;
  base.Groupes->InitialiserArticle(groupe);
  EXPECT_EQ(groupe.Ident, 0u);
  EXPECT_TRUE(groupe.Nom.empty());
  EXPECT_EQ(groupe.Autorisations, GA_Modif);
  EXPECT_TRUE(groupe.Droits.empty());
  EXPECT_FALSE(groupe.DeconnexionAuto);
  EXPECT_EQ(groupe.DelaiDeconnexion, 900u);
  EXPECT_TRUE(groupe.Synchronise);
  EXPECT_EQ(groupe.NumeroLiveEdu, 0u);
}

TEST(TableUTI_GroupeUtilisateurs, NomsUniquesAutorisationsRepeteesDroitsConserves) {
  TBaseUTIEssai base;
  EXPECT_EQ(base.CreerGroupe(u"Direction", GA_Admin), 1u);
  EXPECT_EQ(base.CreerGroupe(u"Secrétariat", GA_Modif), 2u);
  EXPECT_EQ(base.CreerGroupe(u"Vie scolaire", GA_Modif), 3u);
  EXPECT_THROW(base.CreerGroupe(u"Direction", GA_Consult), EExceptionCreationImpossible);
  EXPECT_EQ(NumerosIndexTrv(base.Groupes->FIndexNom), "[1, 2, 3]");
  EXPECT_EQ(NumerosIndexTrv(base.Groupes->FIndexAutorisations), "[1, 2, 3]");

  TypeGroupeUtilisateurs groupe;
  base.Groupes->LireArticle(2, groupe);
  groupe.Droits = {0xFF, 0x00, 0x81};
  groupe.Autorisations = GA_Consult;
  ASSERT_TRUE(base.Groupes->Modifier(2, groupe));
  TypeGroupeUtilisateurs relu;
  base.Groupes->LireArticle(2, relu);
  EXPECT_EQ(relu.Droits, (TypeDroitsGroupeUtilisateurs{0xFF, 0x00, 0x81}));
  EXPECT_EQ(NumerosIndexTrv(base.Groupes->FIndexAutorisations), "[1, 3, 2]");
}

TEST(TableUTI_GroupeUtilisateurs, ReferenceLiveEduFacultativeEtVerifiee) {
  TBaseUTIEssai base;
  const uint32_t compte = base.CreerLiveEdu(u"groupe@x.fr");
  EXPECT_NE(base.CreerGroupe(u"Sans", GA_Modif, 0), 0u);
  EXPECT_NE(base.CreerGroupe(u"Avec", GA_Modif, compte), 0u);
  EXPECT_THROW(base.CreerGroupe(u"Perdu", GA_Modif, 7), EExceptionReferencementInvalide);
  EXPECT_EQ(NumerosIndexTrv(base.Groupes->FIndexNumeroLiveEdu), "[1, 2]");
}

TEST(TableUTI_GroupeUtilisateurs, UnGroupeProtegeNiModifiableNiSupprimableJusquAuVidage) {
  TBaseUTIEssai base;
  const uint32_t administration = base.CreerGroupe(u"Administrateurs", GA_Admin);
  const uint32_t autre = base.CreerGroupe(u"Autres", GA_Modif);
  EXPECT_TRUE(base.Groupes->ProtegerGroupe(administration));
  EXPECT_FALSE(base.Groupes->ProtegerGroupe(administration));
  base.Groupes->SetNumeroGroupeAdministration(administration);
  EXPECT_FALSE(base.Groupes->EstModifiable(administration));
  EXPECT_FALSE(base.Groupes->EstSupprimable(administration));
  EXPECT_TRUE(base.Groupes->EstModifiable(autre));
  EXPECT_TRUE(base.Groupes->EstSupprimable(autre));

  base.Groupes->Vider();
  EXPECT_FALSE(base.Groupes->EstProtege(administration));
  EXPECT_TRUE(base.Groupes->EstModifiable(administration));
  EXPECT_TRUE(base.Groupes->EstSupprimable(administration));
  EXPECT_EQ(base.Groupes->GetNumeroGroupeAdministration(), 0u);
}

TEST(TableUTI_GroupeUtilisateurs, LeGroupeDAdministrationSuitLesRetoursArriere) {
  TBaseUTIEssai base;
  const uint32_t administration = base.CreerGroupe(u"Administrateurs", GA_Admin);
  base.Groupes->SetNumeroGroupeAdministration(administration);
  base.Groupes->DebuterTransaction();
  const uint32_t autre = base.CreerGroupe(u"Autres", GA_Admin);
  base.Groupes->SetNumeroGroupeAdministration(autre);
  base.Groupes->ProtegerGroupe(autre);
  base.Groupes->Rollback();
  EXPECT_EQ(base.Groupes->GetNumeroGroupeAdministration(), administration);
  // The protected set is not part of the transaction state.
  EXPECT_TRUE(base.Groupes->EstProtege(autre));
}

}  // namespace

}  // namespace TableUTI_GroupeUtilisateursTest
