#include "storage/communication/NetTableCP_FichierExterne.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/tests/ServiceFichierExterneEssai.h"
#include "storage/communication/NetTableTrv_FichierExterne.h"
#include "storage/common/StructureTable.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableCP_FichierExterneTest {

using namespace NetTableEssai;

namespace {

class TServiceFichierExterneEssai : public TServiceFichierExterneNeutreEssai {
 public:
  TServiceFichierExterneEssai() : TServiceFichierExterneNeutreEssai(true) {}
  void CreerEnregistrement(const Chaine&, uint32_t, int64_t, const Chaine&, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }
  void SupprimerFichiersObsoletes() override {}
  void RollBack() override { FAppels += "R"; }
  void SupprimerRollBackInformations() override { FAppels += "S"; }
  std::string FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceFichierExterneEssai, IServiceFichierExterne>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The test base with a chosen version of the file read.
class TNetBaseFichierExterneEssai : public TNetBaseStockageEssai {
 public:
  using TNetBaseStockageEssai::TNetBaseStockageEssai;
  void DonnerVersionLue(std::initializer_list<uint8_t> AVersion) {
    FVersionLue = Type_ProduitMorvaneKelsa::CreerVersion(AVersion);
  }
  TypeVersion GetVersionFichierLu() override { return FVersionLue; }
  TypeVersion FVersionLue;
};

struct TContexteFichierExterneEssai {
  TContexteFichierExterneEssai() : BaseXi(NouvelleBaseXiTrvEssai()) {
    Base = std::make_unique<TNetBaseFichierExterneEssai>(BaseXi.get());
    Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurFichierExterne::Instancier(ANetBase); };
    Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
    Service = new TServiceFichierExterneEssai();
    IServiceFichierExterne& interfaceService = *Service;
    Services.RecenserProxy(IServiceFichierExterne::IID, &interfaceService);
  }
  ~TContexteFichierExterneEssai() {
    BaseXi->SetServices(nullptr);
    Base.reset();
    BaseXi.reset();
  }
  TNetXi* Net() const { return Base->GetNetXiParNom(u"FICHIEREXTERNE"); }
  TListeProxiesServicesInvocables Services;
  std::unique_ptr<TBaseXiTrvEssai> BaseXi;
  std::unique_ptr<TNetBaseFichierExterneEssai> Base;
  TServiceFichierExterneEssai* Service;
};

TClass FichierExterneEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurFichierExterne::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"FICHIEREXTERNE");
  return net != nullptr ? net->ClassType() : nullptr;
}

std::string FichierExterneEssaiTexte(const std::string& AUtf8) {
  return Hexa32(static_cast<uint32_t>(AUtf8.size())) + Hexa(std::vector<uint8_t>(AUtf8.begin(), AUtf8.end()));
}

Chaine FichierExterneEssaiValeur(TStructureTable& AStructure, const Chaine& AChamp) {
  Chaine valeur;
  TValeursStructureTable(AStructure).Champ(AChamp).GetValeur(valeur);
  return valeur;
}

Chaine FichierExterneEssaiDeclaration(TStructureChamp& AChamp) {
  Chaine declaration;
  AChamp.GetDeclaration(declaration);
  return declaration;
}

}  // namespace

TEST(NetTableCP_FichierExterne, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetFichierExterne>(base.get(), base->XiFichierExterne(), u"FICHIEREXTERNE");
  TypeFichierExterne fichier{};
  fichier.Ident = 4;
  fichier.Genre = 6;
  fichier.CheminRelatif = u"a/b";
  fichier.Taille = 0x100000002ll;
  fichier.Checksum = u"ff";
  const std::string hexa = "04000000" "06000000" + FichierExterneEssaiTexte("a/b") + "0200000001000000" +
                           FichierExterneEssaiTexte("ff");
  EXPECT_EQ(Ecrire(*net, fichier), hexa);
  const auto lu = Lire<TypeFichierExterne>(*net, hexa);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Genre, 6u);
  EXPECT_EQ(lu.CheminRelatif, u"a/b");
  EXPECT_EQ(lu.Taille, 0x100000002ll);
  EXPECT_EQ(lu.Checksum, u"ff");
}

TEST(NetTableCP_FichierExterne, GenresDesAnciennesBasesDeNotes) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetFichierExterneVLMAvant12_0_0>(base.get(), base->XiFichierExterne(), u"FICHIEREXTERNE");
  const struct {
    uint32_t Stocke;
    uint32_t Attendu;
  } cas[] = {{1, 1}, {2, 6}, {0, 0}, {3, 0}, {6, 0}};
  for (const auto& c : cas) {
    TypeNetFichierExterneVLMAvant12_0_0 stocke{};
    stocke.Ident = 2;
    stocke.Genre = c.Stocke;
    stocke.CheminRelatif = u"x.jpg";
    stocke.Taille = 9;
    TypeFichierExterne fichier{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, fichier, erreur, 0);
    EXPECT_EQ(fichier.Genre, c.Attendu) << c.Stocke;
    EXPECT_EQ(fichier.CheminRelatif, u"x.jpg");
    EXPECT_EQ(fichier.Taille, 9);
  }
}

TEST(NetTableCP_FichierExterne, StructureSQL) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetFichierExterne>(base.get(), base->XiFichierExterne(), u"FICHIEREXTERNE");
  IPtr<IGestionStructure> gestion = Supports<IGestionStructure>(static_cast<TNetXi*>(net.get()));
  ASSERT_TRUE(gestion);
  TStructureTable mysql(FSSQL_MySQL);
  EXPECT_TRUE(gestion->DeclarerStructure(mysql));
  EXPECT_EQ(mysql.FNom, u"ZQT_FICHIEREXTERNE");
  ASSERT_EQ(mysql.FChamps.size(), 5u);
  const Chaine noms[] = {u"IDENT", u"GENRE", u"CHEMINRELATIF", u"TAILLE", u"CHECKSUM"};
  const Chaine declarations[] = {u"INTEGER UNSIGNED NOT NULL", u"INTEGER UNSIGNED NOT NULL",
                                 u"VARCHAR (255) NOT NULL", u"INTEGER", u"VARCHAR (65)"};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(mysql.FChamps[i]->FNom, noms[i]);
    EXPECT_EQ(FichierExterneEssaiDeclaration(*mysql.FChamps[i]), declarations[i]);
  }
  ASSERT_TRUE(mysql.FContraintePK);
  EXPECT_EQ(mysql.FContraintePK->FNom, u"PK_ZQT_FICHIEREXTERNE");
  ASSERT_EQ(mysql.FContraintePK->NombreChamps(), 1);
  EXPECT_EQ(mysql.FContraintePK->FChamps[0]->FNom, u"IDENT");
  ASSERT_EQ(mysql.FIndex.size(), 1u);
  EXPECT_EQ(mysql.FIndex[0]->FNom, u"IX_ZQT_FICHIEREXTERNE");
  EXPECT_TRUE(mysql.FIndex[0]->FUnique);
  ASSERT_EQ(mysql.FIndex[0]->NombreChamps(), 2);
  EXPECT_EQ(mysql.FIndex[0]->FChamps[1]->FNom, u"CHEMINRELATIF");
  TStructureTable oracle(FSSQL_Oracle);
  gestion->DeclarerStructure(oracle);
  EXPECT_EQ(FichierExterneEssaiDeclaration(*oracle.FChamps[0]), u"INTEGER NOT NULL");
}

TEST(NetTableCP_FichierExterne, ValeursSQL) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetFichierExterne>(base.get(), base->XiFichierExterne(), u"FICHIEREXTERNE");
  TStructureTable mysql(FSSQL_MySQL);
  TStructureTable autre(FSSQL_Aucun);
  net->DeclarerStructure(mysql);
  net->DeclarerStructure(autre);
  TypeNetFichierExterneCP stocke{};
  stocke.Ident = 7;
  stocke.Genre = 2;
  stocke.CheminRelatif = u"a\\l'b";
  stocke.Taille = (1ll << 32) + 1;
  stocke.Checksum = u"c";
  TValeursStructureTable valeursMysql(mysql);
  TValeursStructureTable valeursAutre(autre);
  net->RemplirValeurs(valeursMysql, &stocke);
  net->RemplirValeurs(valeursAutre, &stocke);
  EXPECT_EQ(FichierExterneEssaiValeur(mysql, u"IDENT"), u"7");
  EXPECT_EQ(FichierExterneEssaiValeur(mysql, u"GENRE"), u"2");
  EXPECT_EQ(FichierExterneEssaiValeur(mysql, u"TAILLE"), u"1");
  EXPECT_EQ(FichierExterneEssaiValeur(mysql, u"CHEMINRELATIF"), u"'a\\\\l''b'");
  EXPECT_EQ(FichierExterneEssaiValeur(autre, u"CHEMINRELATIF"), u"'a\\l''b'");
  EXPECT_EQ(FichierExterneEssaiValeur(mysql, u"CHECKSUM"), u"'c'");
  stocke.Taille = 1ll << 31;
  net->RemplirValeurs(valeursMysql, &stocke);
  EXPECT_EQ(FichierExterneEssaiValeur(mysql, u"TAILLE"), u"-2147483648");
  // A field the table does not have is a clear error.
  EXPECT_THROW(valeursMysql.Champ(u"INCONNU"), EArgumentException);
}

TEST(NetTableCP_FichierExterne, RetourArriereALaLectureDeLaVersionCourante) {
  TContexteFichierExterneEssai contexte;
  TNetXi* net = contexte.Net();
  ASSERT_NE(net, nullptr);
  IPtr<IResultat> erreur;
  // Without a service list, nothing is called.
  contexte.Base->DonnerVersionLue({21, 0, 0, 5});
  net->ApresLecture(erreur);
  net->ApresEcriture(erreur);
  EXPECT_EQ(contexte.Service->FAppels, "");
  contexte.BaseXi->SetServices(&contexte.Services);
  net->ApresLecture(erreur);
  EXPECT_EQ(contexte.Service->FAppels, "R");
  // An older base (a conversion) is left alone.
  contexte.Base->DonnerVersionLue({20, 0, 0, 0});
  net->ApresLecture(erreur);
  EXPECT_EQ(contexte.Service->FAppels, "R");
  net->ApresEcriture(erreur);
  EXPECT_EQ(contexte.Service->FAppels, "RS");
  // Service list without the external-file service: skipped silently.
  TListeProxiesServicesInvocables vide;
  contexte.BaseXi->SetServices(&vide);
  contexte.Base->DonnerVersionLue({21, 0, 0, 0});
  net->ApresLecture(erreur);
  net->ApresEcriture(erreur);
  EXPECT_EQ(contexte.Service->FAppels, "RS");
}

TEST(NetTableCP_FichierExterne, ChoixDuFormat) {
  EXPECT_EQ(FichierExterneEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetFichierExterneVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(FichierExterneEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetFichierExterne::StaticClass());
  EXPECT_EQ(FichierExterneEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), nullptr);
  EXPECT_EQ(FichierExterneEssaiClasse(PMK_QEL, {16, 0, 0, 0}), TNetFichierExterne::StaticClass());
  EXPECT_EQ(FichierExterneEssaiClasse(PMK_QEL, {15, 0, 0, 0}), nullptr);
  EXPECT_EQ(FichierExterneEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetFichierExterne::StaticClass());
}

}  // namespace NetTableCP_FichierExterneTest
