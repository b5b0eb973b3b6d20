#include "storage/marks/NetTableTrv_RelationPeriodeNotationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"

namespace NetTableTrv_RelationPeriodeNotationServiceTest {

using namespace NetTableEssai;

namespace {

struct TRelationPeriodeNotationServiceEssai {
  std::unique_ptr<TBaseXiTrvEssai> Base = NouvelleBaseXiTrvEssai();
  uint32_t Service = 0, Periode = 0;
  uint32_t IdentService = 0, IdentPeriode = 0;

  TRelationPeriodeNotationServiceEssai() {
    TypeService service{};
    Service = CreerLigne(*Base->XiService(), service);
    IdentService = service.Ident;
    TypePeriodeNotation periode{};
    Periode = CreerLigne(*Base->XiPeriodeNotation(), periode);
    IdentPeriode = periode.Ident;
  }
  template <class TNet>
  std::unique_ptr<TNet> Net() {
    return Mapping<TNet>(Base.get(), Base->XiRelationPeriodeNotationService(), u"RELATIONPERIODENOTATIONSERVICE");
  }
};

TClass RelationPeriodeNotationServiceEssaiClasse(TypeProduitMorvaneKelsa AProduit,
                                                 std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationPeriodeNotationService::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONPERIODENOTATIONSERVICE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationPeriodeNotationService, EnregistrementOctets) {
  TRelationPeriodeNotationServiceEssai essai;
  auto net = essai.Net<TNetRelationPeriodeNotationService>();
  TypeRelationPeriodeNotationService lien{};
  lien.Ident = 0x11;
  lien.NumeroService = essai.Service;
  lien.NumeroPeriodeNotation = essai.Periode;
  lien.PeriodeActive = true;
  lien.AvecBonus = true;
  lien.RefBulletinSurLaClasse = true;
  lien.CoefficientService = 0x0203;
  lien.CoefficientNoteHaute = 4;
  lien.CoefficientNoteBasse = 5;
  lien.Arrondi = Type_Arrondi::TypeArrondi::PointSuperieur;
  lien.ArrondiMoyClasseGroupe = Type_Arrondi::TypeArrondi::DixiemePointLePlusProche;
  lien.VolumeHoraire = 0x30;
  lien.NombreECTS = -2;
  const std::string hexa = "11000000" + Hexa32(essai.IdentService) + Hexa32(essai.IdentPeriode) +
                           "01" "00" "01" "00" "01" "0302" "0400" "0500" "02" "06" "30000000" "FEFFFFFF";
  EXPECT_EQ(hexa.size(), 33u * 2);
  EXPECT_EQ(Ecrire(*net, lien), hexa);
  const auto lu = Lire<TypeRelationPeriodeNotationService>(*net, hexa);
  EXPECT_EQ(lu.NumeroService, essai.Service);
  EXPECT_EQ(lu.NumeroPeriodeNotation, essai.Periode);
  EXPECT_TRUE(lu.PeriodeActive);
  EXPECT_FALSE(lu.MoyenneParSousMatiere);
  EXPECT_TRUE(lu.RefBulletinSurLaClasse);
  EXPECT_EQ(lu.CoefficientService, 0x0203);
  EXPECT_EQ(lu.CoefficientNoteBasse, 5);
  EXPECT_EQ(lu.Arrondi, Type_Arrondi::TypeArrondi::PointSuperieur);
  EXPECT_EQ(lu.ArrondiMoyClasseGroupe, Type_Arrondi::TypeArrondi::DixiemePointLePlusProche);
  EXPECT_EQ(lu.VolumeHoraire, 0x30u);
  EXPECT_EQ(lu.NombreECTS, -2);
}

TEST(NetTableTrv_RelationPeriodeNotationService, AnciensFormatsSansECTS) {
  TRelationPeriodeNotationServiceEssai essai;
  // Below 21: 29 bytes, NombreECTS keeps the value of a new row.
  const std::string hexa21 = "12000000" + Hexa32(essai.IdentService) + "00000000" "00" "01" "00" "01" "00"
                             "0100" "0200" "0300" "04" "01" "07000000";
  ASSERT_EQ(hexa21.size(), 29u * 2);
  auto net21 = essai.Net<TNetRelationPeriodeNotationServiceAvant21_0_0>();
  TypeNetRelationPeriodeNotationServiceAvant21_0_0 stocke{};
  const auto lu21 = Lire<TypeRelationPeriodeNotationService>(*net21, hexa21);
  EXPECT_EQ(lu21.NombreECTS, 0);
  EXPECT_EQ(lu21.NumeroPeriodeNotation, 0u);
  EXPECT_TRUE(lu21.MoyenneParSousMatiere);
  EXPECT_EQ(lu21.CoefficientNoteBasse, 3);
  EXPECT_EQ(lu21.VolumeHoraire, 7u);
  // An unknown rounding byte is reported and read as the first value.
  stocke.IdentService = essai.IdentService;
  stocke.Arrondi = 9;
  TypeRelationPeriodeNotationService lien{};
  IPtr<IResultat> erreur;
  net21->ConvertirDepuisNet(stocke, lien, erreur, 0);
  EXPECT_EQ(lien.Arrondi, Type_Arrondi::TypeArrondi::PasDArrondi);
  EXPECT_NE(Messages(erreur).find("Valeur 9 inconnue pour le champ Arrondi"), std::string::npos) << Messages(erreur);
  // Below 11: aligned, 32 bytes.
  const std::string hexa11 = "13000000" + Hexa32(essai.IdentService) + Hexa32(essai.IdentPeriode) +
                             "01" "00" "00" "01" "01" "EE" "0A00" "0B00" "0C00" "04" "05" "EEEE" "08000000";
  ASSERT_EQ(hexa11.size(), 32u * 2);
  auto net11 = essai.Net<TNetRelationPeriodeServiceVLMAvant11_0_0>();
  const auto lu11 = Lire<TypeRelationPeriodeNotationService>(*net11, hexa11);
  EXPECT_EQ(lu11.NumeroPeriodeNotation, essai.Periode);
  EXPECT_TRUE(lu11.UniquementNotesSupA10);
  EXPECT_EQ(lu11.CoefficientService, 10);
  EXPECT_EQ(lu11.CoefficientNoteHaute, 11);
  EXPECT_EQ(lu11.Arrondi, Type_Arrondi::TypeArrondi::DemiPointLePlusProche);
  EXPECT_EQ(lu11.ArrondiMoyClasseGroupe, Type_Arrondi::TypeArrondi::PointLePlusProche);
  EXPECT_EQ(lu11.VolumeHoraire, 8u);
  EXPECT_EQ(lu11.NombreECTS, 0);
}

TEST(NetTableTrv_RelationPeriodeNotationService, ChoixDuFormat) {
  EXPECT_EQ(RelationPeriodeNotationServiceEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}),
            TNetRelationPeriodeServiceVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationPeriodeNotationServiceEssaiClasse(PMK_VIRAMEL, {15, 0, 0, 0}),
            TNetRelationPeriodeNotationServiceAvant21_0_0::StaticClass());
  EXPECT_EQ(RelationPeriodeNotationServiceEssaiClasse(PMK_TARVIK, {20, 5, 0, 0}),
            TNetRelationPeriodeNotationServiceAvant21_0_0::StaticClass());
  EXPECT_EQ(RelationPeriodeNotationServiceEssaiClasse(PMK_TARVIK, {21, 0, 0, 0}),
            TNetRelationPeriodeNotationService::StaticClass());
  EXPECT_EQ(RelationPeriodeNotationServiceEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_RelationPeriodeNotationServiceTest
