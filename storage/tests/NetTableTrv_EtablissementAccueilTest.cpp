#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/structure/NetTableTrv_EtablissementAccueil.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/structure/TableTrv_Zone.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_EtablissementAccueilTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

// Rows of grades bases from 11 on start with the written-article canary.
constexpr char kCanary[] = "41725469";

namespace {

// Creates the establishments directly in the table and records the calls.
class TServiceEtablissementAccueilEssai : public TObjetInterfacable, public IServiceEtablissement {
 public:
  explicit TServiceEtablissementAccueilEssai(TXiEtablissement* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IServiceEtablissement* CommeInterface() { return this; }
  void CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerLigne(*FTable, AEtablissement);
    FCrees.push_back(AEtablissement);
  }
  void Creer(const Chaine&, const Chaine&, TypeUtilisationsEtablissement, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    ADD_FAILURE() << "not called by the old establishments";
  }
  void ModifierUtilisation(uint32_t ANumeroEtablissement, TypeUtilisationsEtablissement AUtilisation) override {
    TypeEtablissement etablissement;
    FTable->LireArticle(ANumeroEtablissement, etablissement);
    etablissement.Utilisation = AUtilisation;
    FTable->Modifier(ANumeroEtablissement, &etablissement);
    ++FUtilisationsModifiees;
  }
  void ModifierCoordonnees(uint32_t ANumeroEtablissement, const TypeCoordonneesEtablissement& ACoordonnees) override {
    FCoordonnees.emplace_back(ANumeroEtablissement, ACoordonnees);
  }
  std::vector<TypeEtablissement> FCrees;
  std::vector<std::pair<uint32_t, TypeCoordonneesEtablissement>> FCoordonnees;
  int FUtilisationsModifiees = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEtablissementAccueilEssai, IServiceEtablissement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiEtablissement* FTable;
};

// An old base whose declaration runs the host establishments' instanciator,
// with the establishments' service, the department "69" and its town
// "Lyon" already there (so the towns' converter creates nothing).
struct TContexteEtablissementAccueilEssai {
  explicit TContexteEtablissementAccueilEssai(std::initializer_list<uint8_t> AVersion,
                                              TypeProduitMorvaneKelsa AProduit = PMK_VIRAMEL)
      : Contexte(AProduit, CreerVersion(AVersion),
                 [](TNetBase* ANetBase) { TInstanciateurEtablissementAccueil::Instancier(ANetBase); }) {
    Contexte.BaseXi->SetServices(&Services);
    Service = new TServiceEtablissementAccueilEssai(Contexte.BaseXi->XiEtablissement());
    Services.RecenserProxy(IServiceEtablissement::IID, Service->CommeInterface());
    TypeDepartement departement{};
    departement.Code = TXiDepartement::FormaterCode(u"69");
    departement.Libelle = u"Rhône";
    Departement = CreerLigne(*Contexte.BaseXi->XiDepartement(), departement);
    TypeVille lyon{};
    lyon.Libelle = u"Lyon";
    lyon.NumeroDepartement = Departement;
    Lyon = CreerLigne(*Contexte.BaseXi->XiVille(), lyon);
  }
  ~TContexteEtablissementAccueilEssai() { Contexte.BaseXi->SetServices(nullptr); }
  TXiEtablissement* Etablissements() const { return Contexte.BaseXi->XiEtablissement(); }
  TypeEtablissement Lire(uint32_t ANumero) const {
    TypeEtablissement etablissement;
    Etablissements()->LireArticle(ANumero, etablissement);
    return etablissement;
  }
  uint32_t Translation(uint32_t AIdent) const {
    return ConvertisseursNetXiTrv::Translater(Contexte.NetXi(u"ETABLISSEMENTACCUEIL"),
                                              u"SuppressionEtablissementAccueilAvantTarvik", AIdent);
  }

  TListeProxiesServicesInvocables Services;
  TContexteMatieresEssai Contexte;
  TServiceEtablissementAccueilEssai* Service = nullptr;
  uint32_t Departement = 0;
  uint32_t Lyon = 0;
};

}  // namespace

TEST(NetTableTrv_EtablissementAccueil, ChoixDuFormatEtConvertisseurs) {
  const struct {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  } cas[] = {
      {PMK_VIRAMEL, {10, 5}, "TNetEtablissementAccueilVLMAvant11_0_0"},
      {PMK_QEL, {10}, "TNetEtablissementAccueilVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11, 9}, "TNetEtablissementAccueilAvant12_0_0"},
      {PMK_TARVIK, {11}, "TNetEtablissementAccueilAvant12_0_0"},
      {PMK_VIRAMEL, {12}, "nil"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "nil"},
  };
  for (const auto& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), [](TNetBase* ANetBase) {
      TInstanciateurEtablissementAccueil::Instancier(ANetBase);
    });
    EXPECT_EQ(contexte.ClasseNetXi(u"ETABLISSEMENTACCUEIL"), c.Classe);
    TNetXi* net = contexte.NetXi(u"ETABLISSEMENTACCUEIL");
    if (net == nullptr) continue;
    EXPECT_NE(ConvertisseursNetXiTrv::Convertisseur(net, u"SuppressionEtablissementAccueilAvantTarvik"), nullptr);
    EXPECT_NE(ConvertisseursNetXiTrv::Convertisseur(net, u"VilleDepartementAvantTarvik"), nullptr);
  }
}

// Two old host establishments of the same code make one establishment.
TEST(NetTableTrv_EtablissementAccueil, AvantOnzeMemeCodeUnSeulEtablissement) {
  TContexteEtablissementAccueilEssai c({10});
  TypeZone zone{};
  zone.Libelle = u"Nord";
  const uint32_t numeroZone = CreerLigne(*c.Contexte.BaseXi->XiZone(), zone);
  const std::string enregistrement = "21000000" + HexCourteAnsi("0690001A", 8) + HexCourteAnsi("Lycee Ampere", 30) +
                                     HexCourteAnsi("69", 2) + HexCourteAnsi("LYON", 20) + HexCardinal(zone.Ident);
  ASSERT_EQ(enregistrement.size(), 2u * 72);
  IPtr<IResultat> erreur;
  c.Contexte.LireArticle(u"ETABLISSEMENTACCUEIL", enregistrement, erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  ASSERT_EQ(c.Service->FCrees.size(), 1u);
  const uint32_t numero = c.Etablissements()->NumeroEtablissementDeRNE(u"0690001A");
  ASSERT_NE(numero, 0u);
  const TypeEtablissement cree = c.Lire(numero);
  EXPECT_EQ(cree.Nom, u"Lycee Ampere");
  EXPECT_TRUE(cree.Utilisation == TypeUtilisationsEtablissement{UE_Accueil});
  EXPECT_EQ(cree.NumeroZone, numeroZone);
  EXPECT_EQ(cree.Statut, SE_Public);
  EXPECT_EQ(cree.Sigle, u"");
  ASSERT_EQ(c.Service->FCoordonnees.size(), 1u);
  EXPECT_EQ(c.Service->FCoordonnees[0].first, numero);
  EXPECT_EQ(c.Service->FCoordonnees[0].second.NumeroVille, c.Lyon);
  EXPECT_EQ(c.Service->FCoordonnees[0].second.NumeroDepartement, c.Departement);
  EXPECT_EQ(c.Translation(0x21), cree.Ident);

  // The second finds the first and only records its translation.
  const std::string second = "22000000" + HexCourteAnsi("0690001A", 8) + HexCourteAnsi("Autre nom", 30) +
                             HexCourteAnsi("", 2) + HexCourteAnsi("", 20) + HexCardinal(0);
  c.Contexte.LireArticle(u"ETABLISSEMENTACCUEIL", second, erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(c.Service->FCrees.size(), 1u);
  EXPECT_EQ(c.Service->FUtilisationsModifiees, 0);
  EXPECT_EQ(c.Translation(0x22), cree.Ident);
  EXPECT_EQ(c.Etablissements()->NbArticles(), 1u);
}

// Without code: the establishment of that name in that town, whose uses
// gain the host use; an unknown zone is reported, the row still merged.
TEST(NetTableTrv_EtablissementAccueil, AvantDouzeParNomEtVille) {
  TContexteEtablissementAccueilEssai c({11, 0, 0, 0});
  TypeCoordonnees adresse{};
  adresse.NumeroVille = c.Lyon;
  const uint32_t numeroAdresse = CreerLigne(*c.Contexte.BaseXi->XiCoordonnees(), adresse);
  TypeEtablissement existant{};
  existant.Nom = u"College Jean Moulin";
  existant.Utilisation = TypeUtilisationsEtablissement{UE_Eleve};
  existant.NumeroCoordonnees = numeroAdresse;
  const uint32_t numeroExistant = CreerLigne(*c.Etablissements(), existant);

  // The town named with its department: the converter finds "Lyon" of
  // department 69 whatever the case (a town named without department is
  // looked for among the towns without department only).
  const std::string enregistrement = std::string(kCanary) + "05000000" + HexCourte("", 8) +
                                     HexCourte("College Jean Moulin", 30) + HexCourte("69", 2) +
                                     HexCourte("lyon", 20) + HexCardinal(777);
  ASSERT_EQ(enregistrement.size(), 2u * (4 + 136));
  IPtr<IResultat> erreur;
  c.Contexte.LireArticle(u"ETABLISSEMENTACCUEIL", enregistrement, erreur);
  EXPECT_NE(MessagesErreur(erreur).find("777"), std::string::npos) << MessagesErreur(erreur);
  EXPECT_TRUE(c.Service->FCrees.empty());
  EXPECT_EQ(c.Service->FUtilisationsModifiees, 1);
  EXPECT_TRUE(c.Lire(numeroExistant).Utilisation == (TypeUtilisationsEtablissement{UE_Eleve, UE_Accueil}));
  EXPECT_EQ(c.Translation(5), existant.Ident);

  // Another town of the same name: a new establishment, without contact
  // details when neither town nor department is known.
  const std::string ailleurs = std::string(kCanary) + "06000000" + HexCourte("", 8) +
                               HexCourte("College Jean Moulin", 30) + HexCourte("", 2) + HexCourte("", 20) +
                               HexCardinal(0);
  c.Contexte.LireArticle(u"ETABLISSEMENTACCUEIL", ailleurs, erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  ASSERT_EQ(c.Service->FCrees.size(), 1u);
  EXPECT_TRUE(c.Service->FCoordonnees.empty());
  EXPECT_NE(c.Translation(6), existant.Ident);
  EXPECT_NE(c.Translation(6), 0u);
}

// A stored length beyond the capacity refuses the record; without the
// service the reading of the base stops.
TEST(NetTableTrv_EtablissementAccueil, EnregistrementsRefuses) {
  TContexteEtablissementAccueilEssai c({10});
  const std::string tropLong = "07000000" + std::string("09") + std::string(16, '4') + HexCourteAnsi("Nom", 30) +
                               HexCourteAnsi("", 2) + HexCourteAnsi("", 20) + HexCardinal(0);
  ASSERT_EQ(tropLong.size(), 2u * 72);
  IPtr<IResultat> erreur;
  EXPECT_ANY_THROW(c.Contexte.LireArticle(u"ETABLISSEMENTACCUEIL", tropLong, erreur));
  EXPECT_EQ(c.Etablissements()->NbArticles(), 0u);
  c.Contexte.BaseXi->SetServices(nullptr);
  const std::string correct = "08000000" + HexCourteAnsi("X", 8) + HexCourteAnsi("Nom", 30) + HexCourteAnsi("", 2) +
                              HexCourteAnsi("", 20) + HexCardinal(0);
  EXPECT_ANY_THROW(c.Contexte.LireArticle(u"ETABLISSEMENTACCUEIL", correct, erreur));
  EXPECT_EQ(c.Translation(8), 0u);
}

}  // namespace NetTableTrv_EtablissementAccueilTest
