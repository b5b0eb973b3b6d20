// The history of past years: the key of a row and what takes no part in it,
// the references by genre, the finders by field, the year finders with and
// without detail rows, and the detail rows of a summary row.
#include "tables/marks/TableTrv_Historique.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/HistoriqueEssai.h"

namespace TableTrv_HistoriqueTest {

namespace {

class TableTrv_HistoriqueTest : public ::testing::Test {
 protected:
  THistoriqueEssai F;
  uint32_t FEleve = F.CreerEleve(u"DUPONT");
  uint32_t FAutreEleve = F.CreerEleve(u"MARTIN");
  uint32_t FMaths = F.CreerMatiere(u"MATHS");
  uint32_t FAnglais = F.CreerMatiere(u"ANGLAIS");
};

TEST_F(TableTrv_HistoriqueTest, NouvelleLigneVide) {
  TypeHistorique historique;
  historique.EstPere = true;
  historique.GenreClasseHistorique = CH_ClasseHistorique;
  historique.MoyenneEleve = 1200;
  F.Historiques->InitialiserArticle(historique);
  EXPECT_FALSE(historique.EstPere);
  EXPECT_EQ(historique.GenreClasseHistorique, CH_Classe);
  EXPECT_EQ(historique.GenreEleveHistorique, EH_Eleve);
  EXPECT_EQ(historique.GenreProfesseurHistorique, PH_Professeur);
  EXPECT_EQ(historique.MoyenneEleve, 0);
}

TEST_F(TableTrv_HistoriqueTest, CleSansMoyennesNiEtablissement) {
  const uint32_t etablissement = F.CreerEtablissement(u"LYCEE HUGO");
  const uint32_t pere = F.CreerHistoriquePere(2021, FEleve, [&](auto& H) { H.NumeroMatiere = FMaths; });
  F.CreerHistorique(2021, FEleve);
  const struct {
    const char* Nom;
    std::function<void(TypeHistorique&)> Changement;
  } kCas[] = {
      {"occurrence", [](auto& H) { H.Occurrence = 3; }},
      {"moyenne eleve", [](auto& H) { H.MoyenneEleve = 1500; }},
      {"moyenne classe", [](auto& H) { H.MoyenneClasse = 1100; }},
      {"etablissement", [&](auto& H) { H.NumeroEtablissement = etablissement; }},
      {"ligne de resume", [&](auto& H) { H.IdentHistoriquePere = F.Historiques->GetIdentDeNumero(pere); }},
  };
  for (const auto& c : kCas)
    EXPECT_THROW(F.CreerHistorique(2021, FEleve, c.Changement), EExceptionCreationImpossible) << c.Nom;
  const struct {
    const char* Nom;
    std::function<void(TypeHistorique&)> Changement;
  } kAutresCles[] = {
      {"annee", [](auto& H) { H.Annee = 2020; }},
      {"niveau", [&](auto& H) { H.NumeroNiveau = F.Niveau; }},
      {"eleve", [&](auto& H) { H.NumeroEleve = FAutreEleve; }},
      {"matiere", [&](auto& H) { H.NumeroMatiere = FAnglais; }},
      {"professeur", [&](auto& H) { H.NumeroProfesseur = F.CreerProfesseur(u"DURAND"); }},
      {"classe", [&](auto& H) { H.NumeroClasse = F.CreerClasse(u"2A"); }},
  };
  for (const auto& c : kAutresCles) EXPECT_NE(F.CreerHistorique(2021, FEleve, c.Changement), 0u) << c.Nom;
}

TEST_F(TableTrv_HistoriqueTest, ReferencesParGenre) {
  F.CreerClasse(u"2A");
  const uint32_t ancienne = F.CreerClasseHistorique(u"3EME B", F.Niveau);
  const uint32_t ancienEleve = F.CreerEleveHistorique(u"BERNARD", u"Paul", EncodeDate(2005, 3, 2));
  const uint32_t ancienProf = F.CreerProfesseurHistorique(u"LEROY");
  EXPECT_THROW(F.CreerHistorique(2021, 0), EExceptionReferencementInvalide);
  EXPECT_NE(F.CreerHistorique(2021, FEleve, [](auto& H) { H.NumeroClasse = 0; }), 0u);
  // A former class's genre with a number that only the classes hold (the
  // one former class is number 1).
  const uint32_t seulementClasse = F.CreerClasse(u"2B");
  ASSERT_NE(seulementClasse, ancienne);
  EXPECT_THROW(F.CreerHistorique(2020, FEleve,
                                 [&](auto& H) {
                                   H.GenreClasseHistorique = CH_ClasseHistorique;
                                   H.NumeroClasse = seulementClasse;
                                 }),
               EExceptionReferencementInvalide);
  EXPECT_NE(F.CreerHistorique(2020, FEleve,
                              [&](auto& H) {
                                H.GenreClasseHistorique = CH_ClasseHistorique;
                                H.NumeroClasse = ancienne;
                              }),
            0u);
  EXPECT_NE(F.CreerHistorique(2019, ancienEleve,
                              [&](auto& H) {
                                H.GenreEleveHistorique = EH_EleveHistorique;
                                H.GenreProfesseurHistorique = PH_ProfesseurHistorique;
                                H.NumeroProfesseur = ancienProf;
                              }),
            0u);
  EXPECT_THROW(F.CreerHistorique(2018, FEleve, [](auto& H) { H.NumeroMatiere = 99; }),
               EExceptionReferencementInvalide);
  EXPECT_THROW(F.CreerHistorique(2018, FEleve, [](auto& H) { H.IdentHistoriquePere = 999; }),
               EExceptionReferencementInvalide);
  EXPECT_THROW(F.ClassesHistoriques->Supprimer(ancienne), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(F.ElevesHistoriques->Supprimer(ancienEleve), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_HistoriqueTest, TrouveursParChamp) {
  const uint32_t etablissement = F.CreerEtablissement(u"LYCEE HUGO");
  const uint32_t meta = F.CreerMetaMatiere(u"SCIENCES");
  const uint32_t prof = F.CreerProfesseur(u"DURAND");
  const uint32_t ancienProf = F.CreerProfesseurHistorique(u"DURAND");
  const uint32_t classe = F.CreerClasse(u"2A");
  const uint32_t h2022 = F.CreerHistorique(2022, FEleve, [&](auto& H) {
    H.NumeroClasse = classe;
    H.NumeroMatiere = FMaths;
    H.NumeroProfesseur = prof;
  });
  const uint32_t h2020 = F.CreerHistorique(2020, FEleve, [&](auto& H) {
    H.NumeroClasse = classe;
    H.NumeroMetaMatiere = meta;
    H.NumeroEtablissement = etablissement;
    H.NumeroNiveau = F.Niveau;
  });
  const uint32_t hAncien = F.CreerHistorique(2021, FAutreEleve, [&](auto& H) {
    H.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    H.NumeroProfesseur = ancienProf;
  });
  EXPECT_EQ(F.Historiques->NumeroHistorique(2022, 0, EH_Eleve, FEleve, 0, FMaths, PH_Professeur, prof, CH_Classe,
                                            classe),
            h2022);
  EXPECT_EQ(F.Historiques->NumeroHistorique(2022, 0, EH_Eleve, FEleve, 0, FMaths, PH_Professeur, prof,
                                            CH_ClasseHistorique, classe),
            0u);
  TCardinalDynArray numeros;
  F.Historiques->NumerosHistoriquesDeClasse(classe, CH_Classe, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{h2020, h2022}));
  F.Historiques->NumerosHistoriquesDeClasse(classe, CH_ClasseHistorique, numeros);
  EXPECT_EQ(numeros.Length(), 0);
  F.Historiques->NumerosHistoriquesDeProfesseur(prof, PH_Professeur, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{h2022}));
  F.Historiques->NumerosHistoriquesDeProfesseur(ancienProf, PH_ProfesseurHistorique, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{hAncien}));
  F.Historiques->NumerosHistoriquesDEtablissement(etablissement, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{h2020}));
  F.Historiques->NumerosHistoriquesDeMatiere(FMaths, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{h2022}));
  F.Historiques->NumerosHistoriquesDeMetaMatiere(meta, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{h2020}));
  F.Historiques->NumerosHistoriquesDeNiveau(F.Niveau, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{h2020}));
}

TEST_F(TableTrv_HistoriqueTest, TrouveursDAnnee) {
  const uint32_t p2020 = F.CreerHistoriquePere(2020, FEleve);
  const uint32_t d2020 = F.CreerHistoriqueDetail(p2020, [&](auto& H) { H.NumeroMatiere = FMaths; });
  const uint32_t p2022 = F.CreerHistoriquePere(2022, FEleve);
  const uint32_t d2022 = F.CreerHistoriqueDetail(p2022, [&](auto& H) { H.NumeroMatiere = FAnglais; });
  const uint32_t autre2022 = F.CreerHistoriquePere(2022, FAutreEleve);
  const uint32_t p2021 = F.CreerHistoriquePere(2021, FEleve);
  const struct {
    const char* Nom;
    std::function<void(TCardinalDynArray&)> Trouver;
    std::vector<uint32_t> Attendus;
  } kCas[] = {
      {"annee", [&](auto& N) { F.Historiques->NumerosHistoriquesDAnnee(2022, false, N); }, {p2022, autre2022}},
      {"annee et details", [&](auto& N) { F.Historiques->NumerosHistoriquesDAnnee(2022, true, N); },
       {p2022, d2022, autre2022}},
      {"toutes annees",
       [&](auto& N) { F.Historiques->NumerosHistoriquesDAnnee(cToutesAnneesHistorique, false, N); },
       {p2020, p2021, p2022, autre2022}},
      {"eleve, toutes annees et details",
       [&](auto& N) { F.Historiques->NumerosHistoriquesDEleve(EH_Eleve, FEleve, cToutesAnneesHistorique, true, N); },
       {p2022, d2022, p2021, p2020, d2020}},
      {"eleve, toutes annees",
       [&](auto& N) { F.Historiques->NumerosHistoriquesDEleve(EH_Eleve, FEleve, cToutesAnneesHistorique, false, N); },
       {p2022, p2021, p2020}},
      {"eleve, une annee", [&](auto& N) { F.Historiques->NumerosHistoriquesDEleve(EH_Eleve, FEleve, 2020, true, N); },
       {p2020, d2020}},
      {"ancien eleve",
       [&](auto& N) { F.Historiques->NumerosHistoriquesDEleve(EH_EleveHistorique, FEleve, 2020, true, N); },
       {}},
      {"classe, toutes annees",
       [&](auto& N) {
         F.Historiques->NumerosHistoriquesDeClasseEtAnnee(CH_Classe, 0, cToutesAnneesHistorique, false, N);
       },
       {p2020, p2021, p2022, autre2022}},
      {"classe, une annee et details",
       [&](auto& N) { F.Historiques->NumerosHistoriquesDeClasseEtAnnee(CH_Classe, 0, 2022, true, N); },
       {p2022, d2022, autre2022}},
  };
  for (const auto& c : kCas) {
    TCardinalDynArray numeros;
    c.Trouver(numeros);
    EXPECT_EQ(Vecteur(numeros), c.Attendus) << c.Nom;
  }
}

TEST_F(TableTrv_HistoriqueTest, DetailsDUneLigneDeResume) {
  const uint32_t pere = F.CreerHistoriquePere(2020, FEleve);
  const uint32_t d1 = F.CreerHistoriqueDetail(pere, [&](auto& H) { H.NumeroMatiere = FAnglais; });
  const uint32_t d2 = F.CreerHistoriqueDetail(pere, [&](auto& H) { H.NumeroMatiere = FMaths; });
  const uint32_t autrePere = F.CreerHistoriquePere(2021, FEleve);
  F.CreerHistoriqueDetail(autrePere, [&](auto& H) { H.NumeroMatiere = FMaths; });
  TCardinalDynArray numeros;
  F.Historiques->NumerosDetailsHistorique(pere, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{d1, d2}));
  F.Historiques->NumerosDetailsHistorique(d1, numeros);
  EXPECT_EQ(numeros.Length(), 0);
  EXPECT_THROW(F.Historiques->NumerosDetailsHistorique(99, numeros), EExceptionArticleInexistant);
}

}  // namespace

}  // namespace TableTrv_HistoriqueTest
