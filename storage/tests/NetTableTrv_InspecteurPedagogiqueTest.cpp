#include "storage/people/NetTableTrv_InspecteurPedagogique.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"

namespace NetTableTrv_InspecteurPedagogiqueTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerInspecteurs(TNetBase* ANetBase) { TInstanciateurInspecteurPedagogique::Instancier(ANetBase); }

class TServiceAuthentifiantEssai : public TObjetInterfacable, public IServiceAuthentifiant {
 public:
  explicit TServiceAuthentifiantEssai(TXiAuthentifiant* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override {
    if (FRefuser) throw Exception(u"refus");
    AAuthentifiant.Ident = FProchainIdent++;
    ANumeroCree = FTable->CreerArticle(AAuthentifiant);
    FCrees.push_back(AAuthentifiant);
  }
  void Modifier(uint32_t, const TypeAuthentifiant&, bool) override {}
  std::vector<TypeAuthentifiant> FCrees;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceAuthentifiantEssai, IServiceAuthentifiant>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiAuthentifiant* FTable;
  uint32_t FProchainIdent = 500;
};

class TServiceInspecteurEssai : public TObjetInterfacable, public IServiceInspecteurPedagogique {
 public:
  explicit TServiceInspecteurEssai(TXiInspecteurPedagogique* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) override {
    ++FNbCreations;
    TypeInspecteurPedagogique inspecteur;
    FTable->InitialiserArticle(inspecteur);
    inspecteur.Ident = FProchainIdent++;
    inspecteur.Nom = ANom;
    inspecteur.Prenom = APrenom;
    ANumeroCree = FTable->CreerArticle(inspecteur);
  }
  int FNbCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceInspecteurEssai, IServiceInspecteurPedagogique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiInspecteurPedagogique* FTable;
  uint32_t FProchainIdent = 300;
};

uint32_t CreerAuthentifiantEssai(TBaseXiTrv* ABase, uint32_t AIdent, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant authentifiant;
  ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.Ident = AIdent;
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_Academie;
  authentifiant.Login.SetLogin(u"L" + DepuisUtf8(std::to_string(AIdent)));
  return ABase->XiAuthentifiant()->CreerArticle(authentifiant);
}

struct CasClasseInspecteur {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_InspecteurPedagogique, ClasseSelonProduitEtVersion) {
  const CasClasseInspecteur cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetInspecteurPedagogique"},
      {PMK_QEL, {15}, "nil"},
      {PMK_QEL, {16, 0, 0, 0}, "TNetInspecteurPedagogiqueAvantTarvik"},
      {PMK_QEL, {19, 5}, "TNetInspecteurPedagogiqueAvantTarvik"},
      {PMK_QEL, {20}, "TNetInspecteurPedagogique"},
      {PMK_VIRAMEL, {11}, "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetInspecteurPedagogiqueAvantTarvik"},
  };
  for (const CasClasseInspecteur& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerInspecteurs);
    EXPECT_EQ(contexte.ClasseNetXi(u"INSPECTEURPEDAGOGIQUE"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_InspecteurPedagogique, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerInspecteurs);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const uint32_t propre = CreerAuthentifiantEssai(base, 11, GAut_Tarvik);
  const uint32_t ent = CreerAuthentifiantEssai(base, 12, GAut_ENT);
  TypeInspecteurPedagogique inspecteur{};
  inspecteur.Ident = 1;
  inspecteur.Nom = u"N";
  inspecteur.Prenom = u"P";
  inspecteur.NumeroAuthentifiant = propre;
  inspecteur.NumeroAuthentifiantENT = ent;
  const std::string hex = contexte.Ecrire(u"INSPECTEURPEDAGOGIQUE", &inspecteur);
  EXPECT_EQ(hex, "01000000" "00000000" "010000004E" "0100000050" "0B000000" "0C000000" "00000000" "00000000");
  TypeInspecteurPedagogique lu{};
  lu.EstExtrait = true;
  contexte.Lire(u"INSPECTEURPEDAGOGIQUE", hex, &lu);
  EXPECT_EQ(lu.Nom, u"N");
  EXPECT_EQ(lu.Prenom, u"P");
  EXPECT_EQ(lu.NumeroAuthentifiant, propre);
  EXPECT_EQ(lu.NumeroAuthentifiantENT, ent);
  EXPECT_EQ(lu.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(lu.NumeroCivilite, 0u);
  EXPECT_TRUE(lu.EstExtrait);
  // The workspace credential is required, both ways.
  EXPECT_THROW(contexte.Lire(u"INSPECTEURPEDAGOGIQUE",
                             "01000000" "00000000" "010000004E" "0100000050" "0B000000" "00000000" "00000000"
                             "00000000",
                             &lu),
               Exception);
  inspecteur.NumeroAuthentifiantENT = 0;
  EXPECT_THROW(contexte.Ecrire(u"INSPECTEURPEDAGOGIQUE", &inspecteur), Exception);
}

TEST(NetTableTrv_InspecteurPedagogique, AncienneBaseCreeLAuthentifiantENT) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({17}), DeclarerInspecteurs);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const uint32_t propre = CreerAuthentifiantEssai(base, 11, GAut_Tarvik);
  TListeProxiesServicesInvocables services;
  auto* objet = new TServiceAuthentifiantEssai(base->XiAuthentifiant());
  IServiceAuthentifiant& service = *objet;
  IInterface& proxy = service;
  services.RecenserProxy(IServiceAuthentifiant::IID, &proxy);
  contexte.BaseXi->SetServices(&services);
  // Ident, civility, "DUPON", "ADLE", own credential, CAS, contact details.
  const std::string hex = "02000000" "00000000" "050000004455504F4E" "0400000041444C45" "0B000000" "00000000"
                          "00000000";
  TypeInspecteurPedagogique lu{};
  contexte.Lire(u"INSPECTEURPEDAGOGIQUE", hex, &lu);
  EXPECT_EQ(lu.Nom, u"DUPON");
  EXPECT_EQ(lu.Prenom, u"ADLE");
  EXPECT_EQ(lu.NumeroAuthentifiant, propre);
  ASSERT_EQ(objet->FCrees.size(), 1u);
  EXPECT_NE(lu.NumeroAuthentifiantENT, 0u);
  EXPECT_EQ(objet->FCrees[0].GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(objet->FCrees[0].GenreConnexion, GConnex_Academie);
  // A refused creation leaves 0, without error.
  objet->FRefuser = true;
  contexte.Lire(u"INSPECTEURPEDAGOGIQUE", hex, &lu);
  EXPECT_EQ(lu.NumeroAuthentifiantENT, 0u);
  contexte.BaseXi->SetServices(nullptr);
  // Without any service the same.
  contexte.Lire(u"INSPECTEURPEDAGOGIQUE", hex, &lu);
  EXPECT_EQ(lu.NumeroAuthentifiantENT, 0u);
}

TEST(NetTableTrv_InspecteurPedagogique, ConvertisseurDepuisNom) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiInspecteurPedagogique* table = base->XiInspecteurPedagogique();
  TListeProxiesServicesInvocables services;
  auto* objet = new TServiceInspecteurEssai(table);
  IServiceInspecteurPedagogique& service = *objet;
  IInterface& proxy = service;
  services.RecenserProxy(IServiceInspecteurPedagogique::IID, &proxy);
  base->SetServices(&services);
  TConvertisseurInspecteurPedagogique convertisseur(base.get());
  uint32_t numero = 99;
  convertisseur.ConvertirDepuisNom(u"  MARTIN  Jean Paul ", numero);
  ASSERT_NE(numero, 0u);
  TypeInspecteurPedagogique lu;
  table->LireArticle(numero, lu);
  EXPECT_EQ(lu.Nom, u"MARTIN");
  EXPECT_EQ(lu.Prenom, u"Jean Paul");
  EXPECT_EQ(objet->FNbCreations, 1);
  // The same inspector, case and accents aside, is found, not created.
  uint32_t encore = 0;
  convertisseur.ConvertirDepuisNom(u"martin jean paul", encore);
  EXPECT_EQ(encore, numero);
  EXPECT_EQ(objet->FNbCreations, 1);
  // One word: the name alone.
  uint32_t seul = 0;
  convertisseur.ConvertirDepuisNom(u"DURAND", seul);
  ASSERT_NE(seul, 0u);
  table->LireArticle(seul, lu);
  EXPECT_EQ(lu.Nom, u"DURAND");
  EXPECT_EQ(lu.Prenom, u"");
  // A blank text gives 0 and creates nothing.
  uint32_t vide = 5;
  convertisseur.ConvertirDepuisNom(u" \t ", vide);
  EXPECT_EQ(vide, 0u);
  EXPECT_EQ(objet->FNbCreations, 2);
  base->SetServices(nullptr);
  // Without the service the creation fails quietly.
  uint32_t sansService = 5;
  convertisseur.ConvertirDepuisNom(u"LEROY Anne", sansService);
  EXPECT_EQ(sansService, 0u);
}

}  // namespace NetTableTrv_InspecteurPedagogiqueTest
