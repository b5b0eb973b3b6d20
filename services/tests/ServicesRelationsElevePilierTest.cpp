// The pupils' validations of competence pillars, the service real on a small
// school base, its callees doubles that do to the rows what the real ones
// do: the national-exam record made, pointed and deleted with the links; the
// exact calls of the creation and deletion cascades (the deletion's three
// array calls made even with nothing to delete); class changes (to class 0,
// into a class, between classes with the modern-language clean-up undone at
// its first refusal); the modern-language additions and removals (a used
// service and a group's services keeping their links); the field
// modifiers, the array forms and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "link/ServicesBase.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/marks/ImplServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServicesRelationsElevePilierTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
// A pupil's link by its pillar, level and service.
using TCle = std::tuple<uint32_t, uint32_t, uint32_t>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
uint32_t Arg(void* const* A, int32_t AIndice) { return *static_cast<const uint32_t*>(A[AIndice]); }

class RelationsElevePilier : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    FixerHorloge(EncodeDate(2026, 12, 29));
    CreerService<TServiceRelationElevePilierDeCompetence>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceRelationElevePilierDeCompetence>(B.Liste());
    Doubles();
    Pilier = NouveauPilier(u"MATH");
    Palier1 = NouveauPalier(u"P2", 101);
    Palier2 = NouveauPalier(u"P3", 102);
    Eleve = B.CreerEleve(u"DUPONT", 0);
  }
  void TearDown() override {
    S.reset();
    LibererHorloge();
  }

  void Doubles() {
    D.Simuler(DescriptionServiceInfosBrevetEleve, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceInfosBrevetEleve, ASlot, u"Creer")) {
        TypeInfosBrevetEleve infos{};
        infos.NumeroEleve = Arg(A, 0);
        infos.NumeroPalier = Arg(A, 1);
        infos.NumeroRelationElevePilier = Arg(A, 2);
        *static_cast<uint32_t*>(A[3]) = LigneBrute(Infos(), infos);
      } else if (Methode(DescriptionServiceInfosBrevetEleve, ASlot, u"ModifierRelationElevePilier")) {
        TypeInfosBrevetEleve infos = Lire(Infos(), Arg(A, 0));
        infos.NumeroRelationElevePilier = Arg(A, 1);
        ASSERT_TRUE(Infos().ModifierArticle(Arg(A, 0), infos));
      } else if (Methode(DescriptionServiceInfosBrevetEleve, ASlot, u"Supprimer")) {
        ASSERT_TRUE(Infos().Supprimer(Arg(A, 0)));
      }
    });
    // The three evaluation tables: their rows go; the sub-item results'
    // double refuses an array holding SousItemRefuse.
    SimulerSuppressionTableau(DescriptionServiceRelationEleveElementPilier, Base().XiRelationEleveElementPilier());
    SimulerSuppressionTableau(DescriptionServiceRelationEleveCompetence, Base().XiRelationEleveCompetence());
    SimulerSuppressionTableau(DescriptionServiceRelationEleveSousItem, Base().XiRelationEleveSousItem(),
                              &SousItemRefuse);
    D.Simuler(DescriptionServiceRelationClassePilierDeCompetence);
  }
  // A double whose array deletion removes the rows from ATable and refuses
  // an array holding *ARefuse.
  void SimulerSuppressionTableau(const TDescriptionService& ADescription, TXiClientServeur_* ATable,
                                 const uint32_t* ARefuse = nullptr) {
    D.Simuler(ADescription, [&ADescription, ATable, ARefuse](int32_t ASlot, void* const* A) {
      if (!Methode(ADescription, ASlot, u"SupprimerTableau")) return;
      for (const uint32_t numero : Tableau(A, 1)) {
        if (ARefuse != nullptr && numero == *ARefuse) throw Exception(u"refusé");
        ASSERT_TRUE(ATable->Supprimer(numero));
      }
    });
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationElevePilierDeCompetence& Liens() const { return *Base().XiRelationElevePilierDeCompetence(); }
  TXiInfosBrevetEleve& Infos() const { return *Base().XiInfosBrevetEleve(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Liens(), &Infos()}); }
  const std::vector<std::string>& Journal() const { return D.Journal(); }

  uint32_t NouveauPilier(const Chaine& ACode) {
    TypePilierDeCompetence pilier{};
    pilier.Code = ACode;
    pilier.Ordre = 100 + static_cast<int32_t>(Base().XiPilierDeCompetence()->NbArticles());
    return LigneBrute(*Base().XiPilierDeCompetence(), pilier);
  }
  uint32_t NouveauPalier(const Chaine& ACode, int32_t AOrdre) {
    TypePalier palier{};
    palier.Code = ACode;
    palier.Libelle = ACode;
    palier.Ordre = AOrdre;
    return LigneBrute(*Base().XiPalier(), palier);
  }
  uint32_t Lien(uint32_t APilier, uint32_t APalier, uint32_t AService = 0, uint32_t ANiveau = 0,
                const Chaine& AObservation = u"") {
    return LigneBrute(
        Liens(), TypeRelationElevePilierDeCompetence{0, Eleve, APilier, APalier, AService, ANiveau, AObservation, 0});
  }
  uint32_t Record(uint32_t APalier, uint32_t ALien) {
    TypeInfosBrevetEleve infos{};
    infos.NumeroEleve = Eleve;
    infos.NumeroPalier = APalier;
    infos.NumeroRelationElevePilier = ALien;
    return LigneBrute(Infos(), infos);
  }
  uint32_t Creer(uint32_t APilier, uint32_t APalier, uint32_t AService = 0) {
    uint32_t cree = 0;
    S->Creer(Eleve, APilier, APalier, AService, cree);
    return cree;
  }
  uint32_t NouvelleClasse(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  // The pupil in the class or group over the whole school year.
  void Inscrire(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationRessourceEleve relation{};
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ARessource;
    relation.NumeroEleve = AEleve;
    relation.DateDebut = Base().ParametresAnnee()->GetPremiereDate();
    relation.DateFin = Base().ParametresAnnee()->GetDerniereDate();
    LigneBrute(*Base().XiRelationRessourceEleve(), relation);
  }
  // A new pupil in the class over the whole school year, the current one.
  uint32_t EleveDe(const Chaine& ANom, uint32_t AClasse) {
    Eleve = B.CreerEleve(ANom, 0);
    Inscrire(Eleve, TypeGenreRessource::Classe, AClasse);
    return Eleve;
  }
  uint32_t NouvelleMatiere(const Chaine& ALibelle) {
    TypeMatiere matiere{};
    matiere.Libelle = ALibelle;
    matiere.Code = ALibelle;
    return LigneBrute(*Base().XiMatiere(), matiere);
  }
  // A subject service of the class (the teacher tells apart two of them).
  uint32_t ServiceMatiere(uint32_t AMatiere, uint32_t AClasse, uint32_t AProfesseur = 0, uint32_t AGroupe = 0) {
    TypeService service{};
    service.NumeroGroupe = AGroupe;
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere;
    service.NumeroClasse = AClasse;
    service.NumeroProfesseur = AProfesseur;
    return LigneBrute(*Base().XiService(), service);
  }
  uint32_t ClassePilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
    return LigneBrute(*Base().XiRelationClassePilierDeCompetence(),
                      TypeRelationClassePilierDeCompetence{0, AClasse, APilier, APalier});
  }
  // A new class working on the pillar at the first level.
  uint32_t ClasseDuPilier(const Chaine& ANom, uint32_t APilier) {
    const uint32_t classe = NouvelleClasse(ANom);
    ClassePilier(classe, APilier, Palier1);
    return classe;
  }
  uint32_t PalierPilier(uint32_t APalier, uint32_t APilier) {
    TypeRelationPalierPilierDeCompetence paire{};
    paire.NumeroPalier = APalier;
    paire.NumeroPilierDeCompetence = APilier;
    paire.OrdreDansPalier = static_cast<int32_t>(Base().XiRelationPalierPilierDeCompetence()->NbArticles()) + 1;
    const uint32_t numero = LigneBrute(*Base().XiRelationPalierPilierDeCompetence(), paire);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // The current pupil's results hanging on the link: on an element of the
  // pillar, on a competence (of that number), on a sub-item.
  uint32_t ResultatElement(uint32_t ALien) {
    TypeRelationEleveElementPilier resultat{};
    resultat.NumeroEleve = Eleve;
    resultat.NumeroRelationElevePilier = ALien;
    return LigneBrute(*Base().XiRelationEleveElementPilier(), resultat);
  }
  uint32_t ResultatCompetence(uint32_t ALien, uint32_t ACompetence = 0) {
    TypeRelationEleveCompetence resultat{};
    resultat.NumeroEleve = Eleve;
    resultat.NumeroCompetence = ACompetence;
    resultat.NumeroRelationElevePilier = ALien;
    return LigneBrute(*Base().XiRelationEleveCompetence(), resultat);
  }
  uint32_t ResultatSousItem(uint32_t ALien) {
    TypeRelationEleveSousItem resultat{};
    resultat.NumeroEleve = Eleve;
    resultat.NumeroRelationElevePilier = ALien;
    return LigneBrute(*Base().XiRelationEleveSousItem(), resultat);
  }
  // The current pupil's links by their keys.
  std::set<TCle> Cles() const {
    std::set<TCle> cles;
    for (const uint32_t lien : Liens().NumerosRelationsDEleve(Eleve).VersTableau()) {
      const TypeRelationElevePilierDeCompetence r = Lire(Liens(), lien);
      cles.emplace(r.NumeroPilierDeCompetence, r.NumeroPalier, r.NumeroService);
    }
    return cles;
  }
  // The current pupil's link of that key (0 when none).
  uint32_t LienDe(uint32_t APilier, uint32_t APalier, uint32_t AService) const {
    return Liens().NumeroRelation(Eleve, APilier, APalier, AService);
  }
  uint32_t FicheDe(uint32_t APalier) const { return Infos().NumeroInfosBrevet(Eleve, APalier); }
  // The journal's lines from the ADebut-th on.
  V JournalDepuis(size_t ADebut) const {
    return V(Journal().begin() + static_cast<std::ptrdiff_t>(ADebut), Journal().end());
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceRelationElevePilierDeCompetence> S;
  uint32_t Pilier = 0;
  uint32_t Palier1 = 0;
  uint32_t Palier2 = 0;
  uint32_t Eleve = 0;
  uint32_t SousItemRefuse = 0;
};

// The record made for the first link of a level points at it only for the
// modern-language pillar; a record already there is pointed at the
// modern-language link only when it has none.
TEST_F(RelationsElevePilier, CreerTientLaFicheDuBrevet) {
  const uint32_t lve = NouveauPilier(u"LVE-A2");
  struct TCas {
    const char* Nom;
    bool PilierLVE;
    int Existante;  // -1: no record; else 0 or another link of the pupil
    bool Pointee;   // the record points at the new link afterwards
    bool CreeeOuModifiee;
    const char16_t* Eleve;
  };
  const TCas cas[] = {
      {"première, autre pilier", false, -1, false, true, u"ALPHA"},
      {"première, pilier LVE", true, -1, true, true, u"BRAVO"},
      {"fiche vide, pilier LVE", true, 0, true, true, u"CHARLIE"},
      {"fiche vide, autre pilier", false, 0, false, false, u"DELTA"},
      {"fiche pointant ailleurs", true, 1, false, false, u"ECHO"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Eleve = B.CreerEleve(c.Eleve, 0);
    const uint32_t pilier = c.PilierLVE ? lve : Pilier;
    const uint32_t ailleurs = c.Existante == 1 ? Lien(Pilier, Palier2) : 0;
    if (c.Existante >= 0) Record(Palier1, ailleurs);
    const size_t avant = Journal().size();
    const uint32_t cree = Creer(pilier, Palier1);
    ASSERT_NE(cree, 0u);
    const TypeRelationElevePilierDeCompetence lien = Lire(Liens(), cree);
    EXPECT_EQ(lien.NumeroPilierDeCompetence, pilier);
    const uint32_t fiche = Infos().NumeroInfosBrevet(Eleve, Palier1);
    ASSERT_NE(fiche, 0u);
    EXPECT_EQ(Lire(Infos(), fiche).NumeroRelationElevePilier, c.Pointee ? cree : ailleurs);
    EXPECT_EQ(Journal().size() - avant, c.CreeeOuModifiee ? 1u : 0u);
  }
}

// An absent pupil, pillar or level, or a non-zero absent service: nothing
// created, no record touched.
TEST_F(RelationsElevePilier, CreerRefuseLesReferencesAbsentes) {
  struct TCas {
    const char* Nom;
    uint32_t Eleve, Pilier, Palier, Service;
  };
  const TCas cas[] = {
      {"élève absent", Eleve + 50, Pilier, Palier1, 0},  {"élève 0", 0, Pilier, Palier1, 0},
      {"pilier absent", Eleve, Pilier + 50, Palier1, 0}, {"palier 0", Eleve, Pilier, 0, 0},
      {"service absent", Eleve, Pilier, Palier1, 777},
  };
  const std::string avant = Etat();
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t cree = 0;
    EXPECT_THROW(S->Creer(c.Eleve, c.Pilier, c.Palier, c.Service, cree), EExceptionArticleInexistant);
    EXPECT_EQ(Etat(), avant);
  }
  EXPECT_TRUE(Journal().empty());
}

// The deletion's cascade, in order: the link's element results, competence
// results and sub-item results (each array call made even empty), every
// record pointing at it unpointed, then the record of the level gone with
// the pupil's last link there.
TEST_F(RelationsElevePilier, SupprimerLeDernierLienSupprimeLaFiche) {
  const uint32_t lien = Lien(Pilier, Palier1);
  const uint32_t fiche = Record(Palier1, lien);
  const uint32_t autreFiche = Record(Palier2, lien);
  const uint32_t resultatElement = ResultatElement(lien);
  const uint32_t resultat1 = ResultatCompetence(lien, 1);
  const uint32_t resultat2 = ResultatCompetence(lien, 2);
  S->Supprimer(lien);
  EXPECT_EQ(Journal(),
            (V{
                "IServiceRelationEleveElementPilier.SupprimerTableau([" + N(resultatElement) + "],0)",
                "IServiceRelationEleveCompetence.SupprimerTableau([" + N(resultat1) + "," + N(resultat2) + "],0)",
                "IServiceRelationEleveSousItem.SupprimerTableau([],0)",
                "IServiceInfosBrevetEleve.ModifierRelationElevePilier(" + N(fiche) + ",0)",
                "IServiceInfosBrevetEleve.ModifierRelationElevePilier(" + N(autreFiche) + ",0)",
                "IServiceInfosBrevetEleve.Supprimer(" + N(fiche) + ")",
            }));
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_FALSE(Infos().ArticleExiste(fiche));
  ASSERT_TRUE(Infos().ArticleExiste(autreFiche));
  EXPECT_EQ(Lire(Infos(), autreFiche).NumeroRelationElevePilier, 0u);
}

TEST_F(RelationsElevePilier, SupprimerUnDeDeuxLiensGardeLaFiche) {
  const uint32_t lien = Lien(Pilier, Palier1);
  Lien(NouveauPilier(u"AUTRE"), Palier1);
  const uint32_t fiche = Record(Palier1, 0);
  S->Supprimer(lien);
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "IServiceRelationEleveElementPilier.SupprimerTableau([],0)",
                           "IServiceRelationEleveCompetence.SupprimerTableau([],0)",
                           "IServiceRelationEleveSousItem.SupprimerTableau([],0)",
                       }));
  EXPECT_TRUE(Infos().ArticleExiste(fiche));
  EXPECT_FALSE(Liens().ArticleExiste(lien));
}

// A failing cascade or an absent link: nothing deleted.
TEST_F(RelationsElevePilier, SupprimerAnnuleSurErreur) {
  const uint32_t lien = Lien(Pilier, Palier1);
  Record(Palier1, lien);
  const std::string avant = Etat();
  EXPECT_THROW(S->Supprimer(lien + 50), EExceptionArticleInexistant);
  D.EchouerAuAppel(5, [] { throw Exception(u"refusé"); });
  EXPECT_ANY_THROW(S->Supprimer(lien));
  EXPECT_EQ(Etat(), avant);
}

// Leaving for class 0: every link of the pupil goes, whatever the former
// class, each link through the full deletion.
TEST_F(RelationsElevePilier, SansClasseToutLienSupprime) {
  const std::pair<uint32_t, const char16_t*> cas[] = {{0, u"PARTANT"}, {3, u"SORTANT"}};
  for (const auto& [ancienne, nom] : cas) {
    SCOPED_TRACE(ancienne);
    Eleve = B.CreerEleve(nom, 0);
    Lien(Pilier, Palier1);
    Lien(Pilier, Palier2);
    S->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Eleve, 0, ancienne);
    EXPECT_EQ(Liens().NumerosRelationsDEleve(Eleve).Count(), 0);
  }
}

// Entering a class: the links its pillars call for (a pillar not assessed
// per service gets its link of service 0), a link already there kept.
TEST_F(RelationsElevePilier, EntreeEnClasseCreeLesLiensDeSesPiliers) {
  TypeClasse classe{};
  classe.Nom = u"3A";
  const uint32_t numeroClasse = LigneBrute(*Base().XiClasse(), classe);
  LigneBrute(*Base().XiRelationClassePilierDeCompetence(),
             TypeRelationClassePilierDeCompetence{0, numeroClasse, Pilier, Palier1});
  LigneBrute(*Base().XiRelationClassePilierDeCompetence(),
             TypeRelationClassePilierDeCompetence{0, numeroClasse, Pilier, Palier2});
  const uint32_t existant = Lien(Pilier, Palier2);
  S->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Eleve, numeroClasse, 0);
  EXPECT_NE(Liens().NumeroRelation(Eleve, Pilier, Palier1, 0), 0u);
  EXPECT_EQ(Liens().NumeroRelation(Eleve, Pilier, Palier2, 0), existant);
  EXPECT_EQ(Liens().NumerosRelationsDEleve(Eleve).Count(), 2);
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"IServiceInfosBrevetEleve.Creer(" + N(Eleve) + "," + N(Palier1) + ",0)"}));
}

// Without the modern-language pillar in the base, nothing at all, though
// the pupil's class has pillars at two levels and he has subject services.
TEST_F(RelationsElevePilier, LVESansEffet) {
  const uint32_t classe = NouvelleClasse(u"3A");
  ClassePilier(classe, Pilier, Palier1);
  ClassePilier(classe, Pilier, Palier2);
  const uint32_t matiere = NouvelleMatiere(u"Anglais");
  const uint32_t service = ServiceMatiere(matiere, classe);
  EleveDe(u"SANSLVE", classe);
  Lien(Pilier, Palier1);
  Lien(Pilier, Palier2, service);
  const std::string avant = Etat();
  S->AjouterLVE(Eleve);
  for (const bool ancienne : {false, true})
    for (const bool nouvelle : {false, true}) S->AjouterLVESurChangementStickerLVE(matiere, ancienne, nouvelle);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Journal().empty());
}

// A subject losing its flag: a service of it with one used link (an
// acquisition level, an observation, or a row of another table referring to
// it) keeps all its links; another whose links are all unused loses them; a
// service of a class without the modern-language pillar is left.
TEST_F(RelationsElevePilier, RetraitLVEGardeLesServicesEvalues) {
  const uint32_t lve = NouveauPilier(u"LVE-A2");
  struct TCas {
    const char* Nom;
    uint32_t Niveau;
    const char16_t* Observation;
    bool Reference;
  };
  const TCas cas[] = {
      {"niveau d'acquisition", 3, u"", false},
      {"observation", 0, u"Acquis à l'oral", false},
      {"référencé", 0, u"", true},
  };
  int32_t rang = 0;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ++rang;
    const uint32_t classe = ClasseDuPilier(u"3" + Chaine(1, static_cast<char16_t>(u'A' + rang)), lve);
    const uint32_t sansPilier = NouvelleClasse(u"4" + Chaine(1, static_cast<char16_t>(u'A' + rang)));
    const uint32_t matiere = NouvelleMatiere(u"Langue " + Chaine(1, static_cast<char16_t>(u'A' + rang)));
    const uint32_t utilise = ServiceMatiere(matiere, classe, 1);
    const uint32_t vide = ServiceMatiere(matiere, classe, 2);
    const uint32_t horsPilier = ServiceMatiere(matiere, sansPilier, 3);
    const uint32_t e1 = Lien(lve, Palier1, utilise);
    const uint32_t e2 = Lien(lve, Palier2, utilise, c.Niveau, c.Observation);
    if (c.Reference) ResultatCompetence(e2);
    const uint32_t v1 = Lien(lve, Palier1, vide);
    const uint32_t v2 = Lien(lve, Palier2, vide);
    const uint32_t h = Lien(lve, Palier1, horsPilier);
    const size_t debut = Journal().size();
    S->AjouterLVESurChangementStickerLVE(matiere, true, false);
    EXPECT_TRUE(Liens().ArticleExiste(e1));
    EXPECT_TRUE(Liens().ArticleExiste(e2));
    EXPECT_TRUE(Liens().ArticleExiste(h));
    EXPECT_FALSE(Liens().ArticleExiste(v1));
    EXPECT_FALSE(Liens().ArticleExiste(v2));
    EXPECT_EQ(Journal().size() - debut, 6u);  // the two deletions' three array calls
  }
}

// A row as given: no record of the level made or pointed.
TEST_F(RelationsElevePilier, CreerSurModeleSansFiche) {
  TypeRelationElevePilierDeCompetence lien{0, Eleve, NouveauPilier(u"LVE-A2"), Palier1, 0, 0, u"Oral", 0};
  uint32_t cree = 0;
  S->CreerSurModele(lien, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Lire(Liens(), cree).Observation, u"Oral");
  EXPECT_EQ(FicheDe(Palier1), 0u);
  EXPECT_TRUE(Journal().empty());
}

// Changing class: the new class receives the former one's pillars it
// lacks; the pupil keeps his links, gains those of the new class's own
// pillars and of the former class's modern-language level for each of his
// services, and loses the modern-language links of a service that is no
// longer his (not those of service 0 or of his services).
TEST_F(RelationsElevePilier, ChangementDeClasseGardePerdEtGagne) {
  const uint32_t lve = NouveauPilier(u"LVE-A2");
  const uint32_t histoire = NouveauPilier(u"HIST");
  const uint32_t geographie = NouveauPilier(u"GEO");
  const uint32_t ancienne = NouvelleClasse(u"3A");
  const uint32_t nouvelle = NouvelleClasse(u"3B");
  PalierPilier(Palier1, Pilier);
  PalierPilier(Palier1, histoire);
  PalierPilier(Palier2, lve);
  PalierPilier(Palier2, geographie);
  ClassePilier(ancienne, Pilier, Palier1);
  ClassePilier(ancienne, histoire, Palier1);
  ClassePilier(ancienne, lve, Palier2);
  ClassePilier(nouvelle, Pilier, Palier1);
  ClassePilier(nouvelle, geographie, Palier2);
  const uint32_t anglais = NouvelleMatiere(u"Anglais");
  const uint32_t anglaisAncienne = ServiceMatiere(anglais, ancienne);
  const uint32_t anglaisNouvelle = ServiceMatiere(anglais, nouvelle);
  const uint32_t allemandNouvelle = ServiceMatiere(NouvelleMatiere(u"Allemand"), nouvelle);
  EleveDe(u"MUTE", nouvelle);
  const uint32_t math = Lien(Pilier, Palier1);
  const uint32_t hist = Lien(histoire, Palier1);
  const uint32_t lveSansService = Lien(lve, Palier2);
  const uint32_t lvePerdu = Lien(lve, Palier2, anglaisAncienne);
  const uint32_t lveGarde = Lien(lve, Palier2, allemandNouvelle);
  Record(Palier1, 0);
  const uint32_t fiche2 = Record(Palier2, lvePerdu);

  S->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Eleve, nouvelle, ancienne);

  EXPECT_EQ(Cles(), (std::set<TCle>{{Pilier, Palier1, 0},
                                    {histoire, Palier1, 0},
                                    {lve, Palier2, 0},
                                    {lve, Palier2, anglaisNouvelle},
                                    {lve, Palier2, allemandNouvelle},
                                    {geographie, Palier2, 0}}));
  EXPECT_EQ(LienDe(Pilier, Palier1, 0), math);
  EXPECT_EQ(LienDe(histoire, Palier1, 0), hist);
  EXPECT_EQ(LienDe(lve, Palier2, 0), lveSansService);
  EXPECT_EQ(LienDe(lve, Palier2, allemandNouvelle), lveGarde);
  EXPECT_FALSE(Liens().ArticleExiste(lvePerdu));
  // The record pointed at the lost link; the pupil keeps links at the level.
  ASSERT_TRUE(Infos().ArticleExiste(fiche2));
  EXPECT_EQ(Lire(Infos(), fiche2).NumeroRelationElevePilier, 0u);
  EXPECT_EQ(
      Journal(),
      (V{
          "IServiceRelationClassePilierDeCompetence.Creer(" + N(nouvelle) + "," + N(histoire) + "," + N(Palier1) + ")",
          "IServiceRelationClassePilierDeCompetence.Creer(" + N(nouvelle) + "," + N(lve) + "," + N(Palier2) + ")",
          "IServiceRelationEleveElementPilier.SupprimerTableau([],0)",
          "IServiceRelationEleveCompetence.SupprimerTableau([],0)",
          "IServiceRelationEleveSousItem.SupprimerTableau([],0)",
          "IServiceInfosBrevetEleve.ModifierRelationElevePilier(" + N(fiche2) + ",0)",
      }));
}

// The modern-language clean-up after a class change stops at the first
// link that cannot go and raises: that link's deletion is undone whole (its
// results and the record pointing at it stay), the links before it are
// gone.
TEST_F(RelationsElevePilier, ChangementDeClasseNettoyageAnnuleSurErreur) {
  const uint32_t lve = NouveauPilier(u"LVE-A2");
  const uint32_t ancienne = NouvelleClasse(u"3A");
  const uint32_t nouvelle = NouvelleClasse(u"3B");
  PalierPilier(Palier1, lve);
  ClassePilier(ancienne, lve, Palier1);
  ClassePilier(nouvelle, lve, Palier1);
  const uint32_t anglais = ServiceMatiere(NouvelleMatiere(u"Anglais"), ancienne);
  const uint32_t allemand = ServiceMatiere(NouvelleMatiere(u"Allemand"), ancienne);
  EleveDe(u"MUTE", nouvelle);
  const uint32_t premier = Lien(lve, Palier1, anglais);
  const uint32_t refuse = Lien(lve, Palier1, allemand);
  const uint32_t fiche = Record(Palier1, refuse);
  const uint32_t resultat = ResultatCompetence(refuse);
  SousItemRefuse = ResultatSousItem(refuse);

  EXPECT_THROW(S->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Eleve, nouvelle, ancienne), EResultat);

  EXPECT_FALSE(Liens().ArticleExiste(premier));
  EXPECT_TRUE(Liens().ArticleExiste(refuse));
  EXPECT_TRUE(Base().XiRelationEleveCompetence()->ArticleExiste(resultat));
  EXPECT_TRUE(Base().XiRelationEleveSousItem()->ArticleExiste(SousItemRefuse));
  ASSERT_TRUE(Infos().ArticleExiste(fiche));
  EXPECT_EQ(Lire(Infos(), fiche).NumeroRelationElevePilier, refuse);
  EXPECT_EQ(Journal(), (V{
                           "IServiceRelationEleveElementPilier.SupprimerTableau([],0)",
                           "IServiceRelationEleveCompetence.SupprimerTableau([],0)",
                           "IServiceRelationEleveSousItem.SupprimerTableau([],0)",
                           "IServiceRelationEleveElementPilier.SupprimerTableau([],0)",
                           "IServiceRelationEleveCompetence.SupprimerTableau([" + N(resultat) + "],0)",
                           "IServiceRelationEleveSousItem.SupprimerTableau([" + N(SousItemRefuse) + "],0)",
                       }));
}

// Leaving for class 0 and a subject losing its flag delete with
// OOT_ContinuerSiErreur and ignore the result: a link whose deletion is
// refused is left, the others go, nothing is raised.
TEST_F(RelationsElevePilier, SuppressionsQuiContinuentSurErreur) {
  const uint32_t lve = NouveauPilier(u"LVE-A2");
  struct TCas {
    const char* Nom;
    bool RetraitLVE;  // else the move to class 0
  };
  const TCas cas[] = {{"sans classe", false}, {"retrait LVE", true}};
  char16_t rang = u'A';
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t classe = ClasseDuPilier(Chaine(u"3") + rang, lve);
    const uint32_t matiere = NouvelleMatiere(Chaine(u"Langue ") + rang);
    EleveDe(Chaine(u"ELEVE ") + rang, classe);
    ++rang;
    uint32_t liens[3] = {};
    for (uint32_t i = 0; i < 3; ++i) liens[i] = Lien(lve, Palier1, ServiceMatiere(matiere, classe, i + 1));
    // The first array call of the second link's deletion.
    D.EchouerAuAppel(D.NombreAppels() + 4, [] { throw Exception(u"refusé"); });
    if (c.RetraitLVE)
      EXPECT_NO_THROW(S->AjouterLVESurChangementStickerLVE(matiere, true, false));
    else
      EXPECT_NO_THROW(S->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Eleve, 0, classe));
    EXPECT_FALSE(Liens().ArticleExiste(liens[0]));
    EXPECT_TRUE(Liens().ArticleExiste(liens[1]));
    EXPECT_FALSE(Liens().ArticleExiste(liens[2]));
  }
}

// The creation cascade on entering a class: the first link of a level makes
// the record (pointing at it only for the modern-language pillar), the first
// modern-language link of a level whose record points nowhere is pointed
// at, later links leave the record.
TEST_F(RelationsElevePilier, EntreeEnClasseJournalDesCreations) {
  const uint32_t lve = NouveauPilier(u"LVE-A2");
  const uint32_t classe = NouvelleClasse(u"3A");
  ClassePilier(classe, Pilier, Palier1);
  ClassePilier(classe, lve, Palier1);
  ClassePilier(classe, lve, Palier2);
  const uint32_t anglais = ServiceMatiere(NouvelleMatiere(u"Anglais"), classe);
  const uint32_t allemand = ServiceMatiere(NouvelleMatiere(u"Allemand"), classe);
  EleveDe(u"ENTRANT", classe);
  const uint32_t fiche2 = Record(Palier2, 0);
  S->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Eleve, classe, 0);
  EXPECT_EQ(Cles(), (std::set<TCle>{{Pilier, Palier1, 0},
                                    {lve, Palier1, anglais},
                                    {lve, Palier1, allemand},
                                    {lve, Palier2, anglais},
                                    {lve, Palier2, allemand}}));
  const uint32_t fiche1 = FicheDe(Palier1);
  ASSERT_NE(fiche1, 0u);
  EXPECT_EQ(Lire(Infos(), fiche1).NumeroRelationElevePilier, LienDe(lve, Palier1, anglais));
  EXPECT_EQ(Lire(Infos(), fiche2).NumeroRelationElevePilier, LienDe(lve, Palier2, anglais));
  EXPECT_EQ(Journal(), (V{
                           "IServiceInfosBrevetEleve.Creer(" + N(Eleve) + "," + N(Palier1) + ",0)",
                           "IServiceInfosBrevetEleve.ModifierRelationElevePilier(" + N(fiche1) + "," +
                               N(LienDe(lve, Palier1, anglais)) + ")",
                           "IServiceInfosBrevetEleve.ModifierRelationElevePilier(" + N(fiche2) + "," +
                               N(LienDe(lve, Palier2, anglais)) + ")",
                       }));
}

// AjouterLVE: one link per modern-language level of each service's class
// and per service (a level 0 and the class's other pillars ignored), only
// those missing created, each with its record cascade.
TEST_F(RelationsElevePilier, AjouterLVECreeLesLiensManquants) {
  const uint32_t lve = NouveauPilier(u"LVE-A2");
  const uint32_t classe = NouvelleClasse(u"3A");
  ClassePilier(classe, lve, 0);
  ClassePilier(classe, lve, Palier1);
  ClassePilier(classe, lve, Palier2);
  ClassePilier(classe, Pilier, Palier1);
  const uint32_t services[] = {ServiceMatiere(NouvelleMatiere(u"Anglais"), classe),
                               ServiceMatiere(NouvelleMatiere(u"Allemand"), classe)};
  const uint32_t paliers[] = {Palier1, Palier2};
  using TPaire = std::pair<int, int>;  // (level, service) indices
  struct TCas {
    const char* Nom;
    std::vector<TPaire> Existants;  // each with its level's record pointing at it
    std::vector<int> FichesVides;   // levels whose record points nowhere
    std::vector<TPaire> Crees;
    // The record cascade: 'C' record created, 'M' record pointed at the link.
    std::vector<std::pair<char, TPaire>> Cascade;
  };
  const TCas cas[] = {
      {"aucun lien", {}, {}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{'C', {0, 0}}, {'C', {1, 0}}}},
      {"fiche vide", {}, {0}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{'M', {0, 0}}, {'C', {1, 0}}}},
      {"tous présents", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {}, {}, {}},
      {"deux manquants", {{0, 0}, {1, 1}}, {}, {{1, 0}, {0, 1}}, {}},
  };
  char16_t rang = u'A';
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EleveDe(Chaine(u"ELEVE ") + rang++, classe);
    std::set<TCle> attendu;
    for (const auto& [p, s] : c.Existants) {
      const uint32_t lien = Lien(lve, paliers[p], services[s]);
      if (FicheDe(paliers[p]) == 0) Record(paliers[p], lien);
      attendu.emplace(lve, paliers[p], services[s]);
    }
    for (const int p : c.FichesVides) Record(paliers[p], 0);
    const size_t debut = Journal().size();
    S->AjouterLVE(Eleve);
    for (const auto& [p, s] : c.Crees) attendu.emplace(lve, paliers[p], services[s]);
    EXPECT_EQ(Cles(), attendu);
    V cascade;
    for (const auto& [genre, paire] : c.Cascade) {
      const uint32_t palier = paliers[paire.first];
      const std::string lien = N(LienDe(lve, palier, services[paire.second]));
      cascade.push_back(genre == 'C' ? "IServiceInfosBrevetEleve.Creer(" + N(Eleve) + "," + N(palier) + "," + lien + ")"
                                     : "IServiceInfosBrevetEleve.ModifierRelationElevePilier(" + N(FicheDe(palier)) +
                                           "," + lien + ")");
    }
    EXPECT_EQ(JournalDepuis(debut), cascade);
  }
}

// A subject gaining the flag: each pupil of each class having a service of
// the subject gets, at each modern-language level of the class, a link per
// service of his that he lacks; equal flags do nothing, even where a change
// would add or remove links.
TEST_F(RelationsElevePilier, ChangementStickerLVE) {
  const uint32_t lve = NouveauPilier(u"LVE-A2");
  struct TCas {
    const char* Nom;
    bool Ancienne, Nouvelle;
    bool Ajoute;
  };
  const TCas cas[] = {
      {"faux, faux", false, false, false},
      {"vrai, vrai", true, true, false},
      {"faux, vrai", false, true, true},
  };
  char16_t rang = u'A';
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t classe = ClasseDuPilier(Chaine(u"3") + rang, lve);
    const uint32_t matiere = NouvelleMatiere(Chaine(u"Langue ") + rang);
    const uint32_t service = ServiceMatiere(matiere, classe);
    const uint32_t autre = ServiceMatiere(NouvelleMatiere(Chaine(u"Histoire ") + rang), classe);
    const uint32_t premier = EleveDe(Chaine(u"PREMIER ") + rang, classe);
    const uint32_t lienPremier = Lien(lve, Palier1, service);
    Record(Palier1, lienPremier);
    const uint32_t second = EleveDe(Chaine(u"SECOND ") + rang, classe);
    ++rang;
    const std::string avant = Etat();
    const size_t debut = Journal().size();
    S->AjouterLVESurChangementStickerLVE(matiere, c.Ancienne, c.Nouvelle);
    if (!c.Ajoute) {
      EXPECT_EQ(Etat(), avant);
      EXPECT_EQ(Journal().size(), debut);
      continue;
    }
    Eleve = premier;
    EXPECT_EQ(Cles(), (std::set<TCle>{{lve, Palier1, service}, {lve, Palier1, autre}}));
    EXPECT_EQ(LienDe(lve, Palier1, service), lienPremier);
    Eleve = second;
    EXPECT_EQ(Cles(), (std::set<TCle>{{lve, Palier1, service}, {lve, Palier1, autre}}));
    EXPECT_EQ(JournalDepuis(debut), (V{"IServiceInfosBrevetEleve.Creer(" + N(second) + "," + N(Palier1) + "," +
                                       N(LienDe(lve, Palier1, service)) + ")"}));
  }
}

// The single modifiers set their field; an absent link is refused, and
// ModifierService refuses a non-zero absent service, leaving the link.
TEST_F(RelationsElevePilier, ModificateursDeChamp) {
  TypeNiveauDAcquisition niveau{};
  niveau.Libelle = u"Acquis";
  niveau.Abreviation = u"A";
  const uint32_t numeroNiveau = LigneBrute(*Base().XiNiveauDAcquisition(), niveau);
  const uint32_t service = ServiceMatiere(NouvelleMatiere(u"Anglais"), NouvelleClasse(u"3A"));
  const uint32_t lien = Lien(Pilier, Palier1);
  const TDateTime date = EncodeDate(2026, 11, 5);
  S->ModifierService(lien, service);
  S->ModifierNiveauDAcquisition(lien, numeroNiveau);
  S->ModifierObservation(lien, u"Progrès nets");
  S->ModifierDate(lien, date);
  TypeRelationElevePilierDeCompetence lu = Lire(Liens(), lien);
  EXPECT_EQ(lu.NumeroService, service);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, numeroNiveau);
  EXPECT_EQ(lu.Observation, u"Progrès nets");
  EXPECT_EQ(lu.Date, date);
  S->ModifierService(lien, 0);
  EXPECT_EQ(Lire(Liens(), lien).NumeroService, 0u);

  const std::string avant = Etat();
  const uint32_t absent = lien + 50;
  const std::pair<const char*, std::function<void()>> refus[] = {
      {"service absent", [&] { S->ModifierService(lien, service + 50); }},
      {"ModifierService", [&] { S->ModifierService(absent, 0); }},
      {"ModifierNiveauDAcquisition", [&] { S->ModifierNiveauDAcquisition(absent, numeroNiveau); }},
      {"ModifierObservation", [&] { S->ModifierObservation(absent, u"x"); }},
      {"ModifierDate", [&] { S->ModifierDate(absent, date); }},
  };
  for (const auto& [nom, appel] : refus) {
    SCOPED_TRACE(nom);
    EXPECT_THROW(appel(), EExceptionArticleInexistant);
  }
  EXPECT_EQ(Etat(), avant);
}

// The array forms count their successes: under OOT_ContinuerSiErreur an
// absent link fails alone and the others are done; under
// OOT_AnnulerSiErreur the first failure raises, the links before it done,
// those after it not tried; when all succeed, nil, or the partial result
// under OOT_ContinuerSiErreurRetourSucces.
TEST_F(RelationsElevePilier, FormesTableau) {
  TypeNiveauDAcquisition niveau{};
  niveau.Libelle = u"Acquis";
  const uint32_t numeroNiveau = LigneBrute(*Base().XiNiveauDAcquisition(), niveau);
  const TDateTime date = EncodeDate(2026, 11, 5);
  struct TOperation {
    const char* Nom;
    std::function<IPtr<IResultat>(const std::vector<uint32_t>&, TypeOptionOperationTableau)> Appel;
    std::function<bool(uint32_t)> Faite;
  };
  const TOperation operations[] = {
      {"ModifierNiveauDAcquisitionTableau",
       [&](const std::vector<uint32_t>& ALiens, TypeOptionOperationTableau AOption) {
         return S->ModifierNiveauDAcquisitionTableau(ALiens, numeroNiveau, AOption);
       },
       [&](uint32_t ALien) { return Lire(Liens(), ALien).NumeroNiveauDAcquisition == numeroNiveau; }},
      {"ModifierDateTableau",
       [&](const std::vector<uint32_t>& ALiens, TypeOptionOperationTableau AOption) {
         return S->ModifierDateTableau(ALiens, date, AOption);
       },
       [&](uint32_t ALien) { return Lire(Liens(), ALien).Date == date; }},
      {"SupprimerTableau",
       [&](const std::vector<uint32_t>& ALiens, TypeOptionOperationTableau AOption) {
         return S->SupprimerTableau(ALiens, AOption);
       },
       [&](uint32_t ALien) { return !Liens().ArticleExiste(ALien); }},
  };
  // Two new links of the pupil, each of a pillar of its own.
  char16_t rang = u'A';
  const auto deuxLiens = [&] {
    const uint32_t l1 = Lien(NouveauPilier(Chaine(u"X") + rang), Palier1);
    const uint32_t l2 = Lien(NouveauPilier(Chaine(u"Y") + rang), Palier1);
    ++rang;
    return std::pair<uint32_t, uint32_t>{l1, l2};
  };
  const uint32_t absent = 999;
  for (const TOperation& o : operations) {
    SCOPED_TRACE(o.Nom);
    {
      const auto [l1, l2] = deuxLiens();
      const IPtr<IResultat> resultat = o.Appel({l1, absent, l2}, OOT_ContinuerSiErreur);
      ASSERT_NE(Partiel(resultat), nullptr);
      EXPECT_TRUE(resultat->EstErreur());
      EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
      EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{absent});
      EXPECT_TRUE(o.Faite(l1));
      EXPECT_TRUE(o.Faite(l2));
    }
    {
      const auto [l1, l2] = deuxLiens();
      EXPECT_THROW(o.Appel({l1, absent, l2}, OOT_AnnulerSiErreur), EResultat);
      EXPECT_TRUE(o.Faite(l1));
      EXPECT_FALSE(o.Faite(l2));
    }
    {
      const auto [l1, l2] = deuxLiens();
      EXPECT_EQ(o.Appel({l1, l2}, OOT_ContinuerSiErreur), nullptr);
      EXPECT_TRUE(o.Faite(l1));
      EXPECT_TRUE(o.Faite(l2));
    }
    {
      const auto [l1, l2] = deuxLiens();
      const IPtr<IResultat> resultat = o.Appel({l1, l2}, OOT_ContinuerSiErreurRetourSucces);
      ASSERT_NE(Partiel(resultat), nullptr);
      EXPECT_FALSE(resultat->EstErreur());
      EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
    }
  }
}

// A subject's service of a group goes only when, class by class of the
// group's pupils (the lowest first), each service of the group, that class
// and the subject is unused; the first class having none keeps it too.
TEST_F(RelationsElevePilier, RetraitLVEServicesDeGroupe) {
  const uint32_t lve = NouveauPilier(u"LVE-A2");
  struct TCas {
    const char* Nom;
    bool PremiereClasseSansService;
    bool SecondUtilise;
    bool PremierSupprime, SecondSupprime;
  };
  const TCas cas[] = {
      {"tous inutilisés", false, false, true, true},
      {"le second utilisé", false, true, false, false},
      {"première classe sans service du groupe", true, false, false, false},
  };
  char16_t rang = u'A';
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeGroupe groupe{};
    groupe.NomQEL = Chaine(u"G") + rang;
    groupe.NomVIRAMEL = groupe.NomQEL;
    const uint32_t numeroGroupe = LigneBrute(*Base().XiGroupe(), groupe);
    ASSERT_NE(numeroGroupe, 0u);
    const uint32_t classe1 = NouvelleClasse(Chaine(u"5") + rang);
    const uint32_t classe2 = NouvelleClasse(Chaine(u"6") + rang);
    ClassePilier(classe1, lve, Palier1);
    ClassePilier(classe2, lve, Palier1);
    const uint32_t matiere = NouvelleMatiere(Chaine(u"Langue ") + rang);
    const uint32_t eleve1 = EleveDe(Chaine(u"UN ") + rang, classe1);
    Inscrire(eleve1, TypeGenreRessource::Groupe, numeroGroupe);
    const uint32_t lien1 =
        c.PremiereClasseSansService ? 0 : Lien(lve, Palier1, ServiceMatiere(matiere, classe1, 0, numeroGroupe));
    const uint32_t eleve2 = EleveDe(Chaine(u"DEUX ") + rang, classe2);
    Inscrire(eleve2, TypeGenreRessource::Groupe, numeroGroupe);
    const uint32_t lien2 =
        Lien(lve, Palier1, ServiceMatiere(matiere, classe2, 0, numeroGroupe), c.SecondUtilise ? 3 : 0);
    ++rang;
    S->AjouterLVESurChangementStickerLVE(matiere, true, false);
    if (lien1 != 0) EXPECT_EQ(Liens().ArticleExiste(lien1), !c.PremierSupprime);
    EXPECT_EQ(Liens().ArticleExiste(lien2), !c.SecondSupprime);
  }
}

}  // namespace ServicesRelationsElevePilierTest
