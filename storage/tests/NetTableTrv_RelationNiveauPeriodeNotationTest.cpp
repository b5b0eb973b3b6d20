#include "storage/marks/NetTableTrv_RelationNiveauPeriodeNotation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RelationNiveauPeriodeNotation.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationNiveauPeriodeNotationTest {

using namespace NetTableEssai;

namespace {

// Creates the links directly in the table, as users' links.
class TServiceRelationNiveauPeriodeNotationEssai : public TObjetInterfacable,
                                                   public IServiceRelationNiveauPeriodeNotation {
 public:
  IServiceRelationNiveauPeriodeNotation* CommeInterface() { return this; }
  explicit TServiceRelationNiveauPeriodeNotationEssai(TXiRelationNiveauPeriodeNotation* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) override {
    ++FAppels;
    TypeRelationNiveauPeriodeNotation lien{};
    lien.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    lien.NumeroNiveau = ANumeroNiveau;
    ANumeroCree = CreerLigne(*FTable, lien);
  }
  int FAppels = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationNiveauPeriodeNotationEssai, IServiceRelationNiveauPeriodeNotation>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiRelationNiveauPeriodeNotation* FTable;
};

// The built-in levels and periods of the two mock exams, and a user's
// level and period.
struct TRelationNiveauPeriodeNotationEssai {
  std::unique_ptr<TBaseXiTrvEssai> Base = NouvelleBaseXiTrvEssai();
  TypeNiveau Troisieme{}, Terminale{}, NiveauUtilisateur{};
  TypePeriodeNotation Brevet{}, Bac{}, PeriodeUtilisateur{};
  uint32_t NumeroTroisieme = 0, NumeroTerminale = 0, NumeroNiveauUtilisateur = 0;
  uint32_t NumeroBrevet = 0, NumeroBac = 0, NumeroPeriodeUtilisateur = 0;

  TRelationNiveauPeriodeNotationEssai() {
    // Labels are unique in both tables.
    Troisieme.Libelle = u"3E";
    Terminale.Libelle = u"TLE";
    NiveauUtilisateur.Libelle = u"CAP";
    Brevet.Libelle = u"BB";
    Bac.Libelle = u"BAC";
    PeriodeUtilisateur.Libelle = u"P1";
    Troisieme.OrigineCreation = TypeOrigineCreationNiveau::OCN_Pre_3EME;
    NumeroTroisieme = CreerLigne(*Base->XiNiveau(), Troisieme);
    Terminale.OrigineCreation = TypeOrigineCreationNiveau::OCN_Pre_TERMINALE;
    NumeroTerminale = CreerLigne(*Base->XiNiveau(), Terminale);
    NumeroNiveauUtilisateur = CreerLigne(*Base->XiNiveau(), NiveauUtilisateur);
    Brevet.OrigineCreation = OCPN_Expl_BrevetBlanc;
    NumeroBrevet = CreerLigne(*Base->XiPeriodeNotation(), Brevet);
    Bac.OrigineCreation = OCPN_Expl_BacBlanc;
    NumeroBac = CreerLigne(*Base->XiPeriodeNotation(), Bac);
    NumeroPeriodeUtilisateur = CreerLigne(*Base->XiPeriodeNotation(), PeriodeUtilisateur);
  }
  TXiRelationNiveauPeriodeNotation* Table() const { return Base->XiRelationNiveauPeriodeNotation(); }
};

TClass RelationNiveauPeriodeNotationEssaiClasse(TypeProduitMorvaneKelsa AProduit,
                                                std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationNiveauPeriodeNotation::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, AVersion);
  EXPECT_NE(dynamic_cast<TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation*>(
                contexte.BaseXi->GetGestionnaireArticlesInitiaux(TXiRelationNiveauPeriodeNotation::StaticClass())),
            nullptr);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONNIVEAUPERIODENOTATION");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationNiveauPeriodeNotation, EnregistrementOctets) {
  TRelationNiveauPeriodeNotationEssai essai;
  auto net = Mapping<TNetRelationNiveauPeriodeNotation>(essai.Base.get(), essai.Table(),
                                                        u"RELATIONNIVEAUPERIODENOTATION");
  TypeRelationNiveauPeriodeNotation lien{};
  lien.Ident = 0x61;
  lien.OrigineCreation = OCRNPN_Expl_TerminaleBacBlanc;
  lien.NumeroNiveau = essai.NumeroTerminale;
  lien.NumeroPeriodeNotation = essai.NumeroBac;
  const std::string hexa = "61000000" "02" + Hexa32(essai.Terminale.Ident) + Hexa32(essai.Bac.Ident);
  EXPECT_EQ(Ecrire(*net, lien), hexa);
  const auto lu = Lire<TypeRelationNiveauPeriodeNotation>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCRNPN_Expl_TerminaleBacBlanc);
  EXPECT_EQ(lu.NumeroNiveau, essai.NumeroTerminale);
  EXPECT_EQ(lu.NumeroPeriodeNotation, essai.NumeroBac);
  // An unknown origin is reported and read as a user's link.
  TypeNetRelationNiveauPeriodeNotation stocke{};
  stocke.OrigineCreation = 3;
  stocke.IdentNiveau = essai.Terminale.Ident;
  stocke.IdentPeriodeNotation = essai.Bac.Ident;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lien, erreur, 0);
  EXPECT_EQ(lien.OrigineCreation, OCRNPN_Utilisateur);
  EXPECT_NE(Messages(erreur).find("Valeur 3 inconnue pour le champ OrigineCreation"), std::string::npos);
}

TEST(NetTableTrv_RelationNiveauPeriodeNotation, AnciensFormatsCalculentLOrigine) {
  TRelationNiveauPeriodeNotationEssai essai;
  auto net = Mapping<TNetRelationNiveauPeriodeVLMAvantTarvik>(essai.Base.get(), essai.Table(),
                                                              u"RELATIONNIVEAUPERIODENOTATION");
  auto net11 = Mapping<TNetRelationNiveauPeriodeVLMAvant11_0_0>(essai.Base.get(), essai.Table(),
                                                                u"RELATIONNIVEAUPERIODENOTATION");
  struct Cas {
    uint32_t IdentNiveau;
    uint32_t IdentPeriode;
    TypeOrigineCreationRelationNiveauperiodeNotation Origine;
  };
  const Cas cas[] = {
      {essai.Troisieme.Ident, essai.Brevet.Ident, OCRNPN_Expl_3iemeBrevetBlanc},
      {essai.Terminale.Ident, essai.Bac.Ident, OCRNPN_Expl_TerminaleBacBlanc},
      {essai.Troisieme.Ident, essai.Bac.Ident, OCRNPN_Utilisateur},
      {essai.NiveauUtilisateur.Ident, essai.Brevet.Ident, OCRNPN_Utilisateur},
      {essai.Troisieme.Ident, essai.PeriodeUtilisateur.Ident, OCRNPN_Utilisateur},
  };
  for (const Cas& c : cas) {
    const std::string hexa = "05000000" + Hexa32(c.IdentNiveau) + Hexa32(c.IdentPeriode);
    for (TNetXi* mapping : {static_cast<TNetXi*>(net.get()), static_cast<TNetXi*>(net11.get())}) {
      TypeRelationNiveauPeriodeNotation lu{};
      lu = Lire<TypeRelationNiveauPeriodeNotation>(*mapping, hexa);
      EXPECT_EQ(lu.OrigineCreation, c.Origine) << hexa;
      EXPECT_NE(lu.NumeroNiveau, 0u);
      EXPECT_NE(lu.NumeroPeriodeNotation, 0u);
    }
  }
  // A missing level: reported, the origin keeps its default.
  TypeNetRelationNiveauPeriodeVLMAvantTarvik stocke{};
  stocke.IdentNiveau = 0x99;
  stocke.IdentPeriode = essai.Brevet.Ident;
  TypeRelationNiveauPeriodeNotation lien{};
  lien.OrigineCreation = OCRNPN_Expl_TerminaleBacBlanc;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lien, erreur, 0);
  EXPECT_EQ(lien.OrigineCreation, OCRNPN_Expl_TerminaleBacBlanc);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiNiveau - IDENT = 153"), std::string::npos);
}

TEST(NetTableTrv_RelationNiveauPeriodeNotation, LiensIntegresDUneNouvelleBase) {
  TRelationNiveauPeriodeNotationEssai essai;
  TListeProxiesServicesInvocables services;
  essai.Base->SetServices(&services);
  auto* service = new TServiceRelationNiveauPeriodeNotationEssai(essai.Table());
  services.RecenserProxy(IServiceRelationNiveauPeriodeNotation::IID, service->CommeInterface());
  // An existing user's link between the lower-secondary final year and its
  // mock exam is kept and given the built-in origin.
  TypeRelationNiveauPeriodeNotation existant{};
  existant.NumeroNiveau = essai.NumeroTroisieme;
  existant.NumeroPeriodeNotation = essai.NumeroBrevet;
  const uint32_t numeroExistant = CreerLigne(*essai.Table(), existant);
  TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation gestionnaire(essai.Base.get(), false);
  gestionnaire.InitialiserArticlesParDefaut(1);
  EXPECT_EQ(service->FAppels, 0);
  EXPECT_EQ(essai.Table()->NbArticles(), 1u);
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(service->FAppels, 1);
  EXPECT_EQ(essai.Table()->NbArticles(), 2u);
  TypeRelationNiveauPeriodeNotation lu{};
  essai.Table()->LireArticle(numeroExistant, lu);
  EXPECT_EQ(lu.OrigineCreation, OCRNPN_Expl_3iemeBrevetBlanc);
  const uint32_t bac = essai.Table()->NumeroRelation(essai.NumeroBac, essai.NumeroTerminale);
  ASSERT_NE(bac, 0u);
  essai.Table()->LireArticle(bac, lu);
  EXPECT_EQ(lu.OrigineCreation, OCRNPN_Expl_TerminaleBacBlanc);
  // Called again: nothing is duplicated.
  EXPECT_EQ(gestionnaire.TrouverOuCreerRelation(OCRNPN_Expl_TerminaleBacBlanc,
                                                TypeOrigineCreationNiveau::OCN_Pre_TERMINALE, OCPN_Expl_BacBlanc),
            bac);
  EXPECT_EQ(essai.Table()->NbArticles(), 2u);
  // A built-in row that is missing: no link.
  EXPECT_EQ(gestionnaire.TrouverOuCreerRelation(OCRNPN_Expl_TerminaleBacBlanc,
                                                TypeOrigineCreationNiveau::OCN_Pre_2ND, OCPN_Expl_BacBlanc),
            0u);
  EXPECT_EQ(service->FAppels, 1);
  essai.Base->SetServices(nullptr);
}

TEST(NetTableTrv_RelationNiveauPeriodeNotation, ServiceAbsentLienManquantSansErreur) {
  TRelationNiveauPeriodeNotationEssai essai;
  TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation gestionnaire(essai.Base.get(), false);
  EXPECT_NO_THROW(gestionnaire.InitialiserArticlesParDefaut(0));
  EXPECT_EQ(essai.Table()->NbArticles(), 0u);
}

TEST(NetTableTrv_RelationNiveauPeriodeNotation, ChoixDuFormat) {
  EXPECT_EQ(RelationNiveauPeriodeNotationEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}),
            TNetRelationNiveauPeriodeVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationNiveauPeriodeNotationEssaiClasse(PMK_VIRAMEL, {15, 0, 0, 0}),
            TNetRelationNiveauPeriodeVLMAvantTarvik::StaticClass());
  EXPECT_EQ(RelationNiveauPeriodeNotationEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}),
            TNetRelationNiveauPeriodeNotation::StaticClass());
  // Too old for the table: the manager is declared all the same.
  EXPECT_EQ(RelationNiveauPeriodeNotationEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_RelationNiveauPeriodeNotationTest
