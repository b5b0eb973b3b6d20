#include "storage/lesson-book/NetTableTrv_RelationDocumentJointTAF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace NetTableTrv_RelationDocumentJointTAFTest {

using namespace NetTableEssai;

namespace {

TClass RelationDocumentJointTAFEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationDocumentJointTAF::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONDOCUMENTJOINTTAF");
  return net != nullptr ? net->ClassType() : nullptr;
}

// Records the contents asked for; answers ANumeroCree, or raises when
// FEchec.
class TServiceContenuDeCoursEssai : public TObjetInterfacable, public IServiceContenuDeCours {
 public:
  TServiceContenuDeCoursEssai() : TObjetInterfacable(false) {}
  void CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCategorie, const Chaine& ATitre,
                            const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    Cahiers.push_back(ANumeroCahierDeTexte);
    Categories.push_back(ANumeroCategorie);
    Textes.push_back(ATitre + ALibelle);
    if (FEchec) throw Exception(u"refus");
    ANumeroCree = FNumeroCree;
  }

  std::vector<uint32_t> Cahiers, Categories;
  std::vector<Chaine> Textes;
  uint32_t FNumeroCree = 0;
  bool FEchec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceContenuDeCoursEssai, IServiceContenuDeCours>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

struct TDocumentJointTAFEssai {
  std::unique_ptr<TBaseXiTrvEssai> Base = NouvelleBaseXiTrvEssai();
  TServiceContenuDeCoursEssai Service;
  TListeProxiesServicesInvocables Liste;
  TypeDocumentJoint Document{};
  TypeCahierDeTexte Cahier{};
  uint32_t NumeroDocument = 0, NumeroCahier = 0;

  TDocumentJointTAFEssai() {
    NumeroDocument = CreerLigne(*Base->XiDocumentJoint(), Document);
    NumeroCahier = CreerLigne(*Base->XiCahierDeTexte(), Cahier);
    Liste.RecenserProxy(IServiceContenuDeCours::IID, static_cast<IServiceContenuDeCours*>(&Service));
    Base->SetServices(&Liste);
  }
  ~TDocumentJointTAFEssai() { Base->SetServices(nullptr); }
  // The link of a lesson content with the entry, at that order.
  uint32_t AjouterContenu(int32_t AOrdre) {
    TypeContenuDeCours contenu{};
    const uint32_t numero = CreerLigne(*Base->XiContenuDeCours(), contenu);
    TypeRelationCahierDeTexteElement relation{};
    relation.NumeroCahierDeTexte = NumeroCahier;
    relation.GenreElementCDT = tGECDT_ContenuDeCours;
    relation.NumeroElementCDT = numero;
    relation.Ordre = AOrdre;
    CreerLigne(*Base->XiRelationCahierDeTexteElement(), relation);
    return numero;
  }
  TypeRelationDocumentJointTAF LireAncien(uint32_t AIdentTravail, IPtr<IResultat>& AErreur) {
    auto net = Mapping<TNetRelationDocumentJointTAFAvantTarvik>(Base.get(), Base->XiRelationDocumentJointTAF(),
                                                                u"RELATIONDOCUMENTJOINTTAF");
    TypeNetRelationDocumentJointTAFVLMAvantTarvik stocke{};
    stocke.Ident = 21;
    stocke.IdentDocumentJoint = Document.Ident;
    stocke.IdentTravailAFaire = AIdentTravail;
    stocke.IdentCahierDeTexte = Cahier.Ident;
    TypeRelationDocumentJointTAF relation{};
    net->ConvertirDepuisNet(stocke, relation, AErreur, 0);
    return relation;
  }
};

}  // namespace

TEST(NetTableTrv_RelationDocumentJointTAF, EnregistrementOctets) {
  TDocumentJointTAFEssai essai;
  TypeTravailAFaire travail{};
  const uint32_t numeroTravail = CreerLigne(*essai.Base->XiTravailAFaire(), travail);
  auto net = Mapping<TNetRelationDocumentJointTAF>(essai.Base.get(), essai.Base->XiRelationDocumentJointTAF(),
                                                   u"RELATIONDOCUMENTJOINTTAF");
  TypeRelationDocumentJointTAF relation{};
  relation.Ident = 0x0102;
  relation.NumeroDocumentJoint = essai.NumeroDocument;
  relation.GenreElementCDT = tGECDT_TravailAFaire;
  relation.NumeroElementCDT = numeroTravail;
  const std::string hexa = "02010000" + Hexa32(essai.Document.Ident) + "01" + Hexa32(travail.Ident);
  ASSERT_EQ(hexa.size(), 13u * 2);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationDocumentJointTAF>(*net, hexa);
  EXPECT_EQ(lu.Ident, 0x0102u);
  EXPECT_EQ(lu.NumeroDocumentJoint, essai.NumeroDocument);
  EXPECT_EQ(lu.GenreElementCDT, tGECDT_TravailAFaire);
  EXPECT_EQ(lu.NumeroElementCDT, numeroTravail);

  TypeNetRelationDocumentJointTAF stocke{};
  stocke.IdentDocumentJoint = essai.Document.Ident;
  stocke.GenreElementCDT = 3;
  stocke.IdentElementCDT = travail.Ident;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.NumeroElementCDT, 0u);
  EXPECT_NE(Messages(erreur).find("ElementCDT inexistant"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_RelationDocumentJointTAF, AncienFormatAvecTravail) {
  TDocumentJointTAFEssai essai;
  TypeTravailAFaire travail{};
  const uint32_t numeroTravail = CreerLigne(*essai.Base->XiTravailAFaire(), travail);
  IPtr<IResultat> erreur;
  const TypeRelationDocumentJointTAF relation = essai.LireAncien(travail.Ident, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(relation.Ident, 21u);
  EXPECT_EQ(relation.NumeroDocumentJoint, essai.NumeroDocument);
  EXPECT_EQ(relation.GenreElementCDT, tGECDT_TravailAFaire);
  EXPECT_EQ(relation.NumeroElementCDT, numeroTravail);
  EXPECT_TRUE(essai.Service.Cahiers.empty());
}

TEST(NetTableTrv_RelationDocumentJointTAF, AncienFormatSansTravailPremierContenuDuCahier) {
  TDocumentJointTAFEssai essai;
  essai.AjouterContenu(5);
  const uint32_t premier = essai.AjouterContenu(2);
  IPtr<IResultat> erreur;
  const TypeRelationDocumentJointTAF relation = essai.LireAncien(0, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(relation.GenreElementCDT, tGECDT_ContenuDeCours);
  EXPECT_EQ(relation.NumeroElementCDT, premier);
  EXPECT_TRUE(essai.Service.Cahiers.empty());
}

TEST(NetTableTrv_RelationDocumentJointTAF, AncienFormatSansContenuCreeParLeService) {
  TDocumentJointTAFEssai essai;
  essai.Service.FNumeroCree = 77;
  IPtr<IResultat> erreur;
  TypeRelationDocumentJointTAF relation = essai.LireAncien(0, erreur);
  EXPECT_EQ(relation.GenreElementCDT, tGECDT_ContenuDeCours);
  EXPECT_EQ(relation.NumeroElementCDT, 77u);
  ASSERT_EQ(essai.Service.Cahiers, std::vector<uint32_t>{essai.NumeroCahier});
  EXPECT_EQ(essai.Service.Categories, std::vector<uint32_t>{0});
  EXPECT_EQ(essai.Service.Textes, std::vector<Chaine>{Chaine()});

  // A refusal of the service leaves the link without element, and the row
  // is still read.
  essai.Service.FEchec = true;
  relation = essai.LireAncien(0, erreur);
  EXPECT_EQ(relation.NumeroDocumentJoint, essai.NumeroDocument);
  EXPECT_EQ(relation.NumeroElementCDT, 0u);
  // Without a service registered either.
  essai.Base->SetServices(nullptr);
  relation = essai.LireAncien(0, erreur);
  EXPECT_EQ(relation.NumeroElementCDT, 0u);
}

TEST(NetTableTrv_RelationDocumentJointTAF, AncienFormatCahierInexistant) {
  TDocumentJointTAFEssai essai;
  auto net = Mapping<TNetRelationDocumentJointTAFVLMAvant11_0_0>(
      essai.Base.get(), essai.Base->XiRelationDocumentJointTAF(), u"RELATIONDOCUMENTJOINTTAF");
  IPtr<IResultat> erreur;
  TypeNetRelationDocumentJointTAFVLMAvant11_0_0 stocke{};
  stocke.Ident = 5;
  stocke.IdentDocumentJoint = essai.Document.Ident;
  stocke.IdentCahierDeTexte = 1337;
  TypeRelationDocumentJointTAF relation{};
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.NumeroElementCDT, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiCahierDeTexte - IDENT = 1337"), std::string::npos)
      << Messages(erreur);
  // No content is made for an entry that does not exist.
  EXPECT_TRUE(essai.Service.Cahiers.empty());
  // The old forms are read only.
  EXPECT_ANY_THROW(Ecrire(*net, relation));
}

TEST(NetTableTrv_RelationDocumentJointTAF, ChoixDuFormat) {
  EXPECT_EQ(RelationDocumentJointTAFEssaiClasse(PMK_VIRAMEL, 10),
            TNetRelationDocumentJointTAFVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationDocumentJointTAFEssaiClasse(PMK_VIRAMEL, 19),
            TNetRelationDocumentJointTAFAvantTarvik::StaticClass());
  EXPECT_EQ(RelationDocumentJointTAFEssaiClasse(PMK_VIRAMEL, 20), TNetRelationDocumentJointTAF::StaticClass());
  EXPECT_EQ(RelationDocumentJointTAFEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(RelationDocumentJointTAFEssaiClasse(PMK_QEL, 20), TNetRelationDocumentJointTAF::StaticClass());
}

}  // namespace NetTableTrv_RelationDocumentJointTAFTest
