#include "storage/meetings/NetTableTrv_ConvocationConseil.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"

namespace NetTableTrv_ConvocationConseilTest {

using namespace NetTableEssai;

namespace {

// A council of ident 3 and a staff member of ident 8.
struct TConvocationConseilEssaiReferences {
  explicit TConvocationConseilEssaiReferences(TBaseXiTrv* ABase) {
    TypeConseilDeClasse conseil{};
    conseil.Ident = 3;
    numeroConseil = ABase->XiConseilDeClasse()->CreerArticle(conseil);
    TypePersonnel personnel{};
    personnel.Ident = 8;
    numeroPersonnel = ABase->XiPersonnel()->CreerArticle(personnel);
  }
  uint32_t numeroConseil = 0;
  uint32_t numeroPersonnel = 0;
};

}  // namespace

TEST(NetTableTrv_ConvocationConseil, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TConvocationConseilEssaiReferences references(base.get());
  auto net = Mapping<TNetConvocationConseil>(base.get(), base->XiConvocationConseil(), u"CONVOCATIONCONSEIL");
  TypeConvocationConseil convocation{};
  convocation.Ident = 1;
  convocation.NumeroConseil = references.numeroConseil;
  convocation.GenreConvoque = GCC_President;
  convocation.NumeroConvoque = references.numeroPersonnel;
  convocation.EstObligatoire = true;
  // The president is a staff member.
  const std::string hexa = "01000000" "03000000" "00" "08000000" "01";
  EXPECT_EQ(Ecrire(*net, convocation), hexa);
  const auto lu = Lire<TypeConvocationConseil>(*net, hexa);
  EXPECT_EQ(lu.NumeroConseil, references.numeroConseil);
  EXPECT_EQ(lu.GenreConvoque, GCC_President);
  EXPECT_EQ(lu.NumeroConvoque, references.numeroPersonnel);
  EXPECT_TRUE(lu.EstObligatoire);
  // A pupil no row has, and an unknown kind: reported.
  TypeNetConvocationConseil stocke{};
  stocke.IdentConseil = 3;
  stocke.GenreConvoque = GCC_Eleve;
  stocke.IdentConvoque = 8;
  TypeConvocationConseil article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.NumeroConvoque, 0u);
  std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiEleve - IDENT = 8"), std::string::npos) << messages;
  stocke.GenreConvoque = 7;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.GenreConvoque, GCC_President);
  EXPECT_EQ(article.NumeroConvoque, 0u);
  messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 7 inconnue pour le champ GenreConvoque"), std::string::npos) << messages;
}

TEST(NetTableTrv_ConvocationConseil, AnciennesBasesEmploiDuTemps) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurConvocationConseil::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_QEL, {19, 0, 0, 0});
  TNetXi* netXi = contexte.Base->GetNetXiParNom(u"CONVOCATIONCONSEIL");
  auto* net = dynamic_cast<TNetConvocationConseilQELAvantTarvik*>(netXi);
  ASSERT_NE(net, nullptr);
  TConvocationConseilEssaiReferences references(contexte.BaseXi.get());
  TypeEleve eleve{};
  eleve.Ident = 12;
  const uint32_t numeroEleve = contexte.BaseXi->XiEleve()->CreerArticle(eleve);
  TypeNetConvocationConseilAvantTarvik stocke{};
  stocke.IdentConseil = 3;
  stocke.GenreConvoque = 0;  // a teacher of the old base
  stocke.IdentConvoque = 40;
  TypeConvocationConseil article{};
  IPtr<IResultat> erreur;
  // Without the participants' converter: other staff, none.
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.GenreConvoque, GCC_AutrePersonnel);
  EXPECT_EQ(article.NumeroConvoque, 0u);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, u"C_Cvt_AutreParticipantConseilQELAvantTarvik"));
  ConvertisseursNetXiTrv::AjouterTranslation(netXi, u"C_Cvt_AutreParticipantConseilQELAvantTarvik", 40,
                                             references.numeroPersonnel);
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.GenreConvoque, GCC_AutrePersonnel);
  EXPECT_EQ(article.NumeroConvoque, references.numeroPersonnel);
  EXPECT_EQ(article.NumeroConseil, references.numeroConseil);
  stocke.GenreConvoque = 2;  // a pupil
  stocke.IdentConvoque = 12;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.GenreConvoque, GCC_Eleve);
  EXPECT_EQ(article.NumeroConvoque, numeroEleve);
  stocke.GenreConvoque = 3;  // a parent no row has
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.GenreConvoque, GCC_Responsable);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiResponsable - IDENT = 12"), std::string::npos) << messages;
}

}  // namespace NetTableTrv_ConvocationConseilTest
