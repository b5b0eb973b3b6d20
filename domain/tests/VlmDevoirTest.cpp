#include "domain/VlmDevoir.h"

#include <gtest/gtest.h>

#include "domain/DevoirsDuService.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_Devoir.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/tests/NotesEssai.h"
#include "shell/I_JournalEvenements.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/teaching/TableTrv_Devoir.h"
#include "tables/teaching/TableTrv_NoteDEleve.h"
#include "tables/teaching/TableTrv_RelationDevoirService.h"
#include "tables/teaching/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/teaching/TableTrv_Service.h"

namespace VlmDevoirTest {

class Devoirs : public ::testing::Test {
 protected:
  void SetUp() override {
    VlmPeriodeNotation::Selection() = TypeSelectionNotation{};
    Maths = N.Base.Service(GS_Matiere, N.Maths, N.C6A, 0, N.P1, 0);
  }
  void TearDown() override { VlmPeriodeNotation::Selection() = TypeSelectionNotation{}; }
  TNotesEssai N;
  uint32_t Maths = 0;
};

TEST_F(Devoirs, LibellesDuBaremeEtDeLaDateDeCreation) {
  const uint32_t devoir = N.Devoir(Maths, EncodeDate(2025, 10, 10), N.T1);
  TypeDevoir record;
  N.Base->XiDevoir()->LireArticle(devoir, record);
  record.DateCreation = EncodeDate(2012, 3, 3) + EncodeTime(14, 5, 0, 0);
  N.Base->XiDevoir()->ModifierArticle(devoir, record);
  EXPECT_EQ(TDevoir::StrDateCreation(devoir), u"03/03/12 à 14:05");
  EXPECT_EQ(TDevoir::StrBareme(devoir), u"/20");
  const uint32_t surDix = N.Devoir(Maths, EncodeDate(2025, 10, 11), N.T1, 256, NoteEssai(10), true);
  EXPECT_EQ(TDevoir::StrBareme(surDix), u"/10");
  EXPECT_EQ(TDevoir::StrBareme(999), u"");
  EXPECT_EQ(TDevoir::StrDateCreation(999), u"");
}

TEST_F(Devoirs, LeJeuDeCoefficientsDuTrimestre2EstCeluiDeLaPeriode1) {
  TypeRelationEleveJeuCoefficient lien{};
  lien.NumeroEleve = N.A;
  lien.NumeroJeuCoefficient = 4;
  lien.NumeroPeriodeNotation = N.T1;
  CreerLigne(*N.Base->XiRelationEleveJeuCoefficient(), lien);
  EXPECT_EQ(VlmDevoir::JeuCoefficientDeLEleveNumero(N.A, N.T2), 4u);
  EXPECT_EQ(VlmDevoir::JeuCoefficientDeLEleveNumero(N.A, N.Annee), 4u);
  EXPECT_EQ(VlmDevoir::JeuCoefficientDeLEleveNumero(N.B, N.T2), 0u);
}

TEST_F(Devoirs, NoteDeLEleveEtEleveANote) {
  const uint32_t devoir = N.Devoir(Maths, EncodeDate(2025, 10, 10), N.T1);
  const uint32_t note = N.Note(devoir, N.A, cNoteAbsent);
  EXPECT_TRUE(VlmDevoir::NoteDeLEleve(devoir, N.A));
  EXPECT_EQ(OutilsCurseur::NumeroCourant(N.Base->XiNoteDEleve()), note);
  EXPECT_FALSE(VlmDevoir::NoteDeLEleve(devoir, N.B));
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut, N.T1);
  N.Base->XiDevoir()->GestionCourant()->Acceder(devoir);
  N.Base->XiEleve()->GestionCourant()->Acceder(N.A);
  EXPECT_TRUE(VlmDevoir::EleveANote(0));
  EXPECT_FALSE(VlmDevoir::EleveANoteNumerique(0));
  EXPECT_FALSE(VlmDevoir::EleveANote(N.C5B));
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut, N.T2);
  EXPECT_FALSE(VlmDevoir::EleveANote(0));
}

TEST_F(Devoirs, LaReparationDesLiensSupprimeLeDevoirSansServiceEtCreeLesLiensManquants) {
  TJournauxDomaineInscrits journaux;
  // A test whose own service and only link's service are gone.
  const uint32_t disparu = 998;
  const uint32_t orphelin = N.Devoir(disparu, EncodeDate(2025, 10, 1), N.T1);
  // A test of MATHS without its link to MATHS, linked to another service.
  const uint32_t autre = N.Base.Service(GS_Matiere, N.Francais, N.C6A, 0, N.P2, 0);
  const uint32_t sansLien = N.Devoir(autre, EncodeDate(2025, 10, 2), N.T1);
  TypeDevoir record;
  N.Base->XiDevoir()->LireArticle(sansLien, record);
  record.NumeroService = Maths;
  record.ModificationClient = true;
  N.Base->XiDevoir()->ModifierArticle(sansLien, record);
  VlmDevoir::CorrigerLiensDesDevoirs(true);
  EXPECT_FALSE(N.Base->XiDevoir()->ArticleExiste(orphelin));
  EXPECT_NE(N.Base->XiRelationDevoirService()->NumeroRelation(sansLien, Maths), 0u);
  N.Base->XiDevoir()->LireArticle(sansLien, record);
  EXPECT_FALSE(record.ModificationClient);
  EXPECT_EQ(N.Appels, (std::vector<std::string>{"Devoir.Supprimer " + std::to_string(orphelin),
                                                "DevoirService.AffecterDevoirAuService " + std::to_string(sansLien) +
                                                    " " + std::to_string(Maths) + " " + std::to_string(N.T1) + " 0",
                                                "Devoir.ModifierModificationClient " + std::to_string(sansLien) +
                                                    " 0"}));
  ASSERT_EQ(journaux.Lignes().size(), 1u);
  EXPECT_NE(journaux.Lignes()[0].find("Devoir d'ident"), std::string::npos) << journaux.Lignes()[0];
}

TEST_F(Devoirs, UnDevoirAtteintParPlusieursPartiesEstVisiteUneFois) {
  const uint32_t groupe = N.Base.Service(GS_Matiere, N.LatinMatiere, 0, N.Latin, N.P2, 0);
  const uint32_t partie6A = N.Base.Service(GS_Matiere, N.LatinMatiere, N.C6A, N.Latin, N.P2, groupe);
  const uint32_t partie5B = N.Base.Service(GS_Matiere, N.LatinMatiere, N.C5B, N.Latin, N.P2, groupe);
  const uint32_t commun = N.Devoir(partie6A, EncodeDate(2025, 10, 20), N.T1);
  N.Lien(commun, partie5B, N.S1);
  const uint32_t seul = N.Devoir(partie5B, EncodeDate(2025, 10, 21), N.S1);
  N.Base->XiService()->GestionCourant()->Acceder(groupe);
  std::vector<uint32_t> vus;
  ServiceTrv_SousMatiere::ParcourirDevoirsDuService(
      [&] {
        vus.push_back(OutilsCurseur::NumeroCourant(N.Base->XiDevoir()));
        return false;
      },
      false, TypeEnsembleCardinal(), false, false, true, false);
  EXPECT_EQ(vus, (std::vector<uint32_t>{commun, seul}));
  vus.clear();
  ServiceTrv_SousMatiere::ParcourirDevoirsDuService(
      [&] {
        vus.push_back(OutilsCurseur::NumeroCourant(N.Base->XiDevoir()));
        return false;
      },
      false, TypeEnsembleCardinal(), false, false, false, false);
  EXPECT_EQ(vus.size(), 3u);
  // A teacher filter matching no service visits nothing.
  TypeEnsembleCardinal p1;
  p1.Ajouter(N.P1);
  EXPECT_FALSE(ServiceTrv_SousMatiere::EstDeProfesseurs(p1));
  EXPECT_EQ(ServiceTrv_SousMatiere::NbDevoirsDuServiceSelon(false, false, p1, 0), 0);
  EXPECT_EQ(OutilsCurseur::NumeroCourant(N.Base->XiService()), groupe);
}

TEST_F(Devoirs, LaReparationDesLiensDevoirService) {
  TJournauxDomaineInscrits journaux;
  const uint32_t francais = N.Base.Service(GS_Matiere, N.Francais, N.C6A, 0, N.P2, 0);
  const uint32_t devoir = N.Devoir(Maths, EncodeDate(2025, 10, 10), N.T1);
  N.Note(devoir, N.A, NoteEssai(12));
  // A link whose test is gone, a link whose pupils follow its service, one
  // whose pupils do not.
  const uint32_t sansDevoir = N.Lien(999, Maths, N.T1);
  const uint32_t suivi = N.Lien(devoir, francais, N.T1);
  const uint32_t autreClasse = N.Base.Service(GS_Matiere, N.Francais, N.C5B, 0, N.P2, 0);
  const uint32_t nonSuivi = N.Lien(devoir, autreClasse, N.T1);
  EXPECT_EQ(ServiceTrv_SousMatiere::ReparerRelationsDevoirService(), 2);
  EXPECT_FALSE(N.Base->XiRelationDevoirService()->ArticleExiste(sansDevoir));
  EXPECT_TRUE(N.Base->XiRelationDevoirService()->ArticleExiste(suivi));
  EXPECT_FALSE(N.Base->XiRelationDevoirService()->ArticleExiste(nonSuivi));
  TypeDevoir record;
  N.Base->XiDevoir()->LireArticle(devoir, record);
  EXPECT_EQ(record.NumeroService, francais);
  EXPECT_EQ(journaux.Lignes().size(), 2u);
  EXPECT_TRUE(ServiceTrv_SousMatiere::DevoirDansPeriode(devoir, N.T1));
  EXPECT_FALSE(ServiceTrv_SousMatiere::DevoirDansPeriode(devoir, N.T2));
}

}  // namespace VlmDevoirTest
