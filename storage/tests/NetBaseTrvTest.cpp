#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/NetFichier.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/ErreursClasses.h"
#include "platform/Texte.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/bases/NetBaseTrv.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"
#include "tables/communication/ConfigurationFichierExterne.h"
#include "tables/communication/TableCP_FichierExterne.h"

namespace NetBaseTrvTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

// A teacher's offline grade-book base: the hub only asks whether the base
// offers the interface.
class TNetBaseTrvCarnetEssai : public TNetBaseTrv, public INetBaseTessarin {
 public:
  using TNetBaseTrv::TNetBaseTrv;
  void DeclarerNetParametres() override {}
  TNetParametresTessarin* GetNetParametres() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseTrvCarnetEssai, INetBaseTessarin>(this, AIID, AObj) ||
           TNetBaseTrv::ChercherInterface(AIID, AObj);
  }
};

struct TContexteHub {
  explicit TContexteHub(bool ACarnet = false) : BaseXi(NouvelleBaseXiTrvEssai()) {
    if (ACarnet)
      Base.reset(new TNetBaseTrvCarnetEssai(0, nullptr, nullptr, nullptr, nullptr, 0, BaseXi.get()));
    else
      Base.reset(new TNetBaseTrv(0, nullptr, nullptr, nullptr, nullptr, 0, BaseXi.get()));
    Base->GetFichierParametres()->SetExtension(u".VLM");
  }
  void Ouvrir(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
    Base->SetProduit(AProduit);
    Base->SetVersionDonnees(CreerVersion(TOpenArray<uint8_t>(AVersion.begin(), static_cast<int32_t>(AVersion.size()))),
                            true);
  }
  // The extensions of the base's files, in their order.
  std::vector<std::string> Extensions() const {
    std::vector<std::string> extensions;
    for (TNetFichier* fichier : Base->Fichiers()) extensions.push_back(VersUtf8(fichier->GetExtension()));
    return extensions;
  }
  // The extension of the file that holds the stored table ANom.
  std::string FichierDe(const Chaine& ANom) const {
    TNetXi* netXi = Base->GetNetXiParNom(ANom);
    if (netXi == nullptr) return "(absent)";
    for (TNetFichier* fichier : Base->Fichiers())
      for (int32_t i = 0; i < fichier->NbDonnees(); ++i)
        if (fichier->GetDonnee(i) == netXi) return VersUtf8(fichier->GetExtension());
    return "(sans fichier)";
  }
  int32_t Rang(const std::string& AExtension) const {
    const std::vector<std::string> extensions = Extensions();
    for (size_t i = 0; i < extensions.size(); ++i)
      if (extensions[i] == AExtension) return static_cast<int32_t>(i);
    return -1;
  }

  std::unique_ptr<TBaseXiTrvEssai> BaseXi;
  std::unique_ptr<TNetBaseTrv> Base;
};

}  // namespace

TEST(NetBaseTrv, DeclareLesParametresEtChaqueTableDansLOrdre) {
  TContexteHub c;
  c.Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  ASSERT_NE(c.Base->GetNetParametres(), nullptr);
  for (const char16_t* tag :
       {u"ABS", u"BRE",  u"CTCT", u"DEP", u"EXP", u"PGEP", u"GRL",  u"ANNEE", u"CALC", u"PCF", u"PID",
        u"IMP", u"LIBL", u"MON",  u"NOT", u"PRV", u"PROP", u"RESS", u"SIT",   u"STAT", u"PTA"})
    EXPECT_NE(c.Base->GetNetParametres()->GetDictionnaire()->GetParametre(tag), nullptr) << VersUtf8(tag);
  ASSERT_NE(c.Base->GetNetXiInstancie(0), nullptr);
  EXPECT_EQ(c.Base->GetNetXiInstancie(0)->GetNom(), u"ACTEMEDICAL");
  EXPECT_EQ(c.Base->GetNetXiInstancie(1)->GetNom(), u"ACTEURDOSSIER");
  EXPECT_EQ(c.Base->GetNetXiInstancie(173)->GetNom(), u"PROFESSEUR");
  // The old pupils' telephones have no stored form of their own.
  EXPECT_EQ(c.Base->GetNetXiInstancie(341), nullptr);
  EXPECT_EQ(c.Base->GetNetXiInstancie(-1), nullptr);
  EXPECT_EQ(c.Base->GetNetXiInstancie(TNetBaseTrv::cNbInstanciateurs), nullptr);
  // A current base keeps every table in its single file.
  EXPECT_EQ(c.Extensions(), std::vector<std::string>{".VLM"});
  EXPECT_EQ(c.FichierDe(u"PROFESSEUR"), ".VLM");
  EXPECT_EQ(c.FichierDe(u"AHE"), ".VLM");
}

// Old grades bases (below 11) that are not grade books keep each table
// registered with an extension in a file of its own; only version 10.0
// (cut or padded to two numbers) puts the files in the fixed order.
TEST(NetBaseTrv, FichiersParTableEtLeurOrdre) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::vector<uint8_t> Version;
    bool Carnet;
    bool ParTable;
    bool Ordonnes;
  };
  const Cas cas[] = {
      {PMK_VIRAMEL, {10, 0}, false, true, true},    {PMK_VIRAMEL, {10}, false, true, true},
      {PMK_VIRAMEL, {10, 0, 3}, false, true, true}, {PMK_VIRAMEL, {10, 3}, false, true, false},
      {PMK_VIRAMEL, {9, 5}, false, true, false},    {PMK_VIRAMEL, {11, 0}, false, false, false},
      {PMK_VIRAMEL, {10, 0}, true, false, false},   {PMK_QEL, {10, 0}, false, false, false},
      {PMK_TARVIK, {10, 0}, false, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::to_string(k.Produit) + " " + std::to_string(k.Version[0]) + " carnet " +
                 std::to_string(k.Carnet));
    TContexteHub c(k.Carnet);
    c.Base->SetProduit(k.Produit);
    c.Base->SetVersionDonnees(
        CreerVersion(TOpenArray<uint8_t>(k.Version.data(), static_cast<int32_t>(k.Version.size()))), true);
    EXPECT_EQ(c.Base->NomFichierTable(u".PRO"), k.ParTable ? u".PRO" : u".VLM");
    EXPECT_EQ(c.Base->NomFichierTable(u""), u".VLM");
    if (!k.ParTable) {
      EXPECT_EQ(c.Extensions(), std::vector<std::string>{".VLM"});
      continue;
    }
    EXPECT_EQ(c.Extensions().front(), ".VLM");
    EXPECT_EQ(c.FichierDe(u"PROFESSEUR"), ".PRO");
    EXPECT_EQ(c.FichierDe(u"NIVEAU"), ".NIV");
    // Tables of the single file stay in the base's file (so would tables
    // registered without extension: NomFichierTable above).
    EXPECT_EQ(c.FichierDe(u"RELATIONCOURS"), ".VLM");
    // Departments are declared before levels; the fixed order puts levels
    // first.
    ASSERT_GE(c.Rang(".DEP"), 0);
    ASSERT_GE(c.Rang(".NIV"), 0);
    EXPECT_EQ(c.Rang(".NIV") < c.Rang(".DEP"), k.Ordonnes);
    if (k.Ordonnes) {
      // Every file the list names follows the list's order.
      int32_t precedent = -1;
      for (int32_t i = 0; i < TNetBaseTrv::cNbExtensionsOrdonnees; ++i) {
        const int32_t rang = c.Rang(VersUtf8(TNetBaseTrv::ExtensionOrdonnee(i)));
        if (rang < 0) continue;
        EXPECT_GT(rang, precedent) << VersUtf8(TNetBaseTrv::ExtensionOrdonnee(i));
        precedent = rang;
      }
    }
  }
}

namespace {

class TConfigurationEnregistreeEssai : public TObjetInterfacable, public IConfigurationFichierExterne {
 public:
  explicit TConfigurationEnregistreeEssai(std::vector<Chaine>* ANoms) : TObjetInterfacable(true), FNoms(ANoms) {}
  TInfosGenreFichierExterne* GetInfosGenre(uint32_t) override { return nullptr; }
  const TypeAssocInfosGenresFichierExterne& GetInfosGenres() override { return FGenres; }
  void Configurer(const Chaine& ANomFichierBase) override { FNoms->push_back(ANomFichierBase); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TConfigurationEnregistreeEssai, IConfigurationFichierExterne>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  std::vector<Chaine>* FNoms;
  TypeAssocInfosGenresFichierExterne FGenres;
};

class TInstanciateurConfigurationEnregistreeEssai : public TObjetInterfacable,
                                                    public IInstanciateurConfigurationFichierExterne {
 public:
  TInstanciateurConfigurationEnregistreeEssai() : TObjetInterfacable(true) {}
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override {
    return IPtr<IConfigurationFichierExterne>(new TConfigurationEnregistreeEssai(&Noms));
  }
  std::vector<Chaine> Noms;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurConfigurationEnregistreeEssai, IInstanciateurConfigurationFichierExterne>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(NetBaseTrv, UnNouveauNomReconfigureLesFichiersExternes) {
  TContexteHub c;
  c.Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  // Declared again: the handler still runs once per event.
  c.Ouvrir(PMK_TARVIK, {20, 0, 0, 0});
  IPtr<TInstanciateurConfigurationEnregistreeEssai> instanciateur(new TInstanciateurConfigurationEnregistreeEssai());
  auto* fichiers = dynamic_cast<TXiFichierExterne*>(c.BaseXi->GetTable(TXiFichierExterne::StaticClass()));
  ASSERT_NE(fichiers, nullptr);
  fichiers->SetInstanciateurConfiguration(instanciateur.get());
  c.Base->SetNomBase(u"/srv/bases/Ecole.vlm", true);
  ASSERT_EQ(instanciateur->Noms.size(), 1u);
  EXPECT_EQ(instanciateur->Noms[0], c.Base->GetNomBase());
  // A copy of the base leaves the configuration alone.
  c.Base->DebuterOperation(onb_BaseCopie);
  c.Base->SetNomBase(u"/srv/bases/Copie.vlm", true);
  EXPECT_EQ(instanciateur->Noms.size(), 1u);
  c.Base->TerminerOperation(onb_BaseCopie);
  fichiers->SetInstanciateurConfiguration(nullptr);
}

namespace {

// A base object of another product: no school tables.
class TBaseXiAutreProduitEssai : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;

 protected:
  void CreerTables() override {}
};

}  // namespace

TEST(NetBaseTrv, ObjetDeBaseDUneAutreClasseRefuse) {
  std::unique_ptr<TBaseXi> autre(TBaseXi::Creer<TBaseXiAutreProduitEssai>(0));
  EXPECT_THROW(TNetBaseTrv(0, nullptr, nullptr, nullptr, nullptr, 0, autre.get()), EInvalidCast);
  TContexteHub c;
  EXPECT_THROW(c.Base->SetBaseXi(autre.get()), EInvalidCast);
  c.Base->SetBaseXi(c.BaseXi.get());
  EXPECT_EQ(static_cast<TBaseXi*>(c.Base->GetBaseXiTrv()), static_cast<TBaseXi*>(c.BaseXi.get()));
}

}  // namespace NetBaseTrvTest
