// The pupils' memberships of classes and groups: the school layer's service
// (creation with dates and its cascades by genre, replacement, destruction)
// and the product's service above it, real on a small school base, with the
// teaching services, the groups, the marks and the competence links as
// recording doubles: class changes splitting and merging the memberships,
// whole days with both ends, group additions and removals, the group
// services following the classes, the cascades whose refusals are ignored,
// the changes of dates, the deletions and the yielding registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/CommandeReseauComposee.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionResultat.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ServicesBase.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/structure/ImplServiceTrv_RelationRessourceEleve.h"
#include "services/structure/ImplServiceVlm_RelationRessourceEleve.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/NotificationEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServicesRelationRessourceEleveTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
uint32_t Arg(void* const* A, int32_t AIndice) { return *static_cast<const uint32_t*>(A[AIndice]); }

class RelationRessourceEleve : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Base().ParametresAnnee()->SetPremiereEtDerniereDate(Y0, Y1, Boolean(true));
    CreerService<TServiceRelationRessourceEleveTrv>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationRessourceEleve>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceRelationRessourceEleve>(B.Liste());
    T = ServicesInvocables::Service<IServiceRelationRessourceEleveTrv>(B.Liste());
    Doubles();
    Eleve = B.CreerEleve(u"DUPONT", 0);
    A = NouvelleClasse(u"4A");
    Bc = NouvelleClasse(u"4B");
    G = NouveauGroupe(u"Latin");
  }
  void TearDown() override {
    S.reset();
    T.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
  }

  // Every callee recorded; the marks' double deletes the mark; a method
  // named in Refuses raises.
  void Doubles() {
    const auto refuser = [this](const TDescriptionService& ADescription, int32_t ASlot) {
      const std::string nom = VersUtf8(ADescription.Methodes[ASlot].Nom);
      if (std::find(Refuses.begin(), Refuses.end(), nom) != Refuses.end()) throw Exception(u"refusé");
    };
    D.Simuler(DescriptionServiceService,
              [=](int32_t ASlot, void* const*) { refuser(DescriptionServiceService, ASlot); });
    D.Simuler(DescriptionServiceGroupe, [=](int32_t ASlot, void* const*) { refuser(DescriptionServiceGroupe, ASlot); });
    D.Simuler(DescriptionServiceRelationElevePilierDeCompetence, [=](int32_t ASlot, void* const*) {
      refuser(DescriptionServiceRelationElevePilierDeCompetence, ASlot);
    });
    D.Simuler(DescriptionServiceNoteDEleve, [=, this](int32_t ASlot, void* const* AArguments) {
      refuser(DescriptionServiceNoteDEleve, ASlot);
      if (Methode(DescriptionServiceNoteDEleve, ASlot, u"Supprimer"))
        ASSERT_TRUE(Base().XiNoteDEleve()->Supprimer(Arg(AArguments, 0)));
    });
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationRessourceEleve& Xi() const { return *Base().XiRelationRessourceEleve(); }
  const std::vector<std::string>& Journal() const { return D.Journal(); }
  // The journal's calls to the interface named (its prefix).
  V Appels(const std::string& APrefixe) const {
    V appels;
    for (const std::string& a : Journal())
      if (a.rfind(APrefixe, 0) == 0) appels.push_back(a);
    return appels;
  }

  uint32_t NouvelleClasse(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t NouveauGroupe(const Chaine& ANom) {
    TypeGroupe groupe{};
    groupe.NomQEL = ANom;
    groupe.NomVIRAMEL = ANom;
    return LigneBrute(*Base().XiGroupe(), groupe);
  }
  // A membership straight in the table, days counted from the year's start
  // (fin < 0: up to the year's end).
  uint32_t Membre(TypeGenreRessource AGenre, uint32_t ARessource, int ADebut = 0, int AFin = -1,
                  uint32_t AEleve = 0) {
    TypeRelationRessourceEleve relation{};
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ARessource;
    relation.NumeroEleve = AEleve == 0 ? Eleve : AEleve;
    relation.DateDebut = Y0 + ADebut;
    relation.DateFin = AFin < 0 ? Y1 : Y0 + AFin;
    return LigneBrute(Xi(), relation);
  }
  // A subject service of the group (of the class when given).
  uint32_t ServiceDeGroupe(uint32_t AClasse = 0, uint32_t AMatiere = 7) {
    TypeService service{};
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere;
    service.NumeroGroupe = G;
    service.NumeroClasse = AClasse;
    return LigneBrute(*Base().XiService(), service);
  }
  // A mark of the pupil on an assessment of the service on that day.
  uint32_t Note(uint32_t AService, double AJour) {
    TypeDevoir devoir{};
    devoir.NumeroService = AService;
    devoir.DateDevoir = Y0 + AJour;
    devoir.IdentifiantGUID.D1 = Base().XiDevoir()->NbArticles() + 1;  // unique in the table
    const uint32_t numeroDevoir = LigneBrute(*Base().XiDevoir(), devoir);
    EXPECT_NE(numeroDevoir, 0u);
    TypeNoteDEleve note{};
    note.NumeroEleve = Eleve;
    note.NumeroDevoir = numeroDevoir;
    note.Note = 0x0A00;
    return LigneBrute(*Base().XiNoteDEleve(), note);
  }
  // The modern-language pillar, linked to the class.
  void PilierLVEDeClasse(uint32_t AClasse) {
    TypePilierDeCompetence pilier{};
    pilier.Code = u"LVE-A2";
    pilier.Ordre = 100;
    const uint32_t numero = LigneBrute(*Base().XiPilierDeCompetence(), pilier);
    LigneBrute(*Base().XiRelationClassePilierDeCompetence(), TypeRelationClassePilierDeCompetence{0, AClasse, numero, 1});
  }

  // A day as counted from the year's start; "fin" for the year's end.
  std::string Jour(TDateTime ADate) const {
    if (ADate == Y1) return "fin";
    return std::to_string(static_cast<long long>(ADate - Y0));
  }
  // The pupil's memberships of the genre, by start: "<resource>[start,end]".
  V Appartenances(TypeGenreRessource AGenre, uint32_t AEleve = 0) const {
    std::vector<TypeRelationRessourceEleve> lignes;
    for (const uint32_t numero : Xi().GetRelationsDeGenreDEleve(AGenre, AEleve == 0 ? Eleve : AEleve).VersTableau())
      lignes.push_back(Lire(Xi(), numero));
    std::sort(lignes.begin(), lignes.end(), [](const auto& L, const auto& R) { return L.DateDebut < R.DateDebut; });
    V textes;
    for (const auto& l : lignes)
      textes.push_back(N(l.NumeroRessource) + "[" + Jour(l.DateDebut) + "," + Jour(l.DateFin) + "]");
    return textes;
  }
  std::string Classe(uint32_t AClasse, const std::string& ADebut, const std::string& AFin) const {
    return N(AClasse) + "[" + ADebut + "," + AFin + "]";
  }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), Base().XiNoteDEleve()}); }

  void Affecter(uint32_t AClasse, int ADebut, int AFin) { S->AffecterEleveALaClasse(Eleve, AClasse, Y0 + ADebut, Y0 + AFin); }

  const TDateTime Y0 = EncodeDate(2025, 9, 1);
  const TDateTime Y1 = EncodeDate(2026, 7, 3);
  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceRelationRessourceEleve> S;
  IPtr<IServiceRelationRessourceEleveTrv> T;
  std::vector<std::string> Refuses;
  uint32_t Eleve = 0;
  uint32_t A = 0;
  uint32_t Bc = 0;
  uint32_t G = 0;
};

// ------------------------------------------------------------ classes

TEST_F(RelationRessourceEleve, ChangementDeClasseAuMilieuDeLAnnee) {
  Membre(TypeGenreRessource::Classe, A);
  Affecter(Bc, 10, 20);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Classe),
            (V{Classe(A, "0", "9"), Classe(Bc, "10", "20"), Classe(A, "21", "fin")}));
  // The class of the year's end stays A: the competence links stay.
  EXPECT_TRUE(Appels("IServiceRelationElevePilierDeCompetence").empty());
  // Back to A over the same days: one membership again.
  Affecter(A, 10, 20);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Classe), (V{N(A) + "[0,fin]"}));
}

TEST_F(RelationRessourceEleve, ChangementsDeClasseParCas) {
  struct TCas {
    const char* Nom;
    int Debut, Fin;      // the existing class A membership (-1 for none)
    bool AvecClasse;     // to B, or to no class
    int DebutA, FinA;    // the assignment
    V Attendu;           // "A"/"B" then [start,end]
  };
  const TCas cas[] = {
      {"sans classe", -1, -1, true, 5, 30, {"B[5,30]"}},
      {"touchant la fin", 0, 9, true, 10, 20, {"A[0,9]", "B[10,20]"}},
      {"début après la fin du membre", 0, 50, true, 40, 80, {"A[0,39]", "B[40,80]"}},
      {"tout le membre", 10, 20, true, 5, 25, {"B[5,25]"}},
      {"retrait au milieu", 0, 100, false, 10, 20, {"A[0,9]", "A[21,100]"}},
      {"retrait du membre entier", 10, 20, false, 0, 30, {}},
  };
  for (const TCas& c : cas) {
    for (const uint32_t numero : NumerosArticles(Xi())) Xi().Supprimer(numero);
    if (c.Debut >= 0) Membre(TypeGenreRessource::Classe, A, c.Debut, c.Fin);
    Affecter(c.AvecClasse ? Bc : 0, c.DebutA, c.FinA);
    V attendu;
    for (const std::string& a : c.Attendu) attendu.push_back((a[0] == 'A' ? N(A) : N(Bc)) + a.substr(1));
    EXPECT_EQ(Appartenances(TypeGenreRessource::Classe), attendu) << c.Nom;
  }
}

TEST_F(RelationRessourceEleve, UneNoteGardeLeDebutDansLAncienneClasse) {
  struct TCas {
    const char* Nom;
    double JourNote;  // the pupil's assessment, in class A
    V Attendu;        // the classes after the move to B over days 10 to 20
  };
  const TCas cas[] = {
      // Given in A: A keeps the days up to it.
      {"au milieu", 14, {"A[0,14]", "B[15,20]", "A[21,fin]"}},
      // Every day of the period up to an assessment: A stays, whole and once.
      {"le dernier jour", 20, {"A[0,fin]"}},
      {"l'après-midi du dernier jour", 20.6, {"A[0,fin]"}},
      {"avant la période", 9.5, {"A[0,9]", "B[10,20]", "A[21,fin]"}},
      {"après la période", 21, {"A[0,9]", "B[10,20]", "A[21,fin]"}},
  };
  const uint32_t service = ServiceDeGroupe(A);
  for (const TCas& c : cas) {
    for (const uint32_t numero : NumerosArticles(Xi())) Xi().Supprimer(numero);
    for (const uint32_t numero : NumerosArticles(*Base().XiNoteDEleve())) Base().XiNoteDEleve()->Supprimer(numero);
    Membre(TypeGenreRessource::Classe, A);
    Note(service, c.JourNote);
    Affecter(Bc, 10, 20);
    V attendu;
    for (const std::string& a : c.Attendu) attendu.push_back((a[0] == 'A' ? N(A) : N(Bc)) + a.substr(1));
    EXPECT_EQ(Appartenances(TypeGenreRessource::Classe), attendu) << c.Nom;
    EXPECT_EQ(Xi().NbArticles(), static_cast<uint32_t>(attendu.size())) << c.Nom;
  }
}

TEST_F(RelationRessourceEleve, DatesEnJoursEntiersBornesIncluses) {
  S->AffecterEleveALaClasse(Eleve, A, Y0 + 10.75, Y0 + 20.2);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Classe), (V{Classe(A, "10", "20")}));
  // Day 20 is in the membership: leaving it on day 20 alone cuts one day.
  S->AffecterEleveALaClasse(Eleve, 0, Y0 + 20, Y0 + 20);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Classe), (V{Classe(A, "10", "19")}));
  // A single day the day after is merged back.
  S->AffecterEleveALaClasse(Eleve, A, Y0 + 20.5, Y0 + 20.9);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Classe), (V{Classe(A, "10", "20")}));
}

TEST_F(RelationRessourceEleve, DebutApresFinNeChangeRien) {
  Membre(TypeGenreRessource::Classe, A);
  Membre(TypeGenreRessource::Groupe, G);
  const std::string avant = Etat();
  Affecter(Bc, 20, 10);
  Affecter(0, 20, 10);
  S->AjouterEleveAuGroupe(Eleve, G, Y0 + 20, Y0 + 10);
  S->SupprimerEleveDuGroupe(Eleve, G, Y0 + 20, Y0 + 10);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(RelationRessourceEleve, AffectationRefuseUnEleveOuUneClasseAbsents) {
  EXPECT_THROW(S->AffecterEleveALaClasse(0, A, Y0, Y1), EExceptionArticleInexistant);
  EXPECT_THROW(S->AffecterEleveALaClasse(Eleve + 100, A, Y0, Y1), EExceptionArticleInexistant);
  EXPECT_THROW(S->AffecterEleveALaClasse(Eleve, A + 100, Y0, Y1), EExceptionArticleInexistant);
  EXPECT_EQ(Xi().NbArticles(), 0);
}

TEST_F(RelationRessourceEleve, ChangementDeDerniereClasseSuitLesCompetences) {
  Membre(TypeGenreRessource::Classe, A);
  Affecter(Bc, 100, 400);
  EXPECT_EQ(Appels("IServiceRelationElevePilierDeCompetence"),
            (V{"IServiceRelationElevePilierDeCompetence.ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(" +
               N(Eleve) + "," + N(Bc) + "," + N(A) + ")"}));
}

TEST_F(RelationRessourceEleve, ServicesDuGroupeSuiventLesClasses) {
  Membre(TypeGenreRessource::Classe, A);
  Membre(TypeGenreRessource::Groupe, G);
  const uint32_t sansClasse = ServiceDeGroupe();
  const uint32_t deA = ServiceDeGroupe(A);
  // The whole year in B: the pupil is the group's only one in B, and no
  // pupil of the group is left in A.
  Affecter(Bc, 0, static_cast<int>(Y1 - Y0));
  EXPECT_EQ(Appels("IServiceService"),
            (V{"IServiceService.Supprimer(" + N(deA) + ")",
               "IServiceService.CreerServicePartieGroupePourClasse(" + N(sansClasse) + "," + N(Bc) + ")"}));
}

TEST_F(RelationRessourceEleve, ServicesDuGroupeGardesQuandUnAutreEleveReste) {
  Membre(TypeGenreRessource::Classe, A);
  Membre(TypeGenreRessource::Groupe, G);
  const uint32_t autre = B.CreerEleve(u"MARTIN", 0);
  Membre(TypeGenreRessource::Classe, A, 0, -1, autre);
  Membre(TypeGenreRessource::Groupe, G, 0, -1, autre);
  Membre(TypeGenreRessource::Classe, Bc, 0, -1, autre);
  ServiceDeGroupe();
  ServiceDeGroupe(A);
  ServiceDeGroupe(Bc);
  Affecter(Bc, 0, static_cast<int>(Y1 - Y0));
  // A keeps the other pupil, and B already has its service.
  EXPECT_TRUE(Appels("IServiceService").empty());
}

TEST_F(RelationRessourceEleve, RetraitDesClassesRetireDesGroupes) {
  Membre(TypeGenreRessource::Classe, A);
  const uint32_t groupe = Membre(TypeGenreRessource::Groupe, G);
  Affecter(0, 10, 20);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Classe), (V{Classe(A, "0", "9"), Classe(A, "21", "fin")}));
  EXPECT_EQ(Appartenances(TypeGenreRessource::Groupe), (V{Classe(G, "0", "9"), Classe(G, "21", "fin")}));
  EXPECT_TRUE(Xi().ArticleExiste(groupe));
  EXPECT_EQ(Appels("IServiceGroupe"), (V{"IServiceGroupe.ActualiserGenreNotation(" + N(G) + ")",
                                         "IServiceGroupe.ActualiserGenreNotation(" + N(G) + ")"}));
}

TEST_F(RelationRessourceEleve, AffectationAnnuleeEntiereSurRefus) {
  Membre(TypeGenreRessource::Classe, A);
  Membre(TypeGenreRessource::Groupe, G);
  ServiceDeGroupe();
  const std::string avant = Etat();
  Refuses = {"CreerServicePartieGroupePourClasse"};
  EXPECT_THROW(Affecter(Bc, 0, static_cast<int>(Y1 - Y0)), Exception);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationRessourceEleve, AffectationDUnTableauDEleves) {
  const uint32_t autre = B.CreerEleve(u"MARTIN", 0);
  const IPtr<IResultat> resultat =
      S->AffecterClasseTableauEleves({Eleve, 0, autre}, A, Y0, Y0 + 30, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Classe, autre), (V{Classe(A, "0", "30")}));
}

// ------------------------------------------------------------ groups

TEST_F(RelationRessourceEleve, DeuxPeriodesDeGroupeQuiSeTouchentFusionnent) {
  S->AjouterEleveAuGroupe(Eleve, G, Y0, Y0 + 9);
  S->AjouterEleveAuGroupe(Eleve, G, Y0 + 10, Y0 + 20);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Groupe), (V{Classe(G, "0", "20")}));
  // Overlapping on both sides: extended to the new days only.
  S->AjouterEleveAuGroupe(Eleve, G, Y0 + 30, Y0 + 40);
  S->AjouterEleveAuGroupe(Eleve, G, Y0 + 15, Y0 + 35);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Groupe), (V{Classe(G, "0", "40")}));
  EXPECT_EQ(Xi().NbArticles(), 1);
}

TEST_F(RelationRessourceEleve, AjoutAuGroupeCascades) {
  Membre(TypeGenreRessource::Classe, A);
  Membre(TypeGenreRessource::Classe, Bc, 0, -1, B.CreerEleve(u"MARTIN", 0));
  const uint32_t sansClasse = ServiceDeGroupe();
  ServiceDeGroupe(A, 8);  // another subject's: A still lacks the twin
  PilierLVEDeClasse(A);
  S->AjouterEleveAuGroupe(Eleve, G, Y0, Y0 + 20);
  EXPECT_EQ(Appels("IServiceService"),
            (V{"IServiceService.CreerServicePartieGroupePourClasse(" + N(sansClasse) + "," + N(A) + ")"}));
  ASSERT_EQ(Appels("IServiceGroupe").size(), 1u);
  EXPECT_EQ(Appels("IServiceGroupe")[0].rfind("IServiceGroupe.ModifierGenreNotation(" + N(G) + ",", 0), 0u);
  EXPECT_EQ(Appels("IServiceRelationElevePilierDeCompetence"),
            (V{"IServiceRelationElevePilierDeCompetence.AjouterLVE(" + N(Eleve) + ")"}));
  // Already there over those days: no new membership, no modern-language links.
  S->AjouterEleveAuGroupe(Eleve, G, Y0 + 5, Y0 + 10);
  EXPECT_EQ(Appels("IServiceRelationElevePilierDeCompetence").size(), 1u);
}

TEST_F(RelationRessourceEleve, AjoutAuGroupeIgnoreLesRefusDesServicesEtDesCompetences) {
  Membre(TypeGenreRessource::Classe, A);
  ServiceDeGroupe();
  PilierLVEDeClasse(A);
  Refuses = {"CreerServicePartieGroupePourClasse", "AjouterLVE"};
  S->AjouterEleveAuGroupe(Eleve, G, Y0, Y0 + 20);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Groupe), (V{Classe(G, "0", "20")}));
  EXPECT_EQ(Appels("IServiceRelationElevePilierDeCompetence").size(), 1u);
}

TEST_F(RelationRessourceEleve, AjoutAuGroupeRefuse) {
  EXPECT_THROW(S->AjouterEleveAuGroupe(Eleve, 0, Y0, Y1), EExceptionArticleInexistant);
  EXPECT_THROW(S->AjouterEleveAuGroupe(0, G, Y0, Y1), EExceptionArticleInexistant);
  // The group's marking kind refused: nothing stays.
  Refuses = {"ModifierGenreNotation"};
  EXPECT_THROW(S->AjouterEleveAuGroupe(Eleve, G, Y0, Y1), Exception);
  EXPECT_EQ(Xi().NbArticles(), 0);
  const IPtr<IResultat> resultat = S->AjouterEleveAuTableauGroupes({G}, Eleve, Y0, Y1, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
}

TEST_F(RelationRessourceEleve, RetraitDuGroupeAuMilieuScinde) {
  Membre(TypeGenreRessource::Classe, A);
  const uint32_t groupe = Membre(TypeGenreRessource::Groupe, G);
  const uint32_t service = ServiceDeGroupe(A);
  const uint32_t dedans = Note(service, 15);
  const uint32_t dehors = Note(service, 25);
  TypeService sansGroupe{};
  sansGroupe.GenreService = GS_Matiere;
  sansGroupe.NumeroClasse = A;
  const uint32_t autreService = Note(LigneBrute(*Base().XiService(), sansGroupe), 15);
  S->SupprimerRelationGroupeEleve(groupe, Y0 + 10, Y0 + 20);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Groupe), (V{Classe(G, "0", "9"), Classe(G, "21", "fin")}));
  EXPECT_FALSE(Base().XiNoteDEleve()->ArticleExiste(dedans));
  EXPECT_TRUE(Base().XiNoteDEleve()->ArticleExiste(dehors));
  EXPECT_TRUE(Base().XiNoteDEleve()->ArticleExiste(autreService));
  EXPECT_EQ(Appels("IServiceNoteDEleve"), (V{"IServiceNoteDEleve.Supprimer(" + N(dedans) + ",1)"}));
  // The pupil is still in the group in A over the year: A keeps its service.
  EXPECT_TRUE(Appels("IServiceService").empty());
}

TEST_F(RelationRessourceEleve, RetraitDuGroupeParCas) {
  struct TCas {
    const char* Nom;
    int Debut, Fin;
    V Attendu;
  };
  const TCas cas[] = {
      {"le début", 0, 9, {"[10,fin]"}},
      {"la fin", 100, 400, {"[0,99]"}},
      {"le membre entier", -10, 400, {}},
      {"hors du membre", 400, 500, {"[0,fin]"}},
      {"début après fin", 20, 10, {"[0,fin]"}},
  };
  for (const TCas& c : cas) {
    for (const uint32_t numero : NumerosArticles(Xi())) Xi().Supprimer(numero);
    const uint32_t groupe = Membre(TypeGenreRessource::Groupe, G);
    S->SupprimerRelationGroupeEleve(groupe, Y0 + c.Debut, Y0 + c.Fin);
    V attendu;
    for (const std::string& a : c.Attendu) attendu.push_back(N(G) + a);
    EXPECT_EQ(Appartenances(TypeGenreRessource::Groupe), attendu) << c.Nom;
  }
  // A class membership is no group membership.
  const uint32_t classe = Membre(TypeGenreRessource::Classe, A);
  S->SupprimerRelationGroupeEleve(classe, Y0, Y1);
  EXPECT_TRUE(Xi().ArticleExiste(classe));
  EXPECT_THROW(S->SupprimerRelationGroupeEleve(0, Y0, Y1), EExceptionArticleInexistant);
}

TEST_F(RelationRessourceEleve, RetraitDuGroupeIgnoreLesRefusDesServicesEtDuGenre) {
  Membre(TypeGenreRessource::Classe, A);
  const uint32_t groupe = Membre(TypeGenreRessource::Groupe, G);
  const uint32_t service = ServiceDeGroupe(A);
  Refuses = {"SupprimerTableau", "ActualiserGenreNotation"};
  S->SupprimerRelationGroupeEleve(groupe, Y0, Y1);
  EXPECT_FALSE(Xi().ArticleExiste(groupe));
  EXPECT_EQ(Appels("IServiceService"), (V{"IServiceService.SupprimerTableau([" + N(service) + "],0)"}));
  EXPECT_EQ(Appels("IServiceGroupe"), (V{"IServiceGroupe.ActualiserGenreNotation(" + N(G) + ")"}));
}

TEST_F(RelationRessourceEleve, RetraitDuGroupeIgnoreLeRefusDUneNote) {
  Membre(TypeGenreRessource::Classe, A);
  const uint32_t groupe = Membre(TypeGenreRessource::Groupe, G);
  const uint32_t note = Note(ServiceDeGroupe(A), 15);
  Refuses = {"Supprimer"};
  S->SupprimerRelationGroupeEleve(groupe, Y0 + 10, Y0 + 20);
  EXPECT_TRUE(Base().XiNoteDEleve()->ArticleExiste(note));
  EXPECT_EQ(Appartenances(TypeGenreRessource::Groupe), (V{Classe(G, "0", "9"), Classe(G, "21", "fin")}));
}

TEST_F(RelationRessourceEleve, SupprimerEleveDuGroupe) {
  Membre(TypeGenreRessource::Groupe, G, 0, 9);
  Membre(TypeGenreRessource::Groupe, G, 20, 29);
  Membre(TypeGenreRessource::Groupe, G, 40, 49);
  S->SupprimerEleveDuGroupe(Eleve, G, Y0 + 5, Y0 + 25);
  EXPECT_EQ(Appartenances(TypeGenreRessource::Groupe), (V{Classe(G, "0", "4"), Classe(G, "26", "29"),
                                                          Classe(G, "40", "49")}));
  EXPECT_EQ(Appels("IServiceGroupe").back(), "IServiceGroupe.ActualiserGenreNotation(" + N(G) + ")");
  EXPECT_THROW(S->SupprimerEleveDuGroupe(0, G, Y0, Y1), EExceptionArticleInexistant);
}

// ------------------------------------------------------------ dates and deletion

TEST_F(RelationRessourceEleve, ChangementsDeDates) {
  const uint32_t classe = Membre(TypeGenreRessource::Classe, A, 0, 100);
  const uint32_t avant = Membre(TypeGenreRessource::Groupe, G, 0, 50);
  const uint32_t fini = Membre(TypeGenreRessource::Groupe, NouveauGroupe(u"Grec"), 0, 5);
  const uint32_t apres = Membre(TypeGenreRessource::Groupe, NouveauGroupe(u"Chant"), 30, 60);
  EXPECT_FALSE(S->ModifierDateDebutTableau({classe}, Y0 + 10.5, OOT_AnnulerSiErreur));
  EXPECT_EQ(Lire(Xi(), classe).DateDebut, Y0 + 10);
  EXPECT_EQ(Lire(Xi(), avant).DateDebut, Y0 + 10);
  EXPECT_EQ(Lire(Xi(), fini).DateDebut, Y0);  // ended before: left as it was
  EXPECT_EQ(Lire(Xi(), apres).DateDebut, Y0 + 30);
  EXPECT_FALSE(S->ModifierDateFinTableau({classe}, Y0 + 90, OOT_AnnulerSiErreur));
  EXPECT_EQ(Lire(Xi(), classe).DateFin, Y0 + 90);
  const IPtr<IResultat> resultat = S->ModifierDateFinTableau({0, classe}, Y0 + 80, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_EQ(Lire(Xi(), classe).DateFin, Y0 + 80);
}

TEST_F(RelationRessourceEleve, SuppressionDUneAppartenanceDeClasse) {
  const uint32_t classe = Membre(TypeGenreRessource::Classe, A);
  Membre(TypeGenreRessource::Groupe, G);
  const uint32_t deA = ServiceDeGroupe(A);
  S->Supprimer(classe, true, false, false);
  EXPECT_FALSE(Xi().ArticleExiste(classe));
  EXPECT_EQ(Appels("IServiceService"), (V{"IServiceService.Supprimer(" + N(deA) + ")"}));
  EXPECT_THROW(S->Supprimer(classe, false, false, false), EExceptionArticleInexistant);
  const uint32_t groupe = Membre(TypeGenreRessource::Groupe, G, 100, 200);
  const IPtr<IResultat> resultat = S->SupprimerTableau({groupe, 0}, false, false, false, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_FALSE(Xi().ArticleExiste(groupe));
  // Refused by a teaching service: the membership stays.
  const uint32_t encore = Membre(TypeGenreRessource::Classe, A);
  ServiceDeGroupe(A);
  Refuses = {"Supprimer"};
  EXPECT_THROW(S->Supprimer(encore, false, false, false), Exception);
  EXPECT_TRUE(Xi().ArticleExiste(encore));
}

// ------------------------------------------------------------ the school layer's service

TEST_F(RelationRessourceEleve, CreationAvecDatesParGenre) {
  const IPtr<INotificationChgt> notification(new TNotificationEssai);
  auto* codes = static_cast<TNotificationEssai*>(notification.get());
  TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, notification);
  PilierLVEDeClasse(A);
  const uint32_t autre = B.CreerEleve(u"MARTIN", 0);
  Membre(TypeGenreRessource::Classe, A, 0, -1, autre);
  Membre(TypeGenreRessource::Groupe, G, 0, -1, autre);
  TypePartition partition{};
  partition.NumeroClasse = A;
  partition.Gaev = Boolean(true);
  TypePartieDeClasse partie{};
  partie.NumeroPartition = LigneBrute(*Base().XiPartition(), partition);
  partie.NumeroClasse = A;
  const uint32_t partieGAEV = LigneBrute(*Base().XiPartieDeClasse(), partie);

  uint32_t cree = 0;
  // A class membership with dates: no pillar, no notification.
  T->CreerAvecDates(A, TypeGenreRessource::Classe, Eleve, Y0, Y0 + 20, cree);
  EXPECT_EQ(Lire(Xi(), cree).DateFin, Y0 + 20);
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(codes->Codes.empty());
  T->CreerAvecDates(G, TypeGenreRessource::Groupe, Eleve, Y0, Y0 + 20, cree);
  EXPECT_EQ(Journal(), (V{"IServiceRelationElevePilierDeCompetence.AjouterLVE(" + N(Eleve) + ")"}));
  T->CreerAvecDates(partieGAEV, TypeGenreRessource::PartieDivision, Eleve, Y0, Y0 + 20, cree);
  EXPECT_EQ(codes->Codes, (std::vector<int32_t>{2}));
  T->Detruire(cree);
  EXPECT_FALSE(Xi().ArticleExiste(cree));
  EXPECT_EQ(codes->Codes, (std::vector<int32_t>{2, 2}));
  EXPECT_THROW(T->Detruire(cree), EExceptionArticleInexistant);
  EXPECT_THROW(T->CreerAvecDates(A + 100, TypeGenreRessource::Classe, Eleve, Y0, Y1, cree), Exception);
}

TEST_F(RelationRessourceEleve, ModificationGardeLIdent) {
  const uint32_t numero = Membre(TypeGenreRessource::Classe, A);
  TypeRelationRessourceEleve ligne = Lire(Xi(), numero);
  const uint32_t ident = ligne.Ident;
  ligne.Ident = ident + 1000;
  ligne.NumeroRessource = Bc;
  ligne.DateDebut = Y0 + 3;
  T->Modifier(numero, ligne);
  const TypeRelationRessourceEleve lue = Lire(Xi(), numero);
  EXPECT_EQ(lue.Ident, ident);
  EXPECT_EQ(lue.NumeroRessource, Bc);
  EXPECT_EQ(lue.DateDebut, Y0 + 3);
  EXPECT_THROW(T->Modifier(numero + 100, ligne), EExceptionArticleInexistant);
}

TEST_F(RelationRessourceEleve, EnregistrementCedeLaPlace) {
  // Created over a list that already serves the interface, the product's
  // service leaves it in place.
  TBaseServicesEssai autre;
  TDoublesServices doubles(autre.Liste());
  doubles.Simuler(DescriptionServiceRelationRessourceEleve);
  CreerService<TServiceRelationRessourceEleve>(autre.Liste(), &autre.Base(), autre.NetBase());
  IPtr<IServiceRelationRessourceEleve> service =
      ServicesInvocables::Service<IServiceRelationRessourceEleve>(autre.Liste());
  service->AffecterEleveALaClasse(1, 2, 3, 4);
  EXPECT_EQ(doubles.NombreAppels(), 1);
  // Alone, it registers for the product's clients only.
  const auto masque = [this](const TGUID& AGuid) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(AGuid).get());
    return proxy ? proxy->GetTypesClient() : 0;
  };
  EXPECT_EQ(masque(IServiceRelationRessourceEleve::IID), cMasqueClientsVlm);
  EXPECT_EQ(masque(IServiceRelationRessourceEleveTrv::IID), cMasqueClientsTrvEtVlm);
}

}  // namespace ServicesRelationRessourceEleveTest
