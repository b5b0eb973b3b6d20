#include "storage/meetings/NetTableTrv_PresidentConseilQELAvantTarvik.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_PresidentConseilQELAvantTarvikTest {

using namespace NetTableEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensPersonnelsEssai;

namespace {

struct TPresidentEssai {
  explicit TPresidentEssai(std::initializer_list<uint8_t> AVersion) {
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurPresidentConseilQELAvantTarvik::Instancier(ANetBase);
    };
    contexte.BaseXi->SetServices(&liste);
    services = new TServicesAnciensPersonnelsEssai(contexte.BaseXi.get());
    services->Recenser(liste);
    contexte.Base->Ouvrir(PMK_QEL, AVersion);
    net = contexte.Base->GetNetXiParNom(u"PRESIDENTCONSEILQELAVANTTARVIK");
  }
  ~TPresidentEssai() { contexte.BaseXi->SetServices(nullptr); }

  TListeProxiesServicesInvocables liste;
  TContexteStockageEssai contexte;
  TServicesAnciensPersonnelsEssai* services = nullptr;
  TNetXi* net = nullptr;
};

TClass PresidentEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TPresidentEssai essai(AVersion);
  (void)AProduit;
  return essai.net != nullptr ? essai.net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_PresidentConseilQELAvantTarvik, ChoixDuFormat) {
  EXPECT_EQ(PresidentEssaiClasse(PMK_QEL, {15, 9}), TNetPresidentConseilQELAvant1600::StaticClass());
  EXPECT_EQ(PresidentEssaiClasse(PMK_QEL, {16}), TNetPresidentConseilQELAvantTARVIK::StaticClass());
  EXPECT_EQ(PresidentEssaiClasse(PMK_QEL, {20, 0, 0, 0}), nullptr);
  TContexteStockageEssai grades;
  grades.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPresidentConseilQELAvantTarvik::Instancier(ANetBase); };
  grades.Base->Ouvrir(PMK_VIRAMEL, {15, 0, 0, 0});
  EXPECT_EQ(grades.Base->GetNetXiParNom(u"PRESIDENTCONSEILQELAVANTTARVIK"), nullptr);
}

// From 16: a president becomes a council-presiding staff member with a
// function of the direction genre; a non-presiding namesake is not reused.
TEST(NetTableTrv_PresidentConseilQELAvantTarvik, AvantTarvikPresidentCree) {
  TPresidentEssai essai({18, 0, 0, 0});
  TBaseXiTrv* base = essai.contexte.BaseXi.get();
  TypePersonnel membre;
  base->XiPersonnel()->InitialiserArticle(membre);
  membre.Nom = u"Roy";
  membre.Prenom = u"Paul";
  const uint32_t numeroMembre = CreerLigne(*base->XiPersonnel(), membre);
  const std::string hexa = "2A000000" "00000000" + ChaineCourteEssai::ChaineFormatee(u"Roy") +
                           ChaineCourteEssai::ChaineFormatee(u"Paul") +
                           ChaineCourteEssai::ChaineFormatee(u"Principal") + "00000000";
  Lire<TypeParticipantConseilQELLu>(*essai.net, hexa);
  const uint32_t numero = TConvertisseurPresidentsConseilsQELAvantTarvik::Translation(essai.net, 42);
  ASSERT_NE(numero, 0u);
  EXPECT_NE(numero, numeroMembre);
  TypePersonnel president;
  base->XiPersonnel()->LireArticle(numero, president);
  EXPECT_EQ(president.Nom, u"_Roy");
  EXPECT_TRUE(president.PresidentConseil);
  TypeFonctionPersonnel fonction;
  base->XiFonctionPersonnel()->LireArticle(president.NumeroFonction, fonction);
  EXPECT_EQ(fonction.Nom, u"Principal");
  EXPECT_EQ(fonction.GenreFonction, FP_Direction);
  // The same names again: the presiding member is reused.
  const std::string encore = "2B000000" "00000000" + ChaineCourteEssai::ChaineFormatee(u"_Roy") +
                             ChaineCourteEssai::ChaineFormatee(u"Paul") + ChaineCourteEssai::ChaineFormatee(u"") +
                             "00000000";
  Lire<TypeParticipantConseilQELLu>(*essai.net, encore);
  EXPECT_EQ(TConvertisseurPresidentsConseilsQELAvantTarvik::Translation(essai.net, 43), numero);
}

// Below 16: the coordinates are created from the record, and a refusal of
// the coordinates service stops the reading.
TEST(NetTableTrv_PresidentConseilQELAvantTarvik, Avant16OctetsEtRefus) {
  TPresidentEssai essai({15, 0, 0, 0});
  TBaseXiTrv* base = essai.contexte.BaseXi.get();
  TypeNetPresidentConseilQELAvant1600 stocke{};
  stocke.Ident = 4;
  stocke.Nom = u"Duc";
  stocke.CodePostal = u"75001";
  stocke.Telephone = u"01";
  const std::string hexa = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetPresidentConseilQELAvant1600, stocke, false);
  ASSERT_EQ(hexa.size(), 2u * 603);
  EXPECT_EQ(hexa.substr(2 * 396, 8), "05003700");  // CodePostal: length 5, "7"
  EXPECT_EQ(hexa.substr(2 * 518, 8), "02003000");  // Telephone: length 2, "0"
  Lire<TypeParticipantConseilQELLu>(*essai.net, hexa);
  const uint32_t numero = TConvertisseurPresidentsConseilsQELAvantTarvik::Translation(essai.net, 4);
  ASSERT_NE(numero, 0u);
  TypePersonnel president;
  base->XiPersonnel()->LireArticle(numero, president);
  EXPECT_EQ(president.NumeroFonction, 0u);
  TypeCoordonnees coordonnees;
  base->XiCoordonnees()->LireArticle(president.NumeroCoordonnees, coordonnees);
  EXPECT_EQ(coordonnees.CodePostal, u"75001");
  EXPECT_EQ(coordonnees.TelephoneFixe, u"01");
  EXPECT_FALSE(coordonnees.EmailAutorise);

  essai.services->FRefus = {"CoordonneesCreerSurModele"};
  stocke.Ident = 5;
  EXPECT_THROW(Lire<TypeParticipantConseilQELLu>(
                   *essai.net, ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetPresidentConseilQELAvant1600, stocke, false)),
               Exception);
  EXPECT_EQ(TConvertisseurPresidentsConseilsQELAvantTarvik::Translation(essai.net, 5), 0u);
}

}  // namespace NetTableTrv_PresidentConseilQELAvantTarvikTest
