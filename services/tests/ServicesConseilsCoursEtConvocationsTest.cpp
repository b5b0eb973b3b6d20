// The class councils' courses and convocations on a small school base.
// Courses: a council unplaced, locked, unlocked or given a state, place and
// duration, each write announced under "conseil" before and after; a
// locked council, a council already to place and an ordinary course left
// alone and silent; the array form; a second registration keeping the
// first. Convocations: a president obligatory, the others not; one staff
// member never both president and other staff of one council at creation,
// while the change of the convoked person does not look; the table's own
// refusals; the deletions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/PublisherBaseXi.h"
#include "foundation/Publisher.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_CoursConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/meetings/ImplServiceTrv_ConvocationConseil.h"
#include "services/meetings/ImplServiceTrv_CoursConseilDeClasse.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/CoursConseilEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace ServicesConseilsCoursEtConvocationsTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

const Chaine cInexistant = u"Article inexistant";
const Chaine cImpossible = u"Modification impossible";
constexpr uint32_t cSansPlace = 65535;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// ---- Council courses

// The announcements received under "API", "conseil": the path below it,
// then the state and place of the record handed along.
class TAbonneConseil {
 public:
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void* AData) {
    std::string texte;
    for (const Chaine& element : ASuffixe) texte += (texte.empty() ? "" : "/") + VersUtf8(element);
    if (AData != nullptr) {
      const TypeCours& cours = *static_cast<const TypeCours*>(AData);
      texte += " etat " + N(static_cast<uint32_t>(cours.Etat)) + " place " + N(cours.Place);
    }
    Recus.push_back(texte);
  }
  V Recus;
};

class CoursConseils : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    D.Simuler(DescriptionServiceRelationCoursEtiquette);
    CreerService<TServiceCoursConseilDeClasse>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceCoursConseilDeClasse>(B.Liste());
    References.CreerReferences(Base());
    ASSERT_TRUE(Base().Publisher()->Abonner(TPublisherStd::EvenementApi(u"conseil", cNotifGenerique, 0),
                                            TypeCallbackNotification(&Abonne, &TAbonneConseil::Recevoir)));
    FixerHorloge(cMaintenant);
  }
  void TearDown() override {
    LibererHorloge();
    S.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiCours& Cours() const { return *Base().XiCours(); }
  // A course row of the fixture's references, of that status, state, place
  // and duration, stamped long ago.
  uint32_t CreerCours(TypeStatutCours AStatut, TypeEtatCours AEtat, uint32_t APlace = 7, uint32_t ADuree = 2) {
    return References.Creer(Base(), AStatut, AEtat, APlace, ADuree);
  }
  uint32_t Conseil(TypeEtatCours AEtat, uint32_t APlace = 7) { return CreerCours(ConseilDeClasse, AEtat, APlace); }
  // State, place, duration and stamp.
  std::string Resume(uint32_t ACours) const {
    const TypeCours cours = Lire(Cours(), ACours);
    return "etat " + N(static_cast<uint32_t>(cours.Etat)) + " place " + N(cours.Place) + " duree " + N(cours.Duree) +
           (cours.DerniereModif == cMaintenant  ? " maintenant"
            : cours.DerniereModif == cAutrefois ? " autrefois"
                                                : " ?");
  }
  std::string Etat() const { return TBaseServicesEssai::Etat({Base().XiCours()}); }
  // The two announcements of one write of the course in that state and
  // place.
  static V Annonces(uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace) {
    const std::string s = "/" + N(ACours) + " etat " + N(static_cast<uint32_t>(AEtat)) + " place " + N(APlace);
    return {"AvantModification" + s, "ApresModification" + s};
  }

  static constexpr TDateTime cMaintenant = TCoursConseilEssai::cMaintenant;
  static constexpr TDateTime cAutrefois = TCoursConseilEssai::cAutrefois;
  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceCoursConseilDeClasse> S;
  TAbonneConseil Abonne;
  TCoursConseilEssai References;
};

// Depositionner by state: a failed or placed council goes to place on no
// place; a locked one and one already to place stay, written and announced
// by no one.
TEST_F(CoursConseils, DepositionnerSelonLEtat) {
  struct TCas {
    TypeEtatCours Avant;
    bool Change;
  };
  for (const TCas& c : {TCas{TypeEtatCours::EnEchec, true}, TCas{TypeEtatCours::Pose, true},
                        TCas{TypeEtatCours::Impose, false}, TCas{TypeEtatCours::APoser, false}}) {
    SCOPED_TRACE(static_cast<int>(c.Avant));
    const uint32_t conseil = Conseil(c.Avant);
    Abonne.Recus.clear();
    const std::string avant = Resume(conseil);
    S->Depositionner(conseil);
    if (c.Change) {
      EXPECT_EQ(Resume(conseil), "etat 3 place 65535 duree 2 maintenant");
      EXPECT_EQ(Abonne.Recus, Annonces(conseil, TypeEtatCours::APoser, cSansPlace));
    } else {
      EXPECT_EQ(Resume(conseil), avant);
      EXPECT_EQ(Abonne.Recus, V{});
    }
  }
}

// An ordinary course is never changed, whatever the operation, nor
// announced.
TEST_F(CoursConseils, UnCoursOrdinaireResteTelQuel) {
  const uint32_t cours = CreerCours(EnseignementNormal, TypeEtatCours::Pose);
  const std::string avant = Etat();
  S->Depositionner(cours);
  S->Verrouiller(cours);
  S->ModifieEtatPlaceEtDuree(cours, TypeEtatCours::Impose, 3, 4);
  S->ModifierDerniereModif(cours, cMaintenant);
  const uint32_t impose = CreerCours(EnseignementNormal, TypeEtatCours::Impose);
  const std::string avantImpose = Resume(impose);
  S->Deverrouiller(impose);
  EXPECT_EQ(Resume(impose), avantImpose);
  EXPECT_EQ(Resume(cours), "etat 2 place 7 duree 2 autrefois");
  EXPECT_EQ(Abonne.Recus, V{});
}

TEST_F(CoursConseils, VerrouillerPuisDeverrouillerGardeLaPlace) {
  const uint32_t conseil = Conseil(TypeEtatCours::Pose, 41);
  S->Verrouiller(conseil);
  EXPECT_EQ(Resume(conseil), "etat 1 place 41 duree 2 maintenant");
  S->Deverrouiller(conseil);
  EXPECT_EQ(Resume(conseil), "etat 2 place 41 duree 2 maintenant");
  V attendu = Annonces(conseil, TypeEtatCours::Impose, 41);
  for (const std::string& a : Annonces(conseil, TypeEtatCours::Pose, 41)) attendu.push_back(a);
  EXPECT_EQ(Abonne.Recus, attendu);
  // Only a placed council locks, only a locked one unlocks.
  Abonne.Recus.clear();
  const uint32_t aPoser = Conseil(TypeEtatCours::APoser, cSansPlace);
  const uint32_t enEchec = Conseil(TypeEtatCours::EnEchec, 5);
  const std::string avant = Etat();
  S->Verrouiller(aPoser);
  S->Verrouiller(enEchec);
  S->Deverrouiller(aPoser);
  S->Deverrouiller(enEchec);
  S->Verrouiller(conseil);
  S->Verrouiller(conseil);  // already locked
  EXPECT_EQ(Resume(conseil), "etat 1 place 41 duree 2 maintenant");
  EXPECT_EQ(Resume(aPoser), "etat 3 place 65535 duree 2 autrefois");
  EXPECT_EQ(Resume(enEchec), "etat 0 place 5 duree 2 autrefois");
  EXPECT_EQ(Abonne.Recus, Annonces(conseil, TypeEtatCours::Impose, 41));
}

// The place is kept for a placed or locked council only.
TEST_F(CoursConseils, ModifieEtatPlaceEtDuree) {
  struct TCas {
    TypeEtatCours Etat;
    const char* Attendu;
  };
  for (const TCas& c : {TCas{TypeEtatCours::APoser, "etat 3 place 65535 duree 12 maintenant"},
                        TCas{TypeEtatCours::EnEchec, "etat 0 place 65535 duree 12 maintenant"},
                        TCas{TypeEtatCours::Pose, "etat 2 place 12 duree 12 maintenant"},
                        TCas{TypeEtatCours::Impose, "etat 1 place 12 duree 12 maintenant"}}) {
    SCOPED_TRACE(c.Attendu);
    // Any state is written over, a locked one too.
    const uint32_t conseil = Conseil(TypeEtatCours::Impose, 30);
    Abonne.Recus.clear();
    S->ModifieEtatPlaceEtDuree(conseil, c.Etat, 12, 12);
    EXPECT_EQ(Resume(conseil), c.Attendu);
    EXPECT_EQ(Abonne.Recus, Annonces(conseil, c.Etat, Lire(Cours(), conseil).Place));
  }
}

// The write stamps the course with its own time, which is what stays.
TEST_F(CoursConseils, ModifierDerniereModifEcritEtAnnonce) {
  const uint32_t conseil = Conseil(TypeEtatCours::Impose, 9);
  S->ModifierDerniereModif(conseil, cAutrefois + 1);
  EXPECT_EQ(Resume(conseil), "etat 1 place 9 duree 2 maintenant");
  EXPECT_EQ(Abonne.Recus, Annonces(conseil, TypeEtatCours::Impose, 9));
}

TEST_F(CoursConseils, CoursAbsentRefuse) {
  const uint32_t conseil = Conseil(TypeEtatCours::Pose);
  const std::string avant = Etat();
  for (const uint32_t numero : {0u, conseil + 10}) {
    EXPECT_EQ(MessageDe([&] { S->Depositionner(numero); }), cInexistant);
    EXPECT_EQ(MessageDe([&] { S->Verrouiller(numero); }), cInexistant);
    EXPECT_EQ(MessageDe([&] { S->Deverrouiller(numero); }), cInexistant);
    EXPECT_EQ(MessageDe([&] { S->ModifieEtatPlaceEtDuree(numero, TypeEtatCours::Pose, 1, 1); }), cInexistant);
    EXPECT_EQ(MessageDe([&] { S->ModifierDerniereModif(numero, cMaintenant); }), cInexistant);
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Abonne.Recus, V{});
}

// Each element unplaced as alone; a missing one fails without stopping the
// others, and no success is counted.
TEST_F(CoursConseils, DepositionnerTableau) {
  const uint32_t pose = Conseil(TypeEtatCours::Pose);
  const uint32_t impose = Conseil(TypeEtatCours::Impose);
  const uint32_t echec = Conseil(TypeEtatCours::EnEchec);
  const uint32_t absent = echec + 10;
  const IPtr<IResultat> resultat = S->DepositionnerTableau({pose, absent, impose, echec}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{absent}));
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Resume(pose), "etat 3 place 65535 duree 2 maintenant");
  EXPECT_EQ(Resume(impose), "etat 1 place 7 duree 2 autrefois");
  EXPECT_EQ(Resume(echec), "etat 3 place 65535 duree 2 maintenant");
  // Without a failure, nothing is answered.
  EXPECT_FALSE(S->DepositionnerTableau({impose}, OOT_ContinuerSiErreur));
}

// A list that already serves the interface keeps its first service.
TEST_F(CoursConseils, SecondEnregistrementGardeLePremier) {
  TServiceCoursConseilDeClasse* second = CreerService<TServiceCoursConseilDeClasse>(B.Liste(), &B.Base(), B.NetBase());
  const IPtr<IServiceCoursConseilDeClasse> courant =
      ServicesInvocables::Service<IServiceCoursConseilDeClasse>(B.Liste());
  EXPECT_EQ(courant.get(), S.get());
  EXPECT_NE(static_cast<IServiceCoursConseilDeClasse*>(second), S.get());
}

// ---- Convocations

class Convocations : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceConvocationConseil>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceConvocationConseil>(B.Liste());
    TypeSessionConseil session{};
    session.Libelle = u"Session";
    const uint32_t numeroSession = LigneBrute(*Base().XiSessionConseil(), session);
    for (uint32_t& conseil : Conseils) {
      TypeConseilDeClasse record{};
      record.NumeroSession = numeroSession;
      record.NumeroCours = ++FCours;
      conseil = LigneBrute(*Base().XiConseilDeClasse(), record);
    }
    for (uint32_t& personnel : Personnels) {
      TypePersonnel record{};
      record.Nom = u"Personnel" + IntToStr(++FCours);
      personnel = LigneBrute(*Base().XiPersonnel(), record);
      ASSERT_NE(personnel, 0u);
    }
    Eleve = B.CreerEleve(u"Alice", 0);
    Responsable = LigneBrute(*Base().XiResponsable(), TypeResponsable{});
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiConvocationConseil& Xi() const { return *Base().XiConvocationConseil(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi()}); }
  uint32_t Creer(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t AConvoque) {
    uint32_t numero = 0;
    S->Creer(AConseil, AGenre, AConvoque, numero);
    return numero;
  }
  // Council, kind, person and obligatory flag.
  std::string Resume(uint32_t AConvocation) const {
    const TypeConvocationConseil c = Lire(Xi(), AConvocation);
    return N(c.NumeroConseil) + " " + N(c.GenreConvoque) + " " + N(c.NumeroConvoque) +
           (c.EstObligatoire ? " obligatoire" : " facultative");
  }

  TBaseServicesEssai B;
  IPtr<IServiceConvocationConseil> S;
  uint32_t Conseils[2] = {};
  uint32_t Personnels[2] = {};
  uint32_t Eleve = 0;
  uint32_t Responsable = 0;

 private:
  uint32_t FCours = 0;
};

// A president is obligatory, every other kind not; CreerObligatoire makes
// any kind obligatory.
TEST_F(Convocations, CreerSelonLeGenre) {
  const uint32_t c = Conseils[0];
  const uint32_t president = Creer(c, GCC_President, Personnels[0]);
  const uint32_t eleve = Creer(c, GCC_Eleve, Eleve);
  const uint32_t responsable = Creer(c, GCC_Responsable, Responsable);
  const uint32_t autre = Creer(c, GCC_AutrePersonnel, Personnels[1]);
  EXPECT_EQ(Resume(president), N(c) + " 0 " + N(Personnels[0]) + " obligatoire");
  EXPECT_EQ(Resume(eleve), N(c) + " 1 " + N(Eleve) + " facultative");
  EXPECT_EQ(Resume(responsable), N(c) + " 2 " + N(Responsable) + " facultative");
  EXPECT_EQ(Resume(autre), N(c) + " 3 " + N(Personnels[1]) + " facultative");
  uint32_t numero = 0;
  S->CreerObligatoire(Conseils[1], GCC_Eleve, Eleve, numero);
  EXPECT_EQ(Resume(numero), N(Conseils[1]) + " 1 " + N(Eleve) + " obligatoire");
}

// One staff member is not president and other staff of one council, in
// either order, by either creation; another council, or another person,
// passes.
TEST_F(Convocations, PresidentEtAutrePersonnelExclusifs) {
  struct TCas {
    TypeGenreConvocationConseil Premier;
    TypeGenreConvocationConseil Second;
    bool Obligatoire;
  };
  for (const TCas& c : {TCas{GCC_President, GCC_AutrePersonnel, false}, TCas{GCC_AutrePersonnel, GCC_President, false},
                        TCas{GCC_President, GCC_AutrePersonnel, true}, TCas{GCC_AutrePersonnel, GCC_President, true}}) {
    SCOPED_TRACE(N(c.Premier) + " " + N(c.Obligatoire));
    for (const uint32_t n : Xi().NumerosConvocationsDeConseil(Conseils[0]).VersTableau())
      ASSERT_TRUE(Xi().Supprimer(n));
    for (const uint32_t n : Xi().NumerosConvocationsDeConseil(Conseils[1]).VersTableau())
      ASSERT_TRUE(Xi().Supprimer(n));
    Creer(Conseils[0], c.Premier, Personnels[0]);
    const std::string avant = Etat();
    uint32_t numero = 99;
    EXPECT_EQ(MessageDe([&] {
                if (c.Obligatoire)
                  S->CreerObligatoire(Conseils[0], c.Second, Personnels[0], numero);
                else
                  S->Creer(Conseils[0], c.Second, Personnels[0], numero);
              }),
              cImpossible);
    EXPECT_EQ(Etat(), avant);
    EXPECT_NE(Creer(Conseils[1], c.Second, Personnels[0]), 0u);
    EXPECT_NE(Creer(Conseils[0], c.Second, Personnels[1]), 0u);
  }
}

// The table's own refusals: one convocation per kind, person and council;
// an existing council and person.
TEST_F(Convocations, RefusDeLaTable) {
  Creer(Conseils[0], GCC_Eleve, Eleve);
  const std::string avant = Etat();
  uint32_t numero = 0;
  EXPECT_THROW(S->Creer(Conseils[0], GCC_Eleve, Eleve, numero), Exception);
  EXPECT_THROW(S->Creer(Conseils[1] + 10, GCC_Eleve, Eleve, numero), Exception);
  EXPECT_THROW(S->Creer(Conseils[0], GCC_Responsable, Responsable + 10, numero), Exception);
  EXPECT_THROW(S->Creer(Conseils[0], GCC_Eleve, 0, numero), Exception);
  EXPECT_EQ(Etat(), avant);
}

// The change of the convoked person skips the exclusivity: other staff may
// become the council's president beside his own other-staff convocation.
TEST_F(Convocations, ModifierRessourceConvoqueeSansExclusivite) {
  const uint32_t c = Conseils[0];
  const uint32_t autre = Creer(c, GCC_AutrePersonnel, Personnels[0]);
  const uint32_t eleve = Creer(c, GCC_Eleve, Eleve);
  S->ModifierRessourceConvoquee(eleve, GCC_President, Personnels[0]);
  EXPECT_EQ(Resume(eleve), N(c) + " 0 " + N(Personnels[0]) + " facultative");
  EXPECT_EQ(Resume(autre), N(c) + " 3 " + N(Personnels[0]) + " facultative");
  S->ModifierRessourceConvoqueeEtObligatoire(autre, GCC_Responsable, Responsable, true);
  EXPECT_EQ(Resume(autre), N(c) + " 2 " + N(Responsable) + " obligatoire");
  S->ModifierEstObligatoire(autre, false);
  EXPECT_EQ(Resume(autre), N(c) + " 2 " + N(Responsable) + " facultative");
  // The person is looked for in the table of the new kind.
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->ModifierRessourceConvoquee(eleve, GCC_Eleve, Responsable + Eleve + 10); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->ModifierRessourceConvoquee(eleve, GCC_Responsable, 0); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->ModifierRessourceConvoqueeEtObligatoire(eleve, GCC_President, 0, true); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->ModifierRessourceConvoquee(eleve + 10, GCC_Eleve, Eleve); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->ModifierEstObligatoire(eleve + 10, true); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Convocations, ModifierRessourceConvoqueeTableau) {
  const uint32_t a = Creer(Conseils[0], GCC_Eleve, Eleve);
  const uint32_t b = Creer(Conseils[1], GCC_AutrePersonnel, Personnels[0]);
  const uint32_t absent = b + 10;
  const IPtr<IResultat> resultat =
      S->ModifierRessourceConvoqueeTableau({a, absent, b}, GCC_Responsable, Responsable, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{absent}));
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Resume(a), N(Conseils[0]) + " 2 " + N(Responsable) + " facultative");
  EXPECT_EQ(Resume(b), N(Conseils[1]) + " 2 " + N(Responsable) + " facultative");
}

TEST_F(Convocations, CreerSurModeleSansControleDExclusivite) {
  Creer(Conseils[0], GCC_President, Personnels[0]);
  TypeConvocationConseil modele{};
  modele.NumeroConseil = Conseils[0];
  modele.GenreConvoque = GCC_AutrePersonnel;
  modele.NumeroConvoque = Personnels[0];
  uint32_t numero = 0;
  S->CreerSurModele(modele, numero);
  EXPECT_EQ(Resume(numero), N(Conseils[0]) + " 3 " + N(Personnels[0]) + " facultative");
  EXPECT_EQ(modele.Ident, Lire(Xi(), numero).Ident);
}

TEST_F(Convocations, Suppressions) {
  const uint32_t a = Creer(Conseils[0], GCC_Eleve, Eleve);
  const uint32_t b = Creer(Conseils[0], GCC_President, Personnels[0]);
  const uint32_t c = Creer(Conseils[1], GCC_President, Personnels[0]);
  S->Supprimer(a);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_EQ(MessageDe([&] { S->Supprimer(a); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0); }), cInexistant);
  const IPtr<IResultat> resultat = S->SupprimerTableau({b, a, c}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{a}));
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Xi().NbArticles(), 0u);
}

}  // namespace ServicesConseilsCoursEtConvocationsTest
