// The forecast courses: the unique (service, alignment) pair, the finders,
// the services and weighting of a course, and the merging of compositions.
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelEssai.h"

namespace TableTrv_CoursPrevisionnelTest {

namespace {

TypeCompositionCoursPrev Composition(uint32_t ANombre, double AHeures, bool AQuinzaine = false,
                                     bool ADedoublement = false) {
  TypeCompositionCoursPrev composition{};
  composition.NombreCours = ANombre;
  composition.DureeCours = HeuresPrevisionnelEssai(AHeures);
  composition.Quinzaine = AQuinzaine;
  composition.Dedoublement = ADedoublement;
  return composition;
}

std::string Texte(const TypeListeCompositionCoursPrev& AListe) {
  std::string texte;
  for (int32_t i = 0; i < AListe.Count(); ++i) {
    const TypeCompositionCoursPrev c = AListe.Element(i);
    if (!texte.empty()) texte += ", ";
    texte += std::to_string(c.NombreCours) + "x" + std::to_string(c.DureeCours.EnUnites(24)) + "h";
    if (c.Quinzaine) texte += "q";
    if (c.Dedoublement) texte += "d";
  }
  return "[" + texte + "]";
}

class TableTrv_CoursPrevisionnelTest : public ::testing::Test {
 protected:
  TPrevisionnelEssai F;
  uint32_t FMaths = F.CreerMatiere(u"MATHS");
  uint32_t FAnglais = F.CreerMatiere(u"ANGLAIS");
  uint32_t FClasse = F.CreerClassePrev(u"2A");
};

TEST_F(TableTrv_CoursPrevisionnelTest, NouveauCoursVide) {
  TypeCoursPrevisionnel cours;
  cours.ListeCompositions.Ajouter(Composition(1, 1));
  cours.NumeroNiveau = 4;
  F.Cours->InitialiserArticle(cours);
  EXPECT_EQ(cours.NumeroNiveau, 0u);
  EXPECT_EQ(cours.NumeroServicePrev, 0u);
  EXPECT_EQ(cours.NumeroAlignementPrev, 0u);
  EXPECT_EQ(cours.ListeCompositions.Count(), 0);
}

TEST_F(TableTrv_CoursPrevisionnelTest, CleServiceAlignementUnique) {
  const uint32_t service = F.CreerService(FClasse, FMaths);
  const uint32_t alignement = F.CreerAlignement(FMaths);
  F.CreerCours(service, 0);
  F.CreerCours(service, alignement);
  F.CreerCours(0, alignement);
  EXPECT_THROW(F.CreerCours(service, alignement), EExceptionCreationImpossible);
  EXPECT_THROW(F.CreerCours(0, alignement), EExceptionCreationImpossible);
  EXPECT_EQ(F.Cours->NbArticles(), 3u);
}

TEST_F(TableTrv_CoursPrevisionnelTest, References) {
  EXPECT_THROW(F.CreerCours(99, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerCours(0, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerCours(0, 0, 99), EExceptionReferencementInvalide);
  const uint32_t service = F.CreerService(FClasse, FMaths);
  F.CreerCours(service, 0);
  EXPECT_THROW(F.Services->Supprimer(service), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_CoursPrevisionnelTest, Trouveurs) {
  const uint32_t niveau = F.CreerNiveau(u"2NDE");
  const uint32_t s1 = F.CreerService(FClasse, FMaths);
  const uint32_t s2 = F.CreerService(FClasse, FAnglais);
  const uint32_t a1 = F.CreerAlignement(FMaths);
  const uint32_t c1 = F.CreerCours(s1, 0, niveau);
  const uint32_t c2 = F.CreerCours(s1, a1);
  const uint32_t c3 = F.CreerCours(0, a1, niveau);
  const uint32_t c4 = F.CreerCours(s2, 0);
  EXPECT_EQ(F.Cours->NumeroCoursPrevisionnel(s1, 0), c1);
  EXPECT_EQ(F.Cours->NumeroCoursPrevisionnel(s1, a1), c2);
  EXPECT_EQ(F.Cours->NumeroCoursPrevisionnel(s2, a1), 0u);
  // The course of an alignment has no service: c2 has both.
  EXPECT_EQ(F.Cours->NumeroCoursPrevisionnelDAlignement(a1), c3);
  EXPECT_EQ(TexteNumerosEssai(F.Cours->NumerosCoursPrevisionnelsDeService(s1)), TexteNumerosEssai({c1, c2}));
  EXPECT_EQ(TexteNumerosEssai(F.Cours->NumerosCoursPrevisionnelsDeService(s2)), TexteNumerosEssai({c4}));
  EXPECT_EQ(TexteNumerosEssai(F.Cours->NumerosCoursPrevisionnelsDAlignement(a1)), TexteNumerosEssai({c3, c2}));
  EXPECT_EQ(TexteNumerosEssai(F.Cours->NumerosCoursPrevisionnelsDeNiveau(niveau)), TexteNumerosEssai({c1, c3}));
  EXPECT_EQ(F.Cours->NumerosCoursPrevisionnelsDeService(99).Count(), 0);
}

TEST_F(TableTrv_CoursPrevisionnelTest, CoursDAlignementSansServiceNonTrouve) {
  const uint32_t service = F.CreerService(FClasse, FMaths);
  const uint32_t alignement = F.CreerAlignement(FMaths);
  F.CreerCours(service, alignement);
  EXPECT_EQ(F.Cours->NumeroCoursPrevisionnelDAlignement(alignement), 0u);
}

TEST_F(TableTrv_CoursPrevisionnelTest, ServicesDeCours) {
  const uint32_t alignement = F.CreerAlignement(FMaths);
  const uint32_t ligneMaths = F.CreerAlignementMatiere(FMaths, alignement);
  const uint32_t ligneAnglais = F.CreerAlignementMatiere(FAnglais, alignement);
  const uint32_t s1 = F.CreerService(FClasse, FMaths, [&](auto& S) { S.NumeroAlignementMatiere = ligneAnglais; });
  const uint32_t s2 = F.CreerService(FClasse, FAnglais, [&](auto& S) { S.NumeroAlignementMatiere = ligneMaths; });
  const uint32_t s3 = F.CreerService(FClasse, FMaths);
  const uint32_t coursAlignement = F.CreerCours(0, alignement);
  const uint32_t coursService = F.CreerCours(s3, 0);
  EXPECT_EQ(TexteNumerosEssai(F.Cours->NumerosServicesDeCoursPrevisionnel(coursAlignement)),
            TexteNumerosEssai({s1, s2}));
  EXPECT_EQ(TexteNumerosEssai(F.Cours->NumerosServicesDeCoursPrevisionnel(coursService)), TexteNumerosEssai({s3}));
  EXPECT_THROW(F.Cours->NumerosServicesDeCoursPrevisionnel(99), EExceptionArticleInexistant);
}

TEST_F(TableTrv_CoursPrevisionnelTest, PonderationDeCours) {
  const uint32_t demi = F.CreerPonderation(1, 2);
  const uint32_t tiers = F.CreerPonderation(1, 3);
  const uint32_t alignement = F.CreerAlignement(FMaths);
  const uint32_t ligne = F.CreerAlignementMatiere(FMaths, alignement);
  const uint32_t s1 = F.CreerService(FClasse, FMaths, [&](auto& S) {
    S.NumeroPonderation = demi;
    S.NumeroAlignementMatiere = ligne;
  });
  F.CreerService(FClasse, FAnglais, [&](auto& S) {
    S.NumeroPonderation = tiers;
    S.NumeroAlignementMatiere = ligne;
  });
  TypeCoursPrevisionnel cours{};
  cours.NumeroServicePrev = s1;
  EXPECT_EQ(F.Cours->NumeroPonderationDeCours(cours), demi);
  cours.NumeroServicePrev = 99;
  EXPECT_EQ(F.Cours->NumeroPonderationDeCours(cours), 0u);
  // An alignment's course: the lowest-numbered service of the alignment.
  cours.NumeroServicePrev = 0;
  cours.NumeroAlignementPrev = alignement;
  EXPECT_EQ(F.Cours->NumeroPonderationDeCours(cours), demi);
  cours.NumeroAlignementPrev = F.CreerAlignement(FAnglais);
  EXPECT_EQ(F.Cours->NumeroPonderationDeCours(cours), 0u);
}

TEST(TableTrv_CoursPrevisionnel, AjouterComposition) {
  const struct {
    const char* Nom;
    TypeCompositionCoursPrev Composition;
    bool Prise;
    const char* Liste;
  } kCas[] = {
      {"meme genre", Composition(2, 1), true, "[3x1h, 1x2hq]"},
      {"quinzaine", Composition(1, 1, true), true, "[1x1h, 1x2hq, 1x1hq]"},
      {"dedoublement", Composition(1, 2, true, true), true, "[1x1h, 1x2hq, 1x2hqd]"},
      {"sans cours", Composition(0, 3), false, "[1x1h, 1x2hq]"},
      {"duree nulle", Composition(4, 0), false, "[1x1h, 1x2hq]"},
      {"duree negative", Composition(4, -1), false, "[1x1h, 1x2hq]"},
  };
  for (const auto& c : kCas) {
    TypeCoursPrevisionnel cours{};
    cours.ListeCompositions.AjouterTableau({Composition(1, 1), Composition(1, 2, true)});
    EXPECT_EQ(TXiCoursPrevisionnel::AjouterComposition(c.Composition, cours), c.Prise) << c.Nom;
    EXPECT_EQ(Texte(cours.ListeCompositions), c.Liste) << c.Nom;
  }
}

TEST(TableTrv_CoursPrevisionnel, CompositionDansLaTolerance) {
  TypeCoursPrevisionnel cours{};
  TXiCoursPrevisionnel::AjouterComposition(Composition(1, 1), cours);
  TypeCompositionCoursPrev proche = Composition(2, 1);
  proche.DureeCours = TypeDuree::DepuisReel(proche.DureeCours.FValeur + 1e-14);
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(proche, cours));
  ASSERT_EQ(cours.ListeCompositions.Count(), 1);
  EXPECT_EQ(cours.ListeCompositions.Element(0).NombreCours, 3u);
}

TEST(TableTrv_CoursPrevisionnel, ComposerListeCompositions) {
  TypeListeCompositionCoursPrev liste1, liste2, liste3;
  liste1.Ajouter(Composition(2, 1));
  liste2.AjouterTableau({Composition(1, 1), Composition(1, 2, true)});
  liste3.Ajouter(Composition(0, 3));
  TypeCoursPrevisionnel cours{};
  cours.ListeCompositions.Ajouter(Composition(5, 4));
  TXiCoursPrevisionnel::ComposerListeCompositions(liste1, liste2, liste3, cours);
  EXPECT_EQ(Texte(cours.ListeCompositions), "[3x1h, 1x2hq]");
  // The lists given are left as they were.
  EXPECT_EQ(Texte(liste1), "[2x1h]");
}

TEST(TableTrv_CoursPrevisionnel, ComposerDepuisSaPropreListe) {
  TypeCoursPrevisionnel cours{};
  cours.ListeCompositions.AjouterTableau({Composition(1, 1), Composition(2, 1), Composition(1, 2)});
  const TypeListeCompositionCoursPrev vide;
  TXiCoursPrevisionnel::ComposerListeCompositions(cours.ListeCompositions, vide, vide, cours);
  EXPECT_EQ(Texte(cours.ListeCompositions), "[3x1h, 1x2h]");
}

TEST_F(TableTrv_CoursPrevisionnelTest, CopieDUnCoursGardeSaListe) {
  const uint32_t service = F.CreerService(FClasse, FMaths);
  TypeCoursPrevisionnel cours;
  F.Cours->InitialiserArticle(cours);
  cours.NumeroServicePrev = service;
  cours.ListeCompositions.Ajouter(Composition(2, 1));
  const uint32_t numero = F.Cours->Creer(cours);
  cours.ListeCompositions.SetElement(0, Composition(9, 1));
  TypeCoursPrevisionnel lu;
  F.Cours->LireArticle(numero, lu);
  EXPECT_EQ(Texte(lu.ListeCompositions), "[2x1h]");
  lu.ListeCompositions.Ajouter(Composition(1, 2));
  F.Cours->Modifier(numero, lu);
  TypeCoursPrevisionnel relu;
  F.Cours->LireArticle(numero, relu);
  EXPECT_EQ(Texte(relu.ListeCompositions), "[2x1h, 1x2h]");
}

}  // namespace

}  // namespace TableTrv_CoursPrevisionnelTest
