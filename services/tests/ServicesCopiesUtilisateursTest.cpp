// The services of the copies of the users base's groups and users, on a
// small school base whose right precisions service is a recording double
// doing what the real one promises, beside a users base built here and
// registered as the live one: renames and detachments, the deletions'
// cascades in their order, the transfer of a user's precisions, and the two
// synchronisations (renamed, deleted and re-created originals, same-named
// originals, users without group copy), which refuse to run without a users
// base.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CopieUtilisateur.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "services/people/ImplServiceTrv_CopieUtilisateur.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/reference/tests/GestionBaseUtilisateursEssai.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"

namespace ServicesCopiesUtilisateursTest {

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

const Chaine cSansBaseUtilisateurs =
    u"Synchronisation des copies des utilisateurs impossible : la base des utilisateurs n'est pas ouverte.";

// The school base with both services, the precisions service as a double
// that deletes and moves the rows as the real one does, and a users base
// with one server profile, the current one, registered as the live users
// base (not for the tests that need none).
class ServicesCopies : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    D.Simuler(DescriptionServicePrecisionDroit, [this](int32_t ASlot, void* const* A) {
      const auto action = FActions.find(VersUtf8(Chaine(DescriptionServicePrecisionDroit.Methodes[ASlot].Nom)));
      if (action != FActions.end()) action->second(A);
    });
    TXiPrecisionDroit& precisions = *Base().XiPrecisionDroit();
    FActions["SupprimerTableau"] = [&precisions](void* const* A) {
      for (const uint32_t p : OuvertService<uint32_t>(A, 1)) ASSERT_TRUE(precisions.Supprimer(p));
    };
    FActions["ModifierTableauPour"] = [&precisions](void* const* A) {
      const TypePrecisionDroitPour pour = ArgumentService<TypePrecisionDroitPour>(A, 2);
      for (const uint32_t p : OuvertService<uint32_t>(A, 1))
        Changer(precisions, p, [&](TypePrecisionDroit& APrecision) { APrecision.Pour = pour; });
    };
    CreerService<TServiceCopieGroupeUtilisateur>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCopieUtilisateur>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_CopieUtilisateur::ServiceCopieGroupeUtilisateur(B.Liste(), Groupes);
    ServiceTrv_CopieUtilisateur::ServiceCopieUtilisateur(B.Liste(), Utilisateurs);

    U.reset(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
    TypeProfilServeur profil;
    U->ProfilsServeur()->InitialiserArticle(profil);
    profil.Nom = u"Profil courant";
    profil.PortTcpEcoute = u"49500";
    Profil = U->ProfilsServeur()->Creer(profil);
    U->ProfilsServeur()->SetNumeroProfilCourant(Profil);
    profil.Nom = u"Autre profil";
    profil.PortTcpEcoute = u"49501";
    AutreProfil = U->ProfilsServeur()->Creer(profil);
    OuvrirBaseUtilisateurs();

    // The precisions' target: a room of a site.
    const uint32_t site = CreerLigne<TypeSite>(*Base().XiSite(), [](TypeSite& ASite) { ASite.Nom = u"Site"; });
    Salle = CreerLigne<TypeSalle>(*Base().XiSalle(), [site](TypeSalle& ASalle) {
      ASalle.Nom = u"Salle 12";
      ASalle.NumeroSite = site;
    });
    ASSERT_NE(Salle, 0u);
  }
  void TearDown() override {
    FermerBaseUtilisateurs();
    Groupes.reset();
    Utilisateurs.reset();
  }

  void OuvrirBaseUtilisateurs() {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        IPtr<IInterface>((new TGestionBaseUtilisateursEssai(U.get()))->CommeInterface()));
  }
  void FermerBaseUtilisateurs() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiCopieGroupeUtilisateur& CopiesGroupes() const { return *Base().XiCopieGroupeUtilisateur(); }
  TXiCopieUtilisateur& CopiesUtilisateurs() const { return *Base().XiCopieUtilisateur(); }

  // ---- users base
  uint32_t Groupe(const Chaine& ANom) {
    TypeGroupeUtilisateurs groupe;
    U->GroupesUtilisateurs()->InitialiserArticle(groupe);
    groupe.Nom = ANom;
    return U->GroupesUtilisateurs()->Creer(groupe);
  }
  // A user put in AGroupe for the current profile (none for 0).
  uint32_t Utilisateur(const Chaine& ANom, uint32_t AGroupe, uint32_t AProfil = 0) {
    TypeUtilisateur utilisateur;
    U->Utilisateurs()->InitialiserArticle(utilisateur);
    utilisateur.GenreUtilisateur = GU_Standard;
    utilisateur.NomUtilisateur = ANom;
    utilisateur.LoginUtilisateur.SetLogin(ANom);
    const uint32_t numero = U->Utilisateurs()->Creer(utilisateur);
    if (AGroupe != 0) Affecter(numero, AGroupe, AProfil != 0 ? AProfil : Profil);
    return numero;
  }
  void Affecter(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil) {
    TypeAffectationUtilisateur affectation;
    U->AffectationsUtilisateurs()->InitialiserArticle(affectation);
    affectation.NumeroProfilServeur = AProfil;
    affectation.NumeroGroupeUtilisateurs = AGroupe;
    affectation.NumeroUtilisateur = AUtilisateur;
    ASSERT_NE(U->AffectationsUtilisateurs()->Creer(affectation), 0u);
  }

  // ---- school base
  uint32_t CopieGroupe(const Chaine& ANom, uint32_t AOriginal) {
    return CreerLigne<TypeCopieGroupeUtilisateur>(CopiesGroupes(), [&](TypeCopieGroupeUtilisateur& A) {
      A.Nom = ANom;
      A.NumeroOriginal = AOriginal;
    });
  }
  uint32_t CopieUtilisateur(const Chaine& ANom, uint32_t AOriginal, uint32_t ACopieGroupe) {
    return CreerLigne<TypeCopieUtilisateur>(CopiesUtilisateurs(), [&](TypeCopieUtilisateur& A) {
      A.Nom = ANom;
      A.NumeroOriginal = AOriginal;
      A.NumeroCopieGroupe = ACopieGroupe;
    });
  }
  uint32_t Precision(TypeGenrePrecisionDroitPour AGenre, uint32_t APour,
                     TypeGenrePrecisionDroit ADroit = GPD_ReservationSalleHebdo) {
    return CreerLigne<TypePrecisionDroit>(*Base().XiPrecisionDroit(), [&](TypePrecisionDroit& A) {
      A.Genre = ADroit;
      A.Pour = {AGenre, APour};
      A.Sur = {GPDS_Salle, Salle};
    });
  }

  // The copies, one line each: "G<number> <name> <original>" for the
  // groups, "U<number> <name> <original> <group copy>" for the users.
  std::string Copies() const {
    std::string etat;
    TDynArray<uint32_t> numeros;
    CopiesGroupes().GetNumerosArticles(numeros);
    for (const uint32_t n : numeros) {
      const TypeCopieGroupeUtilisateur c = Lire(CopiesGroupes(), n);
      etat += "G" + N(n) + " " + VersUtf8(c.Nom) + " " + N(c.NumeroOriginal) + "\n";
    }
    CopiesUtilisateurs().GetNumerosArticles(numeros);
    for (const uint32_t n : numeros) {
      const TypeCopieUtilisateur c = Lire(CopiesUtilisateurs(), n);
      etat += "U" + N(n) + " " + VersUtf8(c.Nom) + " " + N(c.NumeroOriginal) + " " + N(c.NumeroCopieGroupe) + "\n";
    }
    return etat;
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&CopiesGroupes(), &CopiesUtilisateurs(), Base().XiPrecisionDroit()});
  }
  // The holder of each precision: "<number>:<kind>/<holder>".
  V Precisions() const {
    V lignes;
    TDynArray<uint32_t> numeros;
    Base().XiPrecisionDroit()->GetNumerosArticles(numeros);
    for (const uint32_t n : numeros) {
      const TypePrecisionDroit p = Lire(*Base().XiPrecisionDroit(), n);
      lignes.push_back(N(n) + ":" + N(p.Pour.Genre) + "/" + N(p.Pour.NumeroPour));
    }
    return lignes;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  std::unique_ptr<TBaseXiUtilisateurs> U;
  uint32_t Profil = 0, AutreProfil = 0, Salle = 0;
  IPtr<IServiceCopieGroupeUtilisateur> Groupes;
  IPtr<IServiceCopieUtilisateur> Utilisateurs;
  std::map<std::string, TAction> FActions;
};

// ---- the single changes

TEST_F(ServicesCopies, RenommerEtDetacherUneLigne) {
  const uint32_t g = CopieGroupe(u"Profs", 0);
  const uint32_t u = CopieUtilisateur(u"Paul", 0, g);
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    std::string Apres;
  };
  const std::vector<Cas> cas = {
      {"groupe renommé", [&] { Groupes->ModifierNom(g, u"Enseignants"); },
       "G" + N(g) + " Enseignants 0\nU" + N(u) + " Paul 0 " + N(g) + "\n"},
      {"utilisateur renommé", [&] { Utilisateurs->ModifierNom(u, u"Pierre"); },
       "G" + N(g) + " Enseignants 0\nU" + N(u) + " Pierre 0 " + N(g) + "\n"},
      {"utilisateur détaché", [&] { Utilisateurs->AffecterCopieGroupeParDefautANumero(u); },
       "G" + N(g) + " Enseignants 0\nU" + N(u) + " Pierre 0 0\n"},
  };
  for (const Cas& c : cas) {
    c.Appel();
    EXPECT_EQ(Copies(), c.Apres) << c.Nom;
  }
  // A number without row changes nothing.
  const std::string avant = Etat();
  for (const auto& appel : std::vector<std::function<void()>>{
           [&] { Groupes->ModifierNom(g + 5, u"X"); }, [&] { Groupes->ModifierNom(0, u"X"); },
           [&] { Utilisateurs->ModifierNom(u + 5, u"X"); },
           [&] { Utilisateurs->AffecterCopieGroupeParDefautANumero(u + 5); }})
    EXPECT_THROW(appel(), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
}

// ---- deletions

TEST_F(ServicesCopies, SuppressionDUnGroupeDetacheSesMembresPuisSupprimeSesPrecisions) {
  // The user copies' service as a double too, so that the whole cascade is
  // in the journal; it does what the real one does.
  D.Simuler(DescriptionServiceCopieUtilisateur, [this](int32_t ASlot, void* const* A) {
    if (VersUtf8(Chaine(DescriptionServiceCopieUtilisateur.Methodes[ASlot].Nom)) ==
        "AffecterCopieGroupeParDefautANumero")
      Changer(CopiesUtilisateurs(), ArgumentService<uint32_t>(A, 0),
              [](TypeCopieUtilisateur& ACopie) { ACopie.NumeroCopieGroupe = 0; });
  });
  const uint32_t g = CopieGroupe(u"Profs", 0);
  const uint32_t autre = CopieGroupe(u"Direction", 0);
  const uint32_t u1 = CopieUtilisateur(u"Paul", 0, g);
  const uint32_t u2 = CopieUtilisateur(u"Marie", 0, g);
  const uint32_t u3 = CopieUtilisateur(u"Anne", 0, autre);
  const uint32_t p1 = Precision(GPDP_GroupeUtilisateur, g);
  const uint32_t p2 = Precision(GPDP_GroupeUtilisateur, g, GPD_SuppressionCours);
  const uint32_t p3 = Precision(GPDP_GroupeUtilisateur, autre);
  const uint32_t p4 = Precision(GPDP_Utilisateur, u1);

  // A refusal at any step of the cascade leaves everything as it was.
  const std::string avant = Etat();
  for (int32_t k = 1; k <= 3; ++k) {
    D.EchouerAuAppel(D.NombreAppels() + k, [] { throw EArgumentInvalide(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Groupes->Supprimer(g); }), u"refusé") << k;
    EXPECT_EQ(Etat(), avant) << k;
  }
  D.EchouerAuAppel(0, nullptr);
  const size_t appels = D.Journal().size();

  Groupes->Supprimer(g);
  EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(appels), D.Journal().end()),
            (V{"IServiceCopieUtilisateur.AffecterCopieGroupeParDefautANumero(" + N(u1) + ")",
               "IServiceCopieUtilisateur.AffecterCopieGroupeParDefautANumero(" + N(u2) + ")",
               "IServicePrecisionDroit.SupprimerTableau([" + N(p1) + "," + N(p2) + "],0)"}));
  EXPECT_EQ(Copies(), "G" + N(autre) + " Direction 0\nU" + N(u1) + " Paul 0 0\nU" + N(u2) + " Marie 0 0\nU" + N(u3) +
                          " Anne 0 " + N(autre) + "\n");
  EXPECT_EQ(Precisions(), (V{N(p3) + ":0/" + N(autre), N(p4) + ":1/" + N(u1)}));
}

TEST_F(ServicesCopies, SuppressionDUnUtilisateurSupprimeSesPrecisionsDAbord) {
  const uint32_t g = CopieGroupe(u"Profs", 0);
  const uint32_t u1 = CopieUtilisateur(u"Paul", 0, g);
  const uint32_t u2 = CopieUtilisateur(u"Marie", 0, g);
  const uint32_t p1 = Precision(GPDP_Utilisateur, u1);
  const uint32_t p2 = Precision(GPDP_Utilisateur, u2);
  const uint32_t p3 = Precision(GPDP_Utilisateur, u1, GPD_SuppressionCours);

  const std::string avant = Etat();
  D.EchouerAuAppel(1, [] { throw EArgumentInvalide(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Utilisateurs->Supprimer(u1); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
  D.EchouerAuAppel(0, nullptr);

  // The refused call is journaled too.
  Utilisateurs->Supprimer(u1);
  EXPECT_EQ(D.Journal(), (V{"IServicePrecisionDroit.SupprimerTableau([" + N(p1) + "," + N(p3) + "],0)",
                            "IServicePrecisionDroit.SupprimerTableau([" + N(p1) + "," + N(p3) + "],0)"}));
  EXPECT_EQ(Copies(), "G" + N(g) + " Profs 0\nU" + N(u2) + " Marie 0 " + N(g) + "\n");
  EXPECT_EQ(Precisions(), V{N(p2) + ":1/" + N(u2)});

  // Without row: refused before the cascade.
  EXPECT_THROW(Utilisateurs->Supprimer(u1), EExceptionArticleInexistant);
  EXPECT_THROW(Groupes->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(D.Journal().size(), 2u);
}

// ---- transfer of a user's precisions

TEST_F(ServicesCopies, TransfererAVerifieLesDeuxNumerosAvantToutPuisDeplaceLesPrecisions) {
  const uint32_t u1 = CopieUtilisateur(u"Paul", 3, 0);
  const uint32_t u2 = CopieUtilisateur(u"Marie", 4, 0);
  const uint32_t p1 = Precision(GPDP_Utilisateur, u1);
  const uint32_t p2 = Precision(GPDP_Utilisateur, u1, GPD_SuppressionCours);
  const uint32_t p3 = Precision(GPDP_Utilisateur, u2, GPD_SuppressionCours);

  const std::string avant = Etat();
  struct Cas {
    uint32_t De, A;
  };
  for (const Cas& c : {Cas{0, u2}, Cas{u1, 0}, Cas{u1 + 9, u2}, Cas{u1, u2 + 9}}) {
    EXPECT_THROW(Utilisateurs->TransfererA(c.De, c.A), EExceptionArticleInexistant) << c.De << " " << c.A;
    EXPECT_TRUE(D.Journal().empty());
    EXPECT_EQ(Etat(), avant);
  }
  // A precision the replacing user already has refuses the whole transfer.
  EXPECT_THROW(Utilisateurs->TransfererA(u1, u2), EExceptionModificationImpossible);
  EXPECT_EQ(Etat(), avant);

  // The refused call is journaled too.
  Base().XiPrecisionDroit()->Supprimer(p3);
  Utilisateurs->TransfererA(u1, u2);
  const std::string tableau = "[" + N(p1) + "," + N(p2) + "]";
  EXPECT_EQ(D.Journal(), (V{"IServicePrecisionDroit.ModifierTableauPour(" + tableau + ",{1," + N(u2) + "},0)",
                            "IServicePrecisionDroit.ModifierTableauPour(" + tableau + ",{1," + N(u2) + "},0)"}));
  EXPECT_EQ(Precisions(), (V{N(p1) + ":1/" + N(u2), N(p2) + ":1/" + N(u2)}));
  // The copies themselves are unchanged.
  EXPECT_EQ(Copies(), "U" + N(u1) + " Paul 3 0\nU" + N(u2) + " Marie 4 0\n");
}

// ---- synchronisation of the group copies

TEST_F(ServicesCopies, GroupeRenommeOuSupprimeGardeSaCopieEtSesPrecisions) {
  const uint32_t profs = Groupe(u"Profs");
  const uint32_t vs = Groupe(u"Vie scolaire");
  Groupes->Synchroniser(false);
  const uint32_t cProfs = CopiesGroupes().GetNumeroCopieDOriginal(profs);
  const uint32_t cVs = CopiesGroupes().GetNumeroCopieDOriginal(vs);
  ASSERT_NE(cProfs, 0u);
  EXPECT_EQ(Copies(), "G" + N(cProfs) + " Profs " + N(profs) + "\nG" + N(cVs) + " Vie scolaire " + N(vs) + "\n");
  const uint32_t p = Precision(GPDP_GroupeUtilisateur, cProfs);

  // Renamed in the users base: its copy follows, keeping its precisions.
  Changer(*U->GroupesUtilisateurs(), profs, [](TypeGroupeUtilisateurs& AGroupe) { AGroupe.Nom = u"Enseignants"; });
  Groupes->Synchroniser(false);
  EXPECT_EQ(Copies(), "G" + N(cProfs) + " Enseignants " + N(profs) + "\nG" + N(cVs) + " Vie scolaire " + N(vs) + "\n");
  EXPECT_EQ(Precisions(), V{N(p) + ":0/" + N(cProfs)});

  // Deleted: the copy stays, unlinked, with its precisions.
  ASSERT_TRUE(U->GroupesUtilisateurs()->Supprimer(profs));
  Groupes->Synchroniser(false);
  EXPECT_EQ(Copies(), "G" + N(cProfs) + " Enseignants 0\nG" + N(cVs) + " Vie scolaire " + N(vs) + "\n");
  EXPECT_EQ(Precisions(), V{N(p) + ":0/" + N(cProfs)});

  // A later group of that name takes the copy over.
  const uint32_t nouveau = Groupe(u"Enseignants");
  Groupes->Synchroniser(false);
  EXPECT_EQ(Copies(), "G" + N(cProfs) + " Enseignants " + N(nouveau) + "\nG" + N(cVs) + " Vie scolaire " + N(vs) + "\n");
  EXPECT_EQ(Precisions(), V{N(p) + ":0/" + N(cProfs)});
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(ServicesCopies, GroupesSansCopieDansLOrdreDeLaBaseDesUtilisateurs) {
  // Two unlinked copies of one name, and one whose group is gone.
  const uint32_t c1 = CopieGroupe(u"Profs", 0);
  const uint32_t c2 = CopieGroupe(u"Profs", 0);
  const uint32_t c3 = CopieGroupe(u"Direction", 77);
  const uint32_t a = Groupe(u"Profs");
  const uint32_t b = Groupe(u"Profs bis");
  const uint32_t c = Groupe(u"Agents");
  // The users base's own index keeps group names unique; its row is
  // written in place to reach two originals of one name.
  const_cast<TypeGroupeUtilisateurs*>(
      static_cast<const TypeGroupeUtilisateurs*>(U->GroupesUtilisateurs()->RecordDeNumero(b)))
      ->Nom = u"Profs";
  const uint32_t d = Groupe(u"Profs ter");
  const_cast<TypeGroupeUtilisateurs*>(
      static_cast<const TypeGroupeUtilisateurs*>(U->GroupesUtilisateurs()->RecordDeNumero(d)))
      ->Nom = u"Profs";

  Groupes->Synchroniser(false);
  // The first two in the users base's order take the two copies of their
  // name, the third gets a new one; a group of no copy's name too.
  const uint32_t nouveauD = CopiesGroupes().GetNumeroCopieDOriginal(d);
  const uint32_t nouveauC = CopiesGroupes().GetNumeroCopieDOriginal(c);
  EXPECT_EQ(Copies(), "G" + N(c1) + " Profs " + N(a) + "\nG" + N(c2) + " Profs " + N(b) + "\nG" + N(c3) +
                          " Direction 0\nG" + N(nouveauC) + " Agents " + N(c) + "\nG" + N(nouveauD) + " Profs " +
                          N(d) + "\n");
  EXPECT_LT(nouveauC, nouveauD);
}

TEST_F(ServicesCopies, SynchroniserLesGroupesSeulsOuAvecLesUtilisateurs) {
  const uint32_t profs = Groupe(u"Profs");
  const uint32_t paul = Utilisateur(u"Paul", profs);
  const uint32_t u = CopieUtilisateur(u"Ancien nom", paul, 0);
  const std::string utilisateurAvant = "U" + N(u) + " Ancien nom " + N(paul) + " 0\n";

  Groupes->Synchroniser(false);
  const uint32_t cProfs = CopiesGroupes().GetNumeroCopieDOriginal(profs);
  EXPECT_EQ(Copies(), "G" + N(cProfs) + " Profs " + N(profs) + "\n" + utilisateurAvant);

  Groupes->Synchroniser(true);
  EXPECT_EQ(Copies(), "G" + N(cProfs) + " Profs " + N(profs) + "\nU" + N(u) + " Paul " + N(paul) + " " + N(cProfs) +
                          "\n");

  // A refusal of the user copies' synchronisation undoes the groups' too.
  Changer(*U->GroupesUtilisateurs(), profs, [](TypeGroupeUtilisateurs& AGroupe) { AGroupe.Nom = u"Enseignants"; });
  D.Simuler(DescriptionServiceCopieUtilisateur);
  D.EchouerAuAppel(1, [] { throw EArgumentInvalide(u"refusé"); });
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Groupes->Synchroniser(true); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.Journal(), V{"IServiceCopieUtilisateur.Synchroniser()"});
}

// ---- synchronisation of the user copies

TEST_F(ServicesCopies, UtilisateursEtLaCopieDeLeurGroupeDansLeProfilCourant) {
  const uint32_t profs = Groupe(u"Profs");
  const uint32_t agents = Groupe(u"Agents");
  const uint32_t direction = Groupe(u"Direction");
  const uint32_t cProfs = CopieGroupe(u"Profs", profs);
  const uint32_t cDirection = CopieGroupe(u"Direction", direction);
  const uint32_t paul = Utilisateur(u"Paul", profs);
  // A group without copy, no assignment, an assignment in another profile
  // only: no group copy.
  const uint32_t marie = Utilisateur(u"Marie", agents);
  const uint32_t anne = Utilisateur(u"Anne", 0);
  const uint32_t luc = Utilisateur(u"Luc", direction, AutreProfil);
  // Linked copies, renamed or moved since; an unlinked one of a user's name
  // re-linked; one whose user is gone unlinked, keeping its live group copy.
  const uint32_t cPaul = CopieUtilisateur(u"Paul (ancien)", paul, cDirection);
  const uint32_t cMarie = CopieUtilisateur(u"Marie", 0, cProfs);
  const uint32_t cParti = CopieUtilisateur(u"Parti", 40, cProfs);
  const uint32_t p = Precision(GPDP_Utilisateur, cParti);

  Utilisateurs->Synchroniser();
  const uint32_t cAnne = CopiesUtilisateurs().GetNumeroCopieDOriginal(anne);
  const uint32_t cLuc = CopiesUtilisateurs().GetNumeroCopieDOriginal(luc);
  EXPECT_EQ(Copies(), "G" + N(cProfs) + " Profs " + N(profs) + "\nG" + N(cDirection) + " Direction " + N(direction) +
                          "\nU" + N(cPaul) + " Paul " + N(paul) + " " + N(cProfs) + "\nU" + N(cMarie) + " Marie " +
                          N(marie) + " 0\nU" + N(cParti) + " Parti 0 " + N(cProfs) + "\nU" + N(cAnne) + " Anne " +
                          N(anne) + " 0\nU" + N(cLuc) + " Luc " + N(luc) + " 0\n");
  EXPECT_EQ(Precisions(), V{N(p) + ":1/" + N(cParti)});
  EXPECT_TRUE(D.Journal().empty());

  // Once in step, a second run changes nothing.
  const std::string apres = Etat();
  Utilisateurs->Synchroniser();
  EXPECT_EQ(Etat(), apres);
}

// ---- without users base

TEST_F(ServicesCopies, SansBaseDesUtilisateursLesSynchronisationsRefusentSansRienChanger) {
  const uint32_t profs = Groupe(u"Profs");
  const uint32_t cProfs = CopieGroupe(u"Profs", profs);
  CopieUtilisateur(u"Paul", Utilisateur(u"Paul", profs), cProfs);
  const std::string avant = Etat();
  FermerBaseUtilisateurs();
  for (const auto& appel : std::vector<std::function<void()>>{[&] { Groupes->Synchroniser(false); },
                                                             [&] { Groupes->Synchroniser(true); },
                                                             [&] { Utilisateurs->Synchroniser(); }}) {
    try {
      appel();
      ADD_FAILURE() << "aucune exception";
    } catch (const EOperationNonApplicable& e) {
      EXPECT_EQ(e.Message(), cSansBaseUtilisateurs);
    }
    EXPECT_EQ(Etat(), avant);
  }
  // A registered manager without base is no users base either.
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionBaseUtilisateurs::IID, IPtr<IInterface>((new TGestionBaseUtilisateursEssai(nullptr))->CommeInterface()));
  EXPECT_EQ(MessageDe([&] { Utilisateurs->Synchroniser(); }), cSansBaseUtilisateurs);
  EXPECT_EQ(MessageDe([&] { Groupes->Synchroniser(true); }), cSansBaseUtilisateurs);
  EXPECT_EQ(Etat(), avant);
}

}  // namespace ServicesCopiesUtilisateursTest
