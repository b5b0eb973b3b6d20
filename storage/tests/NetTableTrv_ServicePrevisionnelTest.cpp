#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/NetBase.h"
#include "storage/forecast/NetTableTrv_ServicePrevisionnel.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_ClassePrev.h"

namespace NetTableTrv_ServicePrevisionnelTest {

using namespace NetTableEssai;
using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

struct TServicePrevEssai {
  TContexteMatieresEssai Contexte;
  uint32_t IdentMatiere = 0, IdentClassePrev = 0;
  TServicePrevEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), TInstanciateurServicePrevisionnel::Instancier) {
    TypeMatiere matiere{};
    CreerLigne(*Contexte.BaseXi->XiMatiere(), matiere);
    IdentMatiere = matiere.Ident;
    TypeClassePrev classe{};
    CreerLigne(*Contexte.BaseXi->XiClassePrev(), classe);
    IdentClassePrev = classe.Ident;
  }
  // A current stored record (65 bytes).
  std::string Courant(uint32_t AIdent, bool AEstPere, uint32_t AIdentPere) const {
    return HexCardinal(AIdent) + (AEstPere ? "01" : "00") + "0000" + HexCardinal(0) + HexCardinal(0) +
           HexCardinal(0) + HexCardinal(IdentClassePrev) + HexCardinal(IdentMatiere) + HexCardinal(AIdentPere) +
           HexCardinal(25) + std::string(48, '0') + HexCardinal(0) + "02" + "01";
  }
  TypeServicePrevisionnel Ligne(uint32_t AIdent) const {
    TXiServicePrevisionnel* table = Contexte.BaseXi->XiServicePrevisionnel();
    TypeServicePrevisionnel service{};
    table->LireArticle(table->GetNumeroDIdent(AIdent), service);
    return service;
  }
  // One creation read as a base file would: converted, created, then the
  // after-read step.
  void LireCreation(const std::string& AHex, IPtr<IResultat>& AErreur) const {
    auto* net = dynamic_cast<TNetServicePrevisionnel*>(Contexte.NetXi(u"SERVICEPREVISIONNEL"));
    ASSERT_NE(net, nullptr);
    TypeServicePrevisionnel service{};
    Contexte.Lire(u"SERVICEPREVISIONNEL", AHex, &service);
    const uint32_t numero = Contexte.BaseXi->XiServicePrevisionnel()->CreerArticle(service);
    ASSERT_NE(numero, 0u);
    net->ApresLectureArticle(nullptr, numero, AErreur, &service);
  }
  uint32_t Numero(uint32_t AIdent) const { return Contexte.BaseXi->XiServicePrevisionnel()->GetNumeroDIdent(AIdent); }
};

}  // namespace

TEST(NetTableTrv_ServicePrevisionnel, EnregistrementOctets) {
  TServicePrevEssai essai(PMK_TARVIK, {21});
  TypeServicePrevisionnel service{};
  service.Ident = 5;
  service.EstPere = true;
  service.NumeroMatiere = essai.Contexte.BaseXi->XiMatiere()->GetNumeroDIdent(essai.IdentMatiere);
  service.NumeroClassePrev = essai.Contexte.BaseXi->XiClassePrev()->GetNumeroDIdent(essai.IdentClassePrev);
  service.Effectif = 25;
  service.ModaliteDElection = TypeModaliteDElection::Obligatoire;
  service.CreationManuelle = true;
  const std::string hexa = essai.Courant(5, true, 0);
  EXPECT_EQ(hexa.size(), 65u * 2);
  EXPECT_EQ(essai.Contexte.Ecrire(u"SERVICEPREVISIONNEL", &service), hexa);
  TypeServicePrevisionnel lu{};
  essai.Contexte.Lire(u"SERVICEPREVISIONNEL", hexa, &lu);
  EXPECT_EQ(lu.NumeroMatiere, service.NumeroMatiere);
  EXPECT_EQ(lu.ModaliteDElection, TypeModaliteDElection::Obligatoire);
  EXPECT_EQ(lu.Effectif, 25u);
}

TEST(NetTableTrv_ServicePrevisionnel, LectureDeLaBaseEntiereRendChacunPereDeLuiMeme) {
  TServicePrevEssai essai(PMK_TARVIK, {21});
  essai.Contexte.Base->DebuterOperation(onb_Lecture);
  IPtr<IResultat> erreur;
  essai.LireCreation(essai.Courant(1, true, 1), erreur);
  essai.LireCreation(essai.Courant(2, false, 1), erreur);
  essai.Contexte.Base->TerminerOperation(onb_Lecture);
  EXPECT_EQ(MessagesErreur(erreur), "");
  const TypeServicePrevisionnel fils = essai.Ligne(2);
  EXPECT_TRUE(fils.EstPere);
  EXPECT_EQ(fils.NumeroServicePere, essai.Numero(2));
  EXPECT_EQ(essai.Ligne(1).NumeroServicePere, essai.Numero(1));
}

TEST(NetTableTrv_ServicePrevisionnel, CreationHorsLectureGardeLePere) {
  TServicePrevEssai essai(PMK_TARVIK, {21});
  IPtr<IResultat> erreur;
  essai.LireCreation(essai.Courant(1, true, 0), erreur);
  essai.LireCreation(essai.Courant(2, false, 1), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  const TypeServicePrevisionnel fils = essai.Ligne(2);
  EXPECT_FALSE(fils.EstPere);
  EXPECT_EQ(fils.NumeroServicePere, essai.Numero(1));
  EXPECT_EQ(essai.Ligne(1).NumeroServicePere, essai.Numero(1));
  // A modification translates the stored parent; 0 gives 0 without error.
  TypeServicePrevisionnel modifie{};
  essai.Contexte.NetXi(u"SERVICEPREVISIONNEL");
  auto* net = dynamic_cast<TNetServicePrevisionnel*>(essai.Contexte.NetXi(u"SERVICEPREVISIONNEL"));
  ASSERT_NE(net, nullptr);
  TypeNetServicePrevisionnel stocke{};
  stocke.IdentMatiere = essai.IdentMatiere;
  stocke.IdentClassePrev = essai.IdentClassePrev;
  stocke.IdentServicePere = 0;
  net->ConvertirDepuisNet(stocke, modifie, erreur, 1);
  EXPECT_EQ(modifie.NumeroServicePere, 0u);
  EXPECT_FALSE(erreur);
}

TEST(NetTableTrv_ServicePrevisionnel, AncienFormatDisciplineObligatoireEtSansNom) {
  TServicePrevEssai essai(PMK_QEL, {15});
  EXPECT_EQ(essai.Contexte.ClasseNetXi(u"SERVICEPREVISIONNEL"), "TNetServicePrevisionnelQELAvant1600");
  TypeDiscipline sansNom{};
  CreerLigne(*essai.Contexte.BaseXi->XiDiscipline(), sansNom);
  auto* net = dynamic_cast<TNetServicePrevisionnelQELAvant1600*>(essai.Contexte.NetXi(u"SERVICEPREVISIONNEL"));
  ASSERT_NE(net, nullptr);
  TypeNetServicePrevisionnelQELAvant1600 stocke{};
  stocke.Ident = 4;
  stocke.EstPere = false;
  stocke.IdentServicePere = 77;
  stocke.IdentMatiere = essai.IdentMatiere;
  stocke.IdentClassePrev = essai.IdentClassePrev;
  stocke.IdentDiscipline = sansNom.Ident;
  TypeServicePrevisionnel service{};
  IPtr<IResultat> erreur;
  // Every creation makes a parent, whether or not the whole base is read.
  net->ConvertirDepuisNet(stocke, service, erreur, 0);
  EXPECT_TRUE(service.EstPere);
  EXPECT_EQ(service.NumeroServicePere, 0u);
  EXPECT_EQ(service.NumeroDiscipline, 0u);
  EXPECT_FALSE(erreur);
  stocke.IdentDiscipline = 0;
  net->ConvertirDepuisNet(stocke, service, erreur, 0);
  EXPECT_NE(MessagesErreur(erreur).find("Article inexistant TXiDiscipline - IDENT = 0"), std::string::npos)
      << MessagesErreur(erreur);
}

TEST(NetTableTrv_ServicePrevisionnel, ClasseSelonProduitEtVersion) {
  EXPECT_EQ(TServicePrevEssai(PMK_QEL, {16}).Contexte.ClasseNetXi(u"SERVICEPREVISIONNEL"), "TNetServicePrevisionnel");
  EXPECT_EQ(TServicePrevEssai(PMK_VIRAMEL, {21}).Contexte.ClasseNetXi(u"SERVICEPREVISIONNEL"),
            "TNetServicePrevisionnel");
  EXPECT_EQ(TServicePrevEssai(PMK_TARVIK, {19}).Contexte.ClasseNetXi(u"SERVICEPREVISIONNEL"), "nil");
}

}  // namespace NetTableTrv_ServicePrevisionnelTest
