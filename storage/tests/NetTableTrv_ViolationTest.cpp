#include "storage/timetable/NetTableTrv_Violation.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_ParametresCalculateur.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"

namespace NetTableTrv_ViolationTest {

using namespace NetTableEssai;

namespace {

class TServiceParametresCalculateurEssai : public TObjetInterfacable, public IServiceParametresCalculateur {
 public:
  TServiceParametresCalculateurEssai() : TObjetInterfacable(true) {}
  void ModifierViolationsActives(bool AActives) override { FAppels += AActives ? "V" : "F"; }
  std::string FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceParametresCalculateurEssai, IServiceParametresCalculateur>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TClass ViolationEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurViolation::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"VIOLATION");
  return net != nullptr ? net->ClassType() : nullptr;
}

TypeViolation ViolationEssaiGroupe(uint32_t AIdent, TypeJourViole APremierJour) {
  TypeViolation violation{};
  violation.Ident = AIdent;
  violation.FIdentite.FGenreRessource = TypeGenreRessource::Groupe;
  violation.FIdentite.FPremierJour = APremierJour;
  violation.FIdentite.FDernierJour = 6;
  return violation;
}

}  // namespace

TEST(NetTableTrv_Violation, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t classe = CreerLigneAvec(*base->XiClasse(), &TypeClasse::Nom, Chaine(u"6A"));
  const uint32_t identClasse = base->XiClasse()->GetIdentDeNumero(classe);
  TypeContrainteMatiereClasse contrainte{};
  const uint32_t numeroContrainte = CreerLigne(*base->XiContrainteMatiereClasse(), contrainte);
  auto net = Mapping<TNetViolation1600>(base.get(), base->XiViolation(), u"VIOLATION");
  TypeViolation violation{};
  violation.Ident = 0x11;
  violation.FDomaineViole = TypeDomaine::DepuisImage(0x0000000000000006ull);
  violation.FQuantiteHebdo[0].SetPlaces(3);
  violation.FNbComplicesHebdo[51] = 2;
  violation.FDebutDP = 4;
  violation.FDureeDP = 5;
  violation.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
  violation.FIdentite.FNumeroRessource = classe;
  violation.FIdentite.FPremierJour = 1;
  violation.FIdentite.FDernierJour = 2;
  violation.FIdentite.FPlage = pvSoir;
  violation.FIdentite.FDiagnostic = DiagOrdreHebdo;
  violation.FIdentite.FNumeroContrainteMatiere = numeroContrainte;
  std::string quantites = "03" + std::string(40, '0');
  for (int i = 1; i < 52; ++i) quantites += std::string(42, '0');
  std::string complices;
  for (int i = 0; i < 51; ++i) complices += "00000000";
  complices += "02000000";
  const std::string hexa = "11000000" "0600000000000000" + quantites + complices + "04000000" "05000000" "02" +
                           Hexa32(identClasse) + "01" "02" "02" "30" + Hexa32(contrainte.Ident);
  ASSERT_EQ(hexa.size(), 2u * 1333u);
  EXPECT_EQ(Ecrire(*net, violation), hexa);
  const auto lu = Lire<TypeViolation>(*net, hexa);
  EXPECT_EQ(lu.Ident, 0x11u);
  EXPECT_TRUE(lu.FDomaineViole == violation.FDomaineViole);
  EXPECT_EQ(lu.FQuantiteHebdo[0].Places(), 3);
  EXPECT_EQ(lu.FNbComplicesHebdo[51], 2);
  EXPECT_EQ(lu.FDebutDP, 4u);
  EXPECT_EQ(lu.FDureeDP, 5u);
  EXPECT_EQ(lu.FIdentite.FNumeroRessource, classe);
  EXPECT_EQ(lu.FIdentite.FPlage, pvSoir);
  EXPECT_EQ(lu.FIdentite.FNumeroContrainteMatiere, numeroContrainte);
  // Diagnostic 20 does not name a subject constraint: 0 whatever is stored.
  TypeNetViolation stocke{};
  stocke.FNetIdentite.FGenreRessource = 2;
  stocke.FNetIdentite.FIdentRessource = identClasse;
  stocke.FNetIdentite.FDiagnostic = 20;
  stocke.FNetIdentite.FIdentContrainteMatiere = contrainte.Ident;
  TypeViolation autre{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, autre, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(autre.FIdentite.FNumeroContrainteMatiere, 0u);
  TypeNetViolation ecrit{};
  autre.FIdentite.FNumeroContrainteMatiere = numeroContrainte;
  net->ConvertirVersNet(autre, ecrit, erreur, 0, 0);
  EXPECT_EQ(uint32_t{ecrit.FNetIdentite.FIdentContrainteMatiere}, 0u);
}

TEST(NetTableTrv_Violation, RessourceDeGroupeCopiee) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetViolation1600>(base.get(), base->XiViolation(), u"VIOLATION");
  TypeNetViolation stocke{};
  stocke.FNetIdentite.FGenreRessource = 1;
  TypeViolation violation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, violation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  stocke.FNetIdentite.FIdentRessource = 37;
  net->ConvertirDepuisNet(stocke, violation, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Ressource invalide dans identité violation"), std::string::npos)
      << Messages(erreur);
  EXPECT_EQ(violation.FIdentite.FNumeroRessource, 37u);
  TypeNetViolation ecrit{};
  net->ConvertirVersNet(violation, ecrit, erreur, 0, 0);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(uint32_t{ecrit.FNetIdentite.FIdentRessource}, 37u);
  // Unknown diagnostic and part of the day are reported.
  stocke.FNetIdentite.FIdentRessource = 0;
  stocke.FNetIdentite.FDiagnostic = 66;
  stocke.FNetIdentite.FPlage = 7;
  net->ConvertirDepuisNet(stocke, violation, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("FDiagnostic"), std::string::npos) << Messages(erreur);
  EXPECT_NE(Messages(erreur).find("FPlage"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_Violation, SuppressionNeConvertitRien) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetViolation1600>(base.get(), base->XiViolation(), u"VIOLATION");
  TypeNetViolation stocke{};
  stocke.Ident = 9;
  stocke.FNetIdentite.FGenreRessource = 1;
  stocke.FNetIdentite.FIdentRessource = 37;
  TypeViolation violation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, violation, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(violation.Ident, 0u);
}

TEST(NetTableTrv_Violation, FinLectureAncienneBase) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceParametresCalculateurEssai();
  IServiceParametresCalculateur& interfaceService = *service;
  services.RecenserProxy(IServiceParametresCalculateur::IID, &interfaceService);
  TXiViolation* table = base->XiViolation();
  auto net = Mapping<TNetViolationAvant1600>(base.get(), table, u"VIOLATION");
  IPtr<IResultat> erreur;
  net->ApresLecture(erreur);
  EXPECT_EQ(service->FAppels, "F");
  TypeViolation vide = ViolationEssaiGroupe(0, 0);
  CreerLigne(*table, vide);
  TypeViolation autre = ViolationEssaiGroupe(0, 1);
  const uint32_t numeroAutre = CreerLigne(*table, autre);
  ASSERT_EQ(table->NbArticles(), 2u);
  net->ApresLecture(erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(service->FAppels, "FV");
  // Only the empty group violation of the older program goes.
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_TRUE(table->ArticleExiste(numeroAutre));
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Violation, ChoixDuFormat) {
  EXPECT_EQ(ViolationEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetViolationAvant1600::StaticClass());
  EXPECT_EQ(ViolationEssaiClasse(PMK_QEL, {16, 0, 0, 0}), TNetViolation1600::StaticClass());
  EXPECT_EQ(ViolationEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetViolation1600::StaticClass());
  EXPECT_EQ(ViolationEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_ViolationTest
