// The business checks of the internships and of school life on a generated
// school base opened with the program's local services: each fault seeded
// is reported under 12 with its text, corrected under 13 through the
// services, and 12 then finds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "platform/Texte.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/internships/TableTrv_SuiviStage.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificationsTrv_StagesVieScolaire.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_StagesVieScolaireTest {

namespace {

using BaseScolaireVerifieeEssai::Standard;
using Lignes = std::vector<std::string>;

template <class TTable>
std::vector<uint32_t> Numeros(TTable* ATable) {
  TDynArray<uint32_t> numeros;
  ATable->GetNumerosArticles(numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

// The generated school (small, seed 5) once per program; each test opens a
// copy of its own with the product's local services, as the verification
// tool opens a base.
class StagesVieScolaire : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Fabrique = new BaseScolaireVerifieeEssai::TFabriqueEnregistree(); }
  static void TearDownTestSuite() {
    delete Fabrique;
    Fabrique = nullptr;
  }
  void SetUp() override {
    BaseScolaireVerifieeEssai::TOptionsBase options;
    options.CommeLOutil = true;
    options.Ecriture = true;
    FBase = std::make_unique<BaseScolaireVerifieeEssai::TBaseScolaireVerifiee>(options);
    B = &FBase->Base();
  }
  void TearDown() override { FBase.reset(); }

  // The lines of the report of a run (the tree's headings left out).
  Lignes Rapport(int32_t AOption) {
    Lignes lignes;
    for (std::string ligne : BaseScolaireVerifieeEssai::Lignes(
             VerificationBase::VerifierBase(*FBase->Fichier(), AOption, Fabrique->Declarations()))) {
      ligne = VerificationBase::SansContexte(ligne);
      if (ligne.empty() || ligne.rfind("DETECTION PROBLEMES", 0) == 0) continue;
      lignes.push_back(ligne);
    }
    return lignes;
  }
  // The lines of ALignes about one article of a table.
  static Lignes DeLArticle(const Lignes& ALignes, const char* ATable, uint32_t ANumero) {
    const std::string fin = Standard("", ATable, ANumero);
    Lignes lignes;
    for (const std::string& ligne : ALignes)
      if (ligne.size() >= fin.size() && ligne.compare(ligne.size() - fin.size(), fin.size(), fin) == 0)
        lignes.push_back(ligne);
    return lignes;
  }
  std::string NomEleve(uint32_t AEleve) const {
    return Utf8V(B->RequetesVisuEleve()->NomEleveDeNumero(AEleve, MNP_Nom_Prenom));
  }

  static BaseScolaireVerifieeEssai::TFabriqueEnregistree* Fabrique;
  std::unique_ptr<BaseScolaireVerifieeEssai::TBaseScolaireVerifiee> FBase;
  TBaseXiVlm* B = nullptr;
};
BaseScolaireVerifieeEssai::TFabriqueEnregistree* StagesVieScolaire::Fabrique = nullptr;

}  // namespace

TEST_F(StagesVieScolaire, LaBaseGenereeEstPropre) { EXPECT_EQ(Rapport(12), Lignes{}); }

// The follow-up row of each kind of element, removed: reported, made again
// with the table's defaults and the element's number; a meal absence only
// planned needs none; an element whose only rows are sendings has none.
TEST_F(StagesVieScolaire, SuivisManquantsRefaits) {
  TXiSuiviAbsenceRetard* suivis = B->XiSuiviAbsenceRetard();
  auto suiviDe = [&](uint32_t AElement, TypeGenreAbsenceRetard AGenre) {
    for (const uint32_t numero : Numeros(suivis)) {
      TypeSuiviAbsenceRetard suivi;
      suivis->LireArticle(numero, suivi);
      if (suivi.NumeroElement == AElement && suivi.GenreAbsenceRetard == AGenre && suivi.Envoi.NumeroMedia == 0)
        return numero;
    }
    return 0u;
  };
  const uint32_t retard = Numeros(B->XiRetard()).front();
  ASSERT_TRUE(suivis->Supprimer(suiviDe(retard, GAR_Retard)));
  // A meal absence validated for dinner only, another only planned.
  TypeAbsenceRepas repas;
  B->XiAbsenceRepas()->InitialiserArticle(repas);
  repas.NumeroEleve = Numeros(B->XiEleve()).front();
  repas.DateRepas = B->ParametresAnnee()->GetPremiereDate() + 3;
  repas.GenreAbsenceRepas[1].Inclure(EAR_Validee);
  const uint32_t soir = B->XiAbsenceRepas()->Creer(repas);
  B->XiAbsenceRepas()->InitialiserArticle(repas);
  repas.NumeroEleve = Numeros(B->XiEleve()).front();
  repas.DateRepas = B->ParametresAnnee()->GetPremiereDate() + 4;
  repas.GenreAbsenceRepas[0].Inclure(EAR_Prevue);
  B->XiAbsenceRepas()->Creer(repas);
  // An absence whose only follow-up row is a sending.
  const uint32_t absence = Numeros(B->XiAbsenceEleve()).front();
  TypeSuiviAbsenceRetard envoi;
  suivis->LireArticle(suiviDe(absence, GAR_Absence), envoi);
  const uint32_t numeroEnvoi = suiviDe(absence, GAR_Absence);
  const std::vector<uint32_t> medias = Numeros(B->XiMedia());
  ASSERT_FALSE(medias.empty());
  envoi.Envoi.NumeroMedia = medias.front();
  ASSERT_TRUE(suivis->Modifier(numeroEnvoi, envoi));

  // In the base's order of tables.
  const Lignes attendues{Standard("Suivi AbsenceRepas manquant", "TXiAbsenceRepas", soir),
                         Standard("Suivi Absence manquant", "TXiAbsenceEleve", absence),
                         Standard("Suivi Retard manquant", "TXiRetard", retard)};
  EXPECT_EQ(Rapport(12), attendues);
  EXPECT_EQ(Rapport(13), attendues);
  for (const auto& [element, genre] : {std::pair{retard, GAR_Retard}, std::pair{soir, GAR_AbsenceRepas},
                                       std::pair{absence, GAR_Absence}}) {
    const uint32_t numero = suiviDe(element, genre);
    ASSERT_NE(numero, 0u) << element;
    TypeSuiviAbsenceRetard suivi, defaut;
    suivis->LireArticle(numero, suivi);
    suivis->InitialiserArticle(defaut);
    EXPECT_EQ(suivi.NumeroLettreType, defaut.NumeroLettreType);
    EXPECT_EQ(suivi.Commentaire, defaut.Commentaire);
  }
  EXPECT_TRUE(suivis->ArticleExiste(numeroEnvoi));
  EXPECT_EQ(Rapport(12), Lignes{});
}

// A punishment without scheduled session gets one with the table's defaults.
TEST_F(StagesVieScolaire, PunitionSansProgrammation) {
  const uint32_t punition = Numeros(B->XiPunition()).front();
  TXiProgrammationPunition* programmations = B->XiProgrammationPunition();
  const TCardinalDynArray avant = programmations->NumerosProgrammationsDePunition(punition);
  for (int32_t i = 0; i < avant.Length(); ++i) ASSERT_TRUE(programmations->Supprimer(avant[i]));
  const Lignes attendue{"Vérification Punition : programmationPunition manquante numéro " + std::to_string(punition)};
  EXPECT_EQ(Rapport(12), attendue);
  EXPECT_EQ(Rapport(13), attendue);
  const TCardinalDynArray apres = programmations->NumerosProgrammationsDePunition(punition);
  ASSERT_EQ(apres.Length(), 1);
  TypeProgrammationPunition programmation;
  programmations->LireArticle(apres[0], programmation);
  EXPECT_EQ(programmation.DateExecution, 0.0);
  EXPECT_EQ(Rapport(12), Lignes{});
}

// The internships: the resources their sessions are open to and their
// date ranges.
TEST_F(StagesVieScolaire, StagesEtRessourcesDesSessions) {
  TXiStage* stages = B->XiStage();
  TXiRelationSessionDeStageRessource* ouvertures = B->XiRelationSessionDeStageRessource();
  const uint32_t stage = Numeros(stages).front();
  TypeStage ligne;
  stages->LireArticle(stage, ligne);
  TypeSessionDeStage session;
  B->XiSessionDeStage()->LireArticle(ligne.NumeroSessionDeStage, session);
  // Closed to every resource: reported by both checks.
  const TCardinalDynArray avant = ouvertures->NumerosRelationsDeSession(ligne.NumeroSessionDeStage);
  for (int32_t i = 0; i < avant.Length(); ++i) ASSERT_TRUE(ouvertures->Supprimer(avant[i]));
  const TDateTime premiere = B->ParametresAnnee()->GetPremiereDate();
  const TDateTime derniere = B->ParametresAnnee()->GetDerniereDate();
  // A range after the year (the pupil has left every resource), one before
  // the year (kept).
  auto dates = [&](TDateTime ADebut, TDateTime AFin) {
    TypeDatesStage intervalle;
    B->XiDatesStage()->InitialiserArticle(intervalle);
    intervalle.NumeroStage = stage;
    intervalle.DateDebut = ADebut;
    intervalle.DateFin = AFin;
    return B->XiDatesStage()->Creer(intervalle);
  };
  dates(derniere + 10, derniere + 12);
  dates(premiere - 30, premiere - 28);
  const uint32_t classe = B->RequetesEleve()->DerniereClasseDEleveSurAnnee(ligne.NumeroEleve);
  TypeClasse laClasse;
  B->XiClasse()->LireArticle(classe, laClasse);
  const std::string eleve = NomEleve(ligne.NumeroEleve);
  const std::string absent = Standard("L'élève " + eleve + " n'est présent dans aucune des ressources de la session " +
                                          Utf8V(session.Libelle) + " du stage.",
                                      "TXiStage", stage);
  const std::string sansRessource =
      Standard("Il n'y a pas de ressource liée à l'élève " + eleve + " dans les dates du stage", "TXiStage", stage);
  // The session's other interns are reported too: only this one is looked at.
  auto dates12 = [&](uint32_t AStage) {
    std::vector<std::pair<TDateTime, TDateTime>> intervalles;
    const TCardinalDynArray numeros = B->XiDatesStage()->NumerosDatesDeStage(AStage);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      TypeDatesStage intervalle;
      B->XiDatesStage()->LireArticle(numeros[i], intervalle);
      intervalles.emplace_back(intervalle.DateDebut, intervalle.DateFin);
    }
    return intervalles;
  };
  std::vector<std::pair<TDateTime, TDateTime>> gardees = dates12(stage);
  std::erase(gardees, std::pair<TDateTime, TDateTime>(derniere + 10, derniere + 12));
  ASSERT_NE(gardees.size(), dates12(stage).size());
  EXPECT_EQ(DeLArticle(Rapport(12), "TXiStage", stage), (Lignes{absent, sansRessource}));
  EXPECT_EQ(DeLArticle(Rapport(13), "TXiStage", stage),
            (Lignes{absent,
                    Standard("La classe " + Utf8V(laClasse.Nom) + " a été ajoutée à la session " +
                                 Utf8V(session.Libelle) + " du stage.",
                             "TXiStage", stage),
                    sansRessource, Standard("Suppression des dates du stage incohérentes", "TXiStage", stage)}));
  const TCardinalDynArray classes =
      ouvertures->NumerosRessourcesDeSession(ligne.NumeroSessionDeStage, TypeGenreRessource::Classe);
  EXPECT_TRUE(std::find(classes.begin(), classes.end(), classe) != classes.end());
  // The range after the year is gone, the one before it kept, with the others.
  EXPECT_EQ(dates12(stage), gardees);
  EXPECT_EQ(Rapport(12), Lignes{});

  // A pupil in a group the session is open to, in none of its classes: valid.
  TypeEnsembleCardinal groupes;
  B->RequetesEleve()->GroupesDEleveSurAnnee(ligne.NumeroEleve, 0, groupes);
  ASSERT_GT(groupes.Count(), 0);
  for (const uint32_t numero : Numeros(ouvertures)) ASSERT_TRUE(ouvertures->Supprimer(numero));
  TypeRelationSessionDeStageRessource groupe;
  ouvertures->InitialiserArticle(groupe);
  groupe.NumeroSessionDeStage = ligne.NumeroSessionDeStage;
  groupe.GenreRessource = TypeGenreRessource::Groupe;
  groupe.NumeroRessource = groupes.Element(0);
  ouvertures->Creer(groupe);
  EXPECT_EQ(DeLArticle(Rapport(12), "TXiStage", stage), Lignes{});
}

// A pupil without any class this year: the internship goes.
TEST_F(StagesVieScolaire, EleveSansClasseStageSupprime) {
  IPtr<IServiceEleve> service;
  ServiceTrv_Eleve::ServiceEleve(B->Services(), service);
  uint32_t numeroEleve = 0;
  service->Creer(u"SANSCLASSE", u"Zoé", B->ParametresAnnee()->GetPremiereDate() - 4000, numeroEleve);
  TypeStage stage;
  B->XiStage()->LireArticle(Numeros(B->XiStage()).front(), stage);
  stage.NumeroEleve = numeroEleve;
  const uint32_t numero = B->XiStage()->Creer(stage);
  TypeSessionDeStage session;
  B->XiSessionDeStage()->LireArticle(stage.NumeroSessionDeStage, session);
  const std::string nom = NomEleve(numeroEleve);
  EXPECT_EQ(Rapport(12), Lignes{Standard("L'élève " + nom + " n'est présent dans aucune des ressources de la session " +
                                             Utf8V(session.Libelle) + " du stage.",
                                         "TXiStage", numero)});
  const Lignes correction = Rapport(13);
  ASSERT_EQ(correction.size(), 2u);
  EXPECT_EQ(correction[1], Standard("Suppression du stage car l'élève " + nom + " n'a pas de classe.", "TXiStage", numero));
  EXPECT_FALSE(B->XiStage()->ArticleExiste(numero));
  EXPECT_EQ(Rapport(12), Lignes{});
}

// A follow-up of an internship naming a letter template that is gone loses
// it; the all-ones number means none. The table declares the template as a
// reference, so that in a whole verification the reference phase finds such
// a number first: the check is run alone here, on values written below the
// table's checks, as a base read from an older file may hold them.
TEST_F(StagesVieScolaire, LettreTypeDeSuiviStage) {
  TXiSuiviStage* suivis = B->XiSuiviStage();
  TypeSuiviStage suivi;
  suivis->InitialiserArticle(suivi);
  suivi.NumeroStage = Numeros(B->XiStage()).front();
  const std::vector<uint32_t> objets = Numeros(B->XiObjetDossier());
  ASSERT_FALSE(objets.empty());
  suivi.NumeroObjetDossier = objets.front();
  const uint32_t libre = suivis->Creer(suivi);
  const uint32_t perdue = suivis->Creer(suivi);
  const uint32_t valide = Numeros(B->XiLettreType()).empty() ? 0 : Numeros(B->XiLettreType()).front();
  InjecterValeur(suivis, libre, u"NumeroLettreType", 4294967295u);
  InjecterValeur(suivis, perdue, u"NumeroLettreType", 0x0FFFFFF0u);
  TVerificateurLettreTypeDeSuiviStage verification;
  verification.Init(B, suivis);
  struct TCas {
    uint32_t Numero;
    uint32_t Valeur;
    const char* Rapport;
    uint32_t Apres;
  };
  const std::string faute = Standard("NumeroLettreType incorrect", "TXiSuiviStage", perdue);
  for (const TCas& cas : {TCas{libre, 4294967295u, "", 4294967295u}, TCas{perdue, 0x0FFFFFF0u, faute.c_str(), 0u},
                          TCas{perdue, valide, "", valide}}) {
    SCOPED_TRACE(cas.Numero);
    if (cas.Valeur != LireValeur(suivis, cas.Numero, u"NumeroLettreType"))
      InjecterValeur(suivis, cas.Numero, u"NumeroLettreType", cas.Valeur);
    for (const int32_t option : {12, 13}) {
      TOptionsVerificationArticle options(static_cast<TypeOptionsVerification>(option));
      Chaine rapport;
      TVerificationArticles::VerifierLArticleNumero(&verification, cas.Numero, rapport, &options);
      const std::string texte = Utf8V(rapport);
      EXPECT_EQ(texte.substr(0, texte.find("\r\n")), cas.Rapport) << option;
      if (option == 13 && *cas.Rapport != 0)
        EXPECT_NE(texte.find("Modification article effectuée"), std::string::npos) << texte;
    }
    EXPECT_EQ(LireValeur(suivis, cas.Numero, u"NumeroLettreType"), cas.Apres);
  }
}

}  // namespace VerificationsTrv_StagesVieScolaireTest
