#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_ModeleTravailAFaire.h"
#include "storage/lesson-book/NetTableTrv_ModeleTravailAFaire.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ModeleTravailAFaireTest {

using namespace NetTableEssai;

namespace {

class TServiceModeleTravailAFaireEssai : public TObjetInterfacable, public IServiceModeleTravailAFaire {
 public:
  explicit TServiceModeleTravailAFaireEssai(TXiModeleTravailAFaire* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeModeleTravailAFaire&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void Creer(uint32_t ANumeroProfesseur, const Chaine& ALibelle, TypeGenreTravailAFaire AGenreTAF,
             uint32_t& ANumeroCree) override {
    FAppels += std::to_string(ANumeroProfesseur) + " " + VersUtf8(ALibelle) + " " + std::to_string(AGenreTAF) + ";";
    TypeModeleTravailAFaire modele{};
    modele.Libelle = ALibelle;
    modele.GenreTAF = AGenreTAF;
    ANumeroCree = CreerLigne(*FTable, modele);
  }
  void ModifierLibelle(uint32_t, const Chaine&) override {}
  void Supprimer(uint32_t) override {}
  std::string FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceModeleTravailAFaireEssai, IServiceModeleTravailAFaire>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiModeleTravailAFaire* FTable;
};

}  // namespace

TEST(NetTableTrv_ModeleTravailAFaire, ProfesseurFacultatif) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  auto net = Mapping<TNetModeleTravailAFaire>(base.get(), base->XiModeleTravailAFaire(), u"MODELETRAVAILAFAIRE");
  TypeModeleTravailAFaire modele{};
  modele.Ident = 3;
  modele.OrigineCreation = OCMTAF_Pre_Chapitre;
  modele.NumeroProfesseur = numeroProfesseur;
  modele.Libelle = u"Ch";
  modele.GenreTAF = G1_AApprendre;
  const std::string hexa =
      "03000000"
      "03" +
      Hexa32(professeur.Ident) +
      "02000000"
      "4368"
      "01";
  EXPECT_EQ(Ecrire(*net, modele), hexa);
  const auto lu = Lire<TypeModeleTravailAFaire>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCMTAF_Pre_Chapitre);
  EXPECT_EQ(lu.NumeroProfesseur, numeroProfesseur);
  EXPECT_EQ(lu.Libelle, u"Ch");
  EXPECT_EQ(lu.GenreTAF, G1_AApprendre);

  // 0: a template shared by all, without error; an unknown teacher: 0 and
  // the error, the row kept.
  TypeNetModeleTravailAFaire stocke{};
  stocke.Ident = 4;
  TypeModeleTravailAFaire partage{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, partage, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(partage.NumeroProfesseur, 0u);
  stocke.IdentProfesseur = 999;
  net->ConvertirDepuisNet(stocke, partage, erreur, 0);
  EXPECT_EQ(partage.NumeroProfesseur, 0u);
  EXPECT_EQ(partage.Ident, 4u);
  EXPECT_NE(Messages(erreur).find("IDENT = 999"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_ModeleTravailAFaire, AnciensFormatsOrigineDuLibelle) {
  auto base = NouvelleBaseXiTrvEssai();
  auto avantTarvik =
      Mapping<TNetModeleTravailAFaireVLMAvantTarvik>(base.get(), base->XiModeleTravailAFaire(), u"MODELETRAVAILAFAIRE");
  TypeNetModeleTravailAFaireVLMAvantTarvik stocke{};
  stocke.Ident = 5;
  stocke.Libelle = u"rédaction";
  stocke.GenreTAF = G2_AFaire;
  TypeModeleTravailAFaire modele{};
  IPtr<IResultat> erreur;
  avantTarvik->ConvertirDepuisNet(stocke, modele, erreur, 0);
  EXPECT_EQ(modele.OrigineCreation, OCMTAF_Pre_Redaction);
  EXPECT_EQ(modele.GenreTAF, G2_AFaire);
  stocke.Libelle = u"Rédactions";
  avantTarvik->ConvertirDepuisNet(stocke, modele, erreur, 0);
  EXPECT_EQ(modele.OrigineCreation, OCMTAF_Utilisateur);

  // The oldest record, read raw: label as a single-byte short string.
  auto avant11 =
      Mapping<TNetModeleTravailAFaireVLMAvant11_0_0>(base.get(), base->XiModeleTravailAFaire(), u"MODELETRAVAILAFAIRE");
  std::string hexa =
      "06000000"
      "00000000"
      "08"
      "4368617069747265";
  hexa += std::string(2 * (200 - 8), '0');
  hexa +=
      "01"
      "0000";
  const auto ancien = ChaineCourteEssai::LireStocke<TypeNetModeleTravailAFaireVLMAvant11_0_0>(
      &TypeInfo_TypeNetModeleTravailAFaireVLMAvant11_0_0, hexa, false);
  avant11->ConvertirDepuisNet(ancien, modele, erreur, 0);
  EXPECT_EQ(modele.Ident, 6u);
  EXPECT_EQ(modele.Libelle, u"Chapitre");
  EXPECT_EQ(modele.OrigineCreation, OCMTAF_Pre_Chapitre);
  EXPECT_EQ(modele.GenreTAF, G1_AApprendre);
}

TEST(NetTableTrv_ModeleTravailAFaire, EnregistrementVLMAvantTarvikParChamps) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net =
      Mapping<TNetModeleTravailAFaireVLMAvantTarvik>(base.get(), base->XiModeleTravailAFaire(), u"MODELETRAVAILAFAIRE");
  // Field by field: 411 bytes, the filler byte of the raw form left out.
  std::string hexa =
      "07000000"
      "00000000"
      "0200"
      "41004200";
  hexa += std::string(4 * 198, '0');
  hexa += "02";
  ASSERT_EQ(hexa.size(), 2u * 411);
  const auto lu = Lire<TypeModeleTravailAFaire>(*net, hexa);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.Libelle, u"AB");
  EXPECT_EQ(lu.GenreTAF, G2_AFaire);
}

TEST(NetTableTrv_ModeleTravailAFaire, ModelesPredefinis) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiModeleTravailAFaire* table = base->XiModeleTravailAFaire();
  TypeModeleTravailAFaire chapitre{};
  chapitre.Libelle = u"Chapitre";
  chapitre.GenreTAF = G1_AApprendre;
  const uint32_t numeroChapitre = CreerLigne(*table, chapitre);
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceModeleTravailAFaireEssai(table);
  services.RecenserProxy(IServiceModeleTravailAFaire::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxModeleTravailAFaire gestionnaire(base.get(), false);

  // The server's copy: the five are only looked up.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, "");
  TypeModeleTravailAFaire lu;
  table->LireArticle(numeroChapitre, lu);
  EXPECT_EQ(lu.OrigineCreation, OCMTAF_Utilisateur);

  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "0 Leçon du jour 1;0 Révisions 1;0 Exercices n° 2;0 Rédaction 2;");
  table->LireArticle(numeroChapitre, lu);
  EXPECT_EQ(lu.OrigineCreation, OCMTAF_Pre_Chapitre);
  EXPECT_EQ(table->NbArticles(), 5u);
  TypeModeleTravailAFaire cle{};
  cle.OrigineCreation = OCMTAF_Pre_Redaction;
  const uint32_t numeroRedaction = table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
  ASSERT_NE(numeroRedaction, 0u);
  table->LireArticle(numeroRedaction, lu);
  EXPECT_EQ(lu.Libelle, u"Rédaction");

  service->FAppels.clear();
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, "");
  base->SetServices(nullptr);
}

namespace {

TClass ModeleTravailAFaireEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurModeleTravailAFaire::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"MODELETRAVAILAFAIRE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_ModeleTravailAFaire, ChoixDuFormat) {
  EXPECT_EQ(ModeleTravailAFaireEssaiClasse(PMK_VIRAMEL, {10}), TNetModeleTravailAFaireVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(ModeleTravailAFaireEssaiClasse(PMK_VIRAMEL, {11}), TNetModeleTravailAFaireVLMAvantTarvik::StaticClass());
  EXPECT_EQ(ModeleTravailAFaireEssaiClasse(PMK_VIRAMEL, {20}), TNetModeleTravailAFaire::StaticClass());
  EXPECT_EQ(ModeleTravailAFaireEssaiClasse(PMK_TARVIK, {19}), nullptr);
}

}  // namespace NetTableTrv_ModeleTravailAFaireTest
