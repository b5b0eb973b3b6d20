// The audience of news items: one row per item and member, members of every
// kind of public, the read flag and the finders.
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_InternetRelationActualitePublicTest {

namespace {

std::string TexteTableau(const TDynArray<uint32_t>& ANumeros) {
  TypeListeCardinal liste;
  for (int32_t i = 0; i < ANumeros.Length(); ++i) liste.Ajouter(ANumeros[i]);
  return TexteNumerosEssai(liste);
}

}  // namespace

TEST(TableTrv_InternetRelationActualitePublic, MembresDeChaqueGenre) {
  TInternetEssai essai;
  const uint32_t info = essai.CreerInfo(u"Musée", essai.CreerCategorie(u"Sorties"));
  const struct {
    TypeGenreInternetPublic Genre;
    uint32_t Membre;
  } membres[] = {
      {InternetPublic_Classe, TInternetEssai::CreerMembre(*essai.Classes, u"6A")},
      {InternetPublic_Groupe, TInternetEssai::CreerMembre(*essai.Groupes, u"Latin")},
      {InternetPublic_Professeur, TInternetEssai::CreerMembre(*essai.Professeurs, u"DUPONT")},
      {InternetPublic_Parent, TInternetEssai::CreerMembre(*essai.Responsables, u"DURAND")},
      {InternetPublic_Eleve, essai.CreerEleve(u"Martin")},
      {InternetPublic_MaitreDeStage, TInternetEssai::CreerMembre(*essai.MaitresDeStage, u"LEROY")},
      {InternetPublic_Inspecteur, TInternetEssai::CreerMembre(*essai.Inspecteurs, u"BLANC")},
      {InternetPublic_Personnel, TInternetEssai::CreerMembre(*essai.Personnels, u"NOIR")},
  };
  for (const auto& m : membres) {
    EXPECT_NE(essai.CreerPublicActualite(info, m.Genre, m.Membre), 0u) << static_cast<int>(m.Genre);
    EXPECT_THROW(essai.CreerPublicActualite(info, m.Genre, m.Membre), EExceptionCreationImpossible)
        << static_cast<int>(m.Genre);
    EXPECT_THROW(essai.CreerPublicActualite(info, m.Genre, m.Membre + 10), EExceptionReferencementInvalide)
        << static_cast<int>(m.Genre);
    EXPECT_THROW(essai.CreerPublicActualite(info, m.Genre, 0), EExceptionReferencementInvalide)
        << static_cast<int>(m.Genre);
  }
  EXPECT_EQ(essai.ActualitesPublics->NumerosRelationsDActualite(info).Count(), 8);
  EXPECT_THROW(essai.CreerPublicActualite(0, InternetPublic_Classe, membres[0].Membre),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Classes->Supprimer(membres[0].Membre), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_InternetRelationActualitePublic, ActualitesDUnMembreEtLecture) {
  TInternetEssai essai;
  const uint32_t categorie = essai.CreerCategorie(u"Sorties");
  const uint32_t i1 = essai.CreerInfo(u"Musée", categorie);
  const uint32_t i2 = essai.CreerInfo(u"Cinéma", categorie);
  const uint32_t i3 = essai.CreerInfo(u"Théâtre", categorie);
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t autre = essai.CreerEleve(u"Bernard");
  const uint32_t classe = TInternetEssai::CreerMembre(*essai.Classes, u"6A");
  const uint32_t r3 = essai.CreerPublicActualite(i3, InternetPublic_Eleve, eleve, true);
  const uint32_t r1 = essai.CreerPublicActualite(i1, InternetPublic_Eleve, eleve);
  const uint32_t r2 = essai.CreerPublicActualite(i2, InternetPublic_Eleve, autre, true);
  const uint32_t rc = essai.CreerPublicActualite(i2, InternetPublic_Classe, classe);
  TXiInternetRelationActualitePublic& publics = *essai.ActualitesPublics;

  EXPECT_EQ(publics.NumeroRelation(i1, InternetPublic_Eleve, eleve), r1);
  EXPECT_EQ(publics.NumeroRelation(i2, InternetPublic_Eleve, eleve), 0u);
  EXPECT_EQ(TexteNumerosEssai(publics.GetRelationsDePublic(eleve, InternetPublic_Eleve)),
            TexteNumerosEssai({r1, r3}));
  EXPECT_EQ(TexteTableau(publics.NumerosActualitesDePublic(eleve, InternetPublic_Eleve)),
            TexteNumerosEssai({i1, i3}));
  EXPECT_EQ(TexteNumerosEssai(publics.NumerosRelationsDActualite(i2)), TexteNumerosEssai({r2, rc}));
  EXPECT_EQ(TexteTableau(publics.NumerosActualitesDePublic(classe, InternetPublic_Classe)), TexteNumerosEssai({i2}));
  EXPECT_EQ(publics.NumerosActualitesDePublic(autre + 5, InternetPublic_Eleve).Length(), 0);

  EXPECT_TRUE(publics.EstActualiteLue(i3, InternetPublic_Eleve, eleve));
  EXPECT_FALSE(publics.EstActualiteLue(i1, InternetPublic_Eleve, eleve));
  // Another member has read i2; this one is not in its audience.
  EXPECT_FALSE(publics.EstActualiteLue(i2, InternetPublic_Eleve, eleve));
  EXPECT_TRUE(publics.EstActualiteLue(i2, InternetPublic_Eleve, autre));
}

}  // namespace TableTrv_InternetRelationActualitePublicTest
