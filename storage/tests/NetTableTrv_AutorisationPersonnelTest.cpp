#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_AutorisationPersonnel.h"
#include "storage/people/NetTableTrv_AutorisationPersonnel.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AutorisationPersonnelTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;
using ChaineCourteEssai::HexaDe;

namespace {

class TAutorisationPersonnelServiceEssai : public TObjetInterfacable, public IServiceAutorisationPersonnel {
 public:
  explicit TAutorisationPersonnelServiceEssai(TXiAutorisationPersonnel* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeAutorisationPersonnel& AAutorisationPersonnel, uint32_t& ANumeroCree) override {
    if (FEchec) throw Exception(u"refus");
    ++FCreations;
    ANumeroCree = CreerLigne(*FTable, AAutorisationPersonnel);
  }
  void Modifier(uint32_t ANumeroAutorisationPersonnel, TypeAutorisationPersonnel& AAutorisationPersonnel) override {
    if (FEchec) throw Exception(u"refus");
    ++FModifications;
    FTable->Modifier(ANumeroAutorisationPersonnel, AAutorisationPersonnel);
  }
  int FCreations = 0;
  int FModifications = 0;
  bool FEchec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAutorisationPersonnelServiceEssai, IServiceAutorisationPersonnel>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiAutorisationPersonnel* FTable;
};

TClass AutorisationPersonnelEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAutorisationPersonnel::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"AUTORISATIONPERSONNEL");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_AutorisationPersonnel, Formes) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiAutorisationPersonnel* table = base->XiAutorisationPersonnel();
  auto net = Mapping<TNetAutorisationPersonnel>(base.get(), table, u"AUTORISATIONPERSONNEL");
  TypeAutorisationPersonnel profil{};
  profil.Ident = 9;
  profil.OrigineCreation = OCAPe_Pre_Profil1;
  profil.Libelle = u"A";
  profil.Autorisations[MCP_Viramel].SaisieAutorisee = true;
  profil.Autorisations[MCP_Net].AutInfos.EstAutoriseATelechargerClient = true;
  const std::string hexa = "09000000"
                           "01" +
                           ChaineFormatee(u"A") + "01" + std::string(2 * 36, '0') + std::string(2 * 36, '0') + "01";
  EXPECT_EQ(Ecrire(*net, profil), hexa);
  const auto lu = Lire<TypeAutorisationPersonnel>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCAPe_Pre_Profil1);
  EXPECT_EQ(HexaDe(lu.Autorisations), HexaDe(profil.Autorisations));
  // An origin the enumeration lacks is reported and read as a user's profile.
  TypeNetAutorisationPersonnel abime{};
  abime.OrigineCreation = static_cast<TypeOrigineCreationAutorisationPersonnel>(5);
  TypeAutorisationPersonnel relu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(abime, relu, erreur, 0);
  EXPECT_EQ(relu.OrigineCreation, OCAPe_Utilisateur);
  EXPECT_NE(Messages(erreur).find("inconnue pour le champ OrigineCreation"), std::string::npos);

  // 20.x: the competence rights are kept, the newer ones are False.
  std::string rubriques21(2 * 48, '0');
  rubriques21.replace(2 * 24, 2, "01");              // MCP_Net: SaisieAutorisee
  rubriques21.replace(2 * (24 + 8), 2, "01");        // MCP_Net: AutoriserEnvoi_SMS
  rubriques21.replace(2 * (24 + 11), 2, "01");       // MCP_Net: ConsulterMenus
  rubriques21.replace(2 * (24 + 23), 2, "01");       // MCP_Net: ValiderCompetences
  auto net21 = Mapping<TNetAutorisationPersonnelTrvAvant2100>(base.get(), table, u"AUTORISATIONPERSONNEL");
  relu = Lire<TypeAutorisationPersonnel>(*net21, "03000000"
                                                  "00" +
                                                      ChaineFormatee(u"B") + rubriques21);
  EXPECT_EQ(relu.Ident, 3u);
  EXPECT_EQ(relu.Libelle, u"B");
  TypeRubriqueAutorisation attendue{};
  attendue.SaisieAutorisee = true;
  attendue.AutAbsence.AutoriserEnvoi_SMS = true;
  attendue.AutVieEtablissement.ConsulterMenus = true;
  attendue.AutCompetence.ValiderCompetences = true;
  EXPECT_EQ(HexaDe(relu.Autorisations[MCP_Net]), HexaDe(attendue));
  EXPECT_EQ(HexaDe(relu.Autorisations[MCP_Viramel]), HexaDe(TypeRubriqueAutorisation{}));

  // Below 20, read raw: 90 bytes; the origin comes from the label.
  std::string brut = "04000000"
                     "0800" +
                     ChaineCourteEssai::Utf16("profil 1") + std::string(2 * 2 * 22, '0');
  std::string rubriques(2 * 24, '0');
  rubriques.replace(2 * 12, 2, "01");       // MCP_Net: SaisieAutorisee
  rubriques.replace(2 * (12 + 11), 2, "01");  // MCP_Net: ConsulterMenus
  brut += rubriques;
  ASSERT_EQ(brut.size(), 2u * 90);
  auto net20 = Mapping<TNetAutorisationPersonnelTrvAvant2000>(base.get(), table, u"AUTORISATIONPERSONNEL");
  net20->ConvertirDepuisNet(ChaineCourteEssai::DepuisHexa<TypeNetAutorisationPersonnelTrvAvant2000>(brut), relu,
                            erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(relu.Ident, 4u);
  EXPECT_EQ(relu.Libelle, u"profil 1");
  EXPECT_EQ(relu.OrigineCreation, OCAPe_Pre_Profil1);
  attendue = {};
  attendue.SaisieAutorisee = true;
  attendue.AutVieEtablissement.ConsulterMenus = true;
  EXPECT_EQ(HexaDe(relu.Autorisations[MCP_Net]), HexaDe(attendue));

  EXPECT_EQ(AutorisationPersonnelEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), nullptr);
  EXPECT_EQ(AutorisationPersonnelEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}),
            TNetAutorisationPersonnelTrvAvant2000::StaticClass());
  EXPECT_EQ(AutorisationPersonnelEssaiClasse(PMK_QEL, {16, 0, 0, 0}),
            TNetAutorisationPersonnelTrvAvant2000::StaticClass());
  EXPECT_EQ(AutorisationPersonnelEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(AutorisationPersonnelEssaiClasse(PMK_TARVIK, {20, 3, 0, 0}),
            TNetAutorisationPersonnelTrvAvant2100::StaticClass());
  EXPECT_EQ(AutorisationPersonnelEssaiClasse(PMK_TARVIK, {21, 0, 0, 0}), TNetAutorisationPersonnel::StaticClass());
}

TEST(NetTableTrv_AutorisationPersonnel, ProfilPredefini) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TXiAutorisationPersonnel* table = base->XiAutorisationPersonnel();
  auto* service = new TAutorisationPersonnelServiceEssai(table);
  services.RecenserProxy(IServiceAutorisationPersonnel::IID, service->CommeInterface());
  TypeAutorisationPersonnel utilisateur{};
  utilisateur.Libelle = u"Profil 1";
  utilisateur.Autorisations[MCP_Net].AutInfos.ModifierFichePersonnel = true;
  const uint32_t numero = CreerLigne(*table, utilisateur);
  TGestionnaireArticlesInitiauxAutorisationPersonnel gestionnaire(base.get(), false);
  // Server copy: the row of the label is not changed.
  gestionnaire.InitialiserArticlesPredefinis(true);
  TypeAutorisationPersonnel relu;
  table->LireArticle(numero, relu);
  EXPECT_EQ(relu.OrigineCreation, OCAPe_Utilisateur);
  EXPECT_EQ(service->FModifications, 0);
  // Otherwise it becomes the built-in profile with its rights, protected
  // and given to new staff.
  gestionnaire.InitialiserArticlesPredefinis(false);
  table->LireArticle(numero, relu);
  EXPECT_EQ(relu.OrigineCreation, OCAPe_Pre_Profil1);
  EXPECT_TRUE(relu.Autorisations[MCP_Net].AutInfos.ModifierFichePersonnel);
  EXPECT_EQ(table->GetNumeroAutorisationPredefinie(), numero);
  EXPECT_TRUE(table->EstAutorisationProtegee(numero));
  EXPECT_FALSE(table->EstSupprimable(numero));
  EXPECT_EQ(table->NumeroAutorisationParDefaut(), numero);
  EXPECT_EQ(service->FCreations, 0);

  // An empty table: the profile is created with a new profile's rights; a
  // failing service leaves it absent.
  auto vide = NouvelleBaseXiTrvEssai();
  TXiAutorisationPersonnel* autre = vide->XiAutorisationPersonnel();
  auto* service2 = new TAutorisationPersonnelServiceEssai(autre);
  TListeProxiesServicesInvocables services2;
  vide->SetServices(&services2);
  services2.RecenserProxy(IServiceAutorisationPersonnel::IID, service2->CommeInterface());
  TGestionnaireArticlesInitiauxAutorisationPersonnel gestionnaire2(vide.get(), false);
  service2->FEchec = true;
  gestionnaire2.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(autre->NumeroAutorisationParDefaut(), 0u);
  service2->FEchec = false;
  gestionnaire2.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service2->FCreations, 0);
  gestionnaire2.InitialiserArticlesPredefinis(false);
  const uint32_t cree = autre->GetNumeroAutorisationPredefinie();
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(autre->NumeroAutorisationParDefaut(), cree);
  autre->LireArticle(cree, relu);
  EXPECT_EQ(relu.Libelle, u"Profil 1");
  EXPECT_TRUE(relu.Autorisations[MCP_Viramel].SaisieAutorisee);
  EXPECT_TRUE(relu.Autorisations[MCP_Viramel].AutAbsence.AutoriserSaisie_AbsenceRepas);
  EXPECT_FALSE(relu.Autorisations[MCP_Net].AutAbsence.AutoriserSaisie_Absence);
  vide->SetServices(nullptr);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_AutorisationPersonnelTest
