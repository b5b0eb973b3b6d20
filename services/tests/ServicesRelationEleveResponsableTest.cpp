// The links of pupils and guardians, the service real on a small school
// base and the guardian service a recording double: creation with the
// defaults of the legal rank, the field modifiers and their array forms,
// deletion, the swap of the two legal guardians in one transaction, and the
// two resets (recipients, parents'-space access) with their restricted
// forms, of which a restriction that names no link changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/HookXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ServicesBase.h"
#include "platform/Conversions.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/people/ImplServiceTrv_RelationEleveResponsable.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"

namespace ServicesRelationEleveResponsableTest {

using DoublesServicesEssai::Liste;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<uint32_t>;
using S = std::vector<std::string>;

const Chaine cArticleInexistant = u"Article inexistant";

// Refuses the deletion of one row: a step that fails inside a transaction.
class TRefusSuppression final : public THookXi {
 public:
  TRefusSuppression(TXi* AXi, uint32_t ARefus) : THookXi(AXi), FRefus(ARefus) {}
  bool AvantSuppression(uint32_t ANumero, const void*) override { return ANumero != FRefus; }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  uint32_t FRefus;
};

// Refuses every change of one row.
class TRefusModification final : public THookXi {
 public:
  TRefusModification(TXi* AXi, uint32_t ARefus) : THookXi(AXi), FRefus(ARefus) {}
  bool AvantModification(uint32_t ANumero, const void*, const void*) override { return ANumero != FRefus; }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  uint32_t FRefus;
};

// The flags of a link, as the cases write them.
struct TDrapeaux {
  bool Bulletin, InfosEleve, InfosProfesseur, Rencontre, Acces;
  bool operator==(const TDrapeaux&) const = default;
};
std::ostream& operator<<(std::ostream& AFlux, const TDrapeaux& A) {
  return AFlux << "{bulletin " << A.Bulletin << ", infos élève " << A.InfosEleve << ", infos professeur "
               << A.InfosProfesseur << ", rencontre " << A.Rencontre << ", accès " << A.Acces << "}";
}

class RelationsEleveResponsable : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    D.Simuler(DescriptionServiceResponsable);
    CreerService<TServiceRelationEleveResponsable>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceRelationEleveResponsable>(B.Liste());
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationEleveResponsable& Liens() const { return *Base().XiRelationEleveResponsable(); }

  uint32_t Eleve(bool ARencontresSeparees = false) {
    const uint32_t eleve = B.CreerEleve(u"Élève " + IntToStr(++FRang), 0);
    LignesEssai::Changer(*Base().XiEleve(), eleve,
                         [&](TypeEleve& AEleve) { AEleve.RencontresSepareesDesResponsables = ARencontresSeparees; });
    return eleve;
  }
  // A guardian of his own name at that address (a contact row of the
  // table's defaults otherwise), paper mail allowed or not.
  uint32_t Responsable(const Chaine& AAdresse1, const Chaine& ACodePostal = u"", bool ACourrier = true) {
    TypeCoordonnees coordonnees;
    Base().XiCoordonnees()->InitialiserArticle(coordonnees);
    coordonnees.Adresse1 = AAdresse1;
    coordonnees.CodePostal = ACodePostal;
    coordonnees.CourrierPapierAutorise = ACourrier;
    TypeResponsable responsable;
    Base().XiResponsable()->InitialiserArticle(responsable);
    responsable.Nom = u"Parent " + IntToStr(++FRang);
    responsable.NumeroCoordonnees = LigneBrute(*Base().XiCoordonnees(), coordonnees);
    const uint32_t numero = LigneBrute(*Base().XiResponsable(), responsable);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t Lien(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang, TDrapeaux ADrapeaux = {}) {
    TypeRelationEleveResponsable lien{};
    lien.NumeroEleve = AEleve;
    lien.NumeroResponsable = AResponsable;
    lien.ResponsableLegal = ARang;
    lien.DestinataireBulletin = ADrapeaux.Bulletin;
    lien.DestinataireInfosEleve = ADrapeaux.InfosEleve;
    lien.DestinataireInfosProfesseur = ADrapeaux.InfosProfesseur;
    lien.DestinataireInfosRencontre = ADrapeaux.Rencontre;
    lien.AccesEspaceParents = ADrapeaux.Acces;
    const uint32_t numero = LigneBrute(Liens(), lien);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t LienParente() const {
    TypeLienParente lien{};
    lien.LibelleLong = u"Tuteur";
    return LigneBrute(*Base().XiLienParente(), lien);
  }
  TypeRelationEleveResponsable LireLien(uint32_t ANumero) const { return Lire(Liens(), ANumero); }
  TDrapeaux Drapeaux(uint32_t ANumero) const {
    const TypeRelationEleveResponsable l = LireLien(ANumero);
    return {l.DestinataireBulletin, l.DestinataireInfosEleve, l.DestinataireInfosProfesseur,
            l.DestinataireInfosRencontre, l.AccesEspaceParents};
  }
  std::string Etat() const { return B.EtatComplet(); }

  // The guardian double's journal lines.
  static std::string InfosGenerales(const V& AResponsables, bool AValeur) {
    return "IServiceResponsable.ModifierDestinataireInfosGeneralesTableau(" + Liste(AResponsables) + "," +
           (AValeur ? "1" : "0") + ",1)";
  }
  static std::string CourrierPapier(const V& AResponsables) {
    return "IServiceResponsable.ModifierAutorisationCourrierPapierTableau(" + Liste(AResponsables) + ",1,1)";
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceRelationEleveResponsable> Service;

 private:
  int32_t FRang = 0;
};

// ---- Registration

TEST_F(RelationsEleveResponsable, EnregistreSousSonGuidAvecLeMasqueDix) {
  const IPtr<IProxyServiceInvocable> proxy =
      InterfaceComme<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceRelationEleveResponsable::IID));
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), cMasqueClientsTrvEtVlm);
  EXPECT_NE(dynamic_cast<TServiceRelationEleveResponsable*>(Service.get()), nullptr);
}

// ---- Creation

TEST_F(RelationsEleveResponsable, CreerDonneLesDrapeauxDuRangLegal) {
  struct Cas {
    uint32_t Rang;
    TDrapeaux Attendus;
  };
  const Cas cas[] = {
      // A legal guardian 1 receives the documents, not the teachers'
      // information; every legal guardian sees the pupil.
      {1, {true, true, false, false, true}},
      {2, {false, false, false, false, true}},
      {0, {false, false, false, false, false}},
  };
  for (const Cas& c : cas) {
    const uint32_t eleve = Eleve();
    const uint32_t responsable = Responsable(u"1 rue des Lilas");
    uint32_t cree = 0;
    Service->Creer(eleve, responsable, c.Rang, cree);
    ASSERT_NE(cree, 0u) << c.Rang;
    const TypeRelationEleveResponsable lien = LireLien(cree);
    EXPECT_EQ(lien.NumeroEleve, eleve);
    EXPECT_EQ(lien.NumeroResponsable, responsable);
    EXPECT_EQ(lien.ResponsableLegal, c.Rang);
    EXPECT_EQ(lien.NumeroLienParente, 0u);
    EXPECT_NE(lien.Ident, 0u);
    EXPECT_EQ(Drapeaux(cree), c.Attendus) << "rang " << c.Rang;
  }
}

TEST_F(RelationsEleveResponsable, CreerRefuseUnEleveOuUnResponsableAbsentSansRienEcrire) {
  const uint32_t eleve = Eleve();
  const uint32_t responsable = Responsable(u"1 rue des Lilas");
  struct Cas {
    const char* Nom;
    uint32_t Eleve, Responsable;
  };
  const Cas cas[] = {
      {"élève 0", 0, responsable},
      {"élève absent", eleve + 100, responsable},
      {"responsable 0", eleve, 0},
      {"responsable absent", eleve, responsable + 100},
  };
  const std::string avant = Etat();
  for (const Cas& c : cas) {
    uint32_t cree = 77;
    EXPECT_EQ(MessageDe([&] { Service->Creer(c.Eleve, c.Responsable, 1, cree); }), cArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
}

TEST_F(RelationsEleveResponsable, CreerAvecInfosCompletPrendChaqueChampSaufLAcces) {
  const uint32_t eleve = Eleve();
  const uint32_t responsable = Responsable(u"1 rue des Lilas");
  const uint32_t parente = LienParente();
  uint32_t cree = 0;
  Service->CreerAvecInfosComplet(eleve, responsable, parente, false, true, true, true, 2, cree);
  const TypeRelationEleveResponsable lien = LireLien(cree);
  EXPECT_EQ(lien.NumeroLienParente, parente);
  EXPECT_EQ(lien.ResponsableLegal, 2u);
  EXPECT_EQ(Drapeaux(cree), (TDrapeaux{false, true, true, true, false}));
  // The table checks the references itself.
  const std::string avant = Etat();
  EXPECT_NE(MessageDe([&] { Service->CreerAvecInfosComplet(eleve + 100, responsable, 0, true, true, true, true, 0, cree); }),
            u"(aucune exception)");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsEleveResponsable, CreerSurModeleEtModifierSurModeleGardentLIdentDeLaTable) {
  const uint32_t eleve = Eleve();
  const uint32_t responsable = Responsable(u"1 rue des Lilas");
  TypeRelationEleveResponsable ligne{};
  ligne.NumeroEleve = eleve;
  ligne.NumeroResponsable = responsable;
  ligne.ResponsableLegal = 1;
  ligne.Ident = 999;
  uint32_t cree = 0;
  Service->CreerSurModele(ligne, cree);
  const uint32_t ident = LireLien(cree).Ident;
  EXPECT_NE(ident, 999u);
  EXPECT_EQ(ligne.Ident, ident);

  // The caller's record comes back with the stored ident whatever it held.
  TypeRelationEleveResponsable remplacement = ligne;
  remplacement.Ident = 12345;
  remplacement.DestinataireInfosProfesseur = true;
  remplacement.ResponsableLegal = 2;
  Service->ModifierSurModele(cree, remplacement);
  EXPECT_EQ(remplacement.Ident, ident);
  EXPECT_EQ(LireLien(cree).ResponsableLegal, 2u);
  EXPECT_TRUE(LireLien(cree).DestinataireInfosProfesseur);
  EXPECT_EQ(MessageDe([&] { Service->ModifierSurModele(cree + 100, remplacement); }), cArticleInexistant);
}

// ---- Field modifiers

TEST_F(RelationsEleveResponsable, ChaqueModificateurChangeSonChampEtSaFormeTableauCompteLesLiensFaits) {
  const uint32_t eleve = Eleve();
  const uint32_t autre = Eleve();
  const uint32_t responsable = Responsable(u"1 rue des Lilas");
  const uint32_t nouveau = Responsable(u"2 rue des Lilas");
  const uint32_t parente = LienParente();
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Simple;
    std::function<IPtr<IResultat>(TOpenArray<uint32_t>)> Tableau;
    std::function<bool(const TypeRelationEleveResponsable&)> Fait;
  };
  const Cas cas[] = {
      {"bulletin", [&](uint32_t N) { Service->ModifierDestinataireBulletin(N, true); },
       [&](TOpenArray<uint32_t> T) { return Service->ModifierDestinataireBulletinTableau(T, true, OOT_ContinuerSiErreur); },
       [](const TypeRelationEleveResponsable& L) { return bool(L.DestinataireBulletin); }},
      {"infos élève", [&](uint32_t N) { Service->ModifierDestinataireInfosEleve(N, true); },
       [&](TOpenArray<uint32_t> T) {
         return Service->ModifierDestinataireInfosEleveTableau(T, true, OOT_ContinuerSiErreur);
       },
       [](const TypeRelationEleveResponsable& L) { return bool(L.DestinataireInfosEleve); }},
      {"infos professeur", [&](uint32_t N) { Service->ModifierDestinataireInfosProfesseur(N, true); },
       [&](TOpenArray<uint32_t> T) {
         return Service->ModifierDestinataireInfosProfesseurTableau(T, true, OOT_ContinuerSiErreur);
       },
       [](const TypeRelationEleveResponsable& L) { return bool(L.DestinataireInfosProfesseur); }},
      {"rencontre", [&](uint32_t N) { Service->ModifierDestinataireInfosRencontre(N, true); },
       [&](TOpenArray<uint32_t> T) {
         return Service->ModifierDestinataireInfosRencontreTableau(T, true, OOT_ContinuerSiErreur);
       },
       [](const TypeRelationEleveResponsable& L) { return bool(L.DestinataireInfosRencontre); }},
      {"accès", [&](uint32_t N) { Service->ModifierAccesEspaceParents(N, true); },
       [&](TOpenArray<uint32_t> T) { return Service->ModifierAccesEspaceParentsTableau(T, true, OOT_ContinuerSiErreur); },
       [](const TypeRelationEleveResponsable& L) { return bool(L.AccesEspaceParents); }},
      {"lien de parenté", [&](uint32_t N) { Service->ModifierLienParente(N, parente); },
       [&](TOpenArray<uint32_t> T) { return Service->ModifierLienParenteTableau(T, parente, OOT_ContinuerSiErreur); },
       [&](const TypeRelationEleveResponsable& L) { return L.NumeroLienParente == parente; }},
      {"rang légal", [&](uint32_t N) { Service->ModifierResponsableLegal(N, 0); },
       [&](TOpenArray<uint32_t> T) { return Service->ModifierResponsableLegalTableau(T, 0, OOT_ContinuerSiErreur); },
       [](const TypeRelationEleveResponsable& L) { return L.ResponsableLegal == 0; }},
      {"responsable", [&](uint32_t N) { Service->ModifierResponsable(N, nouveau); }, nullptr,
       [&](const TypeRelationEleveResponsable& L) { return L.NumeroResponsable == nouveau; }},
  };
  for (const Cas& c : cas) {
    const uint32_t seul = Lien(eleve, responsable, 1);
    c.Simple(seul);
    EXPECT_TRUE(c.Fait(LireLien(seul))) << c.Nom;
    EXPECT_EQ(MessageDe([&] { c.Simple(seul + 100); }), cArticleInexistant) << c.Nom;
    Liens().Supprimer(seul);
    if (!c.Tableau) continue;
    const uint32_t l1 = Lien(eleve, responsable, 1);
    const uint32_t l2 = Lien(autre, responsable, 2);
    const IPtr<IResultat> resultat = c.Tableau(V{l1, l2 + 100, l2});
    const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
    ASSERT_TRUE(partiel) << c.Nom;
    EXPECT_EQ(partiel->NombreReussites(), 2) << c.Nom;
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{l2 + 100})) << c.Nom;
    EXPECT_TRUE(c.Fait(LireLien(l1)) && c.Fait(LireLien(l2))) << c.Nom;
    Liens().Supprimer(l1);
    Liens().Supprimer(l2);
  }
}

TEST_F(RelationsEleveResponsable, LienDeParenteAbsentRefuseZeroAccepte) {
  const uint32_t lien = Lien(Eleve(), Responsable(u"1 rue des Lilas"), 1);
  const uint32_t parente = LienParente();
  Service->ModifierLienParente(lien, parente);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->ModifierLienParente(lien, parente + 100); }), cArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  Service->ModifierLienParente(lien, 0);
  EXPECT_EQ(LireLien(lien).NumeroLienParente, 0u);
}

// ---- Deletion

TEST_F(RelationsEleveResponsable, SupprimerEtSupprimerTableau) {
  const uint32_t eleve = Eleve();
  const uint32_t l1 = Lien(eleve, Responsable(u"1 rue des Lilas"), 1);
  const uint32_t l2 = Lien(eleve, Responsable(u"1 rue des Lilas"), 2);
  const uint32_t l3 = Lien(eleve, Responsable(u"1 rue des Lilas"), 0);
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(0); }), cArticleInexistant);
  Service->Supprimer(l1);
  EXPECT_FALSE(Liens().ArticleExiste(l1));
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->SupprimerTableau(V{l2, l1, l3}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{l1}));
  EXPECT_EQ(Liens().NbArticles(), 0);
}

// ---- Swap of the legal guardians

TEST_F(RelationsEleveResponsable, PermuterDonneDeuxNouveauxLiensAuxRangsEchanges) {
  const uint32_t eleve = Eleve();
  const uint32_t g1 = Responsable(u"1 rue des Lilas");
  const uint32_t g2 = Responsable(u"9 avenue Foch");
  const uint32_t parente = LienParente();
  const uint32_t l1 = Lien(eleve, g1, 1, {true, true, false, true, true});
  const uint32_t l2 = Lien(eleve, g2, 2, {false, false, true, false, true});
  Service->ModifierLienParente(l2, parente);
  const TypeRelationEleveResponsable avant1 = LireLien(l1);
  const TypeRelationEleveResponsable avant2 = LireLien(l2);

  Service->PermuterResponsablesLegaux(eleve, 1, 2);

  const uint32_t n1 = Liens().NumeroRelation(eleve, g1);
  const uint32_t n2 = Liens().NumeroRelation(eleve, g2);
  ASSERT_NE(n1, 0u);
  ASSERT_NE(n2, 0u);
  EXPECT_EQ(Liens().NbArticles(), 2);
  TypeRelationEleveResponsable apres1 = LireLien(n1);
  TypeRelationEleveResponsable apres2 = LireLien(n2);
  // Rows made anew: new idents, the other rank, every other field kept.
  EXPECT_NE(apres1.Ident, avant1.Ident);
  EXPECT_NE(apres2.Ident, avant2.Ident);
  EXPECT_NE(apres1.Ident, avant2.Ident);
  EXPECT_NE(apres2.Ident, avant1.Ident);
  EXPECT_EQ(apres1.ResponsableLegal, 2u);
  EXPECT_EQ(apres2.ResponsableLegal, 1u);
  EXPECT_EQ(Liens().NumeroPremierResponsableLegal(eleve), g2);
  EXPECT_EQ(Liens().NumeroSecondResponsableLegal(eleve), g1);
  for (const auto& [apres, avant] : {std::pair{apres1, avant1}, std::pair{apres2, avant2}}) {
    EXPECT_EQ(apres.NumeroEleve, avant.NumeroEleve);
    EXPECT_EQ(apres.NumeroResponsable, avant.NumeroResponsable);
    EXPECT_EQ(apres.NumeroLienParente, avant.NumeroLienParente);
    EXPECT_EQ(bool(apres.DestinataireBulletin), bool(avant.DestinataireBulletin));
    EXPECT_EQ(bool(apres.DestinataireInfosEleve), bool(avant.DestinataireInfosEleve));
    EXPECT_EQ(bool(apres.DestinataireInfosProfesseur), bool(avant.DestinataireInfosProfesseur));
    EXPECT_EQ(bool(apres.DestinataireInfosRencontre), bool(avant.DestinataireInfosRencontre));
    EXPECT_EQ(bool(apres.AccesEspaceParents), bool(avant.AccesEspaceParents));
  }
}

TEST_F(RelationsEleveResponsable, PermuterSansLienDUnRangOuEchouantEnCoursNeChangeRien) {
  const uint32_t seul = Eleve();
  Lien(seul, Responsable(u"1 rue des Lilas"), 1);
  const uint32_t eleve = Eleve();
  Lien(eleve, Responsable(u"1 rue des Lilas"), 1);
  const uint32_t l2 = Lien(eleve, Responsable(u"2 rue des Lilas"), 2);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->PermuterResponsablesLegaux(seul, 1, 2); }), cArticleInexistant);
  EXPECT_EQ(MessageDe([&] { Service->PermuterResponsablesLegaux(eleve, 1, 3); }), cArticleInexistant);
  EXPECT_EQ(MessageDe([&] { Service->PermuterResponsablesLegaux(eleve, 0, 1); }), cArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  // The second deletion refused once the first is done: both undone.
  Liens().AjouterHook(new TRefusSuppression(&Liens(), l2));
  EXPECT_NE(MessageDe([&] { Service->PermuterResponsablesLegaux(eleve, 1, 2); }), u"(aucune exception)");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsEleveResponsable, PermuterDesElevesNeCompteAucunSucces) {
  const uint32_t e1 = Eleve();
  const uint32_t e2 = Eleve();
  const uint32_t sans = Eleve();
  for (const uint32_t e : {e1, e2}) {
    Lien(e, Responsable(u"1 rue des Lilas"), 1);
    Lien(e, Responsable(u"2 rue des Lilas"), 2);
  }
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->PermuterResponsablesLegauxDesEleves(V{e1, sans, e2}, 1, 2, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{sans}));
  for (const uint32_t e : {e1, e2}) {
    // The former guardian 2 (the second guardian made) is now guardian 1.
    EXPECT_GT(Liens().NumeroPremierResponsableLegal(e), Liens().NumeroSecondResponsableLegal(e));
  }
}

// ---- Recipients' reset

// One pupil per case of the rule, the flags of each link set against what
// the reset must give (the teachers' information, which the reset never
// touches, set on).
class ReinitialisationDestinataires : public RelationsEleveResponsable {
 protected:
  void SetUp() override {
    RelationsEleveResponsable::SetUp();
    const TDrapeaux contraireDUnPremier{false, false, true, false, false};
    const TDrapeaux contraireDUnSecondAuMemeFoyer{true, true, true, true, true};
    // Same address, the second's written otherwise (case, accents, blanks).
    P1 = Eleve();
    G1a = Responsable(u"1 rue de l'Église", u"75001");
    G1b = Responsable(u"  1 RUE DE L'EGLISE ", u"75001", false);
    G1c = Responsable(u"3 rue Neuve");
    L1a = Lien(P1, G1a, 1, contraireDUnPremier);
    L1b = Lien(P1, G1b, 2, contraireDUnSecondAuMemeFoyer);
    L1c = Lien(P1, G1c, 0, {true, true, true, true, true});
    // Same address, meetings held separately.
    P2 = Eleve(true);
    G2a = Responsable(u"5 place du Marché");
    G2b = Responsable(u"5 place du Marché", u"", false);
    L2a = Lien(P2, G2a, 1, contraireDUnPremier);
    L2b = Lien(P2, G2b, 2, contraireDUnSecondAuMemeFoyer);
    // Elsewhere: the second is treated as a first, his paper mail allowed.
    P3 = Eleve();
    G3a = Responsable(u"7 rue Haute");
    G3b = Responsable(u"7 rue Haute", u"69001", false);
    L3a = Lien(P3, G3a, 1, contraireDUnPremier);
    L3b = Lien(P3, G3b, 2, contraireDUnPremier);
    // Alone as guardian 2.
    P4 = Eleve();
    G4 = Responsable(u"8 rue Basse");
    L4 = Lien(P4, G4, 2, contraireDUnPremier);
    // The second's address empty: the same household.
    P5 = Eleve();
    G5a = Responsable(u"9 rue Longue");
    G5b = Responsable(u"");
    L5a = Lien(P5, G5a, 1, contraireDUnPremier);
    L5b = Lien(P5, G5b, 2, contraireDUnSecondAuMemeFoyer);
    // Guardian 1 of P6 and guardian 2 at the first's address for P7.
    P6 = Eleve();
    P7 = Eleve();
    GS = Responsable(u"10 rue Courte");
    G7a = Responsable(u"10 rue Courte");
    L6 = Lien(P6, GS, 1, contraireDUnPremier);
    L7a = Lien(P7, G7a, 1, contraireDUnPremier);
    L7b = Lien(P7, GS, 2, contraireDUnSecondAuMemeFoyer);
    // A pupil with no legal guardian, and a guardian with no pupil.
    P8 = Eleve();
    G8 = Responsable(u"11 rue Large");
    L8 = Lien(P8, G8, 0, {true, true, true, true, true});
    G9 = Responsable(u"12 rue Large");
  }

  struct CasLien {
    const char* Nom;
    uint32_t Lien;
    TDrapeaux Attendus;
  };
  // The flags after the reset over the whole base.
  std::vector<CasLien> Attendus() const {
    const TDrapeaux destinataire{true, true, true, true, false};
    const TDrapeaux memeFoyer{false, false, true, false, true};
    const TDrapeaux memeFoyerRencontresSeparees{false, false, true, true, true};
    const TDrapeaux inchange{true, true, true, true, true};
    return {{"responsable 1", L1a, destinataire},
            {"responsable 2 au même foyer", L1b, memeFoyer},
            {"non légal", L1c, inchange},
            {"responsable 1, rencontres séparées", L2a, destinataire},
            {"responsable 2 au même foyer, rencontres séparées", L2b, memeFoyerRencontresSeparees},
            {"responsable 1 d'un foyer séparé", L3a, destinataire},
            {"responsable 2 ailleurs", L3b, destinataire},
            {"responsable 2 seul", L4, destinataire},
            {"responsable 1 devant un second sans adresse", L5a, destinataire},
            {"responsable 2 sans adresse", L5b, memeFoyer},
            {"responsable 1 d'un autre élève", L6, destinataire},
            {"responsable 1 devant ce même responsable", L7a, destinataire},
            {"responsable 2 au même foyer, responsable 1 ailleurs", L7b, memeFoyer},
            {"non légal seul", L8, inchange}};
  }
  void VerifierLiens(const std::vector<CasLien>& ACas) const {
    for (const CasLien& c : ACas) EXPECT_EQ(Drapeaux(c.Lien), c.Attendus) << c.Nom;
  }

  uint32_t P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0, P6 = 0, P7 = 0, P8 = 0;
  uint32_t G1a = 0, G1b = 0, G1c = 0, G2a = 0, G2b = 0, G3a = 0, G3b = 0, G4 = 0, G5a = 0, G5b = 0, GS = 0, G7a = 0,
           G8 = 0, G9 = 0;
  uint32_t L1a = 0, L1b = 0, L1c = 0, L2a = 0, L2b = 0, L3a = 0, L3b = 0, L4 = 0, L5a = 0, L5b = 0, L6 = 0, L7a = 0,
           L7b = 0, L8 = 0;
};

TEST_F(ReinitialisationDestinataires, SurToutLaBaseSuitLaRegleDuFoyer) {
  Service->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
  VerifierLiens(Attendus());
  // C: the guardians of the links that receive (GS through P6, so not
  // cleared for P7); E: those of them, and of the separate meetings, who
  // refuse paper mail; D: every other guardian.
  EXPECT_EQ(D.Journal(), (S{InfosGenerales({G1a, G2a, G3a, G3b, G4, G5a, GS, G7a}, true), CourrierPapier({G2b, G3b}),
                            InfosGenerales({G1b, G1c, G2b, G5b, G8, G9}, false)}));
}

TEST_F(ReinitialisationDestinataires, RestreinteAuxLiensLegauxDesEleves) {
  Service->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(V{P1, P2});
  const TDrapeaux premierIntact{false, false, true, false, false};
  const TDrapeaux secondIntact{true, true, true, true, true};
  std::vector<CasLien> cas;
  for (const CasLien& c : Attendus()) {
    const uint32_t eleve = LireLien(c.Lien).NumeroEleve;
    if (eleve == P1 || eleve == P2) {
      cas.push_back(c);
    } else {
      const bool second = c.Lien == L5b || c.Lien == L7b || c.Lien == L8;
      cas.push_back({c.Nom, c.Lien, second ? secondIntact : premierIntact});
    }
  }
  VerifierLiens(cas);
  // G1c's link is not legal: he is neither in D nor changed.
  EXPECT_EQ(D.Journal(), (S{InfosGenerales({G1a, G2a}, true), CourrierPapier({G2b}),
                            InfosGenerales({G1b, G2b}, false)}));
}

TEST_F(ReinitialisationDestinataires, RestreinteAuxLiensDesResponsables) {
  Service->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(V{GS, G1c});
  EXPECT_EQ(Drapeaux(L6), (TDrapeaux{true, true, true, true, false}));
  EXPECT_EQ(Drapeaux(L7b), (TDrapeaux{false, false, true, false, true}));
  EXPECT_EQ(Drapeaux(L1c), (TDrapeaux{true, true, true, true, true}));
  EXPECT_EQ(Drapeaux(L7a), (TDrapeaux{false, false, true, false, false}));
  EXPECT_EQ(Drapeaux(L1a), (TDrapeaux{false, false, true, false, false}));
  // GS is in C through P6: only G1c loses the general information.
  EXPECT_EQ(D.Journal(), (S{InfosGenerales({GS}, true), InfosGenerales({G1c}, false)}));
}

TEST_F(ReinitialisationDestinataires, UneRestrictionSansLienNeChangeRien) {
  const std::string avant = Etat();
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
  };
  const Cas cas[] = {
      {"aucun élève", [&] { Service->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves({}); }},
      {"élève sans lien légal",
       [&] { Service->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(V{P8}); }},
      {"élève absent",
       [&] { Service->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(V{P8 + 100}); }},
      {"aucun responsable", [&] { Service->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables({}); }},
      {"responsable sans lien",
       [&] { Service->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(V{G9}); }},
  };
  for (const Cas& c : cas) {
    c.Appel();
    EXPECT_EQ(Etat(), avant) << c.Nom;
    EXPECT_EQ(D.Journal(), S{}) << c.Nom;
  }
}

TEST_F(ReinitialisationDestinataires, UnLienQuiRefuseNArretePasLesAutres) {
  Liens().AjouterHook(new TRefusModification(&Liens(), L1b));
  Service->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
  std::vector<CasLien> cas = Attendus();
  for (CasLien& c : cas)
    if (c.Lien == L1b) c.Attendus = {true, true, true, true, true};
  VerifierLiens(cas);
  EXPECT_EQ(D.NombreAppels(), 3);
}

// ---- Parents'-space access reset

TEST_F(ReinitialisationDestinataires, AccesEspaceParentsAuxPremiersEtAuxSecondsDUnAutreFoyer) {
  Service->ReinitialiserAccesEspaceParents();
  struct Cas {
    const char* Nom;
    uint32_t Lien;
    bool Acces;
  };
  const Cas cas[] = {
      {"responsable 1", L1a, true},         {"responsable 2 au même foyer", L1b, false},
      {"non légal", L1c, false},            {"responsable 2 ailleurs", L3b, true},
      {"responsable 2 seul", L4, true},     {"responsable 2 sans adresse", L5b, false},
      {"responsable 1 d'un autre élève", L6, true}, {"responsable 2 au même foyer d'un autre", L7b, false},
      {"non légal seul", L8, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(bool(LireLien(c.Lien).AccesEspaceParents), c.Acces) << c.Nom;
  // Nothing else changes, and the guardian service is not called.
  EXPECT_TRUE(LireLien(L1a).DestinataireInfosProfesseur);
  EXPECT_FALSE(LireLien(L1a).DestinataireBulletin);
  EXPECT_EQ(D.Journal(), S{});
}

}  // namespace ServicesRelationEleveResponsableTest
