// The unavailabilities of the councils and of their participants on a small
// school base: the addition that merges a span with the rows it overlaps or
// touches, the cut that splits a row, the shift that follows a change of
// the session's first date, the plain operations and their refusals, and a
// run of random additions and cuts that must leave one owner's rows exactly
// the maximal runs of unavailable places (so disjoint and never adjacent).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteConseil.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/meetings/ImplServiceTrv_IndisponibiliteConseil.h"
#include "services/meetings/ImplServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace ServicesIndisponibilitesConseilTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

const Chaine cInexistant = u"Article inexistant";

class Indisponibilites : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceIndisponibiliteConseil>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceIndisponibiliteParticipantConseil>(B.Liste(), &B.Base(), B.NetBase());
    SC = ServicesInvocables::Service<IServiceIndisponibiliteConseil>(B.Liste());
    SP = ServicesInvocables::Service<IServiceIndisponibiliteParticipantConseil>(B.Liste());
    TypeSessionConseil session{};
    session.Libelle = u"Premier trimestre";
    Session = LigneBrute(*Base().XiSessionConseil(), session);
    Conseil = NouveauConseil();
    Autre = NouveauConseil();
    Professeur = B.CreerProfesseur(u"DURAND");
  }
  void TearDown() override {
    SC.reset();
    SP.reset();
  }

  uint32_t NouveauConseil() {
    TypeConseilDeClasse conseil{};
    conseil.NumeroSession = Session;
    conseil.NumeroCours = ++FCours;
    return LigneBrute(*Base().XiConseilDeClasse(), conseil);
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiIndisponibiliteConseil& XiC() const { return *Base().XiIndisponibiliteConseil(); }
  TXiIndisponibiliteParticipantConseil& XiP() const { return *Base().XiIndisponibiliteParticipantConseil(); }

  uint32_t CreerC(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    uint32_t numero = 0;
    SC->Creer(AConseil, ADebut, AFin, numero);
    return numero;
  }
  uint32_t CreerP(uint32_t ADebut, uint32_t AFin) {
    uint32_t numero = 0;
    SP->Creer(Session, ADebut, AFin, PC_Professeur, Professeur, numero);
    return numero;
  }

  // The council's rows as "[a,c]" in the table's order (ascending last
  // place).
  std::string RangsConseil(uint32_t AConseil) const {
    TCardinalDynArray numeros;
    XiC().NumerosIndisponibilitesDeConseil(AConseil, numeros);
    std::string texte;
    for (const uint32_t numero : numeros) {
      const TypeIndisponibiliteConseil ligne = Lire(XiC(), numero);
      texte += (texte.empty() ? "" : " ") + Plage(ligne.PlaceDebut, ligne.PlaceFin);
    }
    return texte;
  }
  // The teacher's rows in the session, by ascending last place.
  std::string RangsParticipant() const {
    std::vector<TypeIndisponibiliteParticipantConseil> lignes;
    for (const uint32_t numero : XiP().NumerosIndisponibilitesDeSession(Session).VersTableau())
      lignes.push_back(Lire(XiP(), numero));
    std::string texte;
    for (const auto& ligne : lignes)
      if (ligne.GenreParticipant == PC_Professeur && ligne.NumeroParticipant == Professeur)
        texte += (texte.empty() ? "" : " ") + Plage(ligne.PlaceDebut, ligne.PlaceFin);
    return texte;
  }
  static std::string Plage(uint32_t A, uint32_t C) { return "[" + std::to_string(A) + "," + std::to_string(C) + "]"; }

  TBaseServicesEssai B;
  IPtr<IServiceIndisponibiliteConseil> SC;
  IPtr<IServiceIndisponibiliteParticipantConseil> SP;
  uint32_t Session = 0;
  uint32_t Conseil = 0;
  uint32_t Autre = 0;
  uint32_t Professeur = 0;

 private:
  uint32_t FCours = 0;
};

// ---- The range operations, told once for both owners

struct TCasPlages {
  const char* Nom;
  std::vector<std::pair<uint32_t, uint32_t>> Avant;
  bool Ajout;
  uint32_t Debut;
  uint32_t Fin;
  const char* Apres;
};

const TCasPlages kCasPlages[] = {
    {"AjoutQuiReunitDeuxLignes", {{2, 5}, {9, 12}}, true, 6, 8, "[2,12]"},
    {"AjoutQuiChevauche", {{2, 5}, {9, 12}}, true, 4, 10, "[2,12]"},
    {"AjoutAccoleADroite", {{2, 5}}, true, 6, 7, "[2,7]"},
    {"AjoutAccoleAGauche", {{5, 8}}, true, 1, 4, "[1,8]"},
    {"AjoutQuiCouvreTout", {{2, 5}, {9, 12}}, true, 0, 20, "[0,20]"},
    {"AjoutInterieurSansChangement", {{2, 12}}, true, 4, 6, "[2,12]"},
    {"AjoutAParte", {{2, 5}}, true, 8, 9, "[2,5] [8,9]"},
    {"AjoutALaDernierePlace", {{2, 5}}, true, 4294967294u, 4294967295u, "[2,5] [4294967294,4294967295]"},
    {"CoupeQuiScinde", {{2, 12}}, false, 5, 7, "[2,4] [8,12]"},
    {"CoupeQuiEfface", {{2, 4}, {8, 12}}, false, 0, 20, ""},
    {"CoupeSurDeuxLignes", {{2, 6}, {8, 12}}, false, 5, 9, "[2,4] [10,12]"},
    {"CoupeAuBord", {{2, 12}}, false, 2, 4, "[5,12]"},
    {"CoupeHorsLignes", {{2, 4}, {8, 12}}, false, 5, 7, "[2,4] [8,12]"},
};

TEST_F(Indisponibilites, PlagesDuConseil) {
  for (const TCasPlages& c : kCasPlages) {
    const uint32_t conseil = NouveauConseil();
    for (const auto& [a, f] : c.Avant) CreerC(conseil, a, f);
    // Another council's rows are never touched.
    CreerC(Autre, 0, 30);
    if (c.Ajout)
      SC->AjouterAuConseil(conseil, c.Debut, c.Fin);
    else
      SC->EnleverAuConseil(conseil, c.Debut, c.Fin);
    EXPECT_EQ(RangsConseil(conseil), c.Apres) << c.Nom;
    EXPECT_EQ(RangsConseil(Autre), "[0,30]") << c.Nom;
    SC->EnleverAuConseil(Autre, 0, 30);
  }
}

TEST_F(Indisponibilites, PlagesDuParticipant) {
  // Another session's row of the same teacher, and another participant's.
  TypeSessionConseil session{};
  session.Libelle = u"Second trimestre";
  const uint32_t autreSession = LigneBrute(*Base().XiSessionConseil(), session);
  const uint32_t eleve = B.CreerEleve(u"Alice", 0);
  uint32_t ailleurs = 0;
  uint32_t voisin = 0;
  SP->Creer(autreSession, 0, 30, PC_Professeur, Professeur, ailleurs);
  SP->Creer(Session, 0, 30, PC_Eleve, eleve, voisin);
  for (const TCasPlages& c : kCasPlages) {
    for (const auto& [a, f] : c.Avant) CreerP(a, f);
    if (c.Ajout)
      SP->AjouterAuParticipantConseil(Session, PC_Professeur, Professeur, c.Debut, c.Fin);
    else
      SP->EnleverAuParticipantConseil(Session, PC_Professeur, Professeur, c.Debut, c.Fin);
    EXPECT_EQ(RangsParticipant(), c.Apres) << c.Nom;
    SP->EnleverAuParticipantConseil(Session, PC_Professeur, Professeur, 0, 4294967295u);
    EXPECT_EQ(RangsParticipant(), "");
  }
  EXPECT_EQ(Lire(XiP(), ailleurs).PlaceFin, 30u);
  EXPECT_EQ(Lire(XiP(), voisin).PlaceFin, 30u);
}

// Random additions and cuts over 60 places against a plain model of the
// places: after each, the owner's rows are exactly the model's maximal
// runs, so pairwise disjoint and never adjacent.
TEST_F(Indisponibilites, AjoutsEtCoupesAleatoiresGardentDesLignesDisjointesNonAccolees) {
  std::mt19937 alea(95);
  std::vector<bool> modele(60, false);
  std::uniform_int_distribution<uint32_t> place(0, 59);
  for (int32_t i = 0; i < 300; ++i) {
    uint32_t a = place(alea);
    uint32_t c = place(alea);
    if (a > c) std::swap(a, c);
    const bool ajout = (alea() % 2) == 0;
    if (ajout) {
      SC->AjouterAuConseil(Conseil, a, c);
      SP->AjouterAuParticipantConseil(Session, PC_Professeur, Professeur, a, c);
    } else {
      SC->EnleverAuConseil(Conseil, a, c);
      SP->EnleverAuParticipantConseil(Session, PC_Professeur, Professeur, a, c);
    }
    for (uint32_t p = a; p <= c; ++p) modele[p] = ajout;
    std::string attendu;
    for (uint32_t p = 0; p < modele.size(); ++p) {
      if (!modele[p] || (p > 0 && modele[p - 1])) continue;
      uint32_t f = p;
      while (f + 1 < modele.size() && modele[f + 1]) ++f;
      attendu += (attendu.empty() ? "" : " ") + Plage(p, f);
    }
    ASSERT_EQ(RangsConseil(Conseil), attendu) << "opération " << i;
    ASSERT_EQ(RangsParticipant(), attendu) << "opération " << i;
  }
}

TEST_F(Indisponibilites, ProprietaireInexistantOuPlageInverseeRefuses) {
  CreerC(Conseil, 2, 12);
  EXPECT_EQ(MessageDe([&] { SC->AjouterAuConseil(0, 1, 2); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { SC->AjouterAuConseil(99, 1, 2); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { SC->EnleverAuConseil(0, 1, 2); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { SP->AjouterAuParticipantConseil(99, PC_Professeur, Professeur, 1, 2); }), cInexistant);
  // A span whose first place comes after its last would leave overlapping
  // rows: refused, nothing changed.
  EXPECT_NE(MessageDe([&] { SC->EnleverAuConseil(Conseil, 8, 5); }), u"(aucune exception)");
  EXPECT_NE(MessageDe([&] { SC->AjouterAuConseil(Conseil, 20, 15); }), u"(aucune exception)");
  EXPECT_EQ(RangsConseil(Conseil), "[2,12]");
  // Session 0 is accepted and holds no row: nothing to cut.
  CreerP(2, 12);
  SP->EnleverAuParticipantConseil(0, PC_Professeur, Professeur, 0, 20);
  EXPECT_EQ(RangsParticipant(), "[2,12]");
}

// ---- Plain operations

TEST_F(Indisponibilites, DecalageSurModification) {
  const uint32_t u = CreerP(30, 35);
  SP->DecalerSurModification(u, 2, 10);
  EXPECT_EQ(Plage(Lire(XiP(), u).PlaceDebut, Lire(XiP(), u).PlaceFin), "[10,15]");
  // Offset 0: nothing, not even a read.
  SP->DecalerSurModification(999, 0, 10);
  SP->DecalerSurModification(u, -1, 10);
  EXPECT_EQ(RangsParticipant(), "[20,25]");
  const uint32_t v = CreerP(40, 41);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(SP->DecalerTableauSurModification({999, u, v}, 1, 5, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreErreurs(), 1);
  EXPECT_EQ(RangsParticipant(), "[15,20] [35,36]");
}

TEST_F(Indisponibilites, CreationModificationSuppression) {
  TypeIndisponibiliteConseil modele{};
  modele.NumeroConseil = Conseil;
  modele.PlaceDebut = 3;
  modele.PlaceFin = 4;
  uint32_t u = 0;
  SC->CreerSurModele(modele, u);
  EXPECT_EQ(Lire(XiC(), u).NumeroConseil, Conseil);
  SC->ModifierPlaces(u, 6, 9);
  EXPECT_EQ(RangsConseil(Conseil), "[6,9]");
  const uint32_t v = CreerC(Autre, 1, 1);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(SC->ModifierPlacesTableau({u, 999, v}, 0, 2, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreErreurs(), 1);
  EXPECT_EQ(RangsConseil(Conseil), "[0,2]");
  EXPECT_EQ(RangsConseil(Autre), "[0,2]");
  // The table refuses a row of an absent council.
  uint32_t refuse = 0;
  EXPECT_NE(MessageDe([&] { SC->Creer(99, 1, 2, refuse); }), u"(aucune exception)");
  EXPECT_EQ(MessageDe([&] { SC->Supprimer(0); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { SP->Supprimer(999); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { SC->ModifierPlaces(999, 1, 2); }), cInexistant);
  const IPtr<IResultatOperationTableau> suppression = Partiel(SC->SupprimerTableau({999, v}, OOT_ContinuerSiErreur));
  ASSERT_NE(suppression, nullptr);
  EXPECT_EQ(suppression->NombreErreurs(), 1);
  EXPECT_FALSE(XiC().ArticleExiste(v));
  EXPECT_TRUE(XiC().ArticleExiste(u));
  const uint32_t p = CreerP(1, 2);
  SP->SupprimerTableau({p}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(XiP().ArticleExiste(p));
}

}  // namespace ServicesIndisponibilitesConseilTest
