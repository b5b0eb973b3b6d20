#include "storage/structure/NetTableTrv_InformationBase.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_InformationBaseTest {

using namespace NetTableEssai;

namespace {

TClass InformationBaseEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInformationBase::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"INFORMATIONBASE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_InformationBase, EnregistrementOctetsEtRelecture) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetInformationBase>(base.get(), base->XiInformationBase(), u"INFORMATIONBASE");
  TypeInformationBase info{};
  info.Ident = 9;
  info.Date = 2.0;
  info.Operation = IBO_ImportGK;
  info.ResultatOperation = IBR_Echec;
  info.ComplementInfo = u"x";
  info.ApplicationInfo.Version.NomApplication = u"V";
  info.ApplicationInfo.Version.NoVersion = 21;
  info.ApplicationInfo.TypeAppli = IBTA_Serveur;
  info.ApplicationInfo.PaysDistribution = IBP_SUISSE;
  info.ApplicationInfo.TitreApplication = u"T";
  info.BaseInfo.NoSousRelease = 7;
  const std::string hexa = Ecrire(*net, info);
  EXPECT_EQ(hexa.substr(0, 48), "09000000" "0000000000000040" "27" "01" "01000000" "78" "01000000" "56") << hexa;
  const auto lu = Lire<TypeInformationBase>(*net, hexa);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.Date, 2.0);
  EXPECT_EQ(lu.Operation, IBO_ImportGK);
  EXPECT_EQ(lu.ResultatOperation, IBR_Echec);
  EXPECT_EQ(lu.ComplementInfo, u"x");
  EXPECT_EQ(lu.ApplicationInfo.Version.NomApplication, u"V");
  EXPECT_EQ(lu.ApplicationInfo.Version.NoVersion, 21u);
  EXPECT_EQ(lu.ApplicationInfo.TypeAppli, IBTA_Serveur);
  EXPECT_EQ(lu.ApplicationInfo.PaysDistribution, IBP_SUISSE);
  EXPECT_EQ(lu.ApplicationInfo.TitreApplication, u"T");
  EXPECT_EQ(lu.BaseInfo.NoSousRelease, 7u);

  TypeNetInformationBase stocke{};
  stocke.Operation = 68;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, info, erreur, 0);
  EXPECT_EQ(info.Operation, IBO_NonDefini);
  EXPECT_NE(Messages(erreur).find("Valeur 68 inconnue pour le champ Operation"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_InformationBase, CodesDesAnciennesBases) {
  using P = TypeGenreProvenance;
  struct Cas {
    const char16_t* code;
    P provenance;
    TypeInfoBaseOperation operation;
    TypeInfoBaseResultatOperation resultat;
    const char16_t* application;
    uint32_t version, sousVersion, release;
  };
  const Cas cas[] = {
      {u"-1: 3 ", P::DepuisGEP, IBO_ImportGEPMajProf, IBR_Echec, u"", 0, 0, 0},
      {u"10.0.2", P::DepuisAncienFormat, IBO_Conversion, IBR_Ok, u"VIRAMEL", 10, 0, 2},
      {u"10.a", P::DepuisAncienFormat, IBO_Conversion, IBR_Ok, u"", 10, 0, 0},
      {u"9.1.2.3", P::DepuisAncienFormat, IBO_Conversion, IBR_Ok, u"VIRAMEL", 9, 1, 2},
      {u"0.5", P::DepuisAncienFormat, IBO_Conversion, IBR_Ok, u"", 0, 5, 0},
      {u"1127", P::DepuisViramel, IBO_ImportLoginsMDPInspecteurs, IBR_Ok, u"", 0, 0, 0},
      {u"66", P::DepuisViramel, IBO_ImportMaquette, IBR_Ok, u"", 0, 0, 0},
      {u"7", P::DepuisQeL, IBO_ImportQELAuto, IBR_Ok, u"", 0, 0, 0},
      {u"0", P::DepuisAutre, IBO_ImportCOBAAbs, IBR_Ok, u"", 0, 0, 0},
      {u"2", P::DepuisSconet, IBO_ImportTRVMaj, IBR_Ok, u"", 0, 0, 0},
      {u"1", P::DepuisStsWeb, IBO_ImportSTSMaj, IBR_Ok, u"", 0, 0, 0},
      {u"5", P::DepuisGK, IBO_NonDefini, IBR_Ok, u"", 0, 0, 0},
      {u"abc", P::DepuisViramel, IBO_NonDefini, IBR_Ok, u"", 0, 0, 0},
  };
  for (const Cas& c : cas) {
    TypeInformationBase info{};
    NetTableTrv_InformationBase::ConvertirCodeImport(3, 1.5, static_cast<uint8_t>(c.provenance), c.code, info);
    const std::string nom = VersUtf8(c.code);
    EXPECT_EQ(info.Ident, 3u) << nom;
    EXPECT_EQ(info.Date, 1.5) << nom;
    EXPECT_EQ(info.Operation, c.operation) << nom;
    EXPECT_EQ(info.ResultatOperation, c.resultat) << nom;
    EXPECT_EQ(info.BaseInfo.NomApplication, c.application) << nom;
    EXPECT_EQ(info.BaseInfo.NoVersion, c.version) << nom;
    EXPECT_EQ(info.BaseInfo.NoSousVersion, c.sousVersion) << nom;
    EXPECT_EQ(info.BaseInfo.NoRelease, c.release) << nom;
    EXPECT_TRUE(info.ComplementInfo.empty()) << nom;
    EXPECT_EQ(info.ApplicationInfo.TypeAppli, IBTA_NonDefini) << nom;
    EXPECT_EQ(info.ApplicationInfo.PaysDistribution, IBP_FRANCE) << nom;
  }
  // An origin the program does not know.
  TypeInformationBase info{};
  NetTableTrv_InformationBase::ConvertirCodeImport(3, 1.5, 8, u"0", info);
  EXPECT_EQ(info.Operation, IBO_NonDefini);
}

TEST(NetTableTrv_InformationBase, AnciensEnregistrements) {
  auto base = NouvelleBaseXiTrvEssai();
  auto tarvik = Mapping<TNetInformationBaseVLMAvantTarvik>(base.get(), base->XiInformationBase(), u"INFORMATIONBASE");
  // Ident 5, from GEP, code "3" (a 16-bit length then 12 UTF-16 units), a
  // filler byte, date 2.0.
  const std::string hexaTarvik = "05000000" "01" "0100" "3300" + std::string(11 * 4, '0') + "EE" "0000000000000040";
  ASSERT_EQ(hexaTarvik.size(), 40u * 2);
  auto lu = Lire<TypeInformationBase>(*tarvik, hexaTarvik);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Date, 2.0);
  EXPECT_EQ(lu.Operation, IBO_ImportGEPMajProf);
  EXPECT_EQ(lu.ResultatOperation, IBR_Ok);

  auto avant11 = Mapping<TNetInformationBaseVLMAvant11_0_0>(base.get(), base->XiInformationBase(), u"INFORMATIONBASE");
  // Ident 6, an old format, code "-1:9.2" in code page 1252, date 2.0.
  const std::string hexa11 = "06000000" "03" "06" "2D313A392E32" + std::string(12 * 2, '0') + "0000000000000040";
  ASSERT_EQ(hexa11.size(), 32u * 2);
  lu = Lire<TypeInformationBase>(*avant11, hexa11);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.Operation, IBO_Conversion);
  EXPECT_EQ(lu.ResultatOperation, IBR_Echec);
  EXPECT_EQ(lu.BaseInfo.NoVersion, 9u);
  EXPECT_EQ(lu.BaseInfo.NoSousVersion, 2u);
  EXPECT_EQ(lu.BaseInfo.NomApplication, u"VIRAMEL");
  // A stored length beyond the capacity stops the read with its message.
  EXPECT_ANY_THROW(Lire<TypeInformationBase>(*avant11, "06000000" "03" "FF" + hexa11.substr(12)));
}

TEST(NetTableTrv_InformationBase, ChoixDuFormat) {
  EXPECT_EQ(InformationBaseEssaiClasse(PMK_VIRAMEL, 10), TNetInformationBaseVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(InformationBaseEssaiClasse(PMK_VIRAMEL, 11), TNetInformationBaseVLMAvantTarvik::StaticClass());
  EXPECT_EQ(InformationBaseEssaiClasse(PMK_VIRAMEL, 20), TNetInformationBase::StaticClass());
  EXPECT_EQ(InformationBaseEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(InformationBaseEssaiClasse(PMK_TARVIK, 20), TNetInformationBase::StaticClass());
}

}  // namespace NetTableTrv_InformationBaseTest
