// The lesson-book visas and the timetable's constraint violations on a small
// school base.
// Visas: their registration; the creations (the four fields of Creer as
// given, the date with its time of day; a missing entry or person refused by
// the table, nothing made); the changes of date and comment; the checks,
// which refuse only a number of no row since the table protects no visa; the
// deletion without transaction; the array forms under the three options;
// and, between two copies of a base whose rows share idents but not
// numbers, a visa created through the link: the person travels by the table
// of his genre.
// Violations: the records written whole; a course link filled with its
// course's and accomplice's fathers (the accomplice's left as given without
// one), a reference of no row refused before anything is made; the changes,
// which keep the caller's Ident and so are refused by the table when it is
// not the stored one; a violation's deletion with its links, in one
// transaction that a failure at any step undoes whole.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "datacore/NetBase.h"
#include "datacore/SessionDeTravail.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "link/tests/InvocateurBouclageEssai.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "services/lesson-book/ImplServiceTrv_VisaCahierDeTexte.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Violation.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationViolationCours.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Violation.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"

namespace ServicesVisasEtViolationsTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using namespace ResultatsServicesEssai;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

TypeProfesseur ProfesseurNomme(const Chaine& ANom) {
  TypeProfesseur professeur{};
  professeur.Nom = ANom;
  return professeur;
}

TypePersonnel PersonnelNomme(const Chaine& ANom) {
  TypePersonnel personnel{};
  personnel.Nom = ANom;
  return personnel;
}

// The fields of two course links equal (their records have padding).
void ExpectLiensEgaux(const TypeRelationViolationCours& A, const TypeRelationViolationCours& B, const char* ACas) {
  EXPECT_EQ(A.Ident, B.Ident) << ACas;
  EXPECT_EQ(A.FNumeroCours, B.FNumeroCours) << ACas;
  EXPECT_EQ(A.FNumeroViolation, B.FNumeroViolation) << ACas;
  EXPECT_EQ(A.FNumeroCoursPere, B.FNumeroCoursPere) << ACas;
  EXPECT_TRUE(A.FDomaineVioleSiCoursAbsent == B.FDomaineVioleSiCoursAbsent) << ACas;
  EXPECT_EQ(A.FContribution.FNumeroCompliceEsclave, B.FContribution.FNumeroCompliceEsclave) << ACas;
  EXPECT_EQ(A.FContribution.FNumeroPereDeCompliceEsclave, B.FContribution.FNumeroPereDeCompliceEsclave) << ACas;
  EXPECT_TRUE(A.FContribution.FDomaineContribue == B.FContribution.FDomaineContribue) << ACas;
  EXPECT_EQ(std::memcmp(A.FContribution.FQuantiteContribuee.Octets, B.FContribution.FQuantiteContribuee.Octets,
                        sizeof A.FContribution.FQuantiteContribuee.Octets),
            0)
      << ACas;
}

// The fields of two violations equal, the weekly values byte for byte.
void ExpectViolationsEgales(const TypeViolation& A, const TypeViolation& B) {
  EXPECT_EQ(A.Ident, B.Ident);
  EXPECT_EQ(std::memcmp(&A.FIdentite, &B.FIdentite, sizeof A.FIdentite), 0);
  EXPECT_TRUE(A.FDomaineViole == B.FDomaineViole);
  EXPECT_EQ(std::memcmp(A.FQuantiteHebdo, B.FQuantiteHebdo, sizeof A.FQuantiteHebdo), 0);
  EXPECT_EQ(std::memcmp(A.FNbComplicesHebdo, B.FNbComplicesHebdo, sizeof A.FNbComplicesHebdo), 0);
  EXPECT_EQ(A.FDebutDP, B.FDebutDP);
  EXPECT_EQ(A.FDureeDP, B.FDureeDP);
}

// A date with its time of day: a visa keeps both.
constexpr TDateTime cDateVisa = 45000.75;

// Notes each deletion of its table ("name number", with " T" when the base
// was in a transaction then) in a journal shared by several tables, and
// refuses the deletion of the row Refusee.
class THookSuppressionsEssai final : public THookXi {
 public:
  THookSuppressionsEssai(TXi* AXi, const std::string& ANom, TNetBase* ANetBase, V* AJournal)
      : THookXi(AXi), FNom(ANom), FNetBase(ANetBase), FJournal(AJournal) {}
  bool AvantSuppression(uint32_t ANumero, const void*) override { return ANumero != Refusee; }
  void ApresSuppression(uint32_t ANumero) override {
    FJournal->push_back(FNom + " " + N(ANumero) + (FNetBase->EnTransaction() ? " T" : ""));
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

  uint32_t Refusee = 0;

 private:
  std::string FNom;
  TNetBase* FNetBase;
  V* FJournal;
};

// ---- Visas

class Visas : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceVisaCahierDeTexte>(B.Liste(), &Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceVisaCahierDeTexte>(B.Liste());
    Cahier = LigneBrute(*Base().XiCahierDeTexte(), TypeCahierDeTexte{});
    AutreCahier = LigneBrute(*Base().XiCahierDeTexte(), TypeCahierDeTexte{});
    Professeur = LigneBrute(*Base().XiProfesseur(), ProfesseurNomme(u"PROF"));
    AutreProfesseur = LigneBrute(*Base().XiProfesseur(), ProfesseurNomme(u"PROF2"));
    Personnel = LigneBrute(*Base().XiPersonnel(), PersonnelNomme(u"PERSONNEL"));
    TypeInspecteurPedagogique inspecteur{};
    inspecteur.Nom = u"IPR";
    Inspecteur = LigneBrute(*Base().XiInspecteurPedagogique(), inspecteur);
    Hook = new THookSuppressionsEssai(&Xi(), "visa", B.NetBase(), &Journal);
    Xi().AjouterHook(Hook);
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiVisaCahierDeTexte& Xi() const { return *Base().XiVisaCahierDeTexte(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi()}); }
  // Every visa gone, through the table.
  void Vider() {
    for (const uint32_t visa : NumerosArticles(Xi())) ASSERT_TRUE(Xi().Supprimer(visa));
  }

  uint32_t Visa(TypeGenreIndividu AGenre, uint32_t AIndividu, uint32_t ACahier = 0) {
    uint32_t cree = 0;
    S->Creer(ACahier == 0 ? Cahier : ACahier, AGenre, AIndividu, cDateVisa, cree);
    return cree;
  }

  TBaseServicesEssai B;
  IPtr<IServiceVisaCahierDeTexte> S;
  uint32_t Cahier = 0;
  uint32_t AutreCahier = 0;
  uint32_t Professeur = 0;
  uint32_t AutreProfesseur = 0;
  uint32_t Personnel = 0;
  uint32_t Inspecteur = 0;
  THookSuppressionsEssai* Hook = nullptr;
  V Journal;
};

TEST_F(Visas, RecenseAvecLeMasqueDix) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceVisaCahierDeTexte::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_TRUE(dynamic_cast<TProxyAutoServiceInvocable*>(proxy.get()));
  EXPECT_EQ(proxy->GetTypesClient(), cMasqueClientsTrvEtVlm);
  EXPECT_TRUE(dynamic_cast<TServiceVisaCahierDeTexte*>(S.get()));
}

TEST_F(Visas, CreationsEtChangements) {
  // Creer: the table's defaults with the four fields as given.
  const uint32_t visa = Visa(tGI_Professeur, Professeur);
  ASSERT_NE(visa, 0u);
  TypeVisaCahierDeTexte lu = Lire(Xi(), visa);
  EXPECT_NE(lu.Ident, 0u);
  EXPECT_EQ(lu.NumeroCahierDeTexte, Cahier);
  EXPECT_EQ(lu.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(lu.NumeroIndividu, Professeur);
  EXPECT_EQ(lu.DateVisa, cDateVisa);
  EXPECT_EQ(lu.Commentaire, u"");

  // CreerSurModele: the record whole; the caller's gets the table's ident.
  TypeVisaCahierDeTexte modele{};
  modele.NumeroCahierDeTexte = AutreCahier;
  modele.GenreIndividu = tGI_Inspecteur;
  modele.NumeroIndividu = Inspecteur;
  modele.DateVisa = 44000.5;
  modele.Commentaire = u"Vu";
  uint32_t surModele = 0;
  S->CreerSurModele(modele, surModele);
  ASSERT_NE(surModele, 0u);
  lu = Lire(Xi(), surModele);
  EXPECT_EQ(lu.Ident, modele.Ident);
  EXPECT_EQ(lu.NumeroCahierDeTexte, AutreCahier);
  EXPECT_EQ(lu.GenreIndividu, tGI_Inspecteur);
  EXPECT_EQ(lu.NumeroIndividu, Inspecteur);
  EXPECT_EQ(lu.DateVisa, 44000.5);
  EXPECT_EQ(lu.Commentaire, u"Vu");

  // One field each, the others kept.
  S->ModifierDateVisa(visa, 45100.25);
  S->ModifierCommentaire(visa, u"Cahier à jour");
  lu = Lire(Xi(), visa);
  EXPECT_EQ(lu.DateVisa, 45100.25);
  EXPECT_EQ(lu.Commentaire, u"Cahier à jour");
  EXPECT_EQ(lu.NumeroIndividu, Professeur);
  EXPECT_EQ(Lire(Xi(), surModele).Commentaire, u"Vu");
}

// The service tests no existence of its own: the table refuses an entry or a
// person of no row (the person looked for in the table of his genre), and
// nothing is made.
TEST_F(Visas, CreerRefuseParLaTable) {
  const struct {
    const char* nom;
    uint32_t cahier;
    TypeGenreIndividu genre;
    uint32_t individu;
  } cas[] = {
      {"cahier absent", 999, tGI_Professeur, Professeur},
      {"professeur absent", Cahier, tGI_Professeur, 999},
      // A teacher's number, which no staff member has.
      {"personnel absent", Cahier, tGI_Personnel, AutreProfesseur},
  };
  ASSERT_FALSE(Base().XiPersonnel()->ArticleExiste(AutreProfesseur));
  for (const auto& c : cas) {
    const std::string avant = Etat();
    uint32_t cree = 0;
    EXPECT_THROW(S->Creer(c.cahier, c.genre, c.individu, cDateVisa, cree), EExceptionReferencementInvalide) << c.nom;
    EXPECT_EQ(Etat(), avant) << c.nom;
  }
  // The same person numbers are taken in their own genre's tables.
  EXPECT_NE(Visa(tGI_Personnel, Personnel), 0u);
  EXPECT_NE(Visa(tGI_Inspecteur, Inspecteur), 0u);
}

// The table protects no visa: whoever signed, every visa is changed and
// deleted; the checks refuse only a number of no row, with the missing
// article's exception and nothing changed.
TEST_F(Visas, ControlesRefusentSeulementLesNumerosSansLigne) {
  const uint32_t visas[] = {Visa(tGI_Professeur, Professeur), Visa(tGI_Personnel, Personnel),
                            Visa(tGI_Inspecteur, Inspecteur)};
  const struct {
    const char* nom;
    std::function<void(uint32_t)> appel;
  } cas[] = {
      {"ModifierDateVisa", [&](uint32_t N) { S->ModifierDateVisa(N, 1.0); }},
      {"ModifierCommentaire", [&](uint32_t N) { S->ModifierCommentaire(N, u"x"); }},
      {"Supprimer", [&](uint32_t N) { S->Supprimer(N); }},
  };
  for (const auto& c : cas)
    for (const uint32_t numero : {0u, 999u}) {
      const std::string avant = Etat();
      EXPECT_THROW(c.appel(numero), EExceptionArticleInexistant) << c.nom << " " << numero;
      EXPECT_EQ(Etat(), avant) << c.nom << " " << numero;
    }
  for (const uint32_t visa : visas) {
    S->ModifierDateVisa(visa, 2.0);
    S->ModifierCommentaire(visa, u"ok");
    EXPECT_EQ(Lire(Xi(), visa).DateVisa, 2.0);
    EXPECT_EQ(Lire(Xi(), visa).Commentaire, u"ok");
  }
  for (const uint32_t visa : visas) S->Supprimer(visa);
  EXPECT_EQ(Xi().NbArticles(), 0u);
  // Nothing refers to a visa: each deletion alone, outside any transaction.
  EXPECT_EQ(Journal, (V{"visa " + N(visas[0]), "visa " + N(visas[1]), "visa " + N(visas[2])}));
}

// Each array form: the second of three elements without row; every element
// that succeeds is counted.
TEST_F(Visas, TableauxSousLesTroisOptions) {
  using TAppel = std::function<IPtr<IResultat>(const std::vector<uint32_t>&, TypeOptionOperationTableau)>;
  const struct {
    const char* nom;
    TAppel appel;
    const char16_t* message;
    // Whether the element was done.
    std::function<bool(uint32_t)> fait;
  } cas[] = {
      {"ModifierDateVisaTableau",
       [&](const std::vector<uint32_t>& T, TypeOptionOperationTableau O) {
         return S->ModifierDateVisaTableau(T, 9.5, O);
       },
       u"Erreur(s) lors de la modification d'un tableau d'articles",
       [&](uint32_t N) { return Lire(Xi(), N).DateVisa == 9.5; }},
      {"ModifierCommentaireTableau",
       [&](const std::vector<uint32_t>& T, TypeOptionOperationTableau O) {
         return S->ModifierCommentaireTableau(T, u"lu", O);
       },
       u"Erreur(s) lors de la modification d'un tableau d'articles",
       [&](uint32_t N) { return Lire(Xi(), N).Commentaire == u"lu"; }},
      {"SupprimerTableau",
       [&](const std::vector<uint32_t>& T, TypeOptionOperationTableau O) { return S->SupprimerTableau(T, O); },
       u"Erreur(s) lors de la suppression d'un tableau d'articles", [&](uint32_t N) { return !Xi().ArticleExiste(N); }},
  };
  for (const auto& c : cas) {
    // Option 0: the first done, the failure raised with the partial result,
    // the third left.
    uint32_t a = Visa(tGI_Professeur, Professeur);
    uint32_t b = Visa(tGI_Personnel, Personnel);
    try {
      c.appel({a, 999, b}, OOT_AnnulerSiErreur);
      ADD_FAILURE() << c.nom << ": EResultat attendue";
    } catch (EResultat& e) {
      const IPtr<IResultatOperationTableau> partiel = Partiel(e.GetResultat());
      ASSERT_TRUE(partiel) << c.nom;
      EXPECT_EQ(partiel->NombreReussites(), 1) << c.nom;
      EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{999}) << c.nom;
    }
    EXPECT_TRUE(c.fait(a)) << c.nom;
    EXPECT_FALSE(c.fait(b)) << c.nom;
    Vider();
    for (const TypeOptionOperationTableau option : {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
      // Both others done and counted, the failure its element's.
      a = Visa(tGI_Professeur, Professeur);
      b = Visa(tGI_Personnel, Personnel);
      const IPtr<IResultat> resultat = c.appel({a, 999, b}, option);
      ASSERT_TRUE(Partiel(resultat)) << c.nom << " " << option;
      EXPECT_TRUE(resultat->EstErreur()) << c.nom;
      EXPECT_EQ(resultat->GetMessage(), c.message) << c.nom;
      EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2) << c.nom << " " << option;
      EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{999}) << c.nom;
      EXPECT_EQ(resultat->NombreResultats(), 1) << c.nom;
      EXPECT_TRUE(c.fait(a) && c.fait(b)) << c.nom << " " << option;
      Vider();
      // Nothing fails: nil under option 1, a partial result of two
      // successes under option 2.
      a = Visa(tGI_Professeur, Professeur);
      b = Visa(tGI_Personnel, Personnel);
      const IPtr<IResultat> sansEchec = c.appel({a, b}, option);
      if (option == OOT_ContinuerSiErreur) {
        EXPECT_FALSE(sansEchec) << c.nom;
      } else {
        ASSERT_TRUE(Partiel(sansEchec)) << c.nom;
        EXPECT_FALSE(sansEchec->EstErreur()) << c.nom;
        EXPECT_EQ(Partiel(sansEchec)->NombreReussites(), 2) << c.nom;
      }
      EXPECT_TRUE(c.fait(a) && c.fait(b)) << c.nom << " " << option;
      Vider();
    }
    // An empty array: nil, nil, an empty partial result.
    EXPECT_FALSE(c.appel({}, OOT_AnnulerSiErreur)) << c.nom;
    EXPECT_FALSE(c.appel({}, OOT_ContinuerSiErreur)) << c.nom;
    const IPtr<IResultat> vide = c.appel({}, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(Partiel(vide)) << c.nom;
    EXPECT_EQ(Partiel(vide)->NombreReussites(), 0) << c.nom;
    EXPECT_EQ(vide->NombreResultats(), 0) << c.nom;
  }
}

// ---- Visas over the link

// A row given its ident, as the other copy of the base has it.
template <class T>
uint32_t LigneDIdent(TXiClientServeur<T>& ATable, uint32_t AIdent, T ARecord) {
  ARecord.Ident = AIdent;
  return ATable.CreerArticle(ARecord);
}

// The server's copy holds one more teacher, staff member and entry than the
// client's, ahead of the shared ones: the numbers differ, the idents agree.
// The client calls the visas' service through a proxy of its own base whose
// calls the server's list serves with the local service.
TEST(VisasParLeLien, LaPersonneVoyageParLaTableDeSonGenre) {
  DeclarerServicesInterfaces();
  TBaseServicesEssai serveur;
  TBaseServicesEssai client;
  TBaseXiTrv& bs = serveur.Base();
  TBaseXiTrv& bc = client.Base();
  LigneDIdent(*bs.XiProfesseur(), 41, ProfesseurNomme(u"P41"));
  LigneDIdent(*bs.XiProfesseur(), 42, ProfesseurNomme(u"P42"));
  const uint32_t professeurServeur = LigneDIdent(*bs.XiProfesseur(), 43, ProfesseurNomme(u"P43"));
  LigneDIdent(*bc.XiProfesseur(), 42, ProfesseurNomme(u"P42"));
  const uint32_t professeurClient = LigneDIdent(*bc.XiProfesseur(), 43, ProfesseurNomme(u"P43"));
  // The staff member of the teacher's number on the client is another one.
  LigneDIdent(*bs.XiPersonnel(), 50, PersonnelNomme(u"S50"));
  const uint32_t personnelServeur = LigneDIdent(*bs.XiPersonnel(), 52, PersonnelNomme(u"S52"));
  LigneDIdent(*bc.XiPersonnel(), 51, PersonnelNomme(u"S51"));
  const uint32_t personnelClient = LigneDIdent(*bc.XiPersonnel(), 52, PersonnelNomme(u"S52"));
  LigneDIdent(*bs.XiCahierDeTexte(), 61, TypeCahierDeTexte{});
  const uint32_t cahierServeur = LigneDIdent(*bs.XiCahierDeTexte(), 62, TypeCahierDeTexte{});
  const uint32_t cahierClient = LigneDIdent(*bc.XiCahierDeTexte(), 62, TypeCahierDeTexte{});
  ASSERT_NE(professeurServeur, professeurClient);
  ASSERT_EQ(personnelClient, professeurClient);
  ASSERT_NE(cahierServeur, cahierClient);
  // The visas the server makes come back to the client by the server's
  // creation commands: here they stand there already, under the idents the
  // server will give.
  bs.XiVisaCahierDeTexte()->SetDernierIdent(70);
  TypeVisaCahierDeTexte dejaLa{};
  dejaLa.NumeroCahierDeTexte = cahierClient;
  dejaLa.GenreIndividu = tGI_Professeur;
  dejaLa.NumeroIndividu = professeurClient;
  const uint32_t visa71 = LigneDIdent(*bc.XiVisaCahierDeTexte(), 71, dejaLa);
  dejaLa.GenreIndividu = tGI_Personnel;
  const uint32_t visa72 = LigneDIdent(*bc.XiVisaCahierDeTexte(), 72, dejaLa);

  CreerService<TServiceVisaCahierDeTexte>(serveur.Liste(), &bs, serveur.NetBase());
  IPtr<TInvocateurBouclageEssai> invocateur(
      new TInvocateurBouclageEssai(serveur.Liste(), new TContexteSerialisationNetBase(serveur.NetBase()),
                                   new TContexteSerialisationNetBase(client.NetBase())));
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceVisaCahierDeTexte, &bc));
  proxy->SetInvocateur(invocateur.get());
  const IPtr<IServiceVisaCahierDeTexte> visas =
      InterfaceComme<IServiceVisaCahierDeTexte>(static_cast<IProxyServiceInvocable*>(proxy.get()));
  ASSERT_TRUE(visas);

  const struct {
    const char* nom;
    TypeGenreIndividu genre;
    uint32_t individuClient;
    uint32_t individuServeur;
    uint32_t visaClient;
  } cas[] = {
      {"professeur", tGI_Professeur, professeurClient, professeurServeur, visa71},
      {"personnel", tGI_Personnel, personnelClient, personnelServeur, visa72},
  };
  for (const auto& c : cas) {
    uint32_t cree = 0;
    visas->Creer(cahierClient, c.genre, c.individuClient, cDateVisa, cree);
    // The answer: the client's number of the visa made there.
    EXPECT_EQ(cree, c.visaClient) << c.nom;
    const uint32_t numeroServeur =
        bs.XiVisaCahierDeTexte()->GetNumeroDIdent(bc.XiVisaCahierDeTexte()->GetIdentDeNumero(cree));
    ASSERT_NE(numeroServeur, 0u) << c.nom;
    const TypeVisaCahierDeTexte fait = Lire(*bs.XiVisaCahierDeTexte(), numeroServeur);
    EXPECT_EQ(fait.NumeroCahierDeTexte, cahierServeur) << c.nom;
    EXPECT_EQ(fait.GenreIndividu, c.genre) << c.nom;
    EXPECT_EQ(fait.NumeroIndividu, c.individuServeur) << c.nom;
    EXPECT_EQ(fait.DateVisa, cDateVisa) << c.nom;
  }
  EXPECT_EQ(invocateur->Requetes.size(), 2u);
  // A person of no row in his genre's table on the client: refused there,
  // nothing sent.
  const std::string avant = TBaseServicesEssai::Etat({bs.XiVisaCahierDeTexte()});
  uint32_t cree = 0;
  EXPECT_THROW(visas->Creer(cahierClient, tGI_Professeur, 999, cDateVisa, cree), EExceptionArticleInexistant);
  EXPECT_EQ(invocateur->Requetes.size(), 2u);
  EXPECT_EQ(TBaseServicesEssai::Etat({bs.XiVisaCahierDeTexte()}), avant);
}

// ---- Violations

class Violations : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceViolation>(B.Liste(), &Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceViolation>(B.Liste());
    TypeSalle salle{};
    salle.Nom = u"S1";
    salle.NombreDOccurences = 1;
    Salle = LigneBrute(*Base().XiSalle(), salle);
    // Two fathers, their own fathers; two children of the first, one of the
    // second.
    PereF = CoursDePere(0);
    PereG = CoursDePere(0);
    FilsF1 = CoursDePere(PereF);
    FilsF2 = CoursDePere(PereF);
    FilsG = CoursDePere(PereG);
    ViolationA = Violation(1);
    ViolationB = Violation(2);
    Relations().AjouterHook(HookRelations = new THookSuppressionsEssai(&Relations(), "lien", B.NetBase(), &Journal));
    Xi().AjouterHook(HookViolations = new THookSuppressionsEssai(&Xi(), "violation", B.NetBase(), &Journal));
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiViolation& Xi() const { return *Base().XiViolation(); }
  TXiRelationViolationCours& Relations() const { return *Base().XiRelationViolationCours(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), &Relations()}); }

  // A course whose father is APere, itself for 0.
  uint32_t CoursDePere(uint32_t APere) {
    TypeCours cours{};
    cours.NumeroCoursPere = APere;
    const uint32_t numero = LigneBrute(*Base().XiCours(), cours);
    if (APere == 0) {
      cours = Lire(*Base().XiCours(), numero);
      cours.NumeroCoursPere = numero;
      EXPECT_TRUE(Base().XiCours()->ModifierArticle(numero, cours));
    }
    return numero;
  }
  // A violation of the room on day AJour, with recognisable weekly values.
  TypeViolation Modele(uint8_t AJour) const {
    TypeViolation violation{};
    violation.FIdentite.FGenreRessource = TypeGenreRessource::Salle;
    violation.FIdentite.FNumeroRessource = Salle;
    violation.FIdentite.FPremierJour = AJour;
    violation.FIdentite.FDernierJour = AJour;
    violation.FIdentite.FPlage = pvJournee;
    violation.FDomaineViole.Inclure(3);
    violation.FQuantiteHebdo[2].SetPlaces(4);
    violation.FQuantiteHebdo[51].Octets[20] = 0xA5;
    violation.FNbComplicesHebdo[2] = 3;
    violation.FDebutDP = 11;
    violation.FDureeDP = 2;
    return violation;
  }
  uint32_t Violation(uint8_t AJour) {
    TypeViolation violation = Modele(AJour);
    uint32_t cree = 0;
    S->CreerSurModele(violation, cree);
    return cree;
  }
  // A link of the course to the violation; its father given as the course
  // itself (a row, so that the check before the filling passes).
  TypeRelationViolationCours Lien(uint32_t AViolation, uint32_t ACours, uint32_t AComplice = 0,
                                  uint32_t APereComplice = 0) const {
    TypeRelationViolationCours relation{};
    relation.FNumeroViolation = AViolation;
    relation.FNumeroCours = ACours;
    relation.FNumeroCoursPere = ACours;
    relation.FDomaineVioleSiCoursAbsent.Inclure(5);
    relation.FContribution.FNumeroCompliceEsclave = AComplice;
    relation.FContribution.FNumeroPereDeCompliceEsclave = APereComplice;
    relation.FContribution.FDomaineContribue.Inclure(3);
    relation.FContribution.FQuantiteContribuee.SetPlaces(2);
    return relation;
  }
  uint32_t CreerLien(TypeRelationViolationCours ARelation) {
    uint32_t cree = 0;
    S->CreerRelationCoursSurModele(ARelation, cree);
    return cree;
  }

  TBaseServicesEssai B;
  IPtr<IServiceViolation> S;
  uint32_t Salle = 0;
  uint32_t PereF = 0;
  uint32_t PereG = 0;
  uint32_t FilsF1 = 0;
  uint32_t FilsF2 = 0;
  uint32_t FilsG = 0;
  uint32_t ViolationA = 0;
  uint32_t ViolationB = 0;
  THookSuppressionsEssai* HookRelations = nullptr;
  THookSuppressionsEssai* HookViolations = nullptr;
  V Journal;
};

TEST_F(Violations, RecenseAvecLeMasqueDix) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceViolation::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_TRUE(dynamic_cast<TProxyAutoServiceInvocable*>(proxy.get()));
  EXPECT_EQ(proxy->GetTypesClient(), cMasqueClientsTrvEtVlm);
}

// The record is written whole, every weekly value kept.
TEST_F(Violations, ViolationCreeeEtModifieeTelleQuelle) {
  TypeViolation lu = Lire(Xi(), ViolationA);
  TypeViolation attendu = Modele(1);
  attendu.Ident = lu.Ident;
  EXPECT_NE(lu.Ident, 0u);
  ExpectViolationsEgales(lu, attendu);

  // ModifierSurModele: the caller's record, its Ident the stored one.
  TypeViolation change = lu;
  change.FQuantiteHebdo[10].SetPlaces(7);
  change.FNbComplicesHebdo[10] = 9;
  change.FDureeDP = 5;
  S->ModifierSurModele(ViolationA, change);
  ExpectViolationsEgales(Lire(Xi(), ViolationA), change);

  // Another Ident is not replaced by the stored one: the table refuses it.
  const std::string avant = Etat();
  TypeViolation autreIdent = change;
  autreIdent.Ident = change.Ident + 100;
  autreIdent.FDureeDP = 6;
  EXPECT_THROW(S->ModifierSurModele(ViolationA, autreIdent), EExceptionModificationIdent);
  EXPECT_EQ(autreIdent.Ident, change.Ident + 100);
  EXPECT_EQ(Etat(), avant);
  // A number of no row.
  for (const uint32_t numero : {0u, 999u})
    EXPECT_THROW(S->ModifierSurModele(numero, change), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// The fathers come from the courses; without accomplice, the accomplice's
// father stays as the caller gave it.
TEST_F(Violations, LienRempliDesPeresDesCours) {
  const struct {
    const char* nom;
    uint32_t cours;
    uint32_t complice;
    uint32_t pereCompliceDonne;
    uint32_t pere;
    uint32_t pereComplice;
  } cas[] = {
      {"fils sans complice", FilsF1, 0, 0, PereF, 0},
      {"père sans complice, le père du complice donné gardé", PereG, 0, FilsF2, PereG, FilsF2},
      {"complice fils d'un autre père", FilsF2, FilsG, 0, PereF, PereG},
      {"complice père, un autre père donné", FilsG, PereF, PereG, PereG, PereF},
  };
  for (const auto& c : cas) {
    TypeRelationViolationCours relation = Lien(ViolationA, c.cours, c.complice, c.pereCompliceDonne);
    uint32_t cree = 0;
    S->CreerRelationCoursSurModele(relation, cree);
    ASSERT_NE(cree, 0u) << c.nom;
    // The caller's record comes back filled, as it is stored.
    EXPECT_EQ(relation.FNumeroCoursPere, c.pere) << c.nom;
    EXPECT_EQ(relation.FContribution.FNumeroPereDeCompliceEsclave, c.pereComplice) << c.nom;
    const TypeRelationViolationCours lu = Lire(Relations(), cree);
    EXPECT_NE(lu.Ident, 0u) << c.nom;
    ExpectLiensEgaux(lu, relation, c.nom);
  }
  EXPECT_EQ(Relations().NbArticles(), 4u);
}

// The fathers are the service's to fill: a link given none (0), or one of
// no row, is made with its course's father and its accomplice's, on a
// creation as on a change.
TEST_F(Violations, LienSansPereOuAPereSansLigneRempli) {
  const struct {
    const char* nom;
    uint32_t pereDonne;
    uint32_t pereCompliceDonne;
  } cas[] = {
      {"aucun père donné", 0, 0},
      {"pères donnés sans ligne", 999, 998},
  };
  for (const auto& c : cas) {
    TypeRelationViolationCours relation = Lien(ViolationB, FilsF1, FilsG, c.pereCompliceDonne);
    relation.FNumeroCoursPere = c.pereDonne;
    uint32_t cree = 0;
    EXPECT_EQ(MessageDe([&] { S->CreerRelationCoursSurModele(relation, cree); }), u"(aucune exception)") << c.nom;
    ASSERT_NE(cree, 0u) << c.nom;
    EXPECT_EQ(relation.FNumeroCoursPere, PereF) << c.nom;
    EXPECT_EQ(relation.FContribution.FNumeroPereDeCompliceEsclave, PereG) << c.nom;
    ExpectLiensEgaux(Lire(Relations(), cree), relation, c.nom);

    TypeRelationViolationCours change = Lire(Relations(), cree);
    change.FNumeroCours = FilsG;
    change.FNumeroCoursPere = c.pereDonne;
    change.FContribution.FNumeroCompliceEsclave = FilsF2;
    change.FContribution.FNumeroPereDeCompliceEsclave = c.pereCompliceDonne;
    EXPECT_EQ(MessageDe([&] { S->ModifierRelationCoursSurModele(cree, change); }), u"(aucune exception)") << c.nom;
    EXPECT_EQ(change.FNumeroCoursPere, PereG) << c.nom;
    EXPECT_EQ(change.FContribution.FNumeroPereDeCompliceEsclave, PereF) << c.nom;
    ExpectLiensEgaux(Lire(Relations(), cree), change, c.nom);
    S->SupprimerRelationCours(cree);
  }
}

// A reference of no row is named by the check before any read: the
// referencing exception, nothing made.
TEST_F(Violations, LienAReferenceSansLigneRefuseAvantTout) {
  const std::string avant = Etat();
  const struct {
    const char* nom;
    TypeRelationViolationCours relation;
  } cas[] = {
      {"cours absent", Lien(ViolationA, 999)},
      {"complice absent", Lien(ViolationA, FilsF1, 999)},
      {"violation absente", Lien(999, FilsF1)},
      {"père d'un complice absent donné sans complice", Lien(ViolationA, FilsF1, 0, 999)},
  };
  for (const auto& c : cas) {
    TypeRelationViolationCours relation = c.relation;
    uint32_t cree = 0;
    EXPECT_THROW(S->CreerRelationCoursSurModele(relation, cree), EExceptionReferencementInvalide) << c.nom;
    EXPECT_EQ(relation.FNumeroCoursPere, c.relation.FNumeroCoursPere) << c.nom;
    EXPECT_EQ(Etat(), avant) << c.nom;
  }
  // The same check on a change, the link left as it was.
  const uint32_t lien = CreerLien(Lien(ViolationA, FilsF1));
  const std::string apres = Etat();
  TypeRelationViolationCours change = Lire(Relations(), lien);
  change.FNumeroCours = 999;
  EXPECT_THROW(S->ModifierRelationCoursSurModele(lien, change), EExceptionReferencementInvalide);
  EXPECT_EQ(Etat(), apres);
}

TEST_F(Violations, LienModifieEtRempliDeNouveau) {
  const uint32_t lien = CreerLien(Lien(ViolationA, FilsF1));
  // Another course and an accomplice: both fathers taken again.
  TypeRelationViolationCours change = Lire(Relations(), lien);
  change.FNumeroCours = FilsG;
  change.FContribution.FNumeroCompliceEsclave = FilsF2;
  change.FNumeroViolation = ViolationB;
  S->ModifierRelationCoursSurModele(lien, change);
  EXPECT_EQ(change.FNumeroCoursPere, PereG);
  EXPECT_EQ(change.FContribution.FNumeroPereDeCompliceEsclave, PereF);
  ExpectLiensEgaux(Lire(Relations(), lien), change, "changé");

  const std::string avant = Etat();
  // A number of no row, before anything is filled.
  for (const uint32_t numero : {0u, 999u}) {
    TypeRelationViolationCours r = change;
    r.FNumeroCours = FilsF1;
    EXPECT_THROW(S->ModifierRelationCoursSurModele(numero, r), EExceptionArticleInexistant) << numero;
    EXPECT_EQ(r.FNumeroCoursPere, PereG) << numero;
  }
  // Another Ident: the table refuses it.
  TypeRelationViolationCours autreIdent = change;
  autreIdent.Ident += 100;
  EXPECT_THROW(S->ModifierRelationCoursSurModele(lien, autreIdent), EExceptionModificationIdent);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Violations, LienSupprime) {
  const uint32_t lien = CreerLien(Lien(ViolationA, FilsF1));
  for (const uint32_t numero : {0u, 999u})
    EXPECT_THROW(S->SupprimerRelationCours(numero), EExceptionArticleInexistant) << numero;
  S->SupprimerRelationCours(lien);
  EXPECT_FALSE(Relations().ArticleExiste(lien));
  EXPECT_TRUE(Xi().ArticleExiste(ViolationA));
  EXPECT_EQ(Journal, V{"lien " + N(lien)});
}

// The violation's three links in their table's order (course, then
// accomplice), then the violation, in one transaction; the other
// violation's link stays.
TEST_F(Violations, SuppressionAvecSesLiensEnUneTransaction) {
  const uint32_t l1 = CreerLien(Lien(ViolationA, FilsF2));
  const uint32_t l2 = CreerLien(Lien(ViolationA, FilsF1, FilsG));
  const uint32_t l3 = CreerLien(Lien(ViolationA, FilsF1));
  const uint32_t autre = CreerLien(Lien(ViolationB, FilsF1));
  S->Supprimer(ViolationA);
  EXPECT_EQ(Journal, (V{"lien " + N(l3) + " T", "lien " + N(l2) + " T", "lien " + N(l1) + " T",
                        "violation " + N(ViolationA) + " T"}));
  EXPECT_FALSE(Xi().ArticleExiste(ViolationA));
  EXPECT_TRUE(Relations().ArticleExiste(autre));
  EXPECT_TRUE(Xi().ArticleExiste(ViolationB));
  EXPECT_FALSE(B.NetBase()->EnTransaction());
  // A number of no row: refused before any transaction.
  Journal.clear();
  for (const uint32_t numero : {0u, 999u}) EXPECT_THROW(S->Supprimer(numero), EExceptionArticleInexistant);
  EXPECT_TRUE(Journal.empty());
}

// A refusal at any step undoes the whole deletion and reaches the caller.
TEST_F(Violations, SuppressionDefaiteAuPremierRefus) {
  const uint32_t liens[] = {CreerLien(Lien(ViolationA, FilsF2)), CreerLien(Lien(ViolationA, FilsF1, FilsG)),
                            CreerLien(Lien(ViolationA, FilsF1))};
  const std::string avant = Etat();
  // A refusal of the table's hook is told as a refusal, the row being
  // there.
  for (const uint32_t refusee : liens) {
    HookRelations->Refusee = refusee;
    EXPECT_EQ(MessageDe([&] { S->Supprimer(ViolationA); }), u"Suppression impossible") << refusee;
    EXPECT_EQ(Etat(), avant) << refusee;
  }
  EXPECT_EQ(MessageDe([&] { S->SupprimerRelationCours(liens[2]); }), u"Suppression impossible");
  EXPECT_EQ(Etat(), avant);
  HookRelations->Refusee = 0;
  HookViolations->Refusee = ViolationA;
  EXPECT_EQ(MessageDe([&] { S->Supprimer(ViolationA); }), u"Suppression impossible");
  EXPECT_EQ(Etat(), avant);
  EXPECT_FALSE(B.NetBase()->EnTransaction());
  HookViolations->Refusee = 0;
  S->Supprimer(ViolationA);
  EXPECT_EQ(Relations().NbArticles(), 0u);
}

}  // namespace ServicesVisasEtViolationsTest
