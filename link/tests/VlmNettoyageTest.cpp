// The new-year cleaning, with the domain's operations replaced by a
// recorder: the step texts in order, the options (none, every pupil, every
// service over sub-services), empty tables calling nothing, the label handed
// for each class-period relation and the dates that come back, the resets
// of the classes, failures gathered without stopping the run and
// journalled once, and the refusals before anything is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/Progression.h"
#include "datacore/tests/ProgressionEssai.h"
#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "foundation/ObjetInterfacable.h"
#include "link/GestionnaireFichier.h"
#include "link/VlmNettoyage.h"
#include "link/tests/AidesBaseFlux.h"
#include "link/tests/AidesReseau.h"
#include "link/tests/EtapesNettoyageEssai.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_Service.h"

namespace VlmNettoyageTest {

using AidesBaseFlux::TBaseFluxEssai;
using AidesBaseFlux::TInstanciateurDonne;

std::string Texte(const Chaine& A) { return VersUtf8(A); }

std::string Liste(TOpenArray<uint32_t> A) {
  std::string texte;
  for (uint32_t n : A) texte += (texte.empty() ? "" : ",") + std::to_string(n);
  return "[" + texte + "]";
}

// Records every call in one list, step texts included ("> texte"); the
// calls named in Echecs answer False.
class TOperationsEssai : public ProgressionEssai::TProgressionMuette, public IOperationsNettoyage {
 public:
  TOperationsEssai() : TProgressionMuette(false) {}

  bool SupprimerTableau(TypeTableNettoyee ATable, TOpenArray<uint32_t> A) override {
    return Noter("tableau " + std::to_string(static_cast<int>(ATable)) + " " + Liste(A));
  }
  bool Supprimer(TypeTableNettoyee ATable, uint32_t N) override {
    return Noter("un " + std::to_string(static_cast<int>(ATable)) + " " + std::to_string(N));
  }
  bool Vider(TypeServiceVide AService) override { return Noter("vider " + std::to_string(static_cast<int>(AService))); }
  bool ModifierNoteCloture(uint32_t N, bool B) override { return Noter("notecloture " + Nb(N, B)); }
  bool ModifierApprCloture(uint32_t N, bool B) override { return Noter("apprcloture " + Nb(N, B)); }
  bool ModifierDateClotureVS(uint32_t N, TDateTime D) override { return Noter("cloturevs " + Nd(N, D)); }
  bool ModifierDateReleve(uint32_t N, TDateTime D) override { return Noter("releve " + Nd(N, D)); }
  bool ModifierDateBulletin(uint32_t N, TDateTime D) override { return Noter("bulletin " + Nd(N, D)); }
  bool ModifierVolumeHoraire(uint32_t N, uint32_t V) override {
    return Noter("volume " + std::to_string(N) + " " + std::to_string(V));
  }
  // As the classes' service does: the teacher becomes the first principal
  // teacher; 0 (or the second one) moves the second one up.
  bool ModifierProfPrincipal(uint32_t N, uint32_t P) override {
    if (!Noter("profprincipal " + std::to_string(N) + " " + std::to_string(P))) return false;
    TypeClasse classe;
    if (Classes == nullptr || !Classes->TryLireArticle(N, classe)) return true;
    if (P == 0 || P == classe.NumeroProfPrincipal2) {
      classe.NumeroProfPrincipal = classe.NumeroProfPrincipal2;
      classe.NumeroProfPrincipal2 = 0;
    } else {
      classe.NumeroProfPrincipal = P;
    }
    return Classes->ModifierArticle(N, classe);
  }
  bool ChangerAnneeScolaireEleves(TOpenArray<uint32_t> A, bool AConserver, bool AReinitialiser, TDateTime ADebut,
                                  TDateTime AFin) override {
    return Noter("eleves " + Liste(A) + " " + std::to_string(AConserver) + std::to_string(AReinitialiser) + " " +
                 std::to_string(static_cast<int>(ADebut)) + "-" + std::to_string(static_cast<int>(AFin)));
  }
  bool AffecterPremiereDate(int32_t ANumeroBase, TDateTime ADate) override {
    BaseCouranteAuCalendrier = Stockage::BaseCourante;
    return Noter("premieredate " + std::to_string(ANumeroBase) + " " + std::to_string(static_cast<int>(ADate)));
  }
  void AffecterPeriodeExtraction(TDateTime ADebut, TDateTime AFin) override {
    Noter("extraction " + std::to_string(static_cast<int>(ADebut)) + "-" + std::to_string(static_cast<int>(AFin)));
  }
  TDateTime DateClotureVSDeLibelle(const Chaine& ALibelle) override {
    Noter("libelle " + Texte(ALibelle));
    return ALibelle == u"Annuelle" ? 46000 : 0;
  }

  void SetTexte(const Chaine& ATexte) override { Appels.push_back("> " + Texte(ATexte)); }
  void Afficher() override { Appels.push_back("afficher"); }
  void Masquer() override { Appels.push_back("masquer"); }

  std::vector<std::string> Appels;
  std::vector<std::string> Echecs;
  int32_t BaseCouranteAuCalendrier = -1;
  // The classes ModifierProfPrincipal changes; none: it only records.
  TXiClasse* Classes = nullptr;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TOperationsEssai, IOperationsNettoyage>(this, AIID, AObj) ||
           TProgressionMuette::ChercherInterface(AIID, AObj);
  }

 private:
  bool Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    for (const std::string& e : Echecs)
      if (e == AAppel) return false;
    return true;
  }
  static std::string Nb(uint32_t N, bool B) { return std::to_string(N) + " " + std::to_string(B); }
  static std::string Nd(uint32_t N, TDateTime D) {
    return std::to_string(N) + " " + std::to_string(static_cast<int>(D));
  }
};

// The wait screen is the recorder itself; every question answers AOui.
class TIHMNettoyage : public TIHMGestionFichierJournal {
 public:
  explicit TIHMNettoyage(TOperationsEssai* AOperations, bool AOui = false) : FOperations(AOperations), FOui(AOui) {}
  IPtr<IProgression> CreerProgression(const Chaine& ATexte, uint32_t AStyle) override {
    FOperations->Appels.push_back("attente " + Texte(ATexte) + " " + std::to_string(AStyle));
    return IPtr<IProgression>(static_cast<IProgression*>(FOperations));
  }
  bool Confirmer(const Chaine& ATexte, const Chaine&) override {
    FOperations->Appels.push_back("question " + Texte(ATexte));
    return FOui;
  }

 private:
  TOperationsEssai* FOperations;
  bool FOui;
};

constexpr int32_t cRang = 9;

// A base at rank 9 with two assessments, a pupil, a subject service with a
// sub-service and a lone sub-service, a class with principal teachers, a
// user's teacher-absence reason beside a predefined one, and two grading
// periods ("Annuelle", "Trimestre") each linked to the class; the recorder
// registered, the event journal kept.
class NettoyageBase : public ::testing::Test {
 protected:
  void SetUp() override {
    TBaseXiVlm& b = *FBase.BaseXi;
    // Each row has an ident (and a label) of its own: the tables keep them
    // unique.
    for (uint32_t i = 1; i <= 2; ++i) {
      TypeDevoir devoir{};
      devoir.Ident = i;
      devoir.IdentifiantGUID = NouveauGUID();
      b.XiDevoir()->CreerArticle(devoir);
    }
    TypeEleve eleve{};
    eleve.Ident = 1;
    b.XiEleve()->CreerArticle(eleve);
    FServicePere = CreerService(10, 10, GS_Matiere);
    FSousService = CreerService(11, 10, GS_SousMatiere);
    FSousServiceSeul = CreerService(12, 0, GS_SousMatiere);
    TypeClasse classe;
    b.XiClasse()->InitialiserArticle(classe);
    classe.Ident = 1;
    classe.Nom = u"6A";
    classe.NumeroProfPrincipal = 4;
    classe.NumeroProfPrincipal2 = 5;
    FClasse = b.XiClasse()->CreerArticle(classe);
    FOperations.Classes = b.XiClasse();
    TypeMotifAbsenceRessource motif{};
    motif.Ident = 1;
    motif.Libelle = u"Maladie";
    motif.OrigineCreation = OCMAR_Pre_Maladie;
    b.XiMotifAbsenceRessource()->CreerArticle(motif);
    motif.Ident = 2;
    motif.Libelle = u"Formation";
    motif.OrigineCreation = OCMAR_Utilisateur;
    FMotifUtilisateur = b.XiMotifAbsenceRessource()->CreerArticle(motif);
    uint32_t ident = 0;
    for (const char16_t* libelle : {u"Annuelle", u"Trimestre"}) {
      ++ident;
      TypePeriodeNotation periode{};
      periode.Ident = ident;
      periode.OrigineCreation = OCPN_Utilisateur;
      periode.Libelle = libelle;
      periode.DateDebut = 45900;
      periode.DateFin = 46200;
      TypeRelationPeriodeNotationClasse relation{};
      relation.Ident = ident;
      relation.NumeroPeriodeNotation = b.XiPeriodeNotation()->CreerArticle(periode);
      relation.NumeroClasse = FClasse;
      relation.DateConseilSaisie = 46100;
      FRelations.push_back(b.XiRelationPeriodeNotationClasse()->CreerArticle(relation));
    }
    IPtr<IInstanciateurBase> donne(new TInstanciateurDonne(FBase));
    ASSERT_EQ(ListeNetBases::ListeNetBases()->GetNetBase(cRang, donne), FBase.Base.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IOperationsNettoyage::IID,
                                                       IPtr<IInterface>(FOperations.CommeInterface()));
    VlmNettoyage::Options() = TypeOptionsNettoyage{};
    VlmNettoyage::Options().PremiereDate = 46270;
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IOperationsNettoyage::IID);
    VlmNettoyage::Options() = TypeOptionsNettoyage{};
    // The list of open bases frees the base with its rank.
    FBase.Base.release();
    FBase.BaseXi.release();
    ListeNetBases::ListeNetBases()->FreeNetBase(cRang);
  }

  uint32_t CreerService(uint32_t AIdent, uint32_t AIdentPere, TypeGenreService AGenre) {
    TypeService service{};
    service.Ident = AIdent;
    service.IdentServicePere = AIdentPere;
    service.GenreService = AGenre;
    service.NumeroProfesseur = AIdent;
    return FBase.BaseXi->XiService()->CreerArticle(service);
  }
  IPtr<IResultat> Nettoyer() {
    TIHMNettoyage* ihm = new TIHMNettoyage(&FOperations);
    IPtr<IIHMGestionFichier> garde(ihm);
    return VlmNettoyage::NettoyerBase(FBase.Base.get(), ihm);
  }
  std::vector<std::string> Etapes() const {
    std::vector<std::string> etapes;
    for (const std::string& a : FOperations.Appels)
      if (a.rfind("> ", 0) == 0) etapes.push_back(a.substr(2));
    return etapes;
  }
  bool Appele(const std::string& AAppel) const {
    for (const std::string& a : FOperations.Appels)
      if (a == AAppel) return true;
    return false;
  }
  bool AppeleDebut(const std::string& ADebut) const {
    for (const std::string& a : FOperations.Appels)
      if (a.rfind(ADebut, 0) == 0) return true;
    return false;
  }
  std::string Tableau(TypeTableNettoyee ATable) const { return "tableau " + std::to_string(static_cast<int>(ATable)); }
  std::string Un(TypeTableNettoyee ATable) const { return "un " + std::to_string(static_cast<int>(ATable)); }

  TBaseFluxEssai FBase;
  TOperationsEssai FOperations;
  AidesReseau::TJournauxReseauInscrits FJournaux;
  uint32_t FServicePere = 0, FSousService = 0, FSousServiceSeul = 0, FClasse = 0, FMotifUtilisateur = 0;
  std::vector<uint32_t> FRelations;
};

TEST_F(NettoyageBase, SansOptionLesTextesDansLOrdreEtLesElevesGardes) {
  const Chaine identifiant = FBase.Base->GetIdentifiant();
  EXPECT_EQ(Nettoyer(), nullptr);
  EXPECT_EQ(Etapes(), EtapesNettoyageEssai::EtapesSansOption(false));
  const std::vector<std::string>& a = FOperations.Appels;
  ASSERT_GE(a.size(), 3u);
  EXPECT_EQ(a[0], "attente Traitement en cours ... 10");
  EXPECT_EQ(a[1], "afficher");
  EXPECT_EQ(a.back(), "masquer");
  // The pupils are kept, their options too; nothing archived, no service
  // deleted; only the user's reason goes.
  EXPECT_TRUE(AppeleDebut("eleves [1] 10 "));
  EXPECT_TRUE(Appele(Tableau(TypeTableNettoyee::Devoir) + " [1,2]"));
  EXPECT_TRUE(Appele(Tableau(TypeTableNettoyee::MotifAbsenceRessource) + " [" + std::to_string(FMotifUtilisateur) + "]"));
  for (const std::string& appel : a) {
    EXPECT_NE(appel.rfind(Un(TypeTableNettoyee::Service), 0), 0u) << appel;
    // An empty table calls nothing.
    EXPECT_EQ(appel.find("[]"), std::string::npos) << appel;
  }
  for (uint32_t s : {FServicePere, FSousService, FSousServiceSeul})
    EXPECT_TRUE(Appele("volume " + std::to_string(s) + " 0"));
  EXPECT_NE(FBase.Base->GetIdentifiant(), identifiant);
  EXPECT_TRUE(FJournaux.Journaux->Lignes.empty());
}

// The class loses its principal teachers through its service (the first
// taken away twice, the second moving up in between), its relations their
// council dates in the table; the relations' closures open, their dates follow
// their period's label (another label: 0) and period, after the
// new first date is set on the cleaned base, current during the run.
TEST_F(NettoyageBase, ClassesPeriodesEtCalendrier) {
  const int32_t courante = Stockage::BaseCourante;
  EXPECT_EQ(Nettoyer(), nullptr);
  EXPECT_EQ(Stockage::BaseCourante, courante);
  EXPECT_EQ(FOperations.BaseCouranteAuCalendrier, cRang);
  TBaseXiVlm& b = *FBase.BaseXi;
  TypeClasse classe;
  b.XiClasse()->LireArticle(FClasse, classe);
  EXPECT_EQ(classe.NumeroProfPrincipal, 0u);
  EXPECT_EQ(classe.NumeroProfPrincipal2, 0u);
  const std::string principal = "profprincipal " + std::to_string(FClasse) + " 0";
  EXPECT_EQ(std::count(FOperations.Appels.begin(), FOperations.Appels.end(), principal), 2);
  for (uint32_t r : FRelations) {
    TypeRelationPeriodeNotationClasse relation;
    b.XiRelationPeriodeNotationClasse()->LireArticle(r, relation);
    EXPECT_EQ(relation.DateConseilSaisie, 0);
    const std::string n = std::to_string(r);
    EXPECT_TRUE(Appele("notecloture " + n + " 0"));
    EXPECT_TRUE(Appele("apprcloture " + n + " 0"));
    EXPECT_TRUE(Appele("releve " + n + " 45900"));
    EXPECT_TRUE(Appele("bulletin " + n + " 46200"));
  }
  EXPECT_TRUE(Appele("cloturevs " + std::to_string(FRelations[0]) + " 46000"));
  EXPECT_TRUE(Appele("cloturevs " + std::to_string(FRelations[1]) + " 0"));
  const std::vector<std::string>& a = FOperations.Appels;
  auto position = [&](const std::string& AAppel) {
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].rfind(AAppel, 0) == 0) return i;
    return a.size();
  };
  EXPECT_LT(position("premieredate " + std::to_string(cRang) + " 46270"), position("extraction"));
  EXPECT_LT(position("extraction"), position("libelle Annuelle"));
  EXPECT_LT(position("cloturevs"), position("releve"));
}

TEST_F(NettoyageBase, OptionsDesElevesEtDesServices) {
  struct Cas {
    TypeOptionsNettoyage Options;
    const char* Eleves;
    std::vector<std::string> Services;
    const char* Etape;
  };
  TypeOptionsNettoyage tousEleves;
  tousEleves.SupprimerTousLesEleves = true;
  TypeOptionsNettoyage sousServices;
  sousServices.SupprimerTousLesSousServices = true;
  TypeOptionsNettoyage tousServices;
  tousServices.SupprimerTousLesServices = true;
  const Cas cas[] = {
      {tousEleves, "eleves [1] 01", {}, "Suppression des élèves"},
      {sousServices, "eleves [1] 10", {"sous", "seul"}, "Suppression des sous-services"},
      // Every service takes precedence: only the services that are their own
      // parent, the sub-services going with them.
      {tousServices, "eleves [1] 10", {"pere"}, "Suppression des services"},
  };
  for (const Cas& c : cas) {
    FOperations.Appels.clear();
    VlmNettoyage::Options() = c.Options;
    EXPECT_EQ(Nettoyer(), nullptr);
    EXPECT_TRUE(AppeleDebut(c.Eleves)) << c.Etape;
    std::vector<std::string> services;
    for (const std::string& appel : FOperations.Appels) {
      if (appel == Un(TypeTableNettoyee::Service) + " " + std::to_string(FServicePere)) services.push_back("pere");
      if (appel == Un(TypeTableNettoyee::Service) + " " + std::to_string(FSousService)) services.push_back("sous");
      if (appel == Un(TypeTableNettoyee::Service) + " " + std::to_string(FSousServiceSeul)) services.push_back("seul");
    }
    EXPECT_EQ(services, c.Services) << c.Etape;
    const std::vector<std::string> etapes = Etapes();
    EXPECT_NE(std::find(etapes.begin(), etapes.end(), std::string(c.Etape)), etapes.end()) << c.Etape;
    EXPECT_EQ(std::count(etapes.begin(), etapes.end(), std::string("Suppression des sous-services")) +
                  std::count(etapes.begin(), etapes.end(), std::string("Suppression des services")),
              c.Options.SupprimerTousLesServices || c.Options.SupprimerTousLesSousServices ? 1 : 0);
  }
}

// The registered history construction runs at the archiving step; the
// failures it answers are gathered under that step.
class THistoriqueEssai : public TObjetInterfacable, public IConstructionHistorique {
 public:
  THistoriqueEssai() : TObjetInterfacable(true) {}
  int Appels = 0;
  IPtr<IResultat> ConstruireHistorique() override {
    ++Appels;
    return NouvelleErreur(u"moyenne refusée");
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<THistoriqueEssai, IConstructionHistorique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST_F(NettoyageBase, ArchivageParLaConstructionEnregistree) {
  THistoriqueEssai* historique = new THistoriqueEssai();
  const IPtr<IInterface> garde(historique->CommeInterface());
  TSingletonDictionnaireExtensions::AjouterExtension(IConstructionHistorique::IID, garde);
  VlmNettoyage::Options().ArchiverMoyennes = true;
  const IPtr<IResultat> erreurs = Nettoyer();
  TSingletonDictionnaireExtensions::SupprimerExtension(IConstructionHistorique::IID);
  EXPECT_EQ(historique->Appels, 1);
  ASSERT_NE(erreurs, nullptr);
  std::vector<std::string> messages;
  for (const IPtr<IResultat>& e : erreurs->GetResultats()) messages.push_back(Texte(e->GetMessage()));
  EXPECT_EQ(messages, (std::vector<std::string>{"Archivage des moyennes : moyenne refusée"}));
}

// A refused call does not stop the run: the failures come back together,
// each under its step, and go to the event journal once. Archiving without
// a registered history construction is one of them.
TEST_F(NettoyageBase, EchecsCumulesEtJournalises) {
  FOperations.Echecs = {Tableau(TypeTableNettoyee::Devoir) + " [1,2]", "vider 0",
                        "volume " + std::to_string(FSousService) + " 0"};
  VlmNettoyage::Options().ArchiverMoyennes = true;
  const IPtr<IResultat> erreurs = Nettoyer();
  ASSERT_NE(erreurs, nullptr);
  EXPECT_TRUE(erreurs->EstErreur());
  std::vector<std::string> messages;
  for (const IPtr<IResultat>& e : erreurs->GetResultats()) messages.push_back(Texte(e->GetMessage()));
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "Archivage des moyennes : aucune construction de l'historique des moyennes n'est enregistrée",
                "Suppression des devoirs : Devoir.SupprimerTableau",
                "Suppression des punitions : Punition.SupprimerToutes",
                "Suppression des cours : Service.ModifierVolumeHoraire " + std::to_string(FSousService)}));
  // The steps after the failures ran.
  EXPECT_TRUE(Appele("vider 1"));
  EXPECT_EQ(FOperations.Appels.back(), "masquer");
  ASSERT_EQ(FJournaux.Journaux->Lignes.size(), 1u);
  EXPECT_EQ(Texte(FJournaux.Journaux->Lignes[0]), "GestionFichier|Avertissement|Nettoyage de la base : échecs|" +
                                                      messages[0] + "\r\n" + messages[1] + "\r\n" + messages[2] +
                                                      "\r\n" + messages[3]);
}

TEST_F(NettoyageBase, RefusAvantToutChangement) {
  const Chaine identifiant = FBase.Base->GetIdentifiant();
  EXPECT_THROW(VlmNettoyage::NettoyerBase(nullptr, nullptr), EInvalidCast);
  TSingletonDictionnaireExtensions::SupprimerExtension(IOperationsNettoyage::IID);
  try {
    Nettoyer();
    ADD_FAILURE() << "refus attendu";
  } catch (const Exception& e) {
    EXPECT_EQ(Texte(e.Message()), "Nettoyage de la base : aucune opération de nettoyage n'est enregistrée");
  }
  EXPECT_TRUE(FOperations.Appels.empty());
  EXPECT_EQ(FBase.Base->GetIdentifiant(), identifiant);
}

// A base read as last year's: the user is asked first; No cancels, Yes
// cleans and records the construction (here, without the information
// service, the failure to record it goes to the journal); a cleaning that
// cannot run fails the construction.
TEST_F(NettoyageBase, ConstructionDepuisLaBaseDeLAnneePrecedente) {
  const std::string question = "question Construire une base à partir celle de l'année précédente";
  struct Cas {
    bool Oui;
    bool Operations;
    const char* Exception;
  };
  const Cas cas[] = {
      {false, true, "Annulation de la construction de la base à partir de celle de l'année précédente"},
      {true, true, ""},
      {true, false, "Echec de la construction de la base à partir de celle de l'année précédente"},
  };
  for (const Cas& c : cas) {
    FOperations.Appels.clear();
    FJournaux.Journaux->Lignes.clear();
    if (!c.Operations) TSingletonDictionnaireExtensions::SupprimerExtension(IOperationsNettoyage::IID);
    IPtr<IIHMGestionFichier> ihm(new TIHMNettoyage(&FOperations, c.Oui));
    TGestionnaireFichier gestionnaire(Chaine(), FBase.Base.get(), ihm.get());
    std::string exception;
    try {
      gestionnaire.Nettoyer();
    } catch (const Exception& e) {
      exception = Texte(e.Message());
    }
    EXPECT_EQ(exception, c.Exception) << c.Oui << c.Operations;
    ASSERT_FALSE(FOperations.Appels.empty());
    EXPECT_EQ(FOperations.Appels[0], question);
    EXPECT_EQ(AppeleDebut("attente"), c.Oui && c.Operations);
    if (c.Oui) {
      ASSERT_FALSE(FJournaux.Journaux->Lignes.empty());
      const std::string ligne = Texte(FJournaux.Journaux->Lignes.back());
      EXPECT_EQ(ligne.rfind(c.Operations ? "GestionFichier|Avertissement|Information de la base|"
                                         : "GestionFichier|Avertissement|Nettoyage de la base|",
                            0),
                0u)
          << ligne;
    }
  }
}

}  // namespace VlmNettoyageTest
