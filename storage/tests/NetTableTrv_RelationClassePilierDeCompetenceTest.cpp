#include "storage/marks/NetTableTrv_RelationClassePilierDeCompetence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/structure/NetTableTrv_PilierDeCompetence.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Palier.h"

namespace NetTableTrv_RelationClassePilierDeCompetenceTest {

using namespace NetTableEssai;

namespace {

struct TypeCreationClassePilierEssai {
  uint32_t Classe, Pilier, Palier;
  bool operator==(const TypeCreationClassePilierEssai&) const = default;
};

// Records the links asked for; the first FEchecs calls are refused.
class TServiceRelationClassePilierEssai : public TObjetInterfacable, public IServiceRelationClassePilierDeCompetence {
 public:
  TServiceRelationClassePilierEssai() : TObjetInterfacable(false) {}
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
             uint32_t& ANumeroCree) override {
    Creations.push_back({ANumeroClasse, ANumeroPilierDeCompetence, ANumeroPalier});
    if (FEchecs > 0) {
      --FEchecs;
      throw Exception(u"refus");
    }
    ANumeroCree = static_cast<uint32_t>(Creations.size());
  }
  std::vector<TypeCreationClassePilierEssai> Creations;
  int FEchecs = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationClassePilierEssai, IServiceRelationClassePilierDeCompetence>(this, AIID,
                                                                                                          AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

struct TClassePilierEssai {
  std::unique_ptr<TBaseXiTrvEssai> Base = NouvelleBaseXiTrvEssai();
  int32_t FOrdre = 1;  // pillars and levels are unique by order

  uint32_t Classe(const Chaine& ANom, uint32_t* AIdent = nullptr) {
    TypeClasse classe{};
    classe.Nom = ANom;
    const uint32_t numero = CreerLigne(*Base->XiClasse(), classe);
    if (AIdent != nullptr) *AIdent = classe.Ident;
    return numero;
  }
  uint32_t Pilier(const Chaine& ACode, uint32_t* AIdent = nullptr) {
    TypePilierDeCompetence pilier{};
    pilier.Ordre = FOrdre++;
    pilier.Code = ACode;
    pilier.Libelle = ACode;
    const uint32_t numero = CreerLigne(*Base->XiPilierDeCompetence(), pilier);
    if (AIdent != nullptr) *AIdent = pilier.Ident;
    return numero;
  }
  uint32_t Palier(const Chaine& ACode, uint32_t* AIdent = nullptr) {
    TypePalier palier{};
    palier.Ordre = FOrdre++;
    palier.Code = ACode;
    palier.Libelle = ACode;
    const uint32_t numero = CreerLigne(*Base->XiPalier(), palier);
    if (AIdent != nullptr) *AIdent = palier.Ident;
    return numero;
  }
  uint32_t Lien(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
    TypeRelationClassePilierDeCompetence relation{};
    relation.NumeroClasse = AClasse;
    relation.NumeroPilierDeCompetence = APilier;
    relation.NumeroPalier = APalier;
    return CreerLigne(*Base->XiRelationClassePilierDeCompetence(), relation);
  }
};

TClass RelationClassePilierEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur, bool* AConvertisseur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationClassePilierDeCompetence::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCLASSEPILIERDECOMPETENCE");
  *AConvertisseur = dynamic_cast<TConvertisseurRelationClassePilierDeCompetenceAvant21*>(ConvertisseursNetXiTrv::Convertisseur(
                        net, TConvertisseurRelationClassePilierDeCompetenceAvant21::cNom)) != nullptr;
  return net != nullptr ? net->ClassType() : nullptr;
}

// One stored record read into the table as a file read does.
IPtr<IResultat> RelationClassePilierEssaiInserer(TNetXi& ANet, const std::string& AHexa) {
  TBytesStream flux(Octets(Hexa32(kCanaryArticleEcrit) + AHexa));
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  ANet.LireArticle(&f, erreur);
  return erreur;
}

}  // namespace

TEST(NetTableTrv_RelationClassePilierDeCompetence, EnregistrementOctets) {
  TClassePilierEssai essai;
  uint32_t identClasse = 0, identPilier = 0, identPalier = 0;
  const uint32_t classe = essai.Classe(u"6A", &identClasse);
  const uint32_t pilier = essai.Pilier(u"FR", &identPilier);
  const uint32_t palier = essai.Palier(u"P3", &identPalier);
  auto net = Mapping<TNetRelationClassePilierDeCompetence>(
      essai.Base.get(), essai.Base->XiRelationClassePilierDeCompetence(), u"RELATIONCLASSEPILIERDECOMPETENCE");
  TypeRelationClassePilierDeCompetence relation{};
  relation.Ident = 0x10;
  relation.NumeroClasse = classe;
  relation.NumeroPilierDeCompetence = pilier;
  relation.NumeroPalier = palier;
  const std::string hexa = "10000000" + Hexa32(identClasse) + Hexa32(identPilier) + Hexa32(identPalier);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationClassePilierDeCompetence>(*net, hexa);
  EXPECT_EQ(lu.Ident, 0x10u);
  EXPECT_EQ(lu.NumeroClasse, classe);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, pilier);
  EXPECT_EQ(lu.NumeroPalier, palier);

  TypeNetRelationClassePilierDeCompetence stocke{};
  stocke.IdentClasse = identClasse;
  stocke.IdentPilierDeCompetence = identPilier;
  stocke.IdentPalier = 4040;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.NumeroPalier, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiPalier - IDENT = 4040"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_RelationClassePilierDeCompetence, AncienFormatClasseInvalideEtDoublon) {
  TClassePilierEssai essai;
  uint32_t identClasse = 0, identPilier = 0, identPalier = 0;
  const uint32_t classe = essai.Classe(u"5B", &identClasse);
  const uint32_t pilier = essai.Pilier(u"LVE-A2", &identPilier);
  const uint32_t palier = essai.Palier(u"P2", &identPalier);
  TXiRelationClassePilierDeCompetence* table = essai.Base->XiRelationClassePilierDeCompetence();
  TDictionnaireConvertisseurs dictionnaire;
  for (const bool avant11 : {true, false}) {
    SCOPED_TRACE(avant11 ? "avant 11" : "avant 12");
    std::unique_ptr<TNetXi> net;
    if (avant11)
      net = Mapping<TNetRelationClassePilierDeCompetenceVLMAvant11_0_0>(essai.Base.get(), table,
                                                                        u"RELATIONCLASSEPILIERDECOMPETENCE");
    else
      net = Mapping<TNetRelationClassePilierDeCompetenceVLMAvant12_0_0>(essai.Base.get(), table,
                                                                        u"RELATIONCLASSEPILIERDECOMPETENCE");
    net->SetDictionnaireConvertisseurs(&dictionnaire);
    if (avant11) {
      auto* piliers = new TConvertisseurPilier(essai.Base.get());
      piliers->AjouterNouvelleCle(900, identPilier, identPalier);
      ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(net.get(), NetTableTrv_PilierDeCompetence::cConvertisseurPiliers,
                                                             piliers));
    }
    const uint32_t avant = table->NbArticles();
    // A class that went to the history: dropped, with its report.
    const std::string messages =
        ArbreResultatStockage(RelationClassePilierEssaiInserer(*net, "01000000" "39300000" "84030000"));
    EXPECT_NE(messages.find("RelationClassePilierDeCompetence référençant une classe invalide (historique ?)"),
              std::string::npos)
        << messages;
    EXPECT_EQ(table->NbArticles(), avant);
    const std::string hexa = (avant11 ? "02000000" : "03000000") + Hexa32(identClasse) + "84030000";
    if (avant11) {
      EXPECT_EQ(ArbreResultatStockage(RelationClassePilierEssaiInserer(*net, hexa)), "<nil>");
      EXPECT_EQ(table->NbArticles(), avant + 1);
      EXPECT_NE(table->NumeroRelation(classe, pilier, palier), 0u);
    } else {
      // The same class, pillar and level again: dropped without a report.
      EXPECT_EQ(ArbreResultatStockage(RelationClassePilierEssaiInserer(*net, hexa)), "<nil>");
      EXPECT_EQ(table->NbArticles(), avant);
    }
  }
  // An old pillar missing from the map names no pillar nor level.
  auto net = Mapping<TNetRelationClassePilierDeCompetenceVLMAvant12_0_0>(essai.Base.get(), table,
                                                                         u"RELATIONCLASSEPILIERDECOMPETENCE");
  TypeNetRelationClassePilierDeCompetenceVLMAvant12_0_0 stocke{};
  stocke.IdentClasse = identClasse;
  stocke.IdentPilierDeCompetence = 901;
  TypeRelationClassePilierDeCompetence relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.NumeroClasse, classe);
  EXPECT_EQ(relation.NumeroPilierDeCompetence, 0u);
  EXPECT_EQ(relation.NumeroPalier, 0u);
  EXPECT_NE(Messages(erreur).find("TXiPilierDeCompetence - IDENT = 0"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_RelationClassePilierDeCompetence, ConvertisseurAvant21AjouteCSCT) {
  TClassePilierEssai essai;
  TServiceRelationClassePilierEssai service;
  TListeProxiesServicesInvocables liste;
  liste.RecenserProxy(IServiceRelationClassePilierDeCompetence::IID,
                      static_cast<IServiceRelationClassePilierDeCompetence*>(&service));
  essai.Base->SetServices(&liste);
  const uint32_t a = essai.Classe(u"A"), b = essai.Classe(u"B"), c = essai.Classe(u"C");
  const uint32_t math = essai.Pilier(u"Math");
  const uint32_t csct = essai.Pilier(u"CSCT");
  const uint32_t autre = essai.Pilier(u"FR");
  const uint32_t p1 = essai.Palier(u"P1"), p2 = essai.Palier(u"P2");
  essai.Lien(b, math, p2);
  essai.Lien(a, math, p2);
  essai.Lien(c, math, p1);
  essai.Lien(c, autre, p2);

  TConvertisseurRelationClassePilierDeCompetenceAvant21 convertisseur(essai.Base.get());
  EXPECT_TRUE(Supports<IConvertisseurPostLecture>(&convertisseur));
  // The first creation is refused: the second is still asked for.
  service.FEchecs = 1;
  EXPECT_NO_THROW(convertisseur.TraiterPostLecture());
  EXPECT_EQ(service.Creations,
            (std::vector<TypeCreationClassePilierEssai>{{a, csct, p2}, {b, csct, p2}}));

  // Without the service nothing stops the read.
  essai.Base->SetServices(nullptr);
  EXPECT_NO_THROW(convertisseur.TraiterPostLecture());
}

TEST(NetTableTrv_RelationClassePilierDeCompetence, ChoixDuFormatEtConvertisseur) {
  bool convertisseur = false;
  EXPECT_EQ(RelationClassePilierEssaiClasse(PMK_VIRAMEL, 10, &convertisseur),
            TNetRelationClassePilierDeCompetenceVLMAvant11_0_0::StaticClass());
  EXPECT_TRUE(convertisseur);
  EXPECT_EQ(RelationClassePilierEssaiClasse(PMK_VIRAMEL, 11, &convertisseur),
            TNetRelationClassePilierDeCompetenceVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(RelationClassePilierEssaiClasse(PMK_VIRAMEL, 20, &convertisseur),
            TNetRelationClassePilierDeCompetence::StaticClass());
  EXPECT_TRUE(convertisseur);
  EXPECT_EQ(RelationClassePilierEssaiClasse(PMK_TARVIK, 21, &convertisseur),
            TNetRelationClassePilierDeCompetence::StaticClass());
  EXPECT_FALSE(convertisseur);
  EXPECT_EQ(RelationClassePilierEssaiClasse(PMK_QEL, 19, &convertisseur), nullptr);
}

}  // namespace NetTableTrv_RelationClassePilierDeCompetenceTest
