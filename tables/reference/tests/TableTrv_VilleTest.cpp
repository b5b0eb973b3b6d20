// The towns: the name unique within a department, the reference to the
// department, the finders (exact, by department, by name ignoring case and
// accents, with its ambiguity and department rules).
#include "tables/structure/TableTrv_Ville.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseLieuxEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_VilleTest {

TEST(TableTrv_Ville, MemeNomDansDeuxDepartements) {
  TBaseLieuxEssai base;
  const uint32_t d1 = base.CreerDepartement(u"21", u"Côte-d'Or");
  const uint32_t d2 = base.CreerDepartement(u"71", u"Saône-et-Loire");
  const uint32_t v1 = base.CreerVille(u"Saint-Martin", d1, u"21500");
  const uint32_t v2 = base.CreerVille(u"Saint-Martin", d2, u"71400");
  const uint32_t v3 = base.CreerVille(u"Saint-Martin", 0);
  EXPECT_NE(v1, v2);
  EXPECT_THROW(base.CreerVille(u"Saint-Martin", d1), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerVille(u"Saint-Martin", 0), EExceptionCreationImpossible);
  EXPECT_EQ(base.Villes->NbArticles(), 3u);

  EXPECT_EQ(base.Villes->ChercherVille(u"Saint-Martin", d1), v1);
  EXPECT_EQ(base.Villes->ChercherVille(u"Saint-Martin", d2), v2);
  EXPECT_EQ(base.Villes->ChercherVille(u"Saint-Martin", 0), v3);
  // The index ignores case, not accents.
  EXPECT_EQ(base.Villes->ChercherVille(u"saint-martin", d1), v1);
  EXPECT_EQ(base.Villes->ChercherVille(u"Saint-Mârtin", d1), 0u);
  EXPECT_EQ(base.Villes->ChercherVille(u"Saint-Martin", 99), 0u);
  // The first index orders by name, then department.
  EXPECT_EQ(NumerosIndexTrv(base.Villes->FIndexLibelleDepartement), "[3, 1, 2]");
}

TEST(TableTrv_Ville, LeDepartementEstUneReference) {
  TBaseLieuxEssai base;
  const uint32_t departement = base.CreerDepartement(u"33", u"Gironde");
  try {
    base.CreerVille(u"Bordeaux", departement + 1);
    FAIL() << "département inconnu accepté";
  } catch (const EExceptionReferencementInvalide& e) {
    EXPECT_EQ(Utf8Trv(e.Message()),
              "Erreur de référencement : TXiVille : (null_ok) NumeroDepartement -> TXiDepartement");
  }
  const uint32_t bordeaux = base.CreerVille(u"Bordeaux", departement);
  // No department is allowed.
  EXPECT_NE(base.CreerVille(u"Ailleurs", 0), 0u);
  try {
    base.Departements->Supprimer(departement);
    FAIL() << "département référencé supprimé";
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(Utf8Trv(e.Message()), "Tentative de suppression d'un article référencé");
  }
  EXPECT_TRUE(base.Villes->EstModifiable(bordeaux));
  EXPECT_TRUE(base.Villes->EstSupprimable(bordeaux));
  EXPECT_TRUE(base.Villes->Supprimer(bordeaux));
  EXPECT_TRUE(base.Departements->Supprimer(departement));
}

TEST(TableTrv_Ville, VillesDUnDepartement) {
  TBaseLieuxEssai base;
  const uint32_t d1 = base.CreerDepartement(u"29", u"Finistère");
  const uint32_t d2 = base.CreerDepartement(u"56", u"Morbihan");
  const uint32_t brest = base.CreerVille(u"Brest", d1);
  const uint32_t vannes = base.CreerVille(u"Vannes", d2);
  const uint32_t quimper = base.CreerVille(u"Quimper", d1);
  const uint32_t sans = base.CreerVille(u"Nulle part", 0);
  const struct {
    uint32_t departement;
    std::vector<uint32_t> attendues;
  } cas[] = {{d1, {brest, quimper}}, {d2, {vannes}}, {0, {sans}}, {99, {}}};
  for (const auto& c : cas) {
    TParcoursIndex parcours;
    base.Villes->InitParcoursVillesDeDepartement(c.departement, parcours);
    EXPECT_EQ(NumerosParcourusTant(*base.Villes, parcours, &TypeVille::NumeroDepartement, c.departement),
              c.attendues)
        << c.departement;
  }
}

TEST(TableTrv_Ville, GetLibelle) {
  TBaseLieuxEssai base;
  const uint32_t lyon = base.CreerVille(u"Lyon", 0);
  EXPECT_EQ(Utf8Trv(base.Villes->GetLibelle(lyon)), "Lyon");
  EXPECT_EQ(Utf8Trv(base.Villes->GetLibelle(0)), "");
  EXPECT_EQ(Utf8Trv(base.Villes->GetLibelle(lyon + 1)), "");
}

TEST(TableTrv_Ville, NumeroVilleDeLibelle) {
  TBaseLieuxEssai base;
  const uint32_t d1 = base.CreerDepartement(u"42", u"Loire");
  const uint32_t d2 = base.CreerDepartement(u"69", u"Rhône");
  const uint32_t etienne = base.CreerVille(u"Saint-Étienne", d1);
  const uint32_t evry = base.CreerVille(u"Évry", 0);
  base.CreerVille(u"Villeurbanne", d2);
  base.CreerVille(u"Villeurbanne", d1);
  const uint32_t oyonnax = base.CreerVille(u"Oyonnax", 0);
  const uint32_t orgelet = base.CreerVille(u"Orgelet", d2);

  const struct {
    const char16_t* nom;
    bool sansDepartement;
    uint32_t attendu;
  } cas[] = {
      {u"Saint-Étienne", false, etienne},
      {u"saint-etienne", false, etienne},
      {u"SAINT-ÉTIENNE", false, etienne},
      // The only town of the name has a department.
      {u"Saint-Étienne", true, 0},
      {u"evry", false, evry},
      {u"EVRY", true, evry},
      // The same name in two departments: ambiguous, whichever the flag.
      {u"Villeurbanne", false, 0},
      {u"Villeurbanne", true, 0},
      {u"villeurbanne", false, 0},
      {u"Oyonnax", true, oyonnax},
      {u"Orgelet", false, orgelet},
      {u"Orgelet", true, 0},
      // A name that only starts a town, or follows every town.
      {u"Saint", false, 0},
      {u"Zurich", false, 0},
      {u"", false, 0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(base.Villes->NumeroVilleDeLibelle(c.nom, c.sansDepartement), c.attendu)
        << Utf8Trv(c.nom) << " " << c.sansDepartement;
}

TEST(TableTrv_Ville, NumeroVilleDeLibelleSansVille) {
  TBaseLieuxEssai base;
  EXPECT_EQ(base.Villes->NumeroVilleDeLibelle(u"Paris", false), 0u);
  EXPECT_EQ(base.Villes->NumeroVilleDeLibelle(u"Paris", true), 0u);
}

TEST(TableTrv_Ville, LigneVide) {
  TBaseLieuxEssai base;
  TypeVille ville;
  ville.Libelle = u"X";
  ville.NumeroDepartement = 4;
  ville.CodeCommuneInsee = u"Y";
  base.Villes->InitialiserArticle(ville);
  EXPECT_TRUE(ville.Libelle.empty());
  EXPECT_EQ(ville.NumeroDepartement, 0u);
  EXPECT_TRUE(ville.CodeCommuneInsee.empty());
}

}  // namespace TableTrv_VilleTest
