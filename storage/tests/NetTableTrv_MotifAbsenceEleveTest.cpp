#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceEleve.h"
#include "storage/school-life/NetTableTrv_MotifAbsenceEleve.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_MotifAbsenceEleveTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

class TMotifAbsenceEleveServiceEssai : public TObjetInterfacable, public IServiceMotifAbsenceEleve {
 public:
  explicit TMotifAbsenceEleveServiceEssai(TXiMotifAbsenceEleve* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeMotifAbsenceEleve& AMotif, uint32_t& ANumeroCree) override {
    if (AMotif.Libelle == FRefuse) throw Exception(u"refus");
    FCrees.push_back(AMotif);
    ANumeroCree = CreerLigne(*FTable, AMotif);
  }
  std::vector<TypeMotifAbsenceEleve> FCrees;
  Chaine FRefuse;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TMotifAbsenceEleveServiceEssai, IServiceMotifAbsenceEleve>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiMotifAbsenceEleve* FTable;
};

TClass MotifAbsenceEleveEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurMotifAbsenceEleve::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"MOTIFABSENCEELEVE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_MotifAbsenceEleve, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetMotifAbsenceEleve>(base.get(), base->XiMotifAbsenceEleve(), u"MOTIFABSENCEELEVE");
  TypeMotifAbsenceEleve motif{};
  motif.Ident = 9;
  motif.OrigineCreation = OCMAE_Expl_Divers;
  motif.Code = u"DI";
  motif.Libelle = u"DIVERS";
  motif.Couleur = 0x808000;
  motif.Recevable = true;
  motif.HorsEtablissement = true;
  motif.Dispense = true;
  const std::string hexa =
      "09000000"
      "07" +
      ChaineFormatee(u"DI") + ChaineFormatee(u"DIVERS") +
      "00808000"
      "00"
      "01"
      "01"
      "00000000"
      "01"
      "00000000";
  EXPECT_EQ(Ecrire(*net, motif), hexa);
  const auto lu = Lire<TypeMotifAbsenceEleve>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCMAE_Expl_Divers);
  EXPECT_EQ(lu.Libelle, u"DIVERS");
  EXPECT_EQ(lu.Couleur, 0x808000);
  EXPECT_TRUE(lu.Recevable && lu.HorsEtablissement && lu.Dispense);
  EXPECT_FALSE(lu.Sante);
  // An origin the enumeration does not have: a user's reason, reported.
  TypeNetMotifAbsenceEleve stocke{};
  stocke.Ident = 4;
  stocke.OrigineCreation = static_cast<TypeOrigineCreationMotifAbsenceEleve>(19);
  stocke.IdentSMSType = 77;
  TypeMotifAbsenceEleve relu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relu, erreur, 0);
  EXPECT_EQ(relu.OrigineCreation, OCMAE_Utilisateur);
  EXPECT_EQ(relu.NumeroSMSType, 0u);
  EXPECT_NE(Messages(erreur).find("Valeur 19 inconnue pour le champ OrigineCreation"), std::string::npos)
      << Messages(erreur);
  EXPECT_NE(Messages(erreur).find("IDENT = 77"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_MotifAbsenceEleve, FormesAnciennes) {
  auto base = NouvelleBaseXiTrvEssai();
  {
    // Below 11, raw: "99" "infirmerie", colour, health and admissible, one
    // byte of padding, letter 0, exemption, 3 bytes of padding, SMS 0.
    auto net = Mapping<TNetMotifAbsenceEleveVLMAvant11_0_0>(base.get(), base->XiMotifAbsenceEleve(), u"M");
    const std::string hexa =
        "05000000"
        "023939"
        "0A"
        "696E6669726D65726965"
        "000000000000000000000000000000000000"
        "00FFFF00"
        "01"
        "01"
        "00"
        "AA"
        "00000000"
        "01"
        "BBBBBB"
        "00000000";
    ASSERT_EQ(hexa.size(), 2u * 56);
    const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetMotifAbsenceEleveVLMAvant11_0_0>(hexa);
    TypeMotifAbsenceEleve motif{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, motif, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(motif.Ident, 5u);
    EXPECT_EQ(motif.Code, u"99");
    EXPECT_EQ(motif.Libelle, u"infirmerie");
    EXPECT_EQ(motif.OrigineCreation, OCMAE_Expl_Infirmerie);
    EXPECT_EQ(motif.Couleur, 0x00FFFF00);
    EXPECT_TRUE(motif.Sante && motif.Recevable && motif.Dispense);
    EXPECT_FALSE(motif.HorsEtablissement);
  }
  {
    auto net = Mapping<TNetMotifAbsenceEleveVLMAvantTarvik>(base.get(), base->XiMotifAbsenceEleve(), u"M");
    TypeNetMotifAbsenceEleveVLMAvantTarvik stocke{};
    stocke.Ident = 6;
    stocke.Code = u"IN";
    stocke.Libelle = u"Infirmerie ";
    stocke.Dispense = true;
    TypeMotifAbsenceEleve motif{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, motif, erreur, 0);
    // A trailing blank: not the built-in reason.
    EXPECT_EQ(motif.OrigineCreation, OCMAE_Utilisateur);
    EXPECT_TRUE(motif.Dispense);
    stocke.Libelle = u"stage en entreprise";
    net->ConvertirDepuisNet(stocke, motif, erreur, 0);
    EXPECT_EQ(motif.OrigineCreation, OCMAE_Expl_StageEntreprise);
    stocke.Libelle.FLongueur = 29;
    EXPECT_THROW(net->ConvertirDepuisNet(stocke, motif, erreur, 0), Exception);
  }
}

TEST(NetTableTrv_MotifAbsenceEleve, ArticlesParDefaut) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TMotifAbsenceEleveServiceEssai(base->XiMotifAbsenceEleve());
  services.RecenserProxy(IServiceMotifAbsenceEleve::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxMotifAbsenceEleve gestionnaire(base.get(), false);
  // A table that holds rows is never completed.
  gestionnaire.InitialiserArticlesParDefaut(1);
  EXPECT_TRUE(service->FCrees.empty());
  // A user's "DIVERS" takes the origin; "RDV COP" is refused and skipped.
  TypeMotifAbsenceEleve divers{};
  divers.Libelle = u"DIVERS";
  divers.Code = u"XX";
  const uint32_t numeroDivers = CreerLigne(*base->XiMotifAbsenceEleve(), divers);
  service->FRefuse = u"RDV COP";
  gestionnaire.InitialiserArticlesParDefaut(0);
  ASSERT_EQ(service->FCrees.size(), 16u);
  TypeMotifAbsenceEleve relu;
  base->XiMotifAbsenceEleve()->LireArticle(numeroDivers, relu);
  EXPECT_EQ(relu.OrigineCreation, OCMAE_Expl_Divers);
  EXPECT_EQ(relu.Code, u"XX");
  const TypeMotifAbsenceEleve& infirmerie = service->FCrees[0];
  EXPECT_EQ(infirmerie.OrigineCreation, OCMAE_Expl_Infirmerie);
  EXPECT_EQ(infirmerie.Code, u"99");
  EXPECT_EQ(infirmerie.Couleur, 0xFFFF00);
  EXPECT_TRUE(infirmerie.Sante && infirmerie.Recevable);
  EXPECT_FALSE(infirmerie.HorsEtablissement);
  // Index 12 ("REUNION (AUTRE)", the 11th created) starts the colours again.
  const TypeMotifAbsenceEleve& reunion = service->FCrees[10];
  EXPECT_EQ(reunion.Libelle, u"REUNION (AUTRE)");
  EXPECT_EQ(reunion.Couleur, 0xFFFF00);
  EXPECT_FALSE(reunion.Sante);
  EXPECT_TRUE(reunion.HorsEtablissement);
  const TypeMotifAbsenceEleve& sansExcuses = service->FCrees[13];
  EXPECT_EQ(sansExcuses.Libelle, u"SANS EXCUSES");
  EXPECT_FALSE(sansExcuses.Recevable);
  EXPECT_EQ(service->FCrees.back().Libelle, u"STAGE EN ENTREPRISE");
  EXPECT_EQ(service->FCrees.back().Couleur, 0x0000FF);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_MotifAbsenceEleve, ChoixDuFormat) {
  EXPECT_EQ(MotifAbsenceEleveEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}),
            TNetMotifAbsenceEleveVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(MotifAbsenceEleveEssaiClasse(PMK_VIRAMEL, {11, 5}), TNetMotifAbsenceEleveVLMAvantTarvik::StaticClass());
  EXPECT_EQ(MotifAbsenceEleveEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}),
            TNetMotifAbsenceEleveVLMAvantTarvik::StaticClass());
  EXPECT_EQ(MotifAbsenceEleveEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetMotifAbsenceEleve::StaticClass());
  EXPECT_EQ(MotifAbsenceEleveEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(MotifAbsenceEleveEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetMotifAbsenceEleve::StaticClass());
  EXPECT_EQ(MotifAbsenceEleveEssaiClasse(PMK_TARVIK, {21, 0, 0, 0}), TNetMotifAbsenceEleve::StaticClass());
}

}  // namespace NetTableTrv_MotifAbsenceEleveTest
