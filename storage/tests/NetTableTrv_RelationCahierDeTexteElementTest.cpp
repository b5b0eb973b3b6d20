#include "storage/lesson-book/NetTableTrv_RelationCahierDeTexteElement.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace NetTableTrv_RelationCahierDeTexteElementTest {

using namespace NetTableEssai;

namespace {

TClass RelationCahierDeTexteElementEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationCahierDeTexteElement::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCAHIERDETEXTEELEMENT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationCahierDeTexteElement, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCahierDeTexte cahier{};
  const uint32_t numeroCahier = CreerLigne(*base->XiCahierDeTexte(), cahier);
  TypeTravailAFaire travail{};
  const uint32_t numeroTravail = CreerLigne(*base->XiTravailAFaire(), travail);
  TypeRelationDossierProgressionElement dossier{};
  const uint32_t numeroDossier = CreerLigne(*base->XiRelationDossierProgressionElement(), dossier);
  auto net = Mapping<TNetRelationCahierDeTexteElement>(base.get(), base->XiRelationCahierDeTexteElement(),
                                                       u"RELATIONCAHIERDETEXTEELEMENT");
  TypeRelationCahierDeTexteElement relation{};
  relation.Ident = 12;
  relation.NumeroCahierDeTexte = numeroCahier;
  relation.GenreElementCDT = tGECDT_TravailAFaire;
  relation.NumeroElementCDT = numeroTravail;
  relation.Ordre = -3;
  relation.NumeroRelationDossierProgressionElement = numeroDossier;
  const std::string hexa = "0C000000" + Hexa32(cahier.Ident) + "01" + Hexa32(travail.Ident) + "FDFFFFFF" +
                           Hexa32(dossier.Ident);
  ASSERT_EQ(hexa.size(), 21u * 2);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationCahierDeTexteElement>(*net, hexa);
  EXPECT_EQ(lu.Ident, 12u);
  EXPECT_EQ(lu.NumeroCahierDeTexte, numeroCahier);
  EXPECT_EQ(lu.GenreElementCDT, tGECDT_TravailAFaire);
  EXPECT_EQ(lu.NumeroElementCDT, numeroTravail);
  EXPECT_EQ(lu.Ordre, -3);
  EXPECT_EQ(lu.NumeroRelationDossierProgressionElement, numeroDossier);

  // Without a folder link: ident 0, no error. A content of the homework's
  // ident is looked up among the contents.
  relation.NumeroRelationDossierProgressionElement = 0;
  EXPECT_EQ(Ecrire(*net, relation).substr(34), "00000000");
  TypeNetRelationCahierDeTexteElement stocke{};
  stocke.Ident = 3;
  stocke.IdentCahierDeTexte = cahier.Ident;
  stocke.GenreElementCDT = tGECDT_ContenuDeCours;
  stocke.IdentElementCDT = 4242;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.NumeroElementCDT, 0u);
  EXPECT_EQ(relation.NumeroRelationDossierProgressionElement, 0u);
  EXPECT_NE(Messages(erreur).find("TXiContenuDeCours - IDENT = 4242"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_RelationCahierDeTexteElement, GenreInconnuSansElement) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCahierDeTexte cahier{};
  CreerLigne(*base->XiCahierDeTexte(), cahier);
  TypeTravailAFaire travail{};
  CreerLigne(*base->XiTravailAFaire(), travail);
  auto net = Mapping<TNetRelationCahierDeTexteElement>(base.get(), base->XiRelationCahierDeTexteElement(),
                                                       u"RELATIONCAHIERDETEXTEELEMENT");
  TypeNetRelationCahierDeTexteElement stocke{};
  stocke.Ident = 9;
  stocke.IdentCahierDeTexte = cahier.Ident;
  stocke.GenreElementCDT = 2;
  stocke.IdentElementCDT = travail.Ident;
  TypeRelationCahierDeTexteElement relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.NumeroElementCDT, 0u);
  EXPECT_EQ(static_cast<uint8_t>(relation.GenreElementCDT), 2u);
  EXPECT_NE(Messages(erreur).find("ElementCDT inexistant"), std::string::npos) << Messages(erreur);

  // Written back: the genre is kept, the element ident is 0.
  relation.NumeroElementCDT = 1;
  TypeNetRelationCahierDeTexteElement ecrit{};
  net->ConvertirVersNet(relation, ecrit, erreur, 1, 0);
  EXPECT_EQ(ecrit.GenreElementCDT, 2u);
  EXPECT_EQ(uint32_t{ecrit.IdentElementCDT}, 0u);
  EXPECT_NE(Messages(erreur).find("ElementCDT inexistant"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_RelationCahierDeTexteElement, ChoixDuFormat) {
  for (TypeProduitMorvaneKelsa produit : {PMK_TARVIK, PMK_QEL, PMK_VIRAMEL, PMK_GK}) {
    EXPECT_EQ(RelationCahierDeTexteElementEssaiClasse(produit, 19), nullptr) << produit;
    EXPECT_EQ(RelationCahierDeTexteElementEssaiClasse(produit, 20), TNetRelationCahierDeTexteElement::StaticClass())
        << produit;
  }
}

}  // namespace NetTableTrv_RelationCahierDeTexteElementTest
