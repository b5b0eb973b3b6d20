#include "storage/people/NetTableTrv_DossierMedical.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_DossierMedicalTest {

using namespace NetTableEssai;

TEST(NetTableTrv_DossierMedical, FormatsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetDossierMedical>(base.get(), base->XiDossierMedical(), u"DOSSIERMEDICAL");
  TypeDossierMedical dossier{};
  dossier.Ident = 1;
  dossier.NomMedecin = u"Dr";
  dossier.TelephoneMedecin = u"1";
  dossier.HospitatlisationAutorise = true;
  dossier.Commentaire = u"c";
  dossier.CommentaireParent = u"p";
  const std::string hexa = "01000000" "02000000" "4472" "01000000" "31" "01" "01000000" "63" "01000000" "70";
  EXPECT_EQ(Ecrire(*net, dossier), hexa);
  const auto lu = Lire<TypeDossierMedical>(*net, hexa);
  EXPECT_EQ(lu.NomMedecin, u"Dr");
  EXPECT_TRUE(lu.HospitatlisationAutorise);
  EXPECT_EQ(lu.CommentaireParent, u"p");

  // Grades product below 11: 88 raw bytes; no old texts here, so empty
  // comments.
  auto vlm = Mapping<TNetDossierMedicalVLMAvant11_0_0>(base.get(), base->XiDossierMedical(), u"DOSSIERMEDICAL");
  const auto brut = ChaineCourteEssai::LireStocke<TypeNetDossierMedicalVLMAvant11_0_0>(
      &TypeInfo_TypeNetDossierMedicalVLMAvant11_0_0,
      "04000000" "03" "426F62" + std::string(94, '0') + "02" "3132" + std::string(36, '0') + "01" "EEEEEE" "07000000"
      "08000000",
      false);
  TypeDossierMedical article{};
  article.Commentaire = u"reste";
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(brut, article, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(article.Ident, 4u);
  EXPECT_EQ(article.NomMedecin, u"Bob");
  EXPECT_EQ(article.TelephoneMedecin, u"12");
  EXPECT_TRUE(article.HospitatlisationAutorise);
  EXPECT_EQ(article.Commentaire, u"");

  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurDossierMedical::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* n = contexte.Base->GetNetXiParNom(u"DOSSIERMEDICAL");
    return n != nullptr ? n->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {9, 0, 0, 0}), nullptr);
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetDossierMedicalVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {11, 0, 0, 0}), TNetDossierMedicalVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {16, 0, 0, 0}), TNetDossierMedical::StaticClass());
}

}  // namespace NetTableTrv_DossierMedicalTest
