// The optimiser's preferences: the defaults of a new row, one row per
// resource, the finder and the reference by kind of resource.
#include "tables/timetable/TableTrv_PrefsOptim.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ContraintesEssai.h"

namespace TableTrv_PrefsOptimTest {

TEST(TableTrv_PrefsOptim, ValeursParDefaut) {
  TContraintesEssai essai;
  TypePrefsOptim pref;
  essai.Prefs->InitialiserArticle(pref);
  EXPECT_EQ(pref.Preference, paoAucune);
  EXPECT_EQ(pref.NbTrous, 2);
  EXPECT_EQ(pref.NumeroRessource, 0u);
}

TEST(TableTrv_PrefsOptim, UneLigneParRessource) {
  TContraintesEssai essai;
  const uint32_t classe = essai.CreerClasse(u"6A");
  const uint32_t prof = essai.Base.CreerProfesseur(u"Martin");
  const uint32_t p1 = essai.CreerPref(TypeGenreRessource::Classe, classe, paoMatin);
  EXPECT_THROW(essai.CreerPref(TypeGenreRessource::Classe, classe, paoAprem), EExceptionCreationImpossible);
  const uint32_t p2 = essai.CreerPref(TypeGenreRessource::Professeur, prof, paoCondenser);
  EXPECT_EQ(Vecteur(essai.Prefs->NumerosPrefsOptimDeRessource(classe, TypeGenreRessource::Classe)),
            std::vector<uint32_t>{p1});
  EXPECT_EQ(Vecteur(essai.Prefs->NumerosPrefsOptimDeRessource(prof, TypeGenreRessource::Professeur)),
            std::vector<uint32_t>{p2});
  EXPECT_EQ(essai.Prefs->NumerosPrefsOptimDeRessource(prof, TypeGenreRessource::Groupe).Count(), 0);
  TypePrefsOptim pref;
  essai.Prefs->LireArticle(p1, pref);
  EXPECT_EQ(pref.NbTrous, 2);
  EXPECT_EQ(pref.Preference, paoMatin);
}

TEST(TableTrv_PrefsOptim, ReferenceParGenre) {
  TContraintesEssai essai;
  const uint32_t groupe = essai.Base.CreerGroupe(u"G1");
  EXPECT_THROW(essai.CreerPref(TypeGenreRessource::Groupe, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerPref(TypeGenreRessource::Groupe, groupe + 1), EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerPref(TypeGenreRessource::Groupe, groupe), 0u);
  EXPECT_THROW(essai.Base.GroupesEtParties.Groupes->Supprimer(groupe), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_PrefsOptimTest
