#include "storage/structure/NetTableTrv_EtablissementQELAvantTarvik.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_GenreEtablissement.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_EtablissementQELAvantTarvikTest {

using namespace NetTableEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensAutresEssai;

namespace {

// The base's main header, which new base-establishment rows take.
void EtablissementQELEssaiEntete(TBaseXiTrv* ABase) {
  TypeEnteteCP entete{};
  ABase->XiEntete()->SetNumeroEntetePrincipal(CreerLigne(*ABase->XiEntete(), entete));
}

TNetXi* EtablissementQELEssaiOuvrir(TContexteStockageEssai& AContexte, TypeProduitMorvaneKelsa AProduit,
                                    std::initializer_list<uint8_t> AVersion) {
  AContexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurEtablissementQELAvantTarvik::Instancier(ANetBase);
  };
  AContexte.Base->Ouvrir(AProduit, AVersion);
  return AContexte.Base->GetNetXiParNom(u"ETABLISSEMENTQELAVANTTARVIK");
}

}  // namespace

TEST(NetTableTrv_EtablissementQELAvantTarvik, ChoixDuFormat) {
  {
    TContexteStockageEssai contexte;
    TNetXi* net = EtablissementQELEssaiOuvrir(contexte, PMK_QEL, {15, 0, 0, 0});
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->ClassType(), TNetEtablissementQELAvantTarvik::StaticClass());
    EXPECT_NE(dynamic_cast<TConvertisseurEtablissementQELAvantTarvik*>(
                  ConvertisseursNetXiTrv::Convertisseur(net, u"SuppressionEtablissementQELAvantTarvik")),
              nullptr);
  }
  for (auto [produit, majeur] : {std::pair{PMK_QEL, uint8_t(16)}, std::pair{PMK_QEL, uint8_t(19)},
                                 std::pair{PMK_VIRAMEL, uint8_t(10)}}) {
    TContexteStockageEssai contexte;
    EXPECT_EQ(EtablissementQELEssaiOuvrir(contexte, produit, {majeur, 0, 0, 0}), nullptr) << int(majeur);
  }
}

// The stored record's bytes; the establishment, its coordinates and its
// base row created; the translation recorded; once the base is read, the
// town of the old label created and put in the coordinates without
// department.
TEST(NetTableTrv_EtablissementQELAvantTarvik, LectureEtVilleApresLecture) {
  TListeProxiesServicesInvocables liste;
  TContexteStockageEssai contexte;
  TBaseXiTrv* base = contexte.BaseXi.get();
  base->SetServices(&liste);
  auto* services = new TServicesAnciensAutresEssai(base);
  services->Recenser(liste);
  EtablissementQELEssaiEntete(base);
  TNetXi* net = EtablissementQELEssaiOuvrir(contexte, PMK_QEL, {14, 0, 0, 0});
  ASSERT_NE(net, nullptr);
  TypeGenreEtablissement genre{};
  genre.Libelle = u"Lycée";
  const uint32_t numeroGenre = CreerLigne(*base->XiGenreEtablissement(), genre);

  TypeNetEtablissementQELAvantTarvik stocke{};
  stocke.Ident = 3;
  stocke.Nom = u"Lycée Hugo";
  stocke.RangEtablissement = 0x0201;  // the low byte: secondary
  stocke.Adresse = u"1 place";
  stocke.IdentGenreEtablissement = genre.Ident;
  stocke.NumeroRNE = u"0750001A";
  stocke.CP = u"69001";
  stocke.Ville = u"Lyon";
  stocke.Academie = u"Lyon";
  stocke.Departement = u"Rhône";
  stocke.TelSecretariat = u"04";
  stocke.TelScolarite = u"05";
  stocke.Fax = u"06";
  stocke.DateFichiersGEP = 40000.5;
  stocke.NumeroRNESTS = u"0750001B";
  stocke.AnneeScolaireSTS = 2008;
  stocke.Statut = SE_Prive;
  stocke.Sensible = true;
  stocke.OrigineConstruction = OC_STSWEB;
  stocke.CheminExportationViraMel = u"C:\\Export";
  const std::string hexa = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetEtablissementQELAvantTarvik, stocke, false);
  ASSERT_EQ(hexa.size(), 2u * 1943);
  EXPECT_EQ(hexa.substr(2 * 516, 8), "01020000");
  EXPECT_EQ(hexa.substr(2 * 1032, 8), Hexa32(genre.Ident));
  EXPECT_EQ(hexa.substr(2 * 1066, 8), "04004C00");  // Ville: length 4, "L"
  EXPECT_EQ(hexa.substr(2 * 1424, 14), "D8070000" "01" "01" "02");
  Lire<TypeEtablissementQELLu>(*net, hexa);

  ASSERT_EQ(base->XiEtablissement()->NbArticles(), 1u);
  ASSERT_EQ(base->XiEtablissementBase()->NbArticles(), 1u);
  const uint32_t numeroBase = *base->XiEtablissementBase()->begin();
  TypeEtablissementBase etablissementBase;
  base->XiEtablissementBase()->LireArticle(numeroBase, etablissementBase);
  EXPECT_EQ(etablissementBase.Rang, Et_Secondaire);
  EXPECT_TRUE(etablissementBase.Sensible);
  EXPECT_EQ(etablissementBase.DateFichiersSconet, 40000.5);
  EXPECT_EQ(etablissementBase.NumeroRNESconet, u"0750001B");
  EXPECT_EQ(etablissementBase.AnneeScolaireSconet, 2008);
  EXPECT_EQ(etablissementBase.OrigineConstruction, OC_STSWEB);
  EXPECT_EQ(etablissementBase.CheminExportationViramel, u"C:\\Export");
  TypeEtablissement etablissement;
  base->XiEtablissement()->LireArticle(etablissementBase.NumeroEtablissement, etablissement);
  EXPECT_EQ(etablissement.Nom, u"Lycée Hugo");
  EXPECT_EQ(etablissement.NumeroRNE, u"0750001A");
  EXPECT_EQ(etablissement.Academie, u"Lyon");
  EXPECT_EQ(etablissement.Statut, SE_Prive);
  EXPECT_EQ(etablissement.NumeroGenreEtablissement, numeroGenre);
  ASSERT_EQ(services->FCoordonneesEtablissements.size(), 1u);
  EXPECT_EQ(services->FCoordonneesEtablissements[0].Adresse1, u"1 place");
  EXPECT_EQ(services->FCoordonneesEtablissements[0].CodePostal, u"69001");
  EXPECT_EQ(services->FCoordonneesEtablissements[0].TelScolarite, u"05");
  EXPECT_EQ(services->FCoordonneesEtablissements[0].Fax, u"06");
  EXPECT_EQ(ConvertisseursNetXiTrv::Translater(net, u"SuppressionEtablissementQELAvantTarvik", 3),
            etablissementBase.Ident);

  ConvertisseursNetXiTrv::Dictionnaire(net)->TraiterPostLecture();
  const uint32_t lyon = base->XiVille()->NumeroVilleDeLibelle(u"Lyon", false);
  ASSERT_NE(lyon, 0u);
  ASSERT_EQ(services->FCoordonneesEtablissements.size(), 2u);
  EXPECT_EQ(services->FCoordonneesEtablissements[1].NumeroVille, lyon);
  EXPECT_EQ(services->FCoordonneesEtablissements[1].NumeroDepartement, 0u);
  EXPECT_EQ(services->FCoordonneesEtablissements[1].Adresse1, u"1 place");
  base->SetServices(nullptr);
}

// Unknown enumeration bytes are reported and read as the first value; a
// refused establishment stops the reading.
TEST(NetTableTrv_EtablissementQELAvantTarvik, ValeursInconnuesEtRefus) {
  TListeProxiesServicesInvocables liste;
  TContexteStockageEssai contexte;
  TBaseXiTrv* base = contexte.BaseXi.get();
  base->SetServices(&liste);
  auto* services = new TServicesAnciensAutresEssai(base);
  services->Recenser(liste);
  EtablissementQELEssaiEntete(base);
  auto* net = dynamic_cast<TNetEtablissementQELAvantTarvik*>(EtablissementQELEssaiOuvrir(contexte, PMK_QEL, {15}));
  ASSERT_NE(net, nullptr);
  TypeNetEtablissementQELAvantTarvik stocke{};
  stocke.Ident = 4;
  stocke.Statut = 9;
  stocke.OrigineConstruction = 7;
  stocke.RangEtablissement = 5;
  TypeEtablissementQELLu lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  ASSERT_TRUE(erreur);
  const std::string messages = ArbreResultatStockage(erreur);
  EXPECT_NE(messages.find("Valeur 9 inconnue pour le champ Statut"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 7 inconnue pour le champ OrigineConstruction"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 5 inconnue pour le champ RangEtablissement"), std::string::npos) << messages;
  TypeEtablissementBase etablissementBase;
  base->XiEtablissementBase()->LireArticle(*base->XiEtablissementBase()->begin(), etablissementBase);
  EXPECT_EQ(etablissementBase.Rang, Et_Principal);
  EXPECT_EQ(etablissementBase.OrigineConstruction, OC_NouvelleBase);

  services->FRefus = {"EtablissementCreerSurModele"};
  stocke.Ident = 5;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, lu, erreur, 0), Exception);
  EXPECT_EQ(ConvertisseursNetXiTrv::Translater(net, u"SuppressionEtablissementQELAvantTarvik", 5), 0u);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_EtablissementQELAvantTarvikTest
