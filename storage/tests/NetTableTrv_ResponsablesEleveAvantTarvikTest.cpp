#include "storage/people/NetTableTrv_ResponsablesEleveAvantTarvik.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ResponsablesEleveAvantTarvikTest {

using namespace NetTableEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensAutresEssai;

namespace {

struct TResponsablesEleveEssai {
  explicit TResponsablesEleveEssai(std::initializer_list<uint8_t> AVersion) {
    base = contexte.BaseXi.get();
    base->SetServices(&liste);
    services = new TServicesAnciensAutresEssai(base);
    services->Recenser(liste);
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurResponsablesEleveAvantTarvik::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(PMK_QEL, AVersion);
    net = contexte.Base->GetNetXiParNom(u"RESPONSABLESELEVE");
  }
  ~TResponsablesEleveEssai() { base->SetServices(nullptr); }

  TListeProxiesServicesInvocables liste;
  TContexteStockageEssai contexte;
  TBaseXiTrv* base = nullptr;
  TServicesAnciensAutresEssai* services = nullptr;
  TNetXi* net = nullptr;
};

}  // namespace

TEST(NetTableTrv_ResponsablesEleveAvantTarvik, ChoixDuFormat) {
  {
    TResponsablesEleveEssai essai({15, 0, 0, 0});
    EXPECT_NE(dynamic_cast<TNetResponsablesEleveQELAvant1600*>(essai.net), nullptr);
  }
  {
    TResponsablesEleveEssai essai({19, 0, 0, 0});
    EXPECT_NE(dynamic_cast<TNetResponsablesEleveQELAvantTarvik*>(essai.net), nullptr);
  }
  {
    TResponsablesEleveEssai essai({20, 0, 0, 0});
    EXPECT_EQ(essai.net, nullptr);
  }
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurResponsablesEleveAvantTarvik::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {15, 0, 0, 0});
  EXPECT_EQ(contexte.Base->GetNetXiParNom(u"RESPONSABLESELEVE"), nullptr);
}

// From 16 (33 bytes): the pupil's flag rewritten, both guardians linked
// with their rank, kinship, convocation and stored information flag.
TEST(NetTableTrv_ResponsablesEleveAvantTarvik, AvantTarvikDeuxResponsables) {
  TResponsablesEleveEssai essai({18, 0, 0, 0});
  TBaseXiTrv* base = essai.base;
  TypeEleve eleve;
  base->XiEleve()->InitialiserArticle(eleve);
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeResponsable pere;
  base->XiResponsable()->InitialiserArticle(pere);
  pere.Nom = u"Pere";
  const uint32_t numeroPere = CreerLigne(*base->XiResponsable(), pere);
  TypeResponsable mere;
  base->XiResponsable()->InitialiserArticle(mere);
  mere.Nom = u"Mere";
  const uint32_t numeroMere = CreerLigne(*base->XiResponsable(), mere);
  TypeLienParente lien{};
  const uint32_t numeroLien = CreerLigne(*base->XiLienParente(), lien);
  const std::string hexa = "01000000" "63000000" + Hexa32(pere.Ident) + Hexa32(lien.Ident) + "01" +
                           Hexa32(mere.Ident) + "00000000" "00" + Hexa32(eleve.Ident) + "01" "00" "01";
  ASSERT_EQ(hexa.size(), 2u * 33);
  Lire<TypeResponsablesEleveQELLu>(*essai.net, hexa);
  TypeEleve lu;
  base->XiEleve()->LireArticle(numeroEleve, lu);
  EXPECT_TRUE(lu.RencontresSepareesDesResponsables);
  const auto& relations = essai.services->FRelations;
  ASSERT_EQ(relations.size(), 2u);
  EXPECT_EQ(relations[0].Eleve, numeroEleve);
  EXPECT_EQ(relations[0].Responsable, numeroPere);
  EXPECT_EQ(relations[0].LienParente, numeroLien);
  EXPECT_TRUE(relations[0].DestinataireInfosRencontre);
  EXPECT_FALSE(relations[0].DestinataireInfosEleve);
  EXPECT_EQ(relations[0].ResponsableLegal, 1u);
  EXPECT_EQ(relations[1].Responsable, numeroMere);
  EXPECT_EQ(relations[1].LienParente, 0u);
  EXPECT_FALSE(relations[1].DestinataireInfosRencontre);
  EXPECT_TRUE(relations[1].DestinataireInfosEleve);
  EXPECT_EQ(relations[1].ResponsableLegal, 2u);
}

// Below 16 (31 bytes): one guardian only, the information flag from the
// defaults of a new relation; a refused link is swallowed; a missing pupil
// is reported and links nobody.
TEST(NetTableTrv_ResponsablesEleveAvantTarvik, Avant16UnResponsable) {
  TResponsablesEleveEssai essai({15, 0, 0, 0});
  TBaseXiTrv* base = essai.base;
  TypeEleve eleve;
  base->XiEleve()->InitialiserArticle(eleve);
  CreerLigne(*base->XiEleve(), eleve);
  TypeResponsable pere{};
  const uint32_t numeroPere = CreerLigne(*base->XiResponsable(), pere);
  TypeRelationEleveResponsable defauts;
  base->XiRelationEleveResponsable()->InitialiserArticle(defauts);
  const std::string hexa = "02000000" "00000000" + Hexa32(pere.Ident) + "00000000" "00" "00000000" "00000000" "01" +
                           Hexa32(eleve.Ident) + "00";
  ASSERT_EQ(hexa.size(), 2u * 31);
  Lire<TypeResponsablesEleveQELLu>(*essai.net, hexa);
  ASSERT_EQ(essai.services->FRelations.size(), 1u);
  EXPECT_EQ(essai.services->FRelations[0].Responsable, numeroPere);
  EXPECT_EQ(essai.services->FRelations[0].ResponsableLegal, 1u);
  EXPECT_EQ(essai.services->FRelations[0].DestinataireInfosEleve, bool(defauts.DestinataireInfosEleve));
  EXPECT_EQ(essai.services->FRelations[0].DestinataireBulletin, bool(defauts.DestinataireBulletin));

  essai.services->FRefus = {"CreerAvecInfosComplet"};
  EXPECT_NO_THROW(Lire<TypeResponsablesEleveQELLu>(*essai.net, hexa));
  essai.services->FRefus.clear();
  const std::string sansEleve = "03000000" "00000000" + Hexa32(pere.Ident) + "00000000" "00" "00000000" "00000000" "00" +
                                "77000000" "00";
  EXPECT_THROW(Lire<TypeResponsablesEleveQELLu>(*essai.net, sansEleve), Exception);
  EXPECT_EQ(essai.services->FRelations.size(), 1u);
}

}  // namespace NetTableTrv_ResponsablesEleveAvantTarvikTest
