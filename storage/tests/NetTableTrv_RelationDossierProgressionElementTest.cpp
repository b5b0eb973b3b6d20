#include "storage/lesson-book/NetTableTrv_RelationDossierProgressionElement.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"

namespace NetTableTrv_RelationDossierProgressionElementTest {

using namespace NetTableEssai;

namespace {

TClass RelationDossierProgressionElementEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationDossierProgressionElement::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONDOSSIERPROGRESSIONELEMENT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationDossierProgressionElement, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDossierProgression dossier{};
  const uint32_t numeroDossier = CreerLigne(*base->XiDossierProgression(), dossier);
  TypeContenuDeCours contenu{};
  const uint32_t numeroContenu = CreerLigne(*base->XiContenuDeCours(), contenu);
  auto net = Mapping<TNetRelationDossierProgressionElement>(base.get(), base->XiRelationDossierProgressionElement(),
                                                            u"RELATIONDOSSIERPROGRESSIONELEMENT");
  TypeRelationDossierProgressionElement relation{};
  relation.Ident = 7;
  relation.NumeroDossierProgression = numeroDossier;
  relation.GenreElementCDT = tGECDT_ContenuDeCours;
  relation.NumeroElementCDT = numeroContenu;
  relation.Ordre = 258;
  relation.EstPublic = true;
  const std::string hexa = "07000000" + Hexa32(dossier.Ident) + "00" + Hexa32(contenu.Ident) + "02010000" + "01";
  ASSERT_EQ(hexa.size(), 18u * 2);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationDossierProgressionElement>(*net, hexa);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.NumeroDossierProgression, numeroDossier);
  EXPECT_EQ(lu.GenreElementCDT, tGECDT_ContenuDeCours);
  EXPECT_EQ(lu.NumeroElementCDT, numeroContenu);
  EXPECT_EQ(lu.Ordre, 258);
  EXPECT_TRUE(lu.EstPublic);
}

TEST(NetTableTrv_RelationDossierProgressionElement, ReferencesEtGenreInvalides) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationDossierProgressionElement>(base.get(), base->XiRelationDossierProgressionElement(),
                                                            u"RELATIONDOSSIERPROGRESSIONELEMENT");
  TypeNetRelationDossierProgressionElement stocke{};
  stocke.Ident = 4;
  stocke.IdentDossierProgression = 555;
  stocke.GenreElementCDT = 0xFF;
  stocke.IdentElementCDT = 1;
  TypeRelationDossierProgressionElement relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroDossierProgression, 0u);
  EXPECT_EQ(relation.NumeroElementCDT, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiDossierProgression - IDENT = 555"), std::string::npos) << messages;
  EXPECT_NE(messages.find("ElementCDT inexistant"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationDossierProgressionElement, ChoixDuFormat) {
  EXPECT_EQ(RelationDossierProgressionElementEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(RelationDossierProgressionElementEssaiClasse(PMK_VIRAMEL, 20),
            TNetRelationDossierProgressionElement::StaticClass());
  EXPECT_EQ(RelationDossierProgressionElementEssaiClasse(PMK_CSTEST, 19), nullptr);
  EXPECT_EQ(RelationDossierProgressionElementEssaiClasse(PMK_CSTEST, 20),
            TNetRelationDossierProgressionElement::StaticClass());
}

}  // namespace NetTableTrv_RelationDossierProgressionElementTest
