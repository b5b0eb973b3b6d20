#include "storage/forecast/NetTableTrv_RelationServicesPrevisionnels.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

namespace NetTableTrv_RelationServicesPrevisionnelsTest {

using namespace NetTableEssai;

namespace {

TClass RelationServicesPrevisionnelsEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationServicesPrevisionnels::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONSERVICESPREVISIONNELS");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationServicesPrevisionnels, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeServicePrevisionnel pere{}, fils{};
  const uint32_t numeroPere = CreerLigne(*base->XiServicePrevisionnel(), pere);
  const uint32_t numeroFils = CreerLigne(*base->XiServicePrevisionnel(), fils);
  auto net = Mapping<TNetRelationServicesPrevisionnels>(base.get(), base->XiRelationServicesPrevisionnels(),
                                                        u"RELATIONSERVICESPREVISIONNELS");
  TypeRelationServicesPrevisionnels lien{};
  lien.Ident = 1;
  lien.NumeroServicePere = numeroPere;
  lien.NumeroServiceFils = numeroFils;
  const std::string hexa = "01000000" + Hexa32(pere.Ident) + Hexa32(fils.Ident);
  EXPECT_EQ(Ecrire(*net, lien), hexa);
  const auto lu = Lire<TypeRelationServicesPrevisionnels>(*net, hexa);
  EXPECT_EQ(lu.NumeroServicePere, numeroPere);
  EXPECT_EQ(lu.NumeroServiceFils, numeroFils);
}

TEST(NetTableTrv_RelationServicesPrevisionnels, LeFilsPrendSonPere) {
  struct Cas {
    const char* nom;
    uint32_t nombreDeFils;
    bool pereRegroupement;
    bool pereExiste;
    bool estPere;
  };
  const Cas cas[] = {
      {"fils avec deux fils", 2, false, true, true},
      {"pere regroupement", 0, true, true, true},
      {"pere ordinaire", 0, false, true, false},
      {"sans pere", 0, true, false, false},
  };
  for (const Cas& c : cas) {
    auto base = NouvelleBaseXiTrvEssai();
    TXiServicePrevisionnel* services = base->XiServicePrevisionnel();
    TypeServicePrevisionnel pere{};
    pere.EstRegroupement = c.pereRegroupement;
    const uint32_t numeroPere = c.pereExiste ? CreerLigne(*services, pere) : 0;
    TypeServicePrevisionnel fils{};
    fils.NombreDeFils = c.nombreDeFils;
    fils.EstPere = !c.estPere;
    const uint32_t numeroFils = CreerLigne(*services, fils);
    TypeRelationServicesPrevisionnels lien{};
    lien.NumeroServicePere = numeroPere;
    lien.NumeroServiceFils = numeroFils;
    const uint32_t numeroLien = CreerLigne(*base->XiRelationServicesPrevisionnels(), lien);
    auto net = Mapping<TNetRelationServicesPrevisionnels>(base.get(), base->XiRelationServicesPrevisionnels(),
                                                          u"RELATIONSERVICESPREVISIONNELS");
    IPtr<IResultat> erreur;
    net->ApresLectureArticle(nullptr, numeroLien, erreur, nullptr);
    TypeServicePrevisionnel lu;
    services->LireArticle(numeroFils, lu);
    EXPECT_EQ(lu.NumeroServicePere, numeroPere) << c.nom;
    EXPECT_EQ(static_cast<bool>(lu.EstPere), c.estPere) << c.nom;
    EXPECT_FALSE(erreur) << c.nom << ": " << Messages(erreur);
  }
}

TEST(NetTableTrv_RelationServicesPrevisionnels, RefusDuServiceSignale) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeServicePrevisionnel fils{};
  const uint32_t numeroFils = CreerLigne(*base->XiServicePrevisionnel(), fils);
  // A father that the services table does not hold: the son refuses it.
  TypeRelationServicesPrevisionnels lien{};
  lien.NumeroServicePere = 999;
  lien.NumeroServiceFils = numeroFils;
  const uint32_t numeroLien = CreerLigne(*base->XiRelationServicesPrevisionnels(), lien);
  auto net = Mapping<TNetRelationServicesPrevisionnels>(base.get(), base->XiRelationServicesPrevisionnels(),
                                                        u"RELATIONSERVICESPREVISIONNELS");
  IPtr<IResultat> erreur;
  EXPECT_NO_THROW(net->ApresLectureArticle(nullptr, numeroLien, erreur, nullptr));
  EXPECT_NE(Messages(erreur).find("NumeroServicePere"), std::string::npos) << Messages(erreur);
  TypeServicePrevisionnel lu;
  base->XiServicePrevisionnel()->LireArticle(numeroFils, lu);
  EXPECT_EQ(lu.NumeroServicePere, 0u);
}

TEST(NetTableTrv_RelationServicesPrevisionnels, FilsAbsentRienNeChange) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeRelationServicesPrevisionnels lien{};
  lien.NumeroServiceFils = 55;
  const uint32_t numeroLien = CreerLigne(*base->XiRelationServicesPrevisionnels(), lien);
  auto net = Mapping<TNetRelationServicesPrevisionnels>(base.get(), base->XiRelationServicesPrevisionnels(),
                                                        u"RELATIONSERVICESPREVISIONNELS");
  IPtr<IResultat> erreur;
  EXPECT_NO_THROW(net->ApresLectureArticle(nullptr, numeroLien, erreur, nullptr));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(RelationServicesPrevisionnelsEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(RelationServicesPrevisionnelsEssaiClasse(PMK_TARVIK, 20), TNetRelationServicesPrevisionnels::StaticClass());
  EXPECT_EQ(RelationServicesPrevisionnelsEssaiClasse(PMK_GK, 1), TNetRelationServicesPrevisionnels::StaticClass());
}

}  // namespace NetTableTrv_RelationServicesPrevisionnelsTest
