#include "storage/structure/NetTableTrv_PilierDeCompetence.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/marks/ImportateurCompetences.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Palier.h"

namespace NetTableTrv_PilierDeCompetenceTest {

namespace {

void DeclarerPiliers(TNetBase* ANetBase) { TInstanciateurPilierDeCompetence::Instancier(ANetBase); }

TypeVersion VersionPilier(std::initializer_list<uint8_t> AVersion) {
  return Type_ProduitMorvaneKelsa::CreerVersion(AVersion);
}

// The reference file in a folder of the test's own, where the process's
// importer is pointed; the importer let go, the file and the folder removed
// at the end.
struct TReferentielPilierEssai {
  TReferentielPilierEssai() {
    std::string modele = (std::filesystem::temp_directory_path() / "referentiel-XXXXXX").string();
    if (::mkdtemp(modele.data()) != nullptr) Dossier = modele;
    std::ofstream(Dossier + "/competences.xml", std::ios::binary)
        << R"(<R><Palier IDPalier="P3" Ordre="3"/><Palier IDPalier="P4" Ordre="4"/></R>)";
    TImportateurCompetenceFactrory::FixerDossierReferentiel(DepuisUtf8(Dossier));
  }
  ~TReferentielPilierEssai() {
    TImportateurCompetenceFactrory::Finaliser();
    TImportateurCompetenceFactrory::FixerDossierReferentiel(Chaine());
    std::error_code ignore;
    std::filesystem::remove_all(Dossier, ignore);
  }
  std::string Dossier;
};

class TServicePilierEssai : public TObjetInterfacable, public IServicePilierDeCompetence {
 public:
  explicit TServicePilierEssai(TXiPilierDeCompetence* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, const Chaine& ALibelleCourt, const Chaine& ACode, int32_t AOrdre,
             TypeOrigineCreationPilier AOrigineCreation, bool ADepuisXML, uint32_t& ANumeroCree) override {
    TypePilierDeCompetence pilier{};
    pilier.Libelle = ALibelle;
    pilier.LibelleCourt = ALibelleCourt;
    pilier.Code = ACode;
    pilier.Ordre = AOrdre;
    pilier.OrigineCreation = AOrigineCreation;
    pilier.DepuisXML = ADepuisXML;
    ANumeroCree = CreerLigne(*FTable, pilier);
  }
  void ModifierCode(uint32_t, const Chaine&) override {}
  void ModifierLibelle(uint32_t, const Chaine&) override {}
  void ModifierLibelleCourt(uint32_t, const Chaine&) override {}
  void ModifierOrdre(uint32_t, int32_t) override {}
  void Supprimer(uint32_t) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePilierEssai, IServicePilierDeCompetence>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiPilierDeCompetence* FTable;
};

// The display order is unique: each pillar gets the next one.
uint32_t PilierEssai(TBaseXiTrv* ABase, const Chaine& ACode) {
  TypePilierDeCompetence pilier{};
  pilier.Code = ACode;
  pilier.Ordre = static_cast<int32_t>(ABase->XiPilierDeCompetence()->NbArticles()) + 1;
  CreerLigne(*ABase->XiPilierDeCompetence(), pilier);
  return pilier.Ident;
}

uint32_t PalierEssai(TBaseXiTrv* ABase, const Chaine& ACode, int32_t AOrdre) {
  TypePalier palier{};
  palier.Code = ACode;
  palier.Libelle = u"Palier " + ACode;
  palier.Ordre = AOrdre;
  CreerLigne(*ABase->XiPalier(), palier);
  return palier.Ident;
}

struct CasClassePilier {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
  bool Piliers, XML, Gestionnaire;
};

}  // namespace

TEST(NetTableTrv_PilierDeCompetence, ClasseEtConvertisseursSelonLaBase) {
  TReferentielPilierEssai referentiel;
  const CasClassePilier cas[] = {
      {PMK_TARVIK, {19}, "nil", false, false, true},
      {PMK_TARVIK, {21, 0, 0, 0}, "TNetPilierDeCompetence", false, false, true},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetPilierDeCompetence", false, true, false},
      {PMK_QEL, {15}, "nil", false, false, true},
      {PMK_QEL, {19}, "TNetPilierDeCompetenceQELAvant20_0_0", false, true, false},
      {PMK_VIRAMEL, {9}, "nil", false, false, true},
      {PMK_VIRAMEL, {10, 0, 0, 0}, "TNetPilierDeCompetenceVLMAvant11_0_0", true, true, false},
      {PMK_VIRAMEL, {11, 5}, "TNetPilierDeCompetenceVLMAvant12_0_0", true, true, false},
      {PMK_VIRAMEL, {12, 0}, "TNetPilierDeCompetenceVlmAvant20_0_0", false, true, false},
  };
  for (const CasClassePilier& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, VersionPilier(c.Version), DeclarerPiliers);
    TNetXi* net = contexte.NetXi(u"PILIERDECOMPETENCE");
    const std::string libelle =
        std::to_string(static_cast<int>(c.Produit)) + " " + std::to_string(*c.Version.begin());
    EXPECT_EQ(contexte.ClasseNetXi(u"PILIERDECOMPETENCE"), c.Classe) << libelle;
    EXPECT_EQ(ConvertisseursNetXiTrv::Convertisseur(net, u"PiliersAvantVlm12") != nullptr, c.Piliers) << libelle;
    auto* importateur =
        dynamic_cast<TImportateurCompetences*>(ConvertisseursNetXiTrv::Convertisseur(net, u"XMLCompetences"));
    EXPECT_EQ(importateur != nullptr, c.XML) << libelle;
    // Socle rows are updated from 12 on.
    if (importateur != nullptr && c.Produit == PMK_VIRAMEL) {
      EXPECT_EQ(importateur->GetImportSocleComm(), *c.Version.begin() >= 12) << libelle;
    }
    EXPECT_EQ(contexte.BaseXi->GetGestionnaireArticlesInitiaux(TXiPilierDeCompetence::StaticClass()) != nullptr,
              c.Gestionnaire)
        << libelle;
  }
}

TEST(NetTableTrv_PilierDeCompetence, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, VersionPilier({21, 0, 0, 0}), DeclarerPiliers);
  TypePilierDeCompetence pilier{};
  pilier.Ident = 2;
  pilier.OrigineCreation = OCPIL_MATH;
  pilier.Code = u"MATH";
  pilier.Libelle = u"M";
  pilier.Ordre = 3;
  pilier.DepuisXML = true;
  const std::string hex = "02000000" "03" "040000004D415448" "010000004D" "00000000" "03000000" "00" "01";
  EXPECT_EQ(contexte.Ecrire(u"PILIERDECOMPETENCE", &pilier), hex);
  TypePilierDeCompetence lu{};
  contexte.Lire(u"PILIERDECOMPETENCE", hex, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCPIL_MATH);
  EXPECT_EQ(lu.Code, u"MATH");
  EXPECT_EQ(lu.Ordre, 3);
  EXPECT_TRUE(lu.DepuisXML);
  // An origin beyond the enumeration is reported.
  EXPECT_THROW(
      contexte.Lire(u"PILIERDECOMPETENCE", "02000000" "0C" "00000000" "00000000" "00000000" "03000000" "00" "01", &lu),
      Exception);
}

TEST(NetTableTrv_PilierDeCompetence, FormesAnciennes) {
  {
    TContexteMatieresEssai contexte(PMK_QEL, VersionPilier({19}), DeclarerPiliers);
    auto* net = dynamic_cast<TNetPilierDeCompetenceQELAvant20_0_0*>(contexte.NetXi(u"PILIERDECOMPETENCE"));
    ASSERT_NE(net, nullptr);
    TypeNetPilierDeCompetenceQELAvant20_0_0 stocke{};
    stocke.Ident = 4;
    stocke.OrigineCreation = 0x0102;
    stocke.Code = u"LANGFRANC";
    TypePilierDeCompetence pilier{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, pilier, erreur, 0);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(pilier.OrigineCreation, OCPIL_LANGFRANC);
    EXPECT_FALSE(pilier.DepuisXML);
  }
  TContexteMatieresEssai contexte(PMK_VIRAMEL, VersionPilier({10, 1, 0, 0}), DeclarerPiliers);
  auto* net = dynamic_cast<TNetPilierDeCompetenceVLMAvant11_0_0*>(contexte.NetXi(u"PILIERDECOMPETENCE"));
  ASSERT_NE(net, nullptr);
  struct {
    const char16_t* Stocke;
    const char16_t* Code;
    int32_t Ordre;
    TypeOrigineCreationPilier Origine;
  } const cas[] = {
      {u"b2icollege", u"B2I Collège", -2, OCPIL_INFCOM},
      {u" B2ILYCEE\t", u"B2I Lycée", -1, OCPIL_INFCOM},
      {u"lve-a2", u"lve-a2", 2, OCPIL_Utilisateur},
      {u"B2I Lycée", u"B2I Lycée", 0, OCPIL_INFCOM},
      {u"MATH", u"MATH", 0, OCPIL_MATH},
  };
  for (const auto& c : cas) {
    TypeNetPilierDeCompetenceVLMAvant11_0_0 stocke{};
    stocke.Ident = 5;
    stocke.Code = TypeChaineCourte10Ansi(c.Stocke);
    stocke.Libelle = TypeChaineCourte255Ansi(u"Libellé");
    TypePilierDeCompetence pilier{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, pilier, erreur, 0);
    EXPECT_EQ(pilier.Code, c.Code) << VersUtf8(c.Stocke);
    EXPECT_EQ(pilier.Ordre, c.Ordre) << VersUtf8(c.Stocke);
    EXPECT_EQ(pilier.OrigineCreation, c.Origine) << VersUtf8(c.Stocke);
    EXPECT_EQ(pilier.Libelle, u"Libellé");
    EXPECT_TRUE(pilier.DepuisXML);
  }
}

TEST(NetTableTrv_PilierDeCompetence, TraducteurDesAnciensPiliers) {
  // 11.x: the computer-skills pillar is the base's own.
  {
    TContexteMatieresEssai contexte(PMK_VIRAMEL, VersionPilier({11, 5}), DeclarerPiliers);
    TBaseXiTrv* base = contexte.BaseXi.get();
    auto* net = dynamic_cast<TNetXiTrv*>(contexte.NetXi(u"PILIERDECOMPETENCE"));
    ASSERT_NE(net, nullptr);
    const uint32_t p3 = PalierEssai(base, u"P3", 3);
    const uint32_t p4 = PalierEssai(base, u"P4", 4);
    const uint32_t college = PilierEssai(base, u"B2I Collège");
    const uint32_t lycee = PilierEssai(base, u"B2I Lycée");
    const uint32_t infcom = PilierEssai(base, u"INFCOM");
    const uint32_t math = PilierEssai(base, u"MATH");
    NetTableTrv_PilierDeCompetence::RemplirConvertisseurPiliers(net, false);
    auto* convertisseur =
        dynamic_cast<TConvertisseurPilier*>(ConvertisseursNetXiTrv::Convertisseur(net, u"PiliersAvantVlm12"));
    ASSERT_NE(convertisseur, nullptr);
    TNouvelleClePilPal cle;
    ASSERT_TRUE(convertisseur->GetNouvelleCle(college, cle));
    EXPECT_EQ(cle.IdentPilier, infcom);
    EXPECT_EQ(cle.IdentPalier, p3);
    ASSERT_TRUE(convertisseur->GetNouvelleCle(lycee, cle));
    EXPECT_EQ(cle.IdentPilier, infcom);
    EXPECT_EQ(cle.IdentPalier, p4);
    ASSERT_TRUE(convertisseur->GetNouvelleCle(math, cle));
    EXPECT_EQ(cle.IdentPilier, math);
    EXPECT_EQ(cle.IdentPalier, p3);
    ASSERT_TRUE(convertisseur->GetNouvelleCle(infcom, cle));
    EXPECT_EQ(cle.IdentPilier, infcom);
    EXPECT_FALSE(convertisseur->GetNouvelleCle(999, cle));
    // A second fill stops at the first duplicate.
    EXPECT_THROW(NetTableTrv_PilierDeCompetence::RemplirConvertisseurPiliers(net, false), EListError);
  }
  // Below 11 a placeholder computer-skills pillar is created first.
  for (const bool avecPaliers : {false, true}) {
    TContexteMatieresEssai contexte(PMK_VIRAMEL, VersionPilier({10, 0, 0, 0}), DeclarerPiliers);
    TBaseXiTrv* base = contexte.BaseXi.get();
    auto* net = dynamic_cast<TNetPilierDeCompetenceVLMAvant11_0_0*>(contexte.NetXi(u"PILIERDECOMPETENCE"));
    ASSERT_NE(net, nullptr);
    TListeProxiesServicesInvocables services;
    IServicePilierDeCompetence& service = *new TServicePilierEssai(base->XiPilierDeCompetence());
    services.RecenserProxy(IServicePilierDeCompetence::IID, &service);
    base->SetServices(&services);
    const uint32_t college = PilierEssai(base, u"B2I Collège");
    const uint32_t p3 = avecPaliers ? PalierEssai(base, u"P3", 3) : 0;
    if (avecPaliers) PalierEssai(base, u"P4", 4);
    IPtr<IResultat> erreur;
    net->ApresLecture(erreur);
    const uint32_t infcom = base->XiPilierDeCompetence()->GetPilierINFCOM();
    ASSERT_NE(infcom, 0u);
    TypePilierDeCompetence bidon;
    base->XiPilierDeCompetence()->LireArticle(infcom, bidon);
    EXPECT_EQ(bidon.Libelle, u"LIBELLEBIDONPOURCONVERSIONAVANT11");
    EXPECT_EQ(bidon.Ordre, -99);
    EXPECT_EQ(bidon.OrigineCreation, OCPIL_INFCOM);
    auto* convertisseur =
        dynamic_cast<TConvertisseurPilier*>(ConvertisseursNetXiTrv::Convertisseur(net, u"PiliersAvantVlm12"));
    ASSERT_NE(convertisseur, nullptr);
    TNouvelleClePilPal cle;
    if (avecPaliers) {
      EXPECT_FALSE(erreur) << MessagesErreur(erreur);
      ASSERT_TRUE(convertisseur->GetNouvelleCle(college, cle));
      EXPECT_EQ(cle.IdentPilier, bidon.Ident);
      EXPECT_EQ(cle.IdentPalier, p3);
    } else {
      // A missing level is reported with the table's errors.
      ASSERT_TRUE(erreur);
      EXPECT_NE(MessagesErreur(erreur).find("Article inexistant"), std::string::npos) << MessagesErreur(erreur);
      EXPECT_FALSE(convertisseur->GetNouvelleCle(college, cle));
    }
    base->SetServices(nullptr);
  }
}

}  // namespace NetTableTrv_PilierDeCompetenceTest
