#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/school-life/NetTableTrv_RelationDossierInfoMedical.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"

namespace NetTableTrv_RelationDossierInfoMedicalTest {

using namespace NetTableEssai;

namespace {

TClass RelationDossierInfoMedicalEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationDossierInfoMedical::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONDOSSIERINFOMEDICAL");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationDossierInfoMedical, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDossierMedical ligneIdentDossierMedical{};
  const uint32_t numeroIdentDossierMedical = CreerLigne(*base->XiDossierMedical(), ligneIdentDossierMedical);
  TypeInfoMedicale ligneIdentInfoMedicale{};
  const uint32_t numeroIdentInfoMedicale = CreerLigne(*base->XiInfoMedicale(), ligneIdentInfoMedicale);
  auto net = Mapping<TNetRelationDossierInfoMedical>(base.get(), base->XiRelationDossierInfoMedical(),
                                                     u"RELATIONDOSSIERINFOMEDICAL");
  TypeRelationDossierInfoMedical relation{};
  relation.Ident = 12;
  relation.NumeroDossierMedical = numeroIdentDossierMedical;
  relation.NumeroInfoMedicale = numeroIdentInfoMedicale;
  relation.DateRappel = 2.5;
  const std::string hexa = std::string("0C000000") + std::string(Hexa32(ligneIdentDossierMedical.Ident)) +
                           std::string(Hexa32(ligneIdentInfoMedicale.Ident)) + std::string("0000000000000440");
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationDossierInfoMedical>(*net, hexa);
  EXPECT_EQ(lu.Ident, 12u);
  EXPECT_EQ(lu.NumeroDossierMedical, numeroIdentDossierMedical);
  EXPECT_EQ(lu.NumeroInfoMedicale, numeroIdentInfoMedicale);
  EXPECT_EQ(lu.DateRappel, 2.5);
}

TEST(NetTableTrv_RelationDossierInfoMedical, ReferenceManquante) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationDossierInfoMedical>(base.get(), base->XiRelationDossierInfoMedical(),
                                                     u"RELATIONDOSSIERINFOMEDICAL");
  TypeNetRelationDossierInfoMedical stocke{};
  stocke.Ident = 4;
  stocke.IdentDossierMedical = 777;
  TypeRelationDossierInfoMedical relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroDossierMedical, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiDossierMedical - IDENT = 777"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationDossierInfoMedical, ChoixDuFormat) {
  EXPECT_EQ(RelationDossierInfoMedicalEssaiClasse(PMK_VIRAMEL, 10),
            TNetRelationDossierInfoMedicalVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationDossierInfoMedicalEssaiClasse(PMK_VIRAMEL, 11), TNetRelationDossierInfoMedical::StaticClass());
  EXPECT_EQ(RelationDossierInfoMedicalEssaiClasse(PMK_QEL, 15), nullptr);
  EXPECT_EQ(RelationDossierInfoMedicalEssaiClasse(PMK_QEL, 16), TNetRelationDossierInfoMedical::StaticClass());
}

TEST(NetTableTrv_RelationDossierInfoMedical, AncienFormatDateAuDecalage16) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDossierMedical dossier{};
  const uint32_t numeroDossier = CreerLigne(*base->XiDossierMedical(), dossier);
  TypeInfoMedicale info{};
  const uint32_t numeroInfo = CreerLigne(*base->XiInfoMedicale(), info);
  auto ancien = Mapping<TNetRelationDossierInfoMedicalVLMAvant11_0_0>(base.get(), base->XiRelationDossierInfoMedical(),
                                                                      u"RELATIONDOSSIERINFOMEDICAL");
  const std::string hexa = "03000000" + Hexa32(dossier.Ident) + Hexa32(info.Ident) + "FFFFFFFF" + "0000000000000440";
  const auto lu = Lire<TypeRelationDossierInfoMedical>(*ancien, hexa);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroDossierMedical, numeroDossier);
  EXPECT_EQ(lu.NumeroInfoMedicale, numeroInfo);
  EXPECT_EQ(lu.DateRappel, 2.5);
}

}  // namespace NetTableTrv_RelationDossierInfoMedicalTest
