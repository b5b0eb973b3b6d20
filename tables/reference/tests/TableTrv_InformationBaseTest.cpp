// The history of a base: a new line describes the running application (or
// no application), the most recent line comes first, the earliest date, and
// the conversions of the application's values.
#include "tables/structure/TableTrv_InformationBase.h"

#include <gtest/gtest.h>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/ObjetInterfacable.h"

namespace TableTrv_InformationBaseTest {

namespace {

class TInformationApplicationEssai : public TObjetInterfacable, public IInformationApplication {
 public:
  explicit TInformationApplicationEssai(uint8_t AGenre) : TObjetInterfacable(true), FGenre(AGenre) {}
  uint8_t GetGenre() override { return FGenre; }
  void GetVersion(TypeVersion& AVersion) override {
    AVersion = Type_ProduitMorvaneKelsa::CreerVersion({20, 1, 5}, u"Serveur HTTP");
  }
  Chaine GetNomProduit() override { return u"VIRAMEL"; }
  Chaine GetNomLong() override { return u"Viramel long"; }
  Chaine GetNomCommercial() override { return u"Viramel 2026"; }
  void GetTexteVersion(const TypeVersion&, int32_t, const Chaine&, Chaine& ATexte) override { ATexte.clear(); }
  Chaine GetNomApplication() override { return u"Serveur de publication"; }
  Chaine GetCode() override { return u"VLM"; }
  Chaine GetMillesime() override { return u"2026"; }
  Chaine GetPays() override { return u"FR"; }
  TypeProduitMorvaneKelsa GetProduit() override { return PMK_VIRAMEL; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInformationApplicationEssai, IInformationApplication>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  uint8_t FGenre;
};

// Registers an application information for the life of the object, putting
// back what was registered before.
class TApplicationInscrite {
 public:
  explicit TApplicationInscrite(uint8_t AGenre)
      : FAvant(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID)) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    IPtr<IInformationApplication> information(new TInformationApplicationEssai(AGenre));
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, information);
  }
  ~TApplicationInscrite() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    if (FAvant) TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, FAvant);
  }

 private:
  IPtr<IInterface> FAvant;
};

}  // namespace

TEST(TableTrv_InformationBase, NouvelleLigneDeLApplication) {
  FixerHorloge(EncodeDate(2026, 3, 2) + 0.5);
  TXiInformationBase historique;
  {
    TApplicationInscrite application(IBTA_ServeurHTTP);
    TypeInformationBase ligne;
    historique.InitialiserArticle(ligne);
    EXPECT_EQ(ligne.ResultatOperation, IBR_Ok);
    EXPECT_EQ(ligne.ApplicationInfo.TypeAppli, IBTA_ServeurHTTP);
    EXPECT_EQ(VersUtf8(ligne.ApplicationInfo.Version.NomApplication), "Serveur HTTP");
    EXPECT_EQ(ligne.ApplicationInfo.Version.NoVersion, 20u);
    EXPECT_EQ(ligne.ApplicationInfo.Version.NoSousVersion, 1u);
    EXPECT_EQ(ligne.ApplicationInfo.Version.NoRelease, 5u);
    EXPECT_EQ(ligne.ApplicationInfo.Version.NoSousRelease, 0u);
    EXPECT_EQ(VersUtf8(ligne.ApplicationInfo.IDNomProduit), "VIRAMEL");
    EXPECT_EQ(VersUtf8(ligne.ApplicationInfo.TitreApplication), "Serveur de publication");
    EXPECT_EQ(ligne.ApplicationInfo.PaysDistribution, IBP_FRANCE);
    EXPECT_EQ(ligne.Date, EncodeDate(2026, 3, 2) + 0.5);
  }
  {
    // A kind beyond the known ones.
    TApplicationInscrite application(42);
    TypeInformationBase ligne;
    historique.InitialiserArticle(ligne);
    EXPECT_EQ(ligne.ApplicationInfo.TypeAppli, IBTA_NonDefini);
  }
  {
    const IPtr<IInterface> avant = TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TypeInformationBase ligne;
    historique.InitialiserArticle(ligne);
    EXPECT_EQ(ligne.ApplicationInfo.TypeAppli, IBTA_NonDefini);
    EXPECT_TRUE(ligne.ApplicationInfo.Version.NomApplication.empty());
    EXPECT_EQ(ligne.ApplicationInfo.Version.NoVersion, 0u);
    if (avant) TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, avant);
  }
  LibererHorloge();
}

TEST(TableTrv_InformationBase, DatePremiereOperation) {
  TXiInformationBase historique;
  EXPECT_EQ(historique.DatePremiereOperation(), 0);
  auto creer = [&](TDateTime ADate, TypeInfoBaseOperation AOperation) {
    TypeInformationBase ligne;
    historique.InitialiserArticle(ligne);
    ligne.Date = ADate;
    ligne.Operation = AOperation;
    return historique.Creer(ligne);
  };
  const uint32_t mars = creer(EncodeDate(2025, 3, 1), IBO_ImportGEPEleve);
  const uint32_t janvier = creer(EncodeDate(2025, 1, 15), IBO_Creation);
  EXPECT_EQ(historique.DatePremiereOperation(), EncodeDate(2025, 1, 15));
  TDynArray<uint32_t> ordre;
  historique.FIndexDate->GetNumeros(ordre);
  ASSERT_EQ(ordre.Length(), 2);
  EXPECT_EQ(ordre[0], mars);  // the most recent first
  EXPECT_EQ(ordre[1], janvier);
}

TEST(Type_InformationBase, Conversions) {
  using namespace Type_InformationBase;
  const TypeInfoBaseVersion longue =
      VersionEnInfoBaseVersion(Type_ProduitMorvaneKelsa::CreerVersion({9, 8, 7, 6, 5}, u"X"));
  EXPECT_EQ(longue.NoVersion, 9u);
  EXPECT_EQ(longue.NoSousRelease, 6u);
  EXPECT_EQ(VersUtf8(longue.NomApplication), "X");
  const TypeInfoBaseVersion courte = VersionEnInfoBaseVersion(Type_ProduitMorvaneKelsa::CreerVersion({3}, u""));
  EXPECT_EQ(courte.NoVersion, 3u);
  EXPECT_EQ(courte.NoSousVersion, 0u);
  struct Cas {
    int64_t valeur;
    TypeInfoBasePaysDistribution pays;
    TypeInfoBaseTypeApplication appli;
  };
  const Cas cas[] = {{0, IBP_FRANCE, IBTA_Monoposte}, {1, IBP_ITALIE, IBTA_Client},
                     {7, IBP_MAROC, IBTA_ClientAdministration}, {8, IBP_FRANCE, IBTA_Tessarin},
                     {9, IBP_FRANCE, IBTA_NonDefini},  {-1, IBP_FRANCE, IBTA_NonDefini}};
  for (const Cas& c : cas) {
    EXPECT_EQ(PaysEnPaysDistribution(c.valeur), c.pays) << c.valeur;
    EXPECT_EQ(TypeApplicationEnTypeAppli(c.valeur), c.appli) << c.valeur;
  }
}

}  // namespace TableTrv_InformationBaseTest
