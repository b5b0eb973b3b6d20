#include "storage/people/NetTableTrv_Statut.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Statut.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_StatutTest {

using namespace NetTableEssai;

namespace {

// Creates the statuses directly in the table.
class TServiceStatutEssai : public TObjetInterfacable, public IServiceStatut {
 public:
  IServiceStatut* CommeInterface() { return this; }
  explicit TServiceStatutEssai(TXiStatut* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, TypeStatutProfesseur AStatut, TypeOrigineCreationStatutProfesseur AOrigine,
             uint32_t& ANumeroCree) override {
    FAppels += VersUtf8(ALibelle) + " " + std::to_string(AStatut) + std::to_string(AOrigine) + ";";
    TypeStatut statut{};
    statut.Libelle = ALibelle;
    statut.Statut = AStatut;
    statut.OrigineCreation = AOrigine;
    ANumeroCree = CreerLigne(*FTable, statut);
  }
  std::string FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceStatutEssai, IServiceStatut>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiStatut* FTable;
};

TClass StatutEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurStatut::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"STATUT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Statut, OrigineDuLibelleSelonLePays) {
  struct Cas {
    const char16_t* libelle;
    uint8_t pays;
    TypeOrigineCreationStatutProfesseur origine;
  };
  const Cas cas[] = {{u"PROVISOIRE", 0, OCST_Pre_Provisoire},  {u"PROVISOIRE", 1, OCST_Utilisateur},
                     {u"définitif", 0, OCST_Pre_Definitif},    {u"titolare", 1, OCST_Pre_Definitif},
                     {u"Provvisorio", 1, OCST_Pre_Provisoire}, {u"definitive", 6, OCST_Pre_Definitif},
                     {u"TEMPORARY", 6, OCST_Pre_Provisoire},   {u"Temporary", 2, OCST_Utilisateur},
                     {u"Vacataire", 0, OCST_Utilisateur}};
  for (const Cas& c : cas)
    EXPECT_EQ(NetTableTrv_Statut::OrigineCreationDeLibelle(c.libelle, c.pays), c.origine)
        << VersUtf8(c.libelle) << " " << int(c.pays);
  // The running edition is the French one.
  EXPECT_EQ(NetTableTrv_Statut::OrigineCreationDeLibelle(u"PROVISOIRE"), OCST_Pre_Provisoire);
}

TEST(NetTableTrv_Statut, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatut>(base.get(), base->XiStatut(), u"STATUT");
  TypeStatut statut{};
  statut.Ident = 1;
  statut.OrigineCreation = OCST_Pre_Definitif;
  statut.Libelle = u"Def";
  statut.Statut = STP_Aucun;
  const std::string hexa = "01000000" "02" "03000000" "446566" "02";
  EXPECT_EQ(Ecrire(*net, statut), hexa);
  const auto lu = Lire<TypeStatut>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCST_Pre_Definitif);
  EXPECT_EQ(lu.Libelle, u"Def");
  EXPECT_EQ(lu.Statut, STP_Aucun);
  // A status kind the enumeration lacks is reported.
  TypeNetStatut stocke{};
  stocke.Ident = 2;
  stocke.Statut = static_cast<TypeStatutProfesseur>(3);
  TypeStatut article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Valeur 3 inconnue pour le champ Statut"), std::string::npos);
  EXPECT_EQ(article.Statut, STP_Definitif);
}

TEST(NetTableTrv_Statut, FormatsAnciens) {
  auto base = NouvelleBaseXiTrvEssai();
  auto netQEL = Mapping<TNetStatutQELAvant1600>(base.get(), base->XiStatut(), u"STATUT");
  // Ident, the label (2 + 100 bytes), the status kind, the default flag.
  const std::string hexa = "05000000" "0A00" + ChaineCourteEssai::Utf16("PROVISOIRE", 40) + "01" "01";
  ASSERT_EQ(hexa.size(), 216u);
  const auto stocke =
      ChaineCourteEssai::LireStocke<TypeNetStatutQELAvant1600>(&TypeInfo_TypeNetStatutQELAvant1600, hexa, false);
  TypeStatut statut{};
  IPtr<IResultat> erreur;
  netQEL->ConvertirDepuisNet(stocke, statut, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(statut.Ident, 5u);
  EXPECT_EQ(statut.Libelle, u"PROVISOIRE");
  EXPECT_EQ(statut.OrigineCreation, OCST_Pre_Provisoire);
  EXPECT_EQ(statut.Statut, STP_Provisoire);
  auto net20 = Mapping<TNetStatutTrvAvant20_0_0>(base.get(), base->XiStatut(), u"STATUT");
  TypeNetStatutTrvAvant20_0_0 stocke20{};
  stocke20.Ident = 6;
  stocke20.OrigineCreation = OCST_Pre_Definitif;
  stocke20.Libelle = u"Titulaire";
  stocke20.Statut = STP_Definitif;
  net20->ConvertirDepuisNet(stocke20, statut, erreur, 0);
  EXPECT_EQ(statut.OrigineCreation, OCST_Pre_Definitif);
  EXPECT_EQ(statut.Libelle, u"Titulaire");
}

TEST(NetTableTrv_Statut, ChoixDuFormat) {
  EXPECT_EQ(StatutEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetStatutQELAvant1600::StaticClass());
  EXPECT_EQ(StatutEssaiClasse(PMK_QEL, {16, 0, 0, 0}), TNetStatutTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(StatutEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetStatutTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(StatutEssaiClasse(PMK_TARVIK, {21, 0, 0, 0}), TNetStatut::StaticClass());
  EXPECT_EQ(StatutEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), nullptr);
}

TEST(NetTableTrv_Statut, StatutsPredefinis) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceStatutEssai(base->XiStatut());
  services.RecenserProxy(IServiceStatut::IID, service->CommeInterface());
  // A user's "Définitif" without kind is adopted, its kind kept.
  TypeStatut utilisateur{};
  utilisateur.Libelle = u"Définitif";
  utilisateur.Statut = STP_Aucun;
  const uint32_t numero = CreerLigne(*base->XiStatut(), utilisateur);
  TGestionnaireArticlesInitiauxStatut gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, "");
  TypeStatut lu;
  base->XiStatut()->LireArticle(numero, lu);
  EXPECT_EQ(lu.OrigineCreation, OCST_Pre_Definitif);
  EXPECT_EQ(lu.Statut, STP_Aucun);
  EXPECT_EQ(base->XiStatut()->NbArticles(), 1u);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "Provisoire 11;");
  EXPECT_NE(base->XiStatut()->NumeroStatutDOrigine(OCST_Pre_Provisoire), 0u);
  EXPECT_EQ(base->XiStatut()->NumeroStatutDOrigine(OCST_Pre_Definitif), numero);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Statut, GestionnaireDeclareMemeSansStockage) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurStatut::Instancier(ANetBase); };
  // Too old for the table to be stored: the manager is declared all the same.
  contexte.Base->Ouvrir(PMK_TARVIK, {19, 0, 0, 0});
  EXPECT_EQ(contexte.Base->GetNetXiParNom(u"STATUT"), nullptr);
  EXPECT_NE(dynamic_cast<TGestionnaireArticlesInitiauxStatut*>(
                contexte.BaseXi->GetGestionnaireArticlesInitiaux(TXiStatut::StaticClass())),
            nullptr);
}

}  // namespace NetTableTrv_StatutTest
