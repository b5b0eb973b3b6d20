// The relations of the parents' meetings, their three services real on a
// small school base: the subjects of a meeting (the cleaning before a
// subject goes, undone whole when it fails; the guarded changes that write
// nothing for an unchanged value; the copy onto another meeting), the
// guardians of a meeting (whose array deletion counts no success) and the
// teachers' rooms in a session (an assignment moves the room a teacher
// already has).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ExceptionResultat.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ServicesBase.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"
#include "services/interfaces/ServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/meetings/ImplServiceTrv_RelationRencontreMatiere.h"
#include "services/meetings/ImplServiceTrv_RelationRencontreResponsable.h"
#include "services/meetings/ImplServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/structure/ImplServiceTrv_Matiere.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace ServicesRelationsRencontreTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<uint32_t>;

// Counts the modifications a table hears of and refuses the deletion of
// one row (0: none): a step that fails in the middle of a service's work.
class TEcouteRelations final : public THookXi {
 public:
  TEcouteRelations(TXi* AXi, uint32_t ARefuserSuppression) : THookXi(AXi), FRefus(ARefuserSuppression) {}
  bool AvantModification(uint32_t, const void*, const void*) override {
    ++Modifications;
    return true;
  }
  bool AvantSuppression(uint32_t ANumero, const void*) override { return ANumero != FRefus; }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

  int32_t Modifications = 0;

 private:
  uint32_t FRefus;
};

class RelationsRencontre : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationRencontreMatiere>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationRencontreResponsable>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationSessionRencontreProfSalle>(B.Liste(), &B.Base(), B.NetBase());
    Matieres = ServicesInvocables::Service<IServiceRelationRencontreMatiere>(B.Liste());
    Responsables = ServicesInvocables::Service<IServiceRelationRencontreResponsable>(B.Liste());
    Salles = ServicesInvocables::Service<IServiceRelationSessionRencontreProfSalle>(B.Liste());
    TXiMatiere& matieres = *Base().XiMatiere();
    Vide = LigneBrute(matieres, TypeMatiere{});
    matieres.SetNumeroMatiereVide(Vide);
    Maths = Matiere(u"Mathématiques");
    Francais = Matiere(u"Français");
    Anglais = Matiere(u"Anglais");
    Session = SessionRencontre(u"Premier trimestre");
    Session2 = SessionRencontre(u"Deuxième trimestre");
    for (uint32_t& rencontre : Rencontres) {
      TypeRencontre ligne{};
      ligne.NumeroSessionRencontre = Session;
      rencontre = LigneBrute(*Base().XiRencontre(), ligne);
    }
  }
  void TearDown() override {
    Matieres.reset();
    Responsables.reset();
    Salles.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationRencontreMatiere& LiensMatieres() const { return *Base().XiRelationRencontreMatiere(); }
  TXiRelationRencontreResponsable& LiensResponsables() const { return *Base().XiRelationRencontreResponsable(); }
  TXiRelationSessionRencontreProfSalle& LiensSalles() const { return *Base().XiRelationSessionRencontreProfSalle(); }

  uint32_t Matiere(const Chaine& ALibelle) const {
    TypeMatiere matiere{};
    matiere.Libelle = ALibelle;
    matiere.Code = ALibelle.substr(0, 3);
    return Unique(LigneBrute(*Base().XiMatiere(), matiere));
  }
  uint32_t Lien(uint32_t ARencontre, uint32_t AMatiere, uint32_t AMatiereUtilisateur) const {
    return LigneBrute(LiensMatieres(), TypeRelationRencontreMatiere{0, ARencontre, AMatiere, AMatiereUtilisateur});
  }
  uint32_t SessionRencontre(const Chaine& ALibelle) const {
    TypeSessionRencontre session{};
    session.Libelle = ALibelle;
    return Unique(LigneBrute(*Base().XiSessionRencontre(), session));
  }
  // Each guardian and teacher of its own name: their tables keep names
  // unique.
  uint32_t Responsable() {
    TypeResponsable responsable;
    Base().XiResponsable()->InitialiserArticle(responsable);
    responsable.Nom = u"Parent " + IntToStr(++FRang);
    return Unique(LigneBrute(*Base().XiResponsable(), responsable));
  }
  uint32_t Salle(const Chaine& ANom) const {
    TypeSalle salle{};
    salle.Nom = ANom;
    return Unique(LigneBrute(*Base().XiSalle(), salle));
  }
  uint32_t Professeur() {
    TypeProfesseur professeur{};
    professeur.Nom = u"Professeur " + IntToStr(++FRang);
    return Unique(LigneBrute(*Base().XiProfesseur(), professeur));
  }
  // A row the table took (a duplicate name gives 0).
  static uint32_t Unique(uint32_t ANumero) {
    EXPECT_NE(ANumero, 0u);
    return ANumero;
  }
  // The hook, held by the table until the test ends.
  TEcouteRelations* Ecoute(TXi& ATable, uint32_t ARefuserSuppression = 0) const {
    auto* ecoute = new TEcouteRelations(&ATable, ARefuserSuppression);
    ATable.AjouterHook(ecoute);
    return ecoute;
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&LiensMatieres(), &LiensResponsables(), &LiensSalles()});
  }

  TBaseServicesEssai B;
  IPtr<IServiceRelationRencontreMatiere> Matieres;
  IPtr<IServiceRelationRencontreResponsable> Responsables;
  IPtr<IServiceRelationSessionRencontreProfSalle> Salles;
  uint32_t Vide = 0, Maths = 0, Francais = 0, Anglais = 0, Session = 0, Session2 = 0;
  // One meeting per case of the cleaning's table: a meeting has a subject once.
  uint32_t Rencontres[8] = {};

 private:
  int32_t FRang = 0;
};

// ---- Registration

TEST_F(RelationsRencontre, ChaqueServiceEnregistreSousSonGuidAvecLeMasqueDix) {
  const TGUID guids[] = {IServiceRelationRencontreMatiere::IID, IServiceRelationRencontreResponsable::IID,
                         IServiceRelationSessionRencontreProfSalle::IID};
  for (const TGUID& guid : guids) {
    const IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(B.Liste()->Proxy(guid));
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), cMasqueClientsTrvEtVlm);
  }
  EXPECT_NE(dynamic_cast<TServiceRelationRencontreMatiere*>(Matieres.get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceRelationRencontreResponsable*>(Responsables.get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceRelationSessionRencontreProfSalle*>(Salles.get()), nullptr);
}

// ---- Subjects: cleaning before a subject goes

TEST_F(RelationsRencontre, NettoyerSurSuppressionMatiereGardeSupprimeOuMasque) {
  struct Cas {
    const char* Nom;
    uint32_t Matiere;
    uint32_t MatiereUtilisateur;
    bool Gardee;
    uint32_t MatiereApres;
    uint32_t MatiereUtilisateurApres;
  };
  const Cas cas[] = {
      {"matière avec matière utilisateur", Maths, Anglais, true, 0, Anglais},
      {"matière sans matière utilisateur", Maths, 0, false, 0, 0},
      {"matière masquée par la matière vide", Maths, Vide, false, 0, 0},
      {"seulement matière utilisateur d'une relation avec matière", Francais, Maths, true, Francais, Vide},
      {"seulement matière utilisateur d'une relation sans matière", 0, Maths, false, 0, 0},
      {"matière et matière utilisateur", Maths, Maths, false, 0, 0},
      {"autre matière", Francais, Anglais, true, Francais, Anglais},
      {"sans matière", 0, 0, true, 0, 0},
  };
  std::vector<uint32_t> liens;
  for (size_t i = 0; i < std::size(cas); ++i)
    liens.push_back(Lien(Rencontres[i], cas[i].Matiere, cas[i].MatiereUtilisateur));
  Matieres->NettoyerSurSuppressionMatiere(Maths);
  for (size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].Nom);
    TypeRelationRencontreMatiere lien;
    ASSERT_EQ(LiensMatieres().TryLireArticle(liens[i], lien), cas[i].Gardee);
    if (!cas[i].Gardee) continue;
    EXPECT_EQ(lien.NumeroRencontre, Rencontres[i]);
    EXPECT_EQ(lien.NumeroMatiere, cas[i].MatiereApres);
    EXPECT_EQ(lien.NumeroMatiereUtilisateur, cas[i].MatiereUtilisateurApres);
  }
  EXPECT_EQ(LiensMatieres().NbArticles(), 4);
}

// Subject 0 would empty every relation without subject, the empty subject
// would take away the relations it hides: refused, like a missing subject.
TEST_F(RelationsRencontre, NettoyerSurSuppressionMatiereRefuseUneMatiereQuiNePeutPartir) {
  Lien(Rencontres[0], 0, 0);
  Lien(Rencontres[0], Maths, Vide);
  Lien(Rencontres[1], Francais, 0);
  const std::string avant = Etat();
  EXPECT_THROW(Matieres->NettoyerSurSuppressionMatiere(0), EExceptionArticleInexistant);
  EXPECT_THROW(Matieres->NettoyerSurSuppressionMatiere(Anglais + 50), EExceptionArticleInexistant);
  EXPECT_THROW(Matieres->NettoyerSurSuppressionMatiere(Vide), EResultat);
  EXPECT_EQ(Etat(), avant);
}

// A relation that cannot go in the second step undoes the changes and
// deletions of the first.
TEST_F(RelationsRencontre, NettoyerSurSuppressionMatiereEchoueSansRienChanger) {
  Lien(Rencontres[0], Maths, Anglais);
  Lien(Rencontres[1], Maths, 0);
  Lien(Rencontres[2], Francais, Maths);
  const uint32_t dernier = Lien(Rencontres[3], 0, Maths);
  const std::string avant = Etat();
  Ecoute(LiensMatieres(), dernier);
  // The table's refusal, told as a refusal, the row being there.
  EXPECT_EQ(MessageDe([&] { Matieres->NettoyerSurSuppressionMatiere(Maths); }), u"Suppression impossible");
  EXPECT_EQ(Etat(), avant);
}

// ---- Subjects: creation, copy, changes, deletion

TEST_F(RelationsRencontre, CreerEtCreerSurModele) {
  uint32_t cree = 0;
  Matieres->Creer(Rencontres[0], Maths, cree);
  const TypeRelationRencontreMatiere lien = Lire(LiensMatieres(), cree);
  EXPECT_EQ(lien.NumeroRencontre, Rencontres[0]);
  EXPECT_EQ(lien.NumeroMatiere, Maths);
  EXPECT_EQ(lien.NumeroMatiereUtilisateur, 0u);
  TypeRelationRencontreMatiere modele{0, Rencontres[1], Francais, Anglais};
  uint32_t cree2 = 0;
  Matieres->CreerSurModele(modele, cree2);
  const TypeRelationRencontreMatiere copie = Lire(LiensMatieres(), cree2);
  EXPECT_EQ(copie.Ident, modele.Ident);
  EXPECT_NE(copie.Ident, lien.Ident);
  EXPECT_EQ(copie.NumeroMatiereUtilisateur, Anglais);

  // The table refuses a missing meeting and a subject the meeting has.
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Matieres->Creer(Rencontres[7] + 50, Maths, cree));
  EXPECT_ANY_THROW(Matieres->Creer(Rencontres[0], Maths, cree));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsRencontre, DupliquerVersUneAutreRencontre) {
  const uint32_t lien = Lien(Rencontres[0], Maths, Anglais);
  Matieres->Dupliquer(lien, Rencontres[2]);
  TCardinalDynArray copies;
  LiensMatieres().NumerosRelationsDeRencontre(Rencontres[2], copies);
  ASSERT_EQ(copies.Length(), 1);
  const TypeRelationRencontreMatiere copie = Lire(LiensMatieres(), copies[0]);
  EXPECT_EQ(copie.NumeroMatiere, Maths);
  EXPECT_EQ(copie.NumeroMatiereUtilisateur, Anglais);
  EXPECT_NE(copie.Ident, Lire(LiensMatieres(), lien).Ident);

  const std::string avant = Etat();
  EXPECT_THROW(Matieres->Dupliquer(lien, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Matieres->Dupliquer(lien, Rencontres[7] + 50), EExceptionArticleInexistant);
  EXPECT_THROW(Matieres->Dupliquer(0, Rencontres[3]), EExceptionArticleInexistant);
  EXPECT_THROW(Matieres->Dupliquer(lien + 50, Rencontres[3]), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsRencontre, ModifierMatieresEcritSeulementUneValeurNouvelle) {
  using TModifier = std::function<void(uint32_t, uint32_t)>;
  struct Cas {
    const char* Nom;
    TModifier Modifier;
    uint32_t TypeRelationRencontreMatiere::*Champ;
  };
  const Cas cas[] = {
      {"matière", [this](uint32_t L, uint32_t M) { Matieres->ModifierMatiere(L, M); },
       &TypeRelationRencontreMatiere::NumeroMatiere},
      {"matière utilisateur", [this](uint32_t L, uint32_t M) { Matieres->ModifierMatiereUtilisateur(L, M); },
       &TypeRelationRencontreMatiere::NumeroMatiereUtilisateur},
  };
  const TEcouteRelations* ecoute = Ecoute(LiensMatieres());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t lien = Lien(Rencontres[1], Francais, Francais);
    const int32_t ecritures = ecoute->Modifications;
    c.Modifier(lien, Francais);
    EXPECT_EQ(ecoute->Modifications, ecritures);
    c.Modifier(lien, Anglais);
    EXPECT_EQ(ecoute->Modifications, ecritures + 1);
    EXPECT_EQ(Lire(LiensMatieres(), lien).*c.Champ, Anglais);
    c.Modifier(lien, 0);
    EXPECT_EQ(Lire(LiensMatieres(), lien).*c.Champ, 0u);

    const std::string avant = Etat();
    EXPECT_THROW(c.Modifier(lien, Anglais + 50), EExceptionArticleInexistant);
    EXPECT_THROW(c.Modifier(0, Anglais), EExceptionArticleInexistant);
    EXPECT_THROW(c.Modifier(lien + 50, Anglais), EExceptionArticleInexistant);
    EXPECT_EQ(Etat(), avant);
    EXPECT_EQ(ecoute->Modifications, ecritures + 2);
    ASSERT_TRUE(LiensMatieres().Supprimer(lien));
  }
  // A subject the meeting already has: refused by the table, unchanged.
  const uint32_t maths = Lien(Rencontres[2], Maths, 0);
  const uint32_t francais = Lien(Rencontres[2], Francais, 0);
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Matieres->ModifierMatiere(francais, Maths));
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Lire(LiensMatieres(), maths).NumeroMatiere, Maths);
}

TEST_F(RelationsRencontre, TableauxDesMatieresComptentLesSucces) {
  const uint32_t a = Lien(Rencontres[0], Maths, 0);
  const uint32_t b = Lien(Rencontres[1], Maths, 0);
  const uint32_t c = Lien(Rencontres[2], Maths, 0);
  const IPtr<IResultatOperationTableau> modifies = Partiel(Matieres->ModifierMatiereUtilisateurTableau(
      std::vector<uint32_t>{a, b}, Anglais, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(modifies);
  EXPECT_EQ(modifies->NombreReussites(), 2);
  EXPECT_EQ(Lire(LiensMatieres(), b).NumeroMatiereUtilisateur, Anglais);

  Ecoute(LiensMatieres(), b);
  const IPtr<IResultatOperationTableau> supprimes =
      Partiel(Matieres->SupprimerTableau(std::vector<uint32_t>{a, b, c}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(supprimes);
  EXPECT_EQ(supprimes->NombreReussites(), 2);
  EXPECT_EQ(Numeros(supprimes->NumerosEnErreur()), (V{b}));
  EXPECT_EQ(LiensMatieres().NbArticles(), 1);
  EXPECT_THROW(Matieres->Supprimer(0), EExceptionArticleInexistant);
}

// ---- Guardians

TEST_F(RelationsRencontre, ResponsablesCreerModifierSupprimer) {
  const uint32_t parent = Responsable();
  const uint32_t autre = Responsable();
  uint32_t lien = 0;
  Responsables->Creer(Rencontres[0], parent, lien);
  EXPECT_EQ(LiensResponsables().NumeroRelation(Rencontres[0], parent), lien);

  // Written even when unchanged.
  TEcouteRelations* ecoute = Ecoute(LiensResponsables());
  Responsables->ModifierResponsable(lien, parent);
  EXPECT_EQ(ecoute->Modifications, 1);
  Responsables->ModifierResponsable(lien, autre);
  EXPECT_EQ(Lire(LiensResponsables(), lien).NumeroResponsable, autre);

  const std::string avant = Etat();
  EXPECT_THROW(Responsables->ModifierResponsable(lien, autre + 50), EExceptionArticleInexistant);
  // Accepted by the service, refused by the table: a meeting's relation
  // names a guardian.
  EXPECT_ANY_THROW(Responsables->ModifierResponsable(lien, 0));
  EXPECT_ANY_THROW(Responsables->Creer(Rencontres[0], autre, lien));
  EXPECT_THROW(Responsables->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  Responsables->Supprimer(lien);
  EXPECT_EQ(LiensResponsables().NbArticles(), 0);
}

TEST_F(RelationsRencontre, SupprimerTableauDesResponsablesNeCompteAucunSucces) {
  std::vector<uint32_t> liens;
  for (const uint32_t rencontre : Rencontres) {
    uint32_t lien = 0;
    Responsables->Creer(rencontre, Responsable(), lien);
    liens.push_back(lien);
  }
  const IPtr<IResultat> resultat = Responsables->SupprimerTableau(liens, OOT_ContinuerSiErreurRetourSucces);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(resultat->NombreResultats(), 0);
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(LiensResponsables().NbArticles(), 0);

  uint32_t lien = 0;
  Responsables->Creer(Rencontres[0], Responsable(), lien);
  EXPECT_FALSE(Responsables->SupprimerTableau(std::vector<uint32_t>{lien}, OOT_ContinuerSiErreur));
  EXPECT_THROW(Responsables->SupprimerTableau(std::vector<uint32_t>{0}, OOT_AnnulerSiErreur), EResultat);
}

// ---- Teachers' rooms

TEST_F(RelationsRencontre, AffecterSalleDeplaceLaSalleDuProfesseurOuEnCree) {
  const uint32_t prof = Professeur();
  const uint32_t autreProf = Professeur();
  const uint32_t salleA = Salle(u"A"), salleB = Salle(u"B"), salleC = Salle(u"C");
  uint32_t existant = 0;
  Salles->Creer(prof, salleA, Session, existant);
  uint32_t ailleurs = 0;
  Salles->Creer(prof, salleA, Session2, ailleurs);

  // He has a room in the session: that relation moves, no other is made.
  uint32_t cree = 0;
  Salles->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(prof, Session, salleB, cree);
  EXPECT_EQ(cree, existant);
  EXPECT_EQ(Lire(LiensSalles(), existant).NumeroSalle, salleB);
  EXPECT_EQ(Lire(LiensSalles(), ailleurs).NumeroSalle, salleA);
  EXPECT_EQ(LiensSalles().NbArticles(), 2);

  // He has none: a relation is made.
  Salles->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(autreProf, Session, salleC, cree);
  ASSERT_NE(cree, 0u);
  const TypeRelationSessionRencontreProfSalle nouvelle = Lire(LiensSalles(), cree);
  EXPECT_EQ(nouvelle.NumeroProfesseur, autreProf);
  EXPECT_EQ(nouvelle.NumeroSalle, salleC);
  EXPECT_EQ(nouvelle.NumeroSessionRencontre, Session);
  EXPECT_EQ(LiensSalles().NbArticles(), 3);

  // A missing room changes nothing, whichever way.
  const std::string avant = Etat();
  EXPECT_THROW(Salles->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(prof, Session, 0, cree),
               EExceptionArticleInexistant);
  EXPECT_ANY_THROW(
      Salles->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(prof, Session2 + 50, salleC + 50, cree));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsRencontre, SallesModifierEtSupprimer) {
  const uint32_t prof = Professeur();
  const uint32_t salleA = Salle(u"A"), salleB = Salle(u"B");
  uint32_t lien = 0;
  Salles->Creer(prof, salleA, Session, lien);
  TEcouteRelations* ecoute = Ecoute(LiensSalles());
  Salles->ModifierSalle(lien, salleA);
  EXPECT_EQ(ecoute->Modifications, 1);
  Salles->ModifierSalle(lien, salleB);
  EXPECT_EQ(Lire(LiensSalles(), lien).NumeroSalle, salleB);

  const std::string avant = Etat();
  EXPECT_THROW(Salles->ModifierSalle(lien, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Salles->ModifierSalle(lien, salleB + 50), EExceptionArticleInexistant);
  EXPECT_THROW(Salles->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  uint32_t second = 0;
  Salles->Creer(prof, salleA, Session2, second);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Salles->SupprimerTableau(std::vector<uint32_t>{lien, second}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(LiensSalles().NbArticles(), 0);
}

// ---- A subject's deletion through the subjects' service

// The subjects' service real over the relations' service, every other
// service it calls a double; the double of the training modules' subjects,
// called after the meetings' relations are cleaned, refuses on demand.
class RelationsRencontreSuppressionMatiere : public RelationsRencontre {
 protected:
  void SetUp() override {
    RelationsRencontre::SetUp();
    for (int32_t i = 0; i < NombreDescriptionsServices(); ++i) {
      const TDescriptionService& description = DescriptionServiceNumero(i);
      if (description.Guid == IServiceMatiere::IID || description.Guid == IServiceRelationRencontreMatiere::IID ||
          description.Guid == IServiceRelationRencontreResponsable::IID ||
          description.Guid == IServiceRelationSessionRencontreProfSalle::IID)
        continue;
      const bool refus = description.Guid == IServiceRelationMatiereMEF::IID;
      D.Simuler(description, [this, refus](int32_t, void* const*) {
        if (refus && Refuser) throw Exception(u"refusé");
      });
    }
    CreerService<TServiceMatiere>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceMatiere>(B.Liste());
  }
  void TearDown() override {
    Service.reset();
    RelationsRencontre::TearDown();
  }

  TDoublesServices D{B.Liste()};
  IPtr<IServiceMatiere> Service;
  bool Refuser = false;
};

TEST_F(RelationsRencontreSuppressionMatiere, LesRelationsSuiventLaMatiereOuRienNeChange) {
  const uint32_t gardee = Lien(Rencontres[0], Maths, Anglais);
  const uint32_t supprimee = Lien(Rencontres[1], Maths, 0);
  const uint32_t masquee = Lien(Rencontres[2], Francais, Maths);
  const std::string avant = Etat();

  Refuser = true;
  EXPECT_ANY_THROW(Service->Supprimer(Maths));
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Base().XiMatiere()->ArticleExiste(Maths));

  Refuser = false;
  Service->Supprimer(Maths);
  EXPECT_FALSE(Base().XiMatiere()->ArticleExiste(Maths));
  EXPECT_EQ(Lire(LiensMatieres(), gardee).NumeroMatiere, 0u);
  EXPECT_FALSE(LiensMatieres().ArticleExiste(supprimee));
  EXPECT_EQ(Lire(LiensMatieres(), masquee).NumeroMatiereUtilisateur, Vide);
}

}  // namespace ServicesRelationsRencontreTest
