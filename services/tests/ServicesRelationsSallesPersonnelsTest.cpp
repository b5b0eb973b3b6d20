// Four link services on a small school base: the member rooms of the room
// groups (whose availabilities follow the group, through the real
// availability service, or a recording double where a refusal must be
// staged), the resources of the staff members, the situations of the
// professions and the pupils' homework done. The availabilities lost on
// joining a group and copied back on leaving it, each with the relation in
// one transaction; the priorities renumbered past a failing element; the
// rooms moved to another group after its highest priority, a refused move
// left undone; the attachment of a member's resources creating and deleting
// only the difference; the refusals of absent rows before anything is
// written; and the successes each array operation counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RelationProfessionSituation.h"
#include "services/interfaces/ServiceTrv_RelationSalles.h"
#include "services/interfaces/ServiceTrv_RelationTravailAFaireEleve.h"
#include "services/lesson-book/ImplServiceTrv_RelationTravailAFaireEleve.h"
#include "services/people/ImplServiceTrv_RelationPersonnelRessource.h"
#include "services/people/ImplServiceTrv_RelationProfessionSituation.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "services/tests/HookTransactionsEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Disponibilite.h"
#include "services/timetable/ImplServiceTrv_RelationSalles.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/people/TableTrv_RelationProfessionSituation.h"
#include "tables/people/TableTrv_Situation.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace ServicesRelationsSallesPersonnelsTest {

using DoublesServicesEssai::Liste;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<uint32_t>;
using S = std::vector<std::string>;

class RelationsSallesPersonnels : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceDisponibilite>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationSalles>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationPersonnelRessource>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationProfessionSituation>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationTravailAFaireEleve>(B.Liste(), &B.Base(), B.NetBase());
    Salles = ServicesInvocables::Service<IServiceRelationSalles>(B.Liste());
    Personnels = ServicesInvocables::Service<IServiceRelationPersonnelRessource>(B.Liste());
    Professions = ServicesInvocables::Service<IServiceRelationProfessionSituation>(B.Liste());
    Travaux = ServicesInvocables::Service<IServiceRelationTravailAFaireEleve>(B.Liste());
  }
  void TearDown() override {
    Salles.reset();
    Personnels.reset();
    Professions.reset();
    Travaux.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationSalles& LiensSalles() const { return *Base().XiRelationSalles(); }
  TXiRelationPersonnelRessource& LiensPersonnels() const { return *Base().XiRelationPersonnelRessource(); }
  TXiDisponibilite& Disponibilites() const { return *Base().XiDisponibilite(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&LiensSalles(), &LiensPersonnels(), &Disponibilites(),
                                     Base().XiRelationProfessionSituation(), Base().XiRelationTravailAFaireEleve()});
  }

  uint32_t Salle(const Chaine& ANom, int32_t AOccurrences = 1) {
    TypeSalle salle{};
    salle.Nom = ANom;
    salle.NombreDOccurences = AOccurrences;
    return LigneBrute(*Base().XiSalle(), salle);
  }
  // An availability of the room over the places, every week.
  uint32_t Dispo(uint32_t ASalle, uint32_t ADebut, uint32_t AFin) {
    TypeDisponibilite dispo{};
    dispo.GenreArticle = GA_Salle;
    dispo.NumeroArticle = ASalle;
    dispo.PlaceDebut = ADebut;
    dispo.PlaceFin = AFin;
    dispo.GenreDisponibilite = GD_IndisponibiliteDure;
    dispo.DomaineDisponibilite.InclurePlage(1, 52);
    return LigneBrute(Disponibilites(), dispo);
  }
  // The room's availabilities as "first-last" runs, in table order.
  S Dispos(uint32_t ASalle) const {
    S runs;
    for (const uint32_t d : Disponibilites().NumerosDisponibilitesDArticle(ASalle, GA_Salle).VersTableau()) {
      const TypeDisponibilite dispo = Lire(Disponibilites(), d);
      runs.push_back(std::to_string(dispo.PlaceDebut) + "-" + std::to_string(dispo.PlaceFin));
    }
    return runs;
  }
  uint32_t Lien(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
    TypeRelationSalles lien{};
    lien.NumeroGroupe = AGroupe;
    lien.NumeroSalle = ASalle;
    lien.PrioriteSalle = APriorite;
    return LigneBrute(LiensSalles(), lien);
  }
  uint32_t Priorite(uint32_t ALien) const { return Lire(LiensSalles(), ALien).PrioriteSalle; }
  // The group's members as "room:priority", in the table's order.
  S Membres(uint32_t AGroupe) const {
    S membres;
    for (const uint32_t l : LiensSalles().NumerosRelationsDeGroupe(AGroupe, cRelationsSallesSimples).VersTableau()) {
      const TypeRelationSalles lien = Lire(LiensSalles(), l);
      membres.push_back(std::to_string(lien.NumeroSalle) + ":" + std::to_string(lien.PrioriteSalle));
    }
    return membres;
  }
  static std::string M(uint32_t ASalle, uint32_t APriorite) {
    return std::to_string(ASalle) + ":" + std::to_string(APriorite);
  }

  uint32_t Personnel(const Chaine& ANom) {
    TypePersonnel personnel{};
    personnel.Nom = ANom;
    return LigneBrute(*Base().XiPersonnel(), personnel);
  }
  uint32_t Classe(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t Groupe(const Chaine& ANom) {
    TypeGroupe groupe{};
    groupe.NomQEL = ANom;
    return LigneBrute(*Base().XiGroupe(), groupe);
  }
  uint32_t LienPersonnel(uint32_t APersonnel, TypeGenreRessource AGenre, uint32_t ARessource) {
    uint32_t cree = 0;
    Personnels->Creer(APersonnel, AGenre, ARessource, cree);
    return cree;
  }
  V Ressources(uint32_t APersonnel, TypeGenreRessource AGenre) const {
    return Numeros(LiensPersonnels().GetRessourcesDePersonnel(APersonnel, AGenre).VersTableau());
  }

  // Before the base, which outlives the hooks that write here.
  std::vector<bool> EnTransaction;
  TBaseServicesEssai B;
  IPtr<IServiceRelationSalles> Salles;
  IPtr<IServiceRelationPersonnelRessource> Personnels;
  IPtr<IServiceRelationProfessionSituation> Professions;
  IPtr<IServiceRelationTravailAFaireEleve> Travaux;
};

TEST_F(RelationsSallesPersonnels, EnregistrementsMasque10) {
  using EnregistrementServicesEssai::VerifierEnregistrement;
  VerifierEnregistrement<TServiceRelationSalles, IServiceRelationSalles>(*B.Liste());
  VerifierEnregistrement<TServiceRelationPersonnelRessource, IServiceRelationPersonnelRessource>(*B.Liste());
  VerifierEnregistrement<TServiceRelationProfessionSituation, IServiceRelationProfessionSituation>(*B.Liste());
  VerifierEnregistrement<TServiceRelationTravailAFaireEleve, IServiceRelationTravailAFaireEleve>(*B.Liste());
}

// ---- room groups

TEST_F(RelationsSallesPersonnels, SalleEntreeDansUnGroupePerdSesDisposEtLesRetrouveEnSortant) {
  const uint32_t groupe = Salle(u"Gymnase", 3);
  const uint32_t salle = Salle(u"Terrain A");
  const uint32_t autre = Salle(u"Terrain B");
  Dispo(groupe, 10, 12);
  Dispo(groupe, 20, 21);
  Dispo(salle, 1, 4);
  Dispo(salle, 6, 7);
  Dispo(autre, 30, 31);

  LiensSalles().AjouterHook(new THookTransactionsEssai(&LiensSalles(), B.NetBase(), &EnTransaction));
  uint32_t lien = 0;
  Salles->Creer(groupe, salle, 4, lien);
  ASSERT_NE(lien, 0u);
  const TypeRelationSalles lu = Lire(LiensSalles(), lien);
  EXPECT_EQ(lu.NumeroGroupe, groupe);
  EXPECT_EQ(lu.NumeroSalle, salle);
  EXPECT_EQ(lu.PrioriteSalle, 4u);
  // The room's own availabilities are gone, the group's and the other
  // room's stay.
  EXPECT_EQ(Dispos(salle), S{});
  EXPECT_EQ(Dispos(groupe), (S{"10-12", "20-21"}));
  EXPECT_EQ(Dispos(autre), (S{"30-31"}));

  // Out of the group, the room takes a copy of the group's. Both changes
  // of the relation were made in a transaction.
  Salles->Supprimer(lien);
  EXPECT_EQ(EnTransaction, (std::vector<bool>{true, true}));
  EXPECT_FALSE(LiensSalles().ArticleExiste(lien));
  EXPECT_EQ(Dispos(salle), (S{"10-12", "20-21"}));
  EXPECT_EQ(Dispos(groupe), (S{"10-12", "20-21"}));
  EXPECT_EQ(Dispos(autre), (S{"30-31"}));

  // The whole-row creation: the record receives its ident; a room without
  // availabilities joins as well.
  TypeRelationSalles modele{};
  modele.NumeroGroupe = groupe;
  modele.NumeroSalle = autre;
  modele.PrioriteSalle = 2;
  uint32_t numero = 0;
  Salles->CreerSurModele(modele, numero);
  EXPECT_EQ(modele.Ident, Lire(LiensSalles(), numero).Ident);
  EXPECT_NE(modele.Ident, 0u);
  EXPECT_EQ(Dispos(autre), S{});
}

TEST_F(RelationsSallesPersonnels, SalleRefuseeOuAbsenteNeChangeRien) {
  const uint32_t groupe = Salle(u"Gymnase", 3);
  const uint32_t salle = Salle(u"Terrain A");
  Dispo(salle, 1, 4);
  const uint32_t lien = Lien(groupe, salle, 1);
  Dispo(groupe, 10, 12);
  const std::string avant = Etat();
  uint32_t cree = 0;
  // The same pair twice, a room that does not exist: the table refuses,
  // the availabilities stay.
  EXPECT_ANY_THROW(Salles->Creer(groupe, salle, 2, cree));
  EXPECT_ANY_THROW(Salles->Creer(groupe, salle + 50, 2, cree));
  EXPECT_THROW(Salles->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Salles->Supprimer(lien + 50), EExceptionArticleInexistant);
  EXPECT_THROW(Salles->ModifierPrioriteSalle(0, 3), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  Salles->ModifierPrioriteSalle(lien, 9);
  EXPECT_EQ(Priorite(lien), 9u);
}

// A recording double stands for the availability service: the calls the
// steps make, and the new relation undone when the deletion fails.
TEST_F(RelationsSallesPersonnels, DisposParLeServiceDansLaTransaction) {
  TDoublesServices doubles(B.Liste());
  doubles.Simuler(DescriptionServiceDisponibilite);
  const uint32_t groupe = Salle(u"Gymnase", 3);
  const uint32_t salle = Salle(u"Terrain A");
  const uint32_t d1 = Dispo(salle, 1, 4);
  const uint32_t d2 = Dispo(salle, 6, 7);
  const uint32_t sans = Salle(u"Terrain B");

  uint32_t lien = 0;
  Salles->Creer(groupe, salle, 1, lien);
  // A room without availabilities still asks the service, with no row.
  uint32_t lienSans = 0;
  Salles->Creer(groupe, sans, 2, lienSans);
  Salles->Supprimer(lien);
  EXPECT_EQ(doubles.Journal(), (S{"IServiceDisponibilite.SupprimerTableau(" + Liste({d1, d2}) + ",0)",
                                  "IServiceDisponibilite.SupprimerTableau([],0)",
                                  "IServiceDisponibilite.CopierArticle(2," + std::to_string(groupe) + "," +
                                      std::to_string(salle) + ",1)"}));
  EXPECT_FALSE(LiensSalles().ArticleExiste(lien));

  // A refused deletion of the availabilities undoes the new relation.
  const std::string avant = Etat();
  doubles.EchouerAuAppel(doubles.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  uint32_t cree = 0;
  EXPECT_THROW(Salles->Creer(groupe, salle, 3, cree), Exception);
  EXPECT_EQ(Etat(), avant);
  // A refused copy undoes the deletion of the relation too.
  doubles.EchouerAuAppel(doubles.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(Salles->Supprimer(lienSans), Exception);
  EXPECT_TRUE(LiensSalles().ArticleExiste(lienSans));
  EXPECT_EQ(Etat(), avant);
  doubles.EchouerAuAppel(0, {});
}

TEST_F(RelationsSallesPersonnels, MiseAJourPrioritesSautantLElementEnEchec) {
  const uint32_t groupe = Salle(u"Gymnase", 3);
  const uint32_t a = Salle(u"A");
  const uint32_t b = Salle(u"B");
  const uint32_t c = Salle(u"C");
  const uint32_t la = Lien(groupe, a, 5);
  const uint32_t lb = Lien(groupe, b, 6);
  const uint32_t lc = Lien(groupe, c, 7);

  // The second element fails: the first and third take 1 and 2.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Salles->MiseAJourPrioriteTableau({la, 999, lc}, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{999}));
  EXPECT_EQ(Priorite(la), 1u);
  EXPECT_EQ(Priorite(lc), 2u);
  EXPECT_EQ(Priorite(lb), 6u);

  // In the array's order; every element done answers nil unless asked.
  EXPECT_EQ(Salles->MiseAJourPrioriteTableau({lc, lb, la}, OOT_ContinuerSiErreur).get(), nullptr);
  EXPECT_EQ(Priorite(lc), 1u);
  EXPECT_EQ(Priorite(lb), 2u);
  EXPECT_EQ(Priorite(la), 3u);
  // Rows that already hold their rank are counted and not written.
  LiensSalles().AjouterHook(new THookTransactionsEssai(&LiensSalles(), B.NetBase(), &EnTransaction));
  const IPtr<IResultatOperationTableau> tous =
      Partiel(Salles->MiseAJourPrioriteTableau({lc, lb, la}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(tous, nullptr);
  EXPECT_EQ(tous->NombreReussites(), 3);
  EXPECT_TRUE(EnTransaction.empty());
  EXPECT_EQ(Salles->MiseAJourPrioriteTableau({la, lb, lc}, OOT_ContinuerSiErreur).get(), nullptr);
  EXPECT_EQ(EnTransaction.size(), 2u);
  EXPECT_EQ(Priorite(la), 1u);
  EXPECT_EQ(Priorite(lb), 2u);
  EXPECT_EQ(Priorite(lc), 3u);

  // Under OOT_AnnulerSiErreur the failure stops the loop: the element
  // before it is renumbered, the one after it untried.
  EXPECT_THROW(Salles->MiseAJourPrioriteTableau({lc, 999, la}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Priorite(lc), 1u);
  EXPECT_EQ(Priorite(la), 1u);
}

TEST_F(RelationsSallesPersonnels, RaccrochementApresLaPrioriteMax) {
  const uint32_t ancien = Salle(u"Labos", 2);
  const uint32_t nouveau = Salle(u"Salles info", 4);
  const uint32_t a = Salle(u"Info 1");
  const uint32_t b = Salle(u"Info 2");
  const uint32_t c = Salle(u"Info 3");
  const uint32_t la = Lien(ancien, a, 1);
  const uint32_t lb = Lien(ancien, b, 2);
  const uint32_t lc = Lien(nouveau, c, 5);
  const uint32_t lcAncien = Lien(ancien, c, 3);
  Dispo(ancien, 10, 12);

  // The relation of c to the former group fails (c is already in the new
  // one): it is left as it was, takes no priority, and b comes right
  // after a.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Salles->RaccrochementGroupeTableau({la, lcAncien, lb}, nouveau, 5, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{lcAncien}));
  EXPECT_EQ(Membres(nouveau), (S{M(a, 6), M(b, 7), M(c, 5)}));
  EXPECT_EQ(Membres(ancien), (S{M(c, 3)}));
  EXPECT_TRUE(LiensSalles().ArticleExiste(lcAncien));
  EXPECT_TRUE(LiensSalles().ArticleExiste(lc));
  // The moved rooms took the former group's availabilities and lost them
  // again; the room whose move failed kept its own (none).
  EXPECT_EQ(Dispos(a), S{});
  EXPECT_EQ(Dispos(b), S{});
  EXPECT_EQ(Dispos(c), S{});
  EXPECT_EQ(Dispos(ancien), (S{"10-12"}));
}

TEST_F(RelationsSallesPersonnels, SuppressionsDeSallesComptees) {
  const uint32_t groupe = Salle(u"Gymnase", 3);
  const uint32_t la = Lien(groupe, Salle(u"A"), 1);
  const uint32_t lb = Lien(groupe, Salle(u"B"), 2);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Salles->SupprimerTableau({la, 999, lb}, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{999}));
  EXPECT_EQ(LiensSalles().NbArticles(), 0);
  EXPECT_EQ(Salles->SupprimerTableau({}, OOT_AnnulerSiErreur).get(), nullptr);
  const IPtr<IResultatOperationTableau> vide = Partiel(Salles->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(vide, nullptr);
  EXPECT_EQ(vide->NombreReussites(), 0);
}

// ---- staff members' resources

TEST_F(RelationsSallesPersonnels, AffectationDejaFaiteNeChangeRienEtCompteZero) {
  const uint32_t p = Personnel(u"Durand");
  const uint32_t c1 = Classe(u"6A");
  const uint32_t c2 = Classe(u"6B");
  LienPersonnel(p, TypeGenreRessource::Classe, c1);
  LienPersonnel(p, TypeGenreRessource::Classe, c2);
  const std::string avant = Etat();
  const IPtr<IResultatOperationTableau> partiel = Partiel(Personnels->AffecterLesResourcesAuPersonnel(
      {c2, c1, c2}, TypeGenreRessource::Classe, p, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), V{});
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(
      Personnels->AffecterLesResourcesAuPersonnel({c1, c2}, TypeGenreRessource::Classe, p, OOT_ContinuerSiErreur).get(),
      nullptr);
}

TEST_F(RelationsSallesPersonnels, AffectationCreeEtSupprimeLaDifference) {
  const uint32_t p = Personnel(u"Durand");
  const uint32_t q = Personnel(u"Martin");
  const uint32_t c1 = Classe(u"6A");
  const uint32_t c2 = Classe(u"6B");
  const uint32_t c3 = Classe(u"6C");
  const uint32_t g = Groupe(u"Latin");
  const uint32_t l1 = LienPersonnel(p, TypeGenreRessource::Classe, c1);
  const uint32_t l2 = LienPersonnel(p, TypeGenreRessource::Classe, c2);
  const uint32_t lg = LienPersonnel(p, TypeGenreRessource::Groupe, g);
  const uint32_t lq = LienPersonnel(q, TypeGenreRessource::Classe, c1);

  const IPtr<IResultatOperationTableau> partiel = Partiel(Personnels->AffecterLesResourcesAuPersonnel(
      {c3, c2}, TypeGenreRessource::Classe, p, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Ressources(p, TypeGenreRessource::Classe), (V{c2, c3}));
  // The link kept is the same row; the other genre and the other member
  // are not touched.
  EXPECT_TRUE(LiensPersonnels().ArticleExiste(l2));
  EXPECT_FALSE(LiensPersonnels().ArticleExiste(l1));
  EXPECT_TRUE(LiensPersonnels().ArticleExiste(lg));
  EXPECT_TRUE(LiensPersonnels().ArticleExiste(lq));
  const TypeRelationPersonnelRessource cree =
      Lire(LiensPersonnels(), LiensPersonnels().GetNumeroRelation(p, TypeGenreRessource::Classe, c3));
  EXPECT_EQ(cree.NumeroPersonnel, p);
  EXPECT_EQ(cree.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(cree.NumeroRessource, c3);

  // An empty array takes every class away from him.
  EXPECT_EQ(Personnels->AffecterLesResourcesAuPersonnel({}, TypeGenreRessource::Classe, p, OOT_ContinuerSiErreur).get(),
            nullptr);
  EXPECT_EQ(Ressources(p, TypeGenreRessource::Classe), V{});
  EXPECT_EQ(Ressources(p, TypeGenreRessource::Groupe), (V{g}));
}

TEST_F(RelationsSallesPersonnels, AffectationEchecsSousLeNumeroDeLaRessource) {
  const uint32_t p = Personnel(u"Durand");
  const uint32_t c1 = Classe(u"6A");
  const uint32_t c2 = Classe(u"6B");
  const uint32_t absente = c2 + 50;
  // The missing class fails under its own number, the others go on.
  const IPtr<IResultatOperationTableau> partiel = Partiel(Personnels->AffecterLesResourcesAuPersonnel(
      {absente, c2, c1}, TypeGenreRessource::Classe, p, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{absente}));
  EXPECT_EQ(Ressources(p, TypeGenreRessource::Classe), (V{c1, c2}));

  // Under OOT_AnnulerSiErreur the creations come first, ascending: c3 is
  // created, the missing class after it raises, and the deletion of c1 is
  // not tried.
  const uint32_t c3 = Classe(u"6C");
  EXPECT_THROW(Personnels->AffecterLesResourcesAuPersonnel({c2, c3, absente + 1}, TypeGenreRessource::Classe, p,
                                                           OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(Ressources(p, TypeGenreRessource::Classe), (V{c1, c2, c3}));
}

TEST_F(RelationsSallesPersonnels, PersonnelsCreationEtSuppressions) {
  const uint32_t p = Personnel(u"Durand");
  const uint32_t c1 = Classe(u"6A");
  const uint32_t c2 = Classe(u"6B");
  const std::string avant = Etat();
  uint32_t cree = 0;
  EXPECT_ANY_THROW(Personnels->Creer(p + 50, TypeGenreRessource::Classe, c1, cree));
  EXPECT_ANY_THROW(Personnels->Creer(p, TypeGenreRessource::Classe, c2 + 50, cree));
  EXPECT_EQ(Etat(), avant);
  const uint32_t l1 = LienPersonnel(p, TypeGenreRessource::Classe, c1);
  const uint32_t l2 = LienPersonnel(p, TypeGenreRessource::Classe, c2);
  EXPECT_ANY_THROW(Personnels->Creer(p, TypeGenreRessource::Classe, c1, cree));
  EXPECT_THROW(Personnels->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Personnels->Supprimer(l2 + 50), EExceptionArticleInexistant);

  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Personnels->SupprimerTableau({l1, 999, l2}, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{999}));
  EXPECT_EQ(LiensPersonnels().NbArticles(), 0);
}

// ---- professions' situations and homework done

TEST_F(RelationsSallesPersonnels, ProfessionSituationRefusDesAbsents) {
  TypeProfession profession{};
  profession.LibelleLong = u"Boulanger";
  const uint32_t pro = LigneBrute(*Base().XiProfession(), profession);
  TypeSituation situation{};
  situation.LibelleLong = u"Marié";
  const uint32_t sit = LigneBrute(*Base().XiSituation(), situation);
  const std::string avant = Etat();
  uint32_t cree = 0;
  EXPECT_THROW(Professions->Creer(0, pro, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Professions->Creer(sit + 50, pro, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Professions->Creer(sit, 0, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Professions->Creer(sit, pro + 50, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Professions->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  Professions->Creer(sit, pro, cree);
  ASSERT_NE(cree, 0u);
  const TypeRelationProfessionSituation lu = Lire(*Base().XiRelationProfessionSituation(), cree);
  EXPECT_EQ(lu.NumeroSituation, sit);
  EXPECT_EQ(lu.NumeroProfession, pro);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Professions->SupprimerTableau({999, cree}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{999}));
  EXPECT_EQ(Base().XiRelationProfessionSituation()->NbArticles(), 0);
}

TEST_F(RelationsSallesPersonnels, TravailFaitRefusDesAbsentsEtDate) {
  const uint32_t eleve = B.CreerEleve(u"Petit", 0);
  TypeTravailAFaire travail{};
  travail.Libelle = u"Exercice 3";
  const uint32_t taf = LigneBrute(*Base().XiTravailAFaire(), travail);
  const std::string avant = Etat();
  uint32_t cree = 0;
  EXPECT_THROW(Travaux->Creer(0, taf, 45000.5, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Travaux->Creer(eleve + 50, taf, 45000.5, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Travaux->Creer(eleve, 0, 45000.5, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Travaux->Creer(eleve, taf + 50, 45000.5, cree), EExceptionArticleInexistant);
  EXPECT_THROW(Travaux->ModifierDateRealisation(0, 45001), EExceptionArticleInexistant);
  EXPECT_THROW(Travaux->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  Travaux->Creer(eleve, taf, 45000.5, cree);
  ASSERT_NE(cree, 0u);
  TypeRelationTravailAFaireEleve lu = Lire(*Base().XiRelationTravailAFaireEleve(), cree);
  EXPECT_EQ(lu.NumeroEleve, eleve);
  EXPECT_EQ(lu.NumeroTravailAFaire, taf);
  EXPECT_DOUBLE_EQ(lu.DateRealisation, 45000.5);
  // The pair once only.
  uint32_t double_ = 0;
  EXPECT_ANY_THROW(Travaux->Creer(eleve, taf, 45002, double_));
  Travaux->ModifierDateRealisation(cree, 0);
  lu = Lire(*Base().XiRelationTravailAFaireEleve(), cree);
  EXPECT_DOUBLE_EQ(lu.DateRealisation, 0);

  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Travaux->SupprimerTableau({cree, 999}, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{999}));
  EXPECT_EQ(Base().XiRelationTravailAFaireEleve()->NbArticles(), 0);
}

}  // namespace ServicesRelationsSallesPersonnelsTest
