#include "domain/VlmDevoir.h"

#include <gtest/gtest.h>

#include "domain/DevoirsDuService.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_Devoir.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/tests/NotesEssai.h"
#include "shell/I_JournalEvenements.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace VlmDevoirTest {

class Devoirs : public ::testing::Test {
 protected:
  void SetUp() override {
    VlmPeriodeNotation::Selection() = TypeSelectionNotation{};
    Maths = N.Base.Service(GS_Matiere, N.Maths, N.C6A, 0, N.P1, 0);
  }
  void TearDown() override { VlmPeriodeNotation::Selection() = TypeSelectionNotation{}; }
  // A test of coefficient 2 in maths with its average 12.25 and deviations
  // 2 and 1.50 written.
  uint32_t DevoirAvecStatistiques() {
    const uint32_t devoir = N.Devoir(Maths, EncodeDate(2025, 10, 10), N.T1, NoteEssai(2));
    TypeDevoir record;
    N.Base->XiDevoir()->LireArticle(devoir, record);
    record.Moyenne = NoteEssai(12, 25);
    record.EcartSup = NoteEssai(2);
    record.EcartInf = NoteEssai(1, 50);
    N.Base->XiDevoir()->ModifierArticle(devoir, record);
    return devoir;
  }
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

TEST_F(Devoirs, UnDevoirDansUnePeriodeParSesDeuxPeriodesDeChaqueLien) {
  // Each link's principal and secondary periods: none (0) or the period.
  const uint32_t devoir = N.Devoir(Maths, EncodeDate(2025, 10, 10), N.T1);
  EXPECT_TRUE(ServiceTrv_SousMatiere::DevoirDansPeriode(devoir, N.T1));
  const uint32_t francais = N.Base.Service(GS_Matiere, N.Francais, N.C6A, 0, N.P2, 0);
  N.Lien(devoir, francais, N.T1, N.T2);
  EXPECT_FALSE(ServiceTrv_SousMatiere::DevoirDansPeriode(devoir, N.T1));
  EXPECT_FALSE(ServiceTrv_SousMatiere::DevoirDansPeriode(devoir, N.T2));
  // A test without link is in no period.
  EXPECT_FALSE(ServiceTrv_SousMatiere::DevoirDansPeriode(999, N.T1));
}

TEST_F(Devoirs, SupprimerDesDevoirsParTableau) {
  const uint32_t d1 = N.Devoir(Maths, EncodeDate(2025, 10, 10), N.T1);
  const uint32_t d2 = N.Devoir(Maths, EncodeDate(2025, 10, 11), N.T1);
  // An empty array calls nothing.
  EXPECT_TRUE(ServiceTrv_Devoir::SupprimerDevoirs(TOpenArray<uint32_t>()));
  EXPECT_TRUE(N.Appels.empty());
  EXPECT_TRUE(ServiceTrv_Devoir::SupprimerDevoirs({d1, d2}));
  EXPECT_EQ(N.Appels.front(), "Devoir.SupprimerTableau " + std::to_string(d1) + "," + std::to_string(d2));
  EXPECT_FALSE(N.Base->XiDevoir()->ArticleExiste(d1));
  EXPECT_FALSE(N.Base->XiDevoir()->ArticleExiste(d2));
  const uint32_t d3 = N.Devoir(Maths, EncodeDate(2025, 10, 12), N.T1);
  N.Refus.push_back("Devoir.SupprimerTableau");
  EXPECT_FALSE(ServiceTrv_Devoir::SupprimerDevoirs({d3}));
  EXPECT_TRUE(N.Base->XiDevoir()->ArticleExiste(d3));
}

TEST_F(Devoirs, LesStatistiquesDUnDevoirPondereesParSonCoefficient) {
  const uint32_t devoir = DevoirAvecStatistiques();
  VlmDevoir::AjouterStatistiquesDuDevoir(devoir);
  ASSERT_EQ(N.Base->XiRelationProfMetaMatiere()->NbArticles(), 1u);
  TDynArray<uint32_t> relations;
  N.Base->XiRelationProfMetaMatiere()->GetNumerosArticles(relations);
  const uint32_t relation = relations[0];
  TypeRelationProfMetaMatiere totaux;
  N.Base->XiRelationProfMetaMatiere()->LireArticle(relation, totaux);
  EXPECT_EQ(totaux.NumeroProfesseur, N.P1);
  EXPECT_EQ(totaux.Moyennes, Type_Note::ConstruireLongNote(24, 50));
  EXPECT_EQ(totaux.EcartsSup, Type_Note::ConstruireLongNote(4, 0));
  EXPECT_EQ(totaux.EcartsInf, Type_Note::ConstruireLongNote(3, 0));
  EXPECT_EQ(totaux.Coefficients, Type_Note::ConstruireLongNote(2, 0));
  // A test without average adds nothing; the teacher's recompute adds the
  // first one again.
  N.Devoir(Maths, EncodeDate(2025, 10, 11), N.T1);
  VlmDevoir::RecalculerStatistiquesDuProfesseur(N.P1);
  N.Base->XiRelationProfMetaMatiere()->LireArticle(relation, totaux);
  EXPECT_EQ(totaux.Moyennes, Type_Note::ConstruireLongNote(49, 0));
  EXPECT_EQ(totaux.Coefficients, Type_Note::ConstruireLongNote(4, 0));
}

// Computed afresh from the teacher's tests: run twice, the totals are
// those of one pass, and the second pass writes nothing.
TEST_F(Devoirs, LeCumulDuProfesseurRepartDeZeroEtNEcritQueLesChangements) {
  const uint32_t devoir = DevoirAvecStatistiques();
  VlmDevoir::AjouterStatistiquesDuDevoir(devoir);
  VlmDevoir::AjouterStatistiquesDuDevoir(devoir);
  TDynArray<uint32_t> relations;
  N.Base->XiRelationProfMetaMatiere()->GetNumerosArticles(relations);
  ASSERT_EQ(relations.Length(), 1);
  TypeRelationProfMetaMatiere totaux;
  N.Base->XiRelationProfMetaMatiere()->LireArticle(relations[0], totaux);
  ASSERT_EQ(totaux.Moyennes, Type_Note::ConstruireLongNote(49, 0));
  for (int32_t passe = 0; passe < 2; ++passe) {
    SCOPED_TRACE(passe);
    const size_t appelsAvant = N.Appels.size();
    VlmDevoir::CumulerStatistiquesDevoirsProfesseur(N.P1);
    N.Base->XiRelationProfMetaMatiere()->LireArticle(relations[0], totaux);
    EXPECT_EQ(totaux.Moyennes, Type_Note::ConstruireLongNote(24, 50));
    EXPECT_EQ(totaux.EcartsSup, Type_Note::ConstruireLongNote(4, 0));
    EXPECT_EQ(totaux.EcartsInf, Type_Note::ConstruireLongNote(3, 0));
    EXPECT_EQ(totaux.Coefficients, Type_Note::ConstruireLongNote(2, 0));
    if (passe == 1) EXPECT_EQ(N.Appels.size(), appelsAvant);
  }
  // No teacher, nothing.
  VlmDevoir::CumulerStatistiquesDevoirsProfesseur(0);
  EXPECT_EQ(N.Base->XiRelationProfMetaMatiere()->NbArticles(), 1u);
}

// The links whose test or service is no row go, through the links'
// service; the others stay.
TEST_F(Devoirs, LeNettoyageRetireLesLiensSansDevoirOuSansService) {
  const uint32_t devoir = N.Devoir(Maths, EncodeDate(2025, 10, 10), N.T1);
  const uint32_t garde = N.Base->XiRelationDevoirService()->NumeroRelation(devoir, Maths);
  ASSERT_NE(garde, 0u);
  const uint32_t sansDevoir = N.Lien(997, Maths, N.T1);
  const uint32_t sansService = N.Lien(devoir, 996, N.T1);
  VlmDevoir::NettoyerRelationsDevoirService();
  EXPECT_TRUE(N.Base->XiRelationDevoirService()->ArticleExiste(garde));
  EXPECT_FALSE(N.Base->XiRelationDevoirService()->ArticleExiste(sansDevoir));
  EXPECT_FALSE(N.Base->XiRelationDevoirService()->ArticleExiste(sansService));
}

TEST_F(Devoirs, LesNotesEtLesElevesDUnDevoir) {
  const uint32_t devoir = N.Devoir(Maths, EncodeDate(2025, 10, 10), N.T1);
  N.Note(devoir, N.A, NoteEssai(12));
  N.Note(devoir, N.B, NoteEssai(8));
  N.Base->XiDevoir()->GestionCourant()->Acceder(devoir);
  N.Base->XiEleve()->GestionCourant()->Acceder(N.C);
  TypeEnsembleCardinal seulB;
  seulB.Ajouter(N.B);
  std::vector<uint32_t> vus;
  const auto noter = [&] {
    vus.push_back(OutilsCurseur::NumeroCourant(N.Base->XiEleve()));
    return false;
  };
  VlmDevoir::ParcourirNotesEtElevesDuDevoir(noter, nullptr);
  EXPECT_EQ(vus, (std::vector<uint32_t>{N.A, N.B}));
  vus.clear();
  VlmDevoir::ParcourirNotesEtElevesDuDevoir(noter, &seulB);
  EXPECT_EQ(vus, (std::vector<uint32_t>{N.B}));
  EXPECT_EQ(OutilsCurseur::NumeroCourant(N.Base->XiEleve()), N.C);
}

// A subject service with a sub-subject service active in trimester 1.
class DevoirsSousServices : public Devoirs {
 protected:
  void SetUp() override {
    Devoirs::SetUp();
    Francais = N.Base.Service(GS_Matiere, N.Francais, N.C6A, 0, N.P2, 0);
    TypeSousMatiere grammaire{};
    grammaire.NumeroMatiereMere = N.Francais;
    grammaire.Libelle = u"GRAMMAIRE";
    SousMatiereGrammaire = CreerLigne(*N.Base->XiSousMatiere(), grammaire);
    Grammaire = N.Base.Service(GS_SousMatiere, SousMatiereGrammaire, N.C6A, 0, N.P2, Francais);
    for (uint32_t s : {Francais, Grammaire}) N.RelationService(N.T1, s);
  }
  uint32_t Francais = 0, SousMatiereGrammaire = 0, Grammaire = 0;
};

TEST_F(DevoirsSousServices, UnDevoirDuServiceEstRattacheAUnSousService) {
  TJournauxDomaineInscrits journaux;
  // Already linked to the sub-subject service: only the subject link goes.
  const uint32_t lie = N.Devoir(Francais, EncodeDate(2025, 10, 10), N.T1);
  N.Lien(lie, Grammaire, N.T1);
  // Linked to the subject service only: a sub-subject service is made.
  const uint32_t seul = N.Devoir(Francais, EncodeDate(2025, 10, 11), N.T1, NoteEssai(1), NoteEssai(20));
  const uint32_t lienSeul = N.Base->XiRelationDevoirService()->NumeroRelation(seul, Francais);
  EXPECT_TRUE(ServiceTrv_SousMatiere::RattacherDevoirASousService(N.Base.Base, lienSeul));
  ASSERT_EQ(N.Appels.size(), 3u);
  EXPECT_EQ(N.Appels[0], "SousMatiere.CreerDeMatiere " + std::to_string(N.Francais));
  EXPECT_EQ(N.Appels[1].rfind("Service.CreerSousService " + std::to_string(Francais) + " ", 0), 0u);
  EXPECT_NE(N.Appels[1].find(" 256 1 1 " + std::to_string(N.P2)), std::string::npos);
  EXPECT_EQ(N.Appels[2].rfind("DevoirService.AffecterDevoirAuService " + std::to_string(seul), 0), 0u);
  // The whole repair: the subject links are deleted, each journaled, and the
  // selection is as it was.
  N.Appels.clear();
  const TypeSelectionNotation avant = VlmPeriodeNotation::Selection();
  const uint32_t lienLie = N.Base->XiRelationDevoirService()->NumeroRelation(lie, Francais);
  ServiceTrv_SousMatiere::RattacherDevoirsAuxSousServices();
  EXPECT_FALSE(N.Base->XiRelationDevoirService()->ArticleExiste(lienLie));
  EXPECT_FALSE(N.Base->XiRelationDevoirService()->ArticleExiste(lienSeul));
  EXPECT_NE(N.Base->XiRelationDevoirService()->NumeroRelation(lie, Grammaire), 0u);
  EXPECT_EQ(journaux.Lignes().size(), 2u);
  EXPECT_EQ(VlmPeriodeNotation::Selection().NumeroPeriodeSelection, avant.NumeroPeriodeSelection);
  EXPECT_EQ(VlmPeriodeNotation::ProfondeurSauvegardes(), 0);
  // A refused creation leaves the link.
  const uint32_t refuse = N.Devoir(Francais, EncodeDate(2025, 10, 12), N.T1);
  const uint32_t lienRefuse = N.Base->XiRelationDevoirService()->NumeroRelation(refuse, Francais);
  N.Refus.push_back("Service.CreerSousService");
  EXPECT_FALSE(ServiceTrv_SousMatiere::RattacherDevoirASousService(N.Base.Base, lienRefuse));
  EXPECT_TRUE(N.Base->XiRelationDevoirService()->ArticleExiste(lienRefuse));
}

TEST_F(DevoirsSousServices, LaConversionApresImportRattacheSeulementEnConversion) {
  const uint32_t devoir = N.Devoir(Francais, EncodeDate(2025, 10, 10), N.T1);
  N.Lien(devoir, Grammaire, N.T1);
  const uint32_t lien = N.Base->XiRelationDevoirService()->NumeroRelation(devoir, Francais);
  ServiceTrv_SousMatiere::ConvertirDevoirsApresImport();
  ServiceTrv_SousMatiere::ConvertirDevoirsApresChargement();
  EXPECT_TRUE(N.Base->XiRelationDevoirService()->ArticleExiste(lien));
  ServiceTrv_SousMatiere::ConversionProgrammeEnCours() = true;
  ServiceTrv_SousMatiere::ConvertirDevoirsApresImport();
  ServiceTrv_SousMatiere::ConversionProgrammeEnCours() = false;
  EXPECT_FALSE(N.Base->XiRelationDevoirService()->ArticleExiste(lien));
  const uint32_t autre = N.Devoir(Francais, EncodeDate(2025, 10, 11), N.T1);
  N.Lien(autre, Grammaire, N.T1);
  const uint32_t lienAutre = N.Base->XiRelationDevoirService()->NumeroRelation(autre, Francais);
  N.Conversion();
  ServiceTrv_SousMatiere::ConvertirDevoirsApresChargement();
  EXPECT_FALSE(N.Base->XiRelationDevoirService()->ArticleExiste(lienAutre));
}

}  // namespace VlmDevoirTest
