// The pupils' marks, the exam marks, the link of a teaching service with a
// grading period and the grading periods' service, on a small school base.
// The services they call are recording doubles that do to the rows what
// those services promise (the assessments' double recomputes the average as
// the plain mean of the marks, the links' doubles create, change and delete
// their rows), so that the tests see both the calls and the rows after.
// Marks: the recomputation asked or not, made on the assessment read before
// a deletion, and undoing the mark's change when refused. Exam marks: the
// plain creations and changes, the replacement that keeps the stored ident.
// Links: a service of a class and a group gets none, a closed period makes
// an inactive link, a sub-service follows its parent's link, a second call
// does nothing. Periods: the kind of notation kept, every service and class
// linked, a refused link undoing the whole creation, the deletion's cascade
// in its order and its refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_JeuCoefficient.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_NoteExamen.h"
#include "services/interfaces/ServiceTrv_PeriodeNotation.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/interfaces/ServiceTrv_RelationNiveauPeriodeNotation.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_SessionConseil.h"
#include "services/interfaces/TypesServices.h"
#include "services/marks/ImplServiceTrv_NoteDEleve.h"
#include "services/marks/ImplServiceTrv_NoteExamen.h"
#include "services/marks/ImplServiceTrv_PeriodeNotation.h"
#include "services/marks/UtilitaireTrv_LiaisonPeriodeNotation.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_NoteExamen.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace ServicesNotesPeriodesNotationTest {

using CalendriersEssai::N;
using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

constexpr TypeNote Note(uint8_t AEntier) { return Type_Note::ConstruireNote(AEntier, 0); }
const Chaine cArticleParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

// A plain row's number; a row that a unique index turned away (number 0)
// fails the test at once.
template <class T>
uint32_t Ligne(TXiClientServeur<T>& ATable, const T& ARecord) {
  const uint32_t numero = LigneBrute(ATable, ARecord);
  EXPECT_NE(numero, 0u) << "ligne refusée par sa table";
  return numero;
}

// The rows of the marks domain made plainly, and the doubles of the other
// services, over TCalendriersEssai's base, list and doubles.
class TNotationEssai : public TCalendriersEssai {
 public:
  TNotationEssai() { DeclarerServicesInterfaces(); }

  TXiPeriodeNotation& Periodes() const { return *Base().XiPeriodeNotation(); }
  TXiService& Services() const { return *Base().XiService(); }
  TXiRelationPeriodeNotationService& LiensServices() const { return *Base().XiRelationPeriodeNotationService(); }
  TXiRelationPeriodeNotationClasse& LiensClasses() const { return *Base().XiRelationPeriodeNotationClasse(); }

  uint32_t Classe(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    return Ligne(*Base().XiClasse(), classe);
  }
  uint32_t Groupe(const Chaine& ANom) {
    TypeGroupe groupe{};
    groupe.NomQEL = ANom;
    groupe.NomVIRAMEL = ANom;
    return Ligne(*Base().XiGroupe(), groupe);
  }
  // A service of the genre; a sub-service or a child names its parent.
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe, TypeGenreService AGenre = GS_Matiere, uint32_t APere = 0) {
    TypeService service{};
    service.GenreService = AGenre;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    service.NumeroMatiere = Services().NbArticles() + 1;
    if (APere != 0) service.IdentServicePere = Lire(Services(), APere).Ident;
    return Ligne(Services(), service);
  }
  uint32_t Periode(const Chaine& ALibelle, TypeOrigineCreationPeriodeNotation AOrigine = OCPN_Utilisateur) {
    TypePeriodeNotation periode{};
    periode.OrigineCreation = AOrigine;
    periode.Libelle = ALibelle;
    periode.Modifiable = true;
    return Ligne(Periodes(), periode);
  }
  // The year's predefined period, protected as the initial rows are.
  uint32_t PeriodeAnnee() {
    const uint32_t annee = Periode(u"Année", OCPN_Pre_Annuelle);
    Periodes().SetNumeroPeriodePredefinie(annee, pnAnnuelle);
    Periodes().AjouterPeriodeProtegee(annee);
    return annee;
  }
  uint32_t LienClasse(uint32_t APeriode, uint32_t AClasse, bool ANotesCloturees = false,
                      bool AAppreciationsCloturees = false) {
    TypeRelationPeriodeNotationClasse lien;
    LiensClasses().InitialiserArticle(lien);
    lien.NumeroPeriodeNotation = APeriode;
    lien.NumeroClasse = AClasse;
    lien.NoteCloturee = ANotesCloturees;
    lien.AppCloturee = AAppreciationsCloturees;
    return Ligne(LiensClasses(), lien);
  }
  uint32_t LienService(uint32_t APeriode, uint32_t AService, bool AActive = true, bool ASup10 = false) {
    TypeRelationPeriodeNotationService lien;
    LiensServices().InitialiserArticle(lien);
    lien.NumeroPeriodeNotation = APeriode;
    lien.NumeroService = AService;
    lien.PeriodeActive = AActive;
    lien.UniquementNotesSupA10 = ASup10;
    return Ligne(LiensServices(), lien);
  }
  // "active sup10" of the link of the period and the service; "-" when none.
  std::string EtatLien(uint32_t APeriode, uint32_t AService) {
    const uint32_t lien = LiensServices().NumeroRelation(APeriode, AService);
    if (lien == 0) return "-";
    const TypeRelationPeriodeNotationService r = Lire(LiensServices(), lien);
    return std::to_string(static_cast<bool>(r.PeriodeActive)) + " " +
           std::to_string(static_cast<bool>(r.UniquementNotesSupA10));
  }

  // The service links' service: its rows created, changed and deleted.
  void SimulerLiensServices() {
    const std::string nom = "IServiceRelationPeriodeNotationService.";
    Simuler(DescriptionServiceRelationPeriodeNotationService);
    Agir(nom + "Creer", [this](void* const* A) {
      ArgumentService<uint32_t>(A, 2) = LienService(ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 1));
    });
    Agir(nom + "ModifierPeriodeActive", [this](void* const* A) {
      Changer(LiensServices(), ArgumentService<uint32_t>(A, 0),
              [&](TypeRelationPeriodeNotationService& L) { L.PeriodeActive = ArgumentService<Boolean>(A, 1); });
    });
    Agir(nom + "ModifierUniquementNotesSupA10", [this](void* const* A) {
      Changer(LiensServices(), ArgumentService<uint32_t>(A, 0),
              [&](TypeRelationPeriodeNotationService& L) { L.UniquementNotesSupA10 = ArgumentService<Boolean>(A, 1); });
    });
    Agir(nom + "SupprimerTableau", [this](void* const* A) {
      for (const uint32_t lien : Tableau(A, 1)) ASSERT_TRUE(LiensServices().Supprimer(lien));
    });
  }
};

// ---- Pupils' marks

class NotesDEleves : public ::testing::Test, public TNotationEssai {
 protected:
  void SetUp() override {
    Simuler(DescriptionServiceDevoir);
    // The assessment's average: the plain mean of its marks' words.
    Agir("IServiceDevoir.CalculerMoyenneEtEcartType", [this](void* const* A) {
      const uint32_t devoir = ArgumentService<uint32_t>(A, 0);
      const TypeListeCardinal notes = Notes().NumerosNotesDeDevoir(devoir);
      uint32_t somme = 0;
      for (int32_t i = 0; i < notes.Count(); ++i) somme += Lire(Notes(), notes.Element(i)).Note;
      const TypeNote moyenne = notes.Count() == 0 ? cNoteIndefinie : static_cast<TypeNote>(somme / notes.Count());
      Changer(Devoirs(), devoir, [&](TypeDevoir& D) { D.Moyenne = moyenne; });
    });
    CreerService<TServiceNoteDEleve>(B.Liste(), &Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceNoteDEleve>(B.Liste());
    Eleve1 = B.CreerEleve(u"ALPHA", 0);
    Eleve2 = B.CreerEleve(u"BETA", 0);
    Devoir1 = Devoir(1);
    Devoir2 = Devoir(2);
  }
  void TearDown() override { S.reset(); }

  TXiNoteDEleve& Notes() const { return *Base().XiNoteDEleve(); }
  TXiDevoir& Devoirs() const { return *Base().XiDevoir(); }
  uint32_t Devoir(uint32_t AGuid) {
    TypeDevoir devoir{};
    devoir.IdentifiantGUID.D1 = AGuid;
    devoir.Moyenne = cNoteIndefinie;
    return Ligne(Devoirs(), devoir);
  }
  uint32_t NoteBrute(uint32_t AEleve, uint32_t ADevoir, TypeNote AValeur) {
    TypeNoteDEleve note{};
    note.NumeroEleve = AEleve;
    note.NumeroDevoir = ADevoir;
    note.Note = AValeur;
    return Ligne(Notes(), note);
  }
  TypeNote Moyenne(uint32_t ADevoir) const { return Lire(Devoirs(), ADevoir).Moyenne; }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Notes(), &Devoirs()}); }
  std::string Calcul(uint32_t ADevoir) const { return "IServiceDevoir.CalculerMoyenneEtEcartType(" + N(ADevoir) + ")"; }

  IPtr<IServiceNoteDEleve> S;
  uint32_t Eleve1 = 0, Eleve2 = 0, Devoir1 = 0, Devoir2 = 0;
};

TEST_F(NotesDEleves, CreationAvecOuSansMiseAJourDuDevoir) {
  NoteBrute(Eleve1, Devoir1, Note(10));
  uint32_t sans = 0;
  S->Creer(Note(14), Eleve2, Devoir1, false, sans);
  const TypeNoteDEleve lue = Lire(Notes(), sans);
  EXPECT_EQ(lue.Note, Note(14));
  EXPECT_EQ(lue.NumeroEleve, Eleve2);
  EXPECT_EQ(lue.NumeroDevoir, Devoir1);
  EXPECT_EQ(Moyenne(Devoir1), cNoteIndefinie);
  EXPECT_TRUE(D.Journal().empty());

  NoteBrute(Eleve1, Devoir2, Note(10));
  uint32_t avec = 0;
  S->Creer(Note(16), Eleve2, Devoir2, true, avec);
  EXPECT_NE(avec, 0u);
  EXPECT_EQ(Moyenne(Devoir2), Note(13));
  EXPECT_EQ(D.Journal(), V{Calcul(Devoir2)});
}

TEST_F(NotesDEleves, RefusAvantToutChangement) {
  NoteBrute(Eleve1, Devoir1, Note(10));
  const std::string avant = Etat();
  uint32_t cree = 0;
  const std::vector<std::function<void()>> appels = {
      [&] { S->Creer(Note(12), 0, Devoir1, true, cree); },
      [&] { S->Creer(Note(12), Eleve1, 0, true, cree); },
      [&] { S->Creer(Note(12), Eleve1, 999, true, cree); },
      [&] { S->ModifierValeur(999, Note(12), true); },
      [&] { S->Supprimer(0, true); },
      [&] { S->Supprimer(999, true); },
  };
  for (size_t i = 0; i < appels.size(); ++i) {
    EXPECT_THROW(appels[i](), EExceptionArticleInexistant) << i;
    EXPECT_EQ(Etat(), avant) << i;
  }
  // The table refuses a second mark of the pupil on the assessment.
  EXPECT_ANY_THROW(S->Creer(Note(12), Eleve1, Devoir1, true, cree));
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(cree, 0u);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(NotesDEleves, ModificationDeLaValeur) {
  const uint32_t note = NoteBrute(Eleve1, Devoir1, Note(10));
  NoteBrute(Eleve2, Devoir1, Note(12));
  S->ModifierValeur(note, Note(8), false);
  EXPECT_EQ(Lire(Notes(), note).Note, Note(8));
  EXPECT_TRUE(D.Journal().empty());
  S->ModifierValeur(note, Note(16), true);
  EXPECT_EQ(Lire(Notes(), note).Note, Note(16));
  EXPECT_EQ(Moyenne(Devoir1), Note(14));
  EXPECT_EQ(D.Journal(), V{Calcul(Devoir1)});
}

TEST_F(NotesDEleves, SuppressionRecalculeLeDevoirLuAvant) {
  NoteBrute(Eleve1, Devoir1, Note(10));
  const uint32_t sans = NoteBrute(Eleve2, Devoir1, Note(20));
  NoteBrute(Eleve1, Devoir2, Note(6));
  const uint32_t avec = NoteBrute(Eleve2, Devoir2, Note(18));
  S->Supprimer(sans, false);
  EXPECT_FALSE(Notes().ArticleExiste(sans));
  EXPECT_TRUE(D.Journal().empty());
  S->Supprimer(avec, true);
  EXPECT_FALSE(Notes().ArticleExiste(avec));
  EXPECT_EQ(Moyenne(Devoir2), Note(6));
  EXPECT_EQ(Moyenne(Devoir1), cNoteIndefinie);
  EXPECT_EQ(D.Journal(), V{Calcul(Devoir2)});
}

// A refused recomputation undoes the mark's creation, change or deletion.
TEST_F(NotesDEleves, CalculRefuseAnnuleLaNote) {
  const uint32_t note = NoteBrute(Eleve1, Devoir1, Note(10));
  uint32_t cree = 0;
  const std::vector<std::function<void()>> appels = {
      [&] { S->Creer(Note(12), Eleve2, Devoir1, true, cree); },
      [&] { S->ModifierValeur(note, Note(12), true); },
      [&] { S->Supprimer(note, true); },
  };
  for (size_t i = 0; i < appels.size(); ++i) {
    const std::string avant = Etat();
    D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"calcul refusé"); });
    EXPECT_EQ(MessageDe(appels[i]), u"calcul refusé") << i;
    D.EchouerAuAppel(0, {});
    EXPECT_EQ(Etat(), avant) << i;
  }
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(D.Journal(), (V{Calcul(Devoir1), Calcul(Devoir1), Calcul(Devoir1)}));
}

// ---- Exam marks

class NotesExamens : public ::testing::Test, public TNotationEssai {
 protected:
  void SetUp() override {
    CreerService<TServiceNoteExamen>(B.Liste(), &Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceNoteExamen>(B.Liste());
    Eleve = B.CreerEleve(u"ALPHA", 0);
    for (const char16_t* libelle : {u"FRANCAIS", u"MATHS", u"HISTOIRE"}) {
      TypeMetaMatiere meta{};
      meta.Libelle = libelle;
      Metas.push_back(Ligne(*Base().XiMetaMatiere(), meta));
    }
    Brevet = Periode(u"Brevet blanc", OCPN_Expl_BrevetBlanc);
  }
  void TearDown() override { S.reset(); }

  TXiNoteExamen& Xi() const { return *Base().XiNoteExamen(); }

  IPtr<IServiceNoteExamen> S;
  uint32_t Eleve = 0, Brevet = 0;
  std::vector<uint32_t> Metas;
};

TEST_F(NotesExamens, CreationsEtModifications) {
  uint32_t note = 0;
  S->Creer(Eleve, Metas[0], Brevet, Note(12), note);
  TypeNoteExamen lue = Lire(Xi(), note);
  EXPECT_EQ(lue.NumeroEleve, Eleve);
  EXPECT_EQ(lue.NumeroMetaMatiere, Metas[0]);
  EXPECT_EQ(lue.NumeroPeriodeNotation, Brevet);
  EXPECT_EQ(lue.Note, Note(12));
  S->ModifierValeur(note, Note(15));
  EXPECT_EQ(Lire(Xi(), note).Note, Note(15));

  TypeNoteExamen modele{};
  modele.NumeroEleve = Eleve;
  modele.NumeroMetaMatiere = Metas[1];
  modele.Note = Note(9);
  uint32_t autre = 0;
  S->CreerSurModele(modele, autre);
  EXPECT_EQ(Lire(Xi(), autre).NumeroMetaMatiere, Metas[1]);
  EXPECT_EQ(Lire(Xi(), autre).NumeroPeriodeNotation, 0u);

  // The replacement keeps the stored ident, whatever the record holds.
  const uint32_t ident = Lire(Xi(), note).Ident;
  TypeNoteExamen remplacement{};
  remplacement.Ident = ident + 100;
  remplacement.NumeroEleve = Eleve;
  remplacement.NumeroMetaMatiere = Metas[2];
  remplacement.NumeroPeriodeNotation = 0;
  remplacement.Note = Note(4);
  S->ModifierValeurSurModele(note, remplacement);
  lue = Lire(Xi(), note);
  EXPECT_EQ(lue.Ident, ident);
  EXPECT_EQ(lue.NumeroMetaMatiere, Metas[2]);
  EXPECT_EQ(lue.NumeroPeriodeNotation, 0u);
  EXPECT_EQ(lue.Note, Note(4));
}

TEST_F(NotesExamens, RefusEtSuppressions) {
  uint32_t cree = 0;
  // Pupil and subject group are required; the unique key is theirs.
  EXPECT_ANY_THROW(S->Creer(Eleve, 0, Brevet, Note(12), cree));
  S->Creer(Eleve, Metas[0], Brevet, Note(12), cree);
  uint32_t doublon = 0;
  EXPECT_ANY_THROW(S->Creer(Eleve, Metas[0], 0, Note(8), doublon));
  EXPECT_EQ(static_cast<int32_t>(Xi().NbArticles()), 1);
  TypeNoteExamen record{};
  EXPECT_THROW(S->ModifierValeurSurModele(999, record), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierValeur(999, Note(3)), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);

  uint32_t deuxieme = 0;
  S->Creer(Eleve, Metas[1], Brevet, Note(12), deuxieme);
  const IPtr<IResultat> resultat = S->SupprimerTableau({cree, 999, deuxieme}, OOT_ContinuerSiErreur);
  EXPECT_EQ(static_cast<int32_t>(Xi().NbArticles()), 0);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Partiel(resultat)->NombreErreurs(), 1);
  EXPECT_FALSE(S->SupprimerTableau({}, OOT_AnnulerSiErreur));
}

// ---- The link of a service with a period

class LiaisonsPeriodeService : public ::testing::Test, public TNotationEssai {
 protected:
  void SetUp() override {
    SimulerLiensServices();
    P = Periode(u"Trimestre 1", OCPN_Pre_Trimestre1);
    C1 = Classe(u"6A");
    C2 = Classe(u"6B");
    G = Groupe(u"LATIN");
  }
  void Lier(uint32_t AService) { LierServiceAPeriodeNotation(Base(), P, AService); }
  std::string Liens(const char* AMethode, uint32_t ALien, bool AValeur) const {
    return std::string("IServiceRelationPeriodeNotationService.") + AMethode + "(" + N(ALien) + "," +
           (AValeur ? "1" : "0") + ")";
  }
  std::string Creation(uint32_t AService) const {
    return "IServiceRelationPeriodeNotationService.Creer(" + N(P) + "," + N(AService) + ")";
  }
  uint32_t LienDe(uint32_t AService) { return LiensServices().NumeroRelation(P, AService); }

  uint32_t P = 0, C1 = 0, C2 = 0, G = 0;
};

TEST_F(LiaisonsPeriodeService, ServiceDeClasseEtGroupeSansLien) {
  const uint32_t service = Service(C1, G);
  Lier(service);
  EXPECT_EQ(EtatLien(P, service), "-");
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_THROW(Lier(999), EExceptionArticleInexistant);
}

// A subject service is active unless the marks or the appraisals of the
// period are closed for its class, or, without a class, for the class of
// one of its children (a child without a class does not count).
TEST_F(LiaisonsPeriodeService, ServiceMatiereSelonLaCloture) {
  struct Cas {
    const char* nom;
    bool notes, appreciations, groupeSeul;
    bool active;
  };
  const Cas cas[] = {
      {"classe ouverte", false, false, false, true},
      {"notes closes", true, false, false, false},
      {"appreciations closes", false, true, false, false},
      {"groupe ouvert", false, false, true, true},
      {"groupe, classe d'un fils close", true, false, true, false},
  };
  int rang = 0;
  for (const Cas& c : cas) {
    const Chaine suffixe(1, static_cast<char16_t>(u'0' + ++rang));
    const uint32_t classe = Classe(u"C" + suffixe);
    LienClasse(P, classe, c.notes, c.appreciations);
    uint32_t service = 0;
    if (c.groupeSeul) {
      const uint32_t groupe = Groupe(u"G" + suffixe);
      service = Service(0, groupe);
      // A child in another class, open, and the child in the class.
      Service(C2, groupe, GS_Matiere, service);
      Service(classe, groupe, GS_Matiere, service);
    } else {
      service = Service(classe, 0);
    }
    const size_t avant = D.Journal().size();
    Lier(service);
    EXPECT_EQ(EtatLien(P, service), c.active ? "1 0" : "0 0") << c.nom;
    EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(avant), D.Journal().end()),
              (V{Creation(service), Liens("ModifierPeriodeActive", LienDe(service), c.active)}))
        << c.nom;
  }
}

TEST_F(LiaisonsPeriodeService, SousServiceSuitSonPere) {
  const uint32_t pereInactif = Service(C1, 0);
  LienService(P, pereInactif, false, true);
  const uint32_t sousService = Service(C1, 0, GS_SousMatiere, pereInactif);
  Lier(sousService);
  // Inactive although the period is open for the class; the parent's choice
  // of the marks above 10 taken.
  EXPECT_EQ(EtatLien(P, sousService), "0 1");
  const uint32_t lien = LienDe(sousService);
  EXPECT_EQ(D.Journal(), (V{Creation(sousService), Liens("ModifierPeriodeActive", lien, false),
                            Liens("ModifierUniquementNotesSupA10", lien, true)}));

  // Without a link of its parent: active, every mark counted.
  const uint32_t pereSansLien = Service(C2, 0);
  const uint32_t autre = Service(C2, 0, GS_SousMatiere, pereSansLien);
  Lier(autre);
  EXPECT_EQ(EtatLien(P, autre), "1 0");

  // A second call changes nothing.
  const V journal = D.Journal();
  Changer(LiensServices(), lien, [](TypeRelationPeriodeNotationService& L) { L.PeriodeActive = true; });
  Lier(sousService);
  EXPECT_EQ(EtatLien(P, sousService), "1 1");
  EXPECT_EQ(D.Journal(), journal);
}

// ---- Grading periods

class PeriodesNotation : public ::testing::Test, public TNotationEssai {
 protected:
  void SetUp() override {
    SimulerLiensServices();
    Simuler(DescriptionServiceRelationPeriodeNotationClasse);
    Agir("IServiceRelationPeriodeNotationClasse.Creer", [this](void* const* A) {
      ArgumentService<uint32_t>(A, 2) = LienClasse(ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 1));
    });
    Agir("IServiceRelationPeriodeNotationClasse.Supprimer",
         [this](void* const* A) { ASSERT_TRUE(LiensClasses().Supprimer(ArgumentService<uint32_t>(A, 0))); });
    Simuler(DescriptionServiceRelationDevoirService);
    Agir("IServiceRelationDevoirService.SupprimerTableau", [this](void* const* A) {
      for (const uint32_t lien : Tableau(A, 1)) ASSERT_TRUE(LiensDevoirs().Supprimer(lien));
    });
    Agir("IServiceRelationDevoirService.ModifierPeriodeSecondaire", [this](void* const* A) {
      Changer(LiensDevoirs(), ArgumentService<uint32_t>(A, 0), [&](TypeRelationDevoirService& L) {
        L.NumeroPeriodeNotationSecondaire = ArgumentService<uint32_t>(A, 1);
      });
    });
    Simuler(DescriptionServiceSessionConseil);
    Agir("IServiceSessionConseil.ModifierPeriodeNotationTableau", [this](void* const* A) {
      for (const uint32_t session : Tableau(A, 1))
        Changer(Sessions(), session,
                [&](TypeSessionConseil& S) { S.NumeroPeriodeNotation = ArgumentService<uint32_t>(A, 2); });
    });
    // The services whose rows the deletion only removes: each deletes the
    // rows it is given.
    const struct {
      const TDescriptionService& description;
      const char* methode;
      TXiClientServeur_& table;
      bool tableau;
    } suppressions[] = {
        {DescriptionServiceAppreciation, "SupprimerTableau", *Base().XiAppreciation(), true},
        {DescriptionServiceJeuCoefficient, "Supprimer", *Base().XiJeuCoefficient(), false},
        {DescriptionServiceRelationNiveauPeriodeNotation, "Supprimer", *Base().XiRelationNiveauPeriodeNotation(),
         false},
        {DescriptionServiceCoefficientGeneral, "Supprimer", *Base().XiCoefficientGeneral(), false},
        {DescriptionServiceRelationEleveJeuCoefficient, "SupprimerTableau", *Base().XiRelationEleveJeuCoefficient(),
         true},
        {DescriptionServiceRelationPeriodeNotationEleve, "SupprimerTableau", *Base().XiRelationPeriodeNotationEleve(),
         true},
    };
    for (const auto& s : suppressions) {
      Simuler(s.description);
      TXiClientServeur_* table = &s.table;
      const bool tableau = s.tableau;
      Agir(VersUtf8(Chaine(s.description.Nom)) + "." + s.methode, [table, tableau](void* const* A) {
        const std::vector<uint32_t> lignes =
            tableau ? Tableau(A, 1) : std::vector<uint32_t>{ArgumentService<uint32_t>(A, 0)};
        for (const uint32_t ligne : lignes) ASSERT_TRUE(table->Supprimer(ligne));
      });
    }
    CreerService<TServicePeriodeNotation>(B.Liste(), &Base(), B.NetBase());
    S = ServicesInvocables::Service<IServicePeriodeNotation>(B.Liste());
    Annee = PeriodeAnnee();
  }
  void TearDown() override { S.reset(); }

  TXiRelationDevoirService& LiensDevoirs() const { return *Base().XiRelationDevoirService(); }
  TXiSessionConseil& Sessions() const { return *Base().XiSessionConseil(); }
  std::string Etat() const {
    TBaseXiTrv& base = Base();
    return TBaseServicesEssai::Etat({&Periodes(), &LiensServices(), &LiensClasses(), &LiensDevoirs(), &Sessions(),
                                     base.XiDevoir(), base.XiAppreciation(), base.XiJeuCoefficient(),
                                     base.XiRelationNiveauPeriodeNotation(), base.XiCoefficientGeneral(),
                                     base.XiRelationEleveJeuCoefficient(), base.XiRelationPeriodeNotationEleve()});
  }
  uint32_t Creer(const Chaine& ALibelle, TypeGenreNotation AGenre = TypeGenreNotation::Trimestrielle,
                 TypeNotationTrimestrielle ATrimestre = TypeNotationTrimestrielle::Trimestre2,
                 TypeNotationSemestrielle ASemestre = TypeNotationSemestrielle::Semestre2) {
    uint32_t cree = 0;
    S->Creer(ALibelle, u"Abr", AGenre, ATrimestre, ASemestre, true, cree);
    return cree;
  }
  uint32_t LienDevoir(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire) {
    TypeRelationDevoirService lien{};
    lien.NumeroDevoir = ADevoir;
    lien.NumeroService = AService;
    lien.NumeroPeriodeNotationPrincipale = APrincipale;
    lien.NumeroPeriodeNotationSecondaire = ASecondaire;
    return Ligne(LiensDevoirs(), lien);
  }
  uint32_t Session(uint32_t APeriode) {
    TypeSessionConseil session{};
    session.Libelle = u"Conseils " + Chaine(1, static_cast<char16_t>(u'A' + Sessions().NbArticles()));
    session.NumeroPeriodeNotation = APeriode;
    return Ligne(Sessions(), session);
  }
  // The year, plus a period P used by an appraisal, three assessment links
  // (main, second only, both), two services' links, two class links, a
  // coefficient set, a level link, a general coefficient, a pupil's
  // coefficient set link, a pupil link and two council sessions; another
  // period keeps a service link, a class link, a session and the
  // second-only link's main period.
  struct Usages {
    uint32_t P, Autre, S1, S2, S3, LienS1, LienS2, LienC1, LienC2, LienPrincipal, LienSecondaire, LienDesDeux;
    uint32_t Session1, Session2, SessionAutre, Appreciation, Jeu, Niveau, Coefficient, JeuEleve, Eleve;
  };
  Usages PreparerUsages() {
    Usages u{};
    u.P = Periode(u"Bac blanc", OCPN_Expl_BacBlanc);
    u.Autre = Periode(u"Hors période", OCPN_Expl_HorsPeriode);
    const uint32_t c1 = Classe(u"6A");
    const uint32_t c2 = Classe(u"6B");
    u.S1 = Service(c1, 0);
    u.S2 = Service(c2, 0);
    u.S3 = Service(c2, 0, GS_SousMatiere, u.S2);
    u.LienS1 = LienService(u.P, u.S1);
    u.LienS2 = LienService(u.P, u.S2);
    LienService(u.Autre, u.S1);
    u.LienC1 = LienClasse(u.P, c1);
    u.LienC2 = LienClasse(u.P, c2);
    LienClasse(u.Autre, c1);
    TypeDevoir devoir{};
    devoir.NumeroService = u.S1;
    const uint32_t d = Ligne(*Base().XiDevoir(), devoir);
    u.LienPrincipal = LienDevoir(d, u.S1, u.P, 0);
    u.LienSecondaire = LienDevoir(d, u.S2, u.Autre, u.P);
    u.LienDesDeux = LienDevoir(d, u.S3, u.P, u.P);
    u.Session1 = Session(u.P);
    u.SessionAutre = Session(u.Autre);
    u.Session2 = Session(u.P);
    TBaseXiTrv& base = Base();
    TypeAppreciation appreciation{};
    appreciation.NumeroClasse = c1;
    appreciation.NumeroPeriodeNotation = u.P;
    u.Appreciation = Ligne(*base.XiAppreciation(), appreciation);
    TypeJeuCoefficient jeu{};
    jeu.NumeroClasse = c1;
    jeu.NumeroPeriodeNotation = u.P;
    u.Jeu = Ligne(*base.XiJeuCoefficient(), jeu);
    TypeRelationNiveauPeriodeNotation niveau{};
    niveau.NumeroPeriodeNotation = u.P;
    u.Niveau = Ligne(*base.XiRelationNiveauPeriodeNotation(), niveau);
    TypeCoefficientGeneral coefficient{};
    coefficient.NumeroPeriodeNotation = u.P;
    u.Coefficient = Ligne(*base.XiCoefficientGeneral(), coefficient);
    TypeRelationEleveJeuCoefficient jeuEleve{};
    jeuEleve.NumeroPeriodeNotation = u.P;
    u.JeuEleve = Ligne(*base.XiRelationEleveJeuCoefficient(), jeuEleve);
    TypeRelationPeriodeNotationEleve eleve{};
    eleve.NumeroPeriodeNotation = u.P;
    u.Eleve = Ligne(*base.XiRelationPeriodeNotationEleve(), eleve);
    return u;
  }

  IPtr<IServicePeriodeNotation> S;
  uint32_t Annee = 0;
};

// Only the kind's own trimester or semester is kept; the other stays at
// the table's default.
TEST_F(PeriodesNotation, CreationGardeLaNotationDuGenre) {
  struct Cas {
    TypeGenreNotation genre;
    TypeNotationTrimestrielle trimestre;
    TypeNotationSemestrielle semestre;
  };
  const Cas cas[] = {
      {TypeGenreNotation::Trimestrielle, TypeNotationTrimestrielle::Trimestre3, TypeNotationSemestrielle::Semestre1},
      {TypeGenreNotation::Semestrielle, TypeNotationTrimestrielle::Trimestre1, TypeNotationSemestrielle::Semestre2},
      {TypeGenreNotation::Annuelle, TypeNotationTrimestrielle::Trimestre1, TypeNotationSemestrielle::Semestre1},
  };
  int rang = 0;
  for (const Cas& c : cas) {
    const uint32_t periode = Creer(u"P" + Chaine(1, static_cast<char16_t>(u'0' + ++rang)), c.genre,
                                   TypeNotationTrimestrielle::Trimestre3, TypeNotationSemestrielle::Semestre2);
    const TypePeriodeNotation lue = Lire(Periodes(), periode);
    EXPECT_EQ(lue.InfosPeriodeNotation.GenreNotation, c.genre) << rang;
    EXPECT_EQ(lue.InfosPeriodeNotation.NotationTrimestrielle, c.trimestre) << rang;
    EXPECT_EQ(lue.InfosPeriodeNotation.NotationSemestrielle, c.semestre) << rang;
    EXPECT_EQ(lue.Abreviation, u"Abr");
    EXPECT_TRUE(lue.Modifiable);
    EXPECT_EQ(lue.OrigineCreation, OCPN_Utilisateur);
  }
}

// Every service goes through the link routine, in number order, then every
// class gets its link.
TEST_F(PeriodesNotation, CreationLieServicesPuisClasses) {
  std::vector<uint32_t> classes;
  for (const char16_t* nom : {u"6A", u"6B", u"5A", u"5B"}) classes.push_back(Classe(nom));
  const uint32_t matiere = Service(classes[0], 0);
  const uint32_t classeEtGroupe = Service(classes[1], Groupe(u"G"));
  const uint32_t sousService = Service(classes[0], 0, GS_SousMatiere, matiere);
  const uint32_t periode = Creer(u"Trimestre bis");
  const uint32_t lienMatiere = LiensServices().NumeroRelation(periode, matiere);
  const uint32_t lienSous = LiensServices().NumeroRelation(periode, sousService);
  const std::string liens = "IServiceRelationPeriodeNotationService.";
  V attendu = {liens + "Creer(" + N(periode) + "," + N(matiere) + ")",
               liens + "ModifierPeriodeActive(" + N(lienMatiere) + ",1)",
               liens + "Creer(" + N(periode) + "," + N(sousService) + ")",
               liens + "ModifierPeriodeActive(" + N(lienSous) + ",1)",
               liens + "ModifierUniquementNotesSupA10(" + N(lienSous) + ",0)"};
  for (const uint32_t classe : classes) {
    attendu.push_back("IServiceRelationPeriodeNotationClasse.Creer(" + N(periode) + "," + N(classe) + ")");
    EXPECT_NE(LiensClasses().NumeroRelation(classe, periode), 0u);
  }
  EXPECT_EQ(D.Journal(), attendu);
  EXPECT_EQ(EtatLien(periode, classeEtGroupe), "-");
}

// A refused link undoes the whole creation: the period and the links made
// before it.
TEST_F(PeriodesNotation, CreationEnUneTransaction) {
  Service(Classe(u"6A"), 0);
  Classe(u"6B");
  const std::string avant = Etat();
  for (int32_t echec = 1; echec <= 4; ++echec) {
    D.EchouerAuAppel(D.NombreAppels() + echec, [] { throw Exception(u"lien refusé"); });
    EXPECT_EQ(MessageDe([&] { Creer(u"P"); }), u"lien refusé") << echec;
    D.EchouerAuAppel(0, {});
    EXPECT_EQ(Etat(), avant) << echec;
  }
  EXPECT_NE(Creer(u"P"), 0u);
}

TEST_F(PeriodesNotation, Modifications) {
  const uint32_t periode = Periode(u"Bac blanc", OCPN_Expl_BacBlanc);
  const uint32_t ident = Lire(Periodes(), periode).Ident;
  TypePeriodeNotation record = Lire(Periodes(), periode);
  record.Ident = ident + 50;
  record.Libelle = u"Brevet blanc";
  record.DateDebut = 46000;
  S->Modifier(periode, record);
  EXPECT_EQ(Lire(Periodes(), periode).Ident, ident);
  EXPECT_EQ(Lire(Periodes(), periode).Libelle, u"Brevet blanc");
  EXPECT_THROW(S->Modifier(999, record), EExceptionArticleInexistant);

  S->ModifierLibelle(periode, u"BB");
  S->ModifierAbreviation(periode, u"B");
  EXPECT_EQ(Lire(Periodes(), periode).Abreviation, u"B");
  // The texts of a protected period are refused; its dates are not.
  EXPECT_EQ(MessageDe([&] { S->ModifierLibelle(Annee, u"X"); }), cArticleParDefaut);
  EXPECT_EQ(MessageDe([&] { S->ModifierAbreviation(Annee, u"X"); }), cArticleParDefaut);
  S->ModifierDateDebut(Annee, 46001);
  S->ModifierDateFin(Annee, 46300);
  EXPECT_EQ(Lire(Periodes(), Annee).DateDebut, 46001);
  EXPECT_EQ(Lire(Periodes(), Annee).DateFin, 46300);
  EXPECT_EQ(Lire(Periodes(), Annee).Libelle, u"Année");
  EXPECT_THROW(S->ModifierDateFin(999, 1), EExceptionArticleInexistant);
}

TEST_F(PeriodesNotation, SuppressionEnCascade) {
  const Usages u = PreparerUsages();
  S->Supprimer(u.P);
  EXPECT_FALSE(Periodes().ArticleExiste(u.P));
  const std::string liens = "IServiceRelationPeriodeNotationService.";
  EXPECT_EQ(D.Journal(),
            (V{"IServiceAppreciation.SupprimerTableau(" + Liste({u.Appreciation}) + ",0)",
               "IServiceRelationDevoirService.SupprimerTableau(" + Liste({u.LienPrincipal, u.LienDesDeux}) + ",0)",
               "IServiceRelationDevoirService.ModifierPeriodeSecondaire(" + N(u.LienSecondaire) + ",0)",
               liens + "SupprimerTableau(" + Liste({u.LienS1, u.LienS2}) + ",0)",
               "IServiceRelationPeriodeNotationClasse.Supprimer(" + N(u.LienC1) + ")",
               "IServiceRelationPeriodeNotationClasse.Supprimer(" + N(u.LienC2) + ")",
               "IServiceJeuCoefficient.Supprimer(" + N(u.Jeu) + ")",
               "IServiceRelationNiveauPeriodeNotation.Supprimer(" + N(u.Niveau) + ")",
               "IServiceCoefficientGeneral.Supprimer(" + N(u.Coefficient) + ")",
               "IServiceRelationEleveJeuCoefficient.SupprimerTableau(" + Liste({u.JeuEleve}) + ",0)",
               "IServiceRelationPeriodeNotationEleve.SupprimerTableau(" + Liste({u.Eleve}) + ",0)",
               "IServiceSessionConseil.ModifierPeriodeNotationTableau(" + Liste({u.Session1, u.Session2}) + "," +
                   N(Annee) + ",0)"}));
  // The link that used it as second period only keeps its assessment.
  ASSERT_TRUE(LiensDevoirs().ArticleExiste(u.LienSecondaire));
  EXPECT_EQ(Lire(LiensDevoirs(), u.LienSecondaire).NumeroPeriodeNotationSecondaire, 0u);
  EXPECT_EQ(Lire(LiensDevoirs(), u.LienSecondaire).NumeroPeriodeNotationPrincipale, u.Autre);
  EXPECT_FALSE(LiensDevoirs().ArticleExiste(u.LienPrincipal));
  EXPECT_FALSE(LiensDevoirs().ArticleExiste(u.LienDesDeux));
  EXPECT_EQ(Lire(Sessions(), u.Session1).NumeroPeriodeNotation, Annee);
  EXPECT_EQ(Lire(Sessions(), u.Session2).NumeroPeriodeNotation, Annee);
  EXPECT_EQ(Lire(Sessions(), u.SessionAutre).NumeroPeriodeNotation, u.Autre);
  EXPECT_EQ(LiensServices().NbArticles(), 1u);
  EXPECT_EQ(LiensClasses().NbArticles(), 1u);
}

TEST_F(PeriodesNotation, SuppressionRefuseeOuAnnulee) {
  const Usages u = PreparerUsages();
  Session(Annee);
  const std::string avant = Etat();
  // A protected period is refused before anything is called.
  EXPECT_EQ(MessageDe([&] { S->Supprimer(Annee); }), cArticleParDefaut);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(999), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_EQ(Etat(), avant);
  // A failure at any step undoes every step before it.
  for (int32_t echec = 1; echec <= 12; ++echec) {
    D.EchouerAuAppel(D.NombreAppels() + echec, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { S->Supprimer(u.P); }), u"refusé") << echec;
    D.EchouerAuAppel(0, {});
    EXPECT_EQ(Etat(), avant) << echec;
  }
  // A row that still refers to the period, and that no step handles, makes
  // the table refuse the deletion at the end: everything is undone.
  TypeNoteExamen note{};
  note.NumeroEleve = B.CreerEleve(u"ALPHA", 0);
  TypeMetaMatiere meta{};
  note.NumeroMetaMatiere = Ligne(*Base().XiMetaMatiere(), meta);
  note.NumeroPeriodeNotation = u.P;
  Ligne(*Base().XiNoteExamen(), note);
  const std::string avecNote = Etat();
  EXPECT_ANY_THROW(S->Supprimer(u.P));
  EXPECT_EQ(Etat(), avecNote);
}

// The interfaces declared here: their GUIDs and methods, and the getters
// answering the registered service.
TEST(DeclarationsNotesPeriodes, InterfacesEtGetters) {
  DeclarerServicesInterfaces();
  struct Cas {
    const TDescriptionService& description;
    TGUID guid;
    int32_t methodes;
  };
  const Cas cas[] = {
      {DescriptionServiceNoteDEleve, "{0C3B71C8-C25E-4056-B9BF-B903F4872B06}"_guid, 3},
      {DescriptionServiceNoteExamen, "{FA8A525F-CD6B-43D5-B55D-0B2917D7C9F8}"_guid, 6},
      {DescriptionServicePeriodeNotation, "{ECA55ED4-9EEF-435C-838D-A09E88E6F328}"_guid, 7},
      {DescriptionServiceSessionConseil, "{39C9C7E0-45BA-4240-B1BF-93D030E30D2C}"_guid, 17},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.description.Guid, c.guid);
    EXPECT_EQ(c.description.NombreMethodes, c.methodes);
  }
  EXPECT_EQ(std::size(IServiceSessionConseil::cOperations), 17u);
  EXPECT_EQ(Chaine(IServiceSessionConseil::cOperations[7]), u"ModifierPeriodeNotationTableau");

  TBaseServicesEssai base;
  TDoublesServices doubles(base.Liste());
  doubles.Simuler(DescriptionServiceSessionConseil);
  IPtr<IServiceSessionConseil> sessions;
  ServiceTrv_SessionConseil::ServiceSessionConseil(base.Liste(), sessions);
  EXPECT_TRUE(sessions);
  CreerService<TServicePeriodeNotation>(base.Liste(), &base.Base(), base.NetBase());
  IPtr<IServicePeriodeNotation> periodes;
  ServiceTrv_PeriodeNotation::ServicePeriodeNotation(base.Liste(), periodes);
  EXPECT_TRUE(periodes);
}

}  // namespace ServicesNotesPeriodesNotationTest
