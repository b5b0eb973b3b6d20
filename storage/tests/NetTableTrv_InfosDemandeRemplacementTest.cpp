#include "storage/timetable/NetTableTrv_InfosDemandeRemplacement.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InfosDemandeRemplacementTest {

using namespace NetTableEssai;

namespace {

TClass DemandeRemplacementEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInfosDemandeRemplacement::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"DEMANDEREMPLACEMENT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_InfosDemandeRemplacement, ReferencesObligatoiresEtLettreFacultative) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t professeur = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"DUPONT"));
  const uint32_t identProfesseur = base->XiProfesseur()->GetIdentDeNumero(professeur);
  auto net = Mapping<TNetInfosDemandeRemplacement>(base.get(), base->XiInfosDemandeRemplacement(),
                                                   u"DEMANDEREMPLACEMENT");
  TypeNetInfosDemandeRemplacement stocke{};
  stocke.Ident = 4;
  stocke.IdentAnnulation = 77;
  stocke.SemaineRemplacement = 12;
  stocke.IdentProfesseur = identProfesseur;
  stocke.EstProfesseurExclu = 1;
  stocke.IdentLettreEnvoyee = 0;
  TypeInfosDemandeRemplacement infos{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, infos, erreur, 0);
  // The missing cancellation is reported; no letter is fine.
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiAnnulationCours"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(Messages(erreur).find("TXiLettreEnvoyee"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(infos.NumeroProfesseur, professeur);
  EXPECT_EQ(infos.SemaineRemplacement, 12u);
  EXPECT_TRUE(static_cast<bool>(infos.EstProfesseurExclu));
  EXPECT_EQ(infos.NumeroLettreEnvoyee, 0u);
  TypeNetInfosDemandeRemplacement ecrit{};
  net->ConvertirVersNet(infos, ecrit, erreur, 0, 0);
  EXPECT_EQ(uint32_t{ecrit.IdentProfesseur}, identProfesseur);
  EXPECT_EQ(ecrit.EstProfesseurExclu, 1);
  EXPECT_EQ(uint32_t{ecrit.SemaineRemplacement}, 12u);
}

TEST(NetTableTrv_InfosDemandeRemplacement, ExisteDepuis20PourTousLesProduits) {
  EXPECT_EQ(DemandeRemplacementEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(DemandeRemplacementEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetInfosDemandeRemplacement::StaticClass());
  EXPECT_EQ(DemandeRemplacementEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(DemandeRemplacementEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetInfosDemandeRemplacement::StaticClass());
  EXPECT_EQ(DemandeRemplacementEssaiClasse(PMK_GK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(DemandeRemplacementEssaiClasse(PMK_GK, {20, 0, 0, 0}), TNetInfosDemandeRemplacement::StaticClass());
}

}  // namespace NetTableTrv_InfosDemandeRemplacementTest
