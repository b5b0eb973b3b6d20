#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "storage/lesson-book/NetTableTrv_TravailAFaire.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"

namespace NetTableTrv_TravailAFaireTest {

using namespace NetTableEssai;

namespace {

class TServiceRelationCahierDeTexteElementEssai : public TObjetInterfacable,
                                                  public IServiceRelationCahierDeTexteElement {
 public:
  TServiceRelationCahierDeTexteElementEssai() : TObjetInterfacable(true) {}
  void Creer(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT, uint32_t ANumeroElementCDT,
             uint32_t& ANumeroCree) override {
    FAppels += std::to_string(ANumeroCahierDeTexte) + " " + std::to_string(AGenreElementCDT) + " " +
               std::to_string(ANumeroElementCDT) + ";";
    if (FRefuser) throw Exception(u"refus");
    ANumeroCree = 1;
  }
  std::string FAppels;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationCahierDeTexteElementEssai, IServiceRelationCahierDeTexteElement>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(NetTableTrv_TravailAFaire, EnregistrementCourant) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetTravailAFaire>(base.get(), base->XiTravailAFaire(), u"TRAVAILAFAIRE");
  TypeTravailAFaire travail{};
  travail.Ident = 9;
  travail.Date = 2.0;
  travail.Libelle = u"Lire";
  travail.GenreTAF = G2_AFaire;
  travail.Titre = u"T";
  // The kind in 4 bytes, zero-extended.
  const std::string hexa =
      "09000000"
      "0000000000000040"
      "04000000"
      "4C697265"
      "02000000"
      "01000000"
      "54";
  EXPECT_EQ(Ecrire(*net, travail), hexa);
  const auto lu = Lire<TypeTravailAFaire>(*net, hexa);
  EXPECT_EQ(lu.Date, 2.0);
  EXPECT_EQ(lu.Libelle, u"Lire");
  EXPECT_EQ(lu.GenreTAF, G2_AFaire);
  EXPECT_EQ(lu.Titre, u"T");

  // Only the low byte of the stored kind counts.
  TypeNetTravailAFaire stocke{};
  stocke.Ident = 1;
  stocke.GenreTAF = 0x0101;
  TypeTravailAFaire converti{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, converti, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(converti.GenreTAF, G1_AApprendre);
  stocke.GenreTAF = 7;
  net->ConvertirDepuisNet(stocke, converti, erreur, 0);
  EXPECT_EQ(converti.GenreTAF, G0_Tous);
  EXPECT_NE(Messages(erreur).find("Valeur 7 inconnue pour le champ GenreTAF"), std::string::npos);
}

TEST(NetTableTrv_TravailAFaire, AncienTravailLieASonCahier) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCahierDeTexte cahier{};
  const uint32_t numeroCahier = CreerLigne(*base->XiCahierDeTexte(), cahier);
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceRelationCahierDeTexteElementEssai();
  services.RecenserProxy(IServiceRelationCahierDeTexteElement::IID, service->CommeInterface());
  auto net = Mapping<TNetTravailAFaireVLMAvant12_0_0>(base.get(), base->XiTravailAFaire(), u"TRAVAILAFAIRE");

  // A grades base 11.x: the 529-byte record, field by field.
  TypeNetTravailAFaireVLMAvant12_0_0 stocke{};
  stocke.Ident = 21;
  stocke.Date = 3.0;
  stocke.Libelle = u"Exercice 4";
  stocke.GenreTAF = G2_AFaire;
  stocke.IdentCahierDeTexte = cahier.Ident;
  TypeTravailAFaire travail{};
  travail.Titre = u"avant";
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, travail, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(travail.Libelle, u"Exercice 4");
  EXPECT_TRUE(travail.Titre.empty());
  net->ApresLectureArticle(&stocke, 17, erreur, &travail);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(service->FAppels, std::to_string(numeroCahier) + " 1 17;");

  // A missing lesson book: reported, nothing linked, the homework stays.
  service->FAppels.clear();
  stocke.IdentCahierDeTexte = 555;
  net->ApresLectureArticle(&stocke, 18, erreur, &travail);
  EXPECT_EQ(service->FAppels, "");
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiCahierDeTexte - IDENT = 555"), std::string::npos)
      << Messages(erreur);

  // A refused link is swallowed; a row of ident 0 links nothing.
  erreur.reset();
  service->FRefuser = true;
  stocke.IdentCahierDeTexte = cahier.Ident;
  EXPECT_NO_THROW(net->ApresLectureArticle(&stocke, 19, erreur, &travail));
  EXPECT_FALSE(erreur);
  service->FAppels.clear();
  stocke.Ident = 0;
  net->ApresLectureArticle(&stocke, 20, erreur, &travail);
  EXPECT_EQ(service->FAppels, "");
  base->SetServices(nullptr);
}

TEST(NetTableTrv_TravailAFaire, EnregistrementsAnciensOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  // Below 11: aligned, read raw; the text at 16, the kind at 272, the lesson
  // book at 276.
  std::string hexa =
      "05000000"
      "00000000"
      "000000000000F03F"
      "03"
      "616263";
  hexa += std::string(2 * (255 - 3), '0');
  hexa +=
      "01"
      "000000" +
      Hexa32(77);
  const auto ancien = ChaineCourteEssai::LireStocke<TypeNetTravailAFaireVLMAvant11_0_0>(
      &TypeInfo_TypeNetTravailAFaireVLMAvant11_0_0, hexa, false);
  EXPECT_EQ(ancien.IdentCahierDeTexte, 77u);
  auto net = Mapping<TNetTravailAFaireVLMAvant11_0_0>(base.get(), base->XiTravailAFaire(), u"TRAVAILAFAIRE");
  TypeTravailAFaire travail{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(ancien, travail, erreur, 0);
  EXPECT_EQ(travail.Ident, 5u);
  EXPECT_EQ(travail.Date, 1.0);
  EXPECT_EQ(travail.Libelle, u"abc");
  EXPECT_EQ(travail.GenreTAF, G1_AApprendre);

  // 12 to 19: the lesson book after the 4-byte kind.
  auto avantTarvik = Mapping<TNetTravailAFaireVLMAvantTarvik>(base.get(), base->XiTravailAFaire(), u"TRAVAILAFAIRE");
  TypeNetTravailAFaireVLMAvantTarvik stocke{};
  stocke.Ident = 6;
  stocke.Libelle = u"x";
  stocke.GenreTAF = 2;
  stocke.IdentCahierDeTexte = 8;
  avantTarvik->ConvertirDepuisNet(stocke, travail, erreur, 0);
  EXPECT_EQ(travail.Ident, 6u);
  EXPECT_EQ(travail.GenreTAF, G2_AFaire);
  EXPECT_TRUE(travail.Titre.empty());
}

namespace {

TClass TravailAFaireEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurTravailAFaire::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"TRAVAILAFAIRE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_TravailAFaire, ChoixDuFormat) {
  EXPECT_EQ(TravailAFaireEssaiClasse(PMK_VIRAMEL, {10}), TNetTravailAFaireVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(TravailAFaireEssaiClasse(PMK_VIRAMEL, {11, 2}), TNetTravailAFaireVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(TravailAFaireEssaiClasse(PMK_VIRAMEL, {19}), TNetTravailAFaireVLMAvantTarvik::StaticClass());
  EXPECT_EQ(TravailAFaireEssaiClasse(PMK_VIRAMEL, {20}), TNetTravailAFaire::StaticClass());
  EXPECT_EQ(TravailAFaireEssaiClasse(PMK_QEL, {19}), nullptr);
  EXPECT_EQ(TravailAFaireEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetTravailAFaire::StaticClass());
}

TEST(NetTableTrv_TravailAFaire, BaseNotes11LitEtRelieChaqueTravail) {
  TContexteStockageEssai contexte;
  TypeCahierDeTexte cahier{};
  const uint32_t numeroCahier = CreerLigne(*contexte.BaseXi->XiCahierDeTexte(), cahier);
  TListeProxiesServicesInvocables services;
  contexte.BaseXi->SetServices(&services);
  auto* service = new TServiceRelationCahierDeTexteElementEssai();
  services.RecenserProxy(IServiceRelationCahierDeTexteElement::IID, service->CommeInterface());
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurTravailAFaire::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {11, 5});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"TRAVAILAFAIRE");
  ASSERT_NE(net, nullptr);

  // Two rows, each behind its "ArTi" marker, field by field (529 bytes).
  std::string hexa;
  for (uint32_t ident : {31u, 32u}) {
    hexa += "41725469" + Hexa32(ident) + "0000000000000840" "0100" "5800";
    hexa += std::string(4 * 254, '0');
    hexa += "02" + Hexa32(cahier.Ident);
  }
  TBytesStream flux(Octets(hexa));
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  for (int i = 0; i < 2; ++i) {
    IPtr<IResultat> erreur;
    net->LireArticle(&f, erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
  }
  TXiTravailAFaire* travaux = contexte.BaseXi->XiTravailAFaire();
  ASSERT_EQ(travaux->NbArticles(), 2u);
  TypeTravailAFaire travail;
  travaux->LireArticle(1, travail);
  EXPECT_EQ(travail.Ident, 31u);
  EXPECT_EQ(travail.Libelle, u"X");
  EXPECT_EQ(travail.GenreTAF, G2_AFaire);
  EXPECT_EQ(service->FAppels, std::to_string(numeroCahier) + " 1 1;" + std::to_string(numeroCahier) + " 1 2;");
  contexte.BaseXi->SetServices(nullptr);
}

}  // namespace NetTableTrv_TravailAFaireTest
