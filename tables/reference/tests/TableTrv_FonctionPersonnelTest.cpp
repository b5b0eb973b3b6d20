// The staff functions: defaults, unique names, one function per predefined
// origin, protection of the predefined functions (and its end when the table
// is cleared), the teachers' function and the genre tests.
#include "tables/people/TableTrv_FonctionPersonnel.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"

#include "tables/reference/tests/BasePersonnelsEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_FonctionPersonnelTest {

TEST(TableTrv_FonctionPersonnel, ValeursDUneNouvelleFonction) {
  TBasePersonnelsEssai base;
  TypeFonctionPersonnel fonction;
  fonction.Ident = 3;
  fonction.OrigineCreation = OCFP_CPE;
  fonction.Nom = u"x";
  fonction.GenreFonction = FP_Direction;
  base.B.Fonctions->InitialiserArticle(fonction);
  EXPECT_EQ(fonction.Ident, 0u);
  EXPECT_EQ(fonction.OrigineCreation, OCFP_Utilisateur);
  EXPECT_TRUE(fonction.Nom.empty());
  EXPECT_EQ(fonction.GenreFonction, FP_Autre);
}

TEST(TableTrv_FonctionPersonnel, NomsEtOrigines) {
  TBasePersonnelsEssai base;
  auto& fonctions = *base.B.Fonctions;
  const uint32_t cpe = base.CreerFonction(u"CPE", FP_VieScolaire, OCFP_CPE);
  EXPECT_THROW(base.CreerFonction(u"CPE", FP_Autre), EExceptionCreationImpossible);
  // One function per predefined origin.
  EXPECT_THROW(base.CreerFonction(u"CPE adjoint", FP_VieScolaire, OCFP_CPE), EExceptionCreationImpossible);
  // Functions made by users stay out of the origin index.
  const uint32_t a = base.CreerFonction(u"Documentaliste", FP_Autre);
  const uint32_t b = base.CreerFonction(u"Infirmière", FP_Autre);
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_EQ(NumerosIndexTrv(fonctions.FIndexOrigineCreation), "[" + std::to_string(cpe) + "]");
  EXPECT_EQ(fonctions.GetNumeroFonctionDOrigine(OCFP_CPE), cpe);
  EXPECT_EQ(fonctions.GetNumeroFonctionDOrigine(OCFP_Proviseur), 0u);
  EXPECT_EQ(fonctions.GetNumeroFonctionDOrigine(OCFP_Utilisateur), 0u);
  EXPECT_EQ(fonctions.GetNumeroFonction(u"Documentaliste"), a);
  EXPECT_EQ(fonctions.GetNumeroFonction(u"Infirmiere"), 0u);
}

TEST(TableTrv_FonctionPersonnel, FonctionsPredefiniesProtegees) {
  TBasePersonnelsEssai base;
  auto& fonctions = *base.B.Fonctions;
  // A function already named like a predefined one receives its origin.
  const uint32_t proviseur = base.CreerFonction(u"Proviseur", FP_Direction);
  const uint32_t libre = base.CreerFonction(u"Intendant", FP_Administratif);
  EXPECT_EQ(fonctions.NumeroFonctionProfesseur(), 0u);
  base.CreerArticlesInitiaux();
  EXPECT_EQ(fonctions.NbArticles(), 6u);
  EXPECT_EQ(fonctions.GetNumeroFonctionDOrigine(OCFP_Proviseur), proviseur);
  const uint32_t professeur = fonctions.GetNumeroFonctionDOrigine(OCFP_Professeur);
  EXPECT_NE(professeur, 0u);
  EXPECT_EQ(fonctions.NumeroFonctionProfesseur(), professeur);
  for (auto origine : {OCFP_Professeur, OCFP_AssistanteSociale, OCFP_Proviseur, OCFP_Surveillant, OCFP_CPE}) {
    const uint32_t numero = fonctions.GetNumeroFonctionDOrigine(origine);
    EXPECT_FALSE(fonctions.EstModifiable(numero)) << origine;
    EXPECT_FALSE(fonctions.EstSupprimable(numero)) << origine;
    EXPECT_EQ(fonctions.GetGenreFonction(numero), GenreFonctionDOrigine(origine)) << origine;
  }
  EXPECT_TRUE(fonctions.EstModifiable(libre));
  EXPECT_TRUE(fonctions.EstSupprimable(libre));
  // Running the manager again finds everything in place.
  base.CreerArticlesInitiaux();
  EXPECT_EQ(fonctions.NbArticles(), 6u);

  // A number that designates no function is not protected.
  fonctions.ProtegerFonction(99);
  EXPECT_FALSE(fonctions.EstFonctionProtegee(99));

  fonctions.Vider();
  EXPECT_EQ(fonctions.NumeroFonctionProfesseur(), 0u);
  const uint32_t nouvelle = base.CreerFonction(u"Proviseur", FP_Direction);
  EXPECT_EQ(nouvelle, 1u);
  EXPECT_TRUE(fonctions.EstModifiable(nouvelle));
  EXPECT_TRUE(fonctions.EstSupprimable(nouvelle));
}

TEST(TableTrv_FonctionPersonnel, GenresDesFonctions) {
  TBasePersonnelsEssai base;
  auto& fonctions = *base.B.Fonctions;
  const struct {
    const char16_t* nom;
    TypeGenreFonctionPersonnel genre;
    bool direction, infosParents;
  } cas[] = {
      {u"Principal", FP_Direction, true, true},     {u"CPE", FP_VieScolaire, false, true},
      {u"Secrétaire", FP_Administratif, false, true}, {u"Surveillant", FP_Encadrement, false, false},
      {u"Aucune", FP_Aucune, false, false},         {u"Autre", FP_Autre, false, true},
  };
  for (const auto& c : cas) {
    const uint32_t numero = base.CreerFonction(c.nom, c.genre);
    EXPECT_EQ(fonctions.GetGenreFonction(numero), c.genre) << VersUtf8(c.nom);
    EXPECT_EQ(fonctions.EstFonctionDirection(numero), c.direction) << VersUtf8(c.nom);
    EXPECT_EQ(fonctions.EstFonctionInfosParents(numero), c.infosParents) << VersUtf8(c.nom);
  }
  for (uint32_t absente : {0u, 99u}) {
    EXPECT_EQ(fonctions.GetGenreFonction(absente), FP_Aucune);
    EXPECT_FALSE(fonctions.EstFonctionDirection(absente));
    EXPECT_FALSE(fonctions.EstFonctionInfosParents(absente));
  }
}

}  // namespace TableTrv_FonctionPersonnelTest
