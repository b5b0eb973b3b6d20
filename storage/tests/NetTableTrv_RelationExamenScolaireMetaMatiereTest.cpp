#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "storage/marks/NetTableTrv_RelationExamenScolaireMetaMatiere.h"
#include "storage/forecast/NetTableTrv_RelationMetaMatiereEleve.h"
#include "storage/forecast/NetTableTrv_RelationNiveauMetaMatiere.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/UtilitaireTrv_DefinitionBrevet.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationExamenScolaireMetaMatiereTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationExamenScolaireMetaMatiereEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationExamenScolaireMetaMatiere::Instancier(ANetBase);
  TInstanciateurRelationNiveauMetaMatiere::Instancier(ANetBase);
}

// Creates the papers in the table, refusing a pair already there; records
// the pupils' meta-subject calls.
class TServiceRelationExamenScolaireMetaMatiereEssai : public TObjetInterfacable,
                                                       public IServiceRelationExamenScolaireMetaMatiere,
                                                       public IServiceRelationMetaMatiereEleve {
 public:
  explicit TServiceRelationExamenScolaireMetaMatiereEssai(TBaseXiTrv* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  void AjouterMetaMatiereALExamenScolaire(uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire,
                                          uint32_t AOrdre, const Chaine& ACodeEpreuve, uint16_t ACoefficient,
                                          bool ANonCalculee, bool AFacultatif, uint32_t& ANumero) override {
    ++FAppels;
    if (FBase->XiRelationExamenScolaireMetaMatiere()->NumeroRelation(ANumeroExamenScolaire, ANumeroMetaMatiere) != 0)
      throw Exception(u"existe");
    TypeRelationExamenScolaireMetaMatiere epreuve{};
    epreuve.NumeroExamenScolaire = ANumeroExamenScolaire;
    epreuve.NumeroMetaMatiere = ANumeroMetaMatiere;
    epreuve.Ordre = AOrdre;
    epreuve.CodeEpreuve = ACodeEpreuve;
    epreuve.Coefficient = ACoefficient;
    epreuve.NonCalculee = ANonCalculee;
    epreuve.Facultatif = AFacultatif;
    ANumero = CreerLigne(*FBase->XiRelationExamenScolaireMetaMatiere(), epreuve);
  }
  IPtr<IResultat> CreerTableauPourTableauEleve(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroMetaMatiere,
                                               uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) override {
    FLiens.push_back({static_cast<size_t>(ATableauEleves.Length()), ANumeroMetaMatiere, ANumeroMatiere, AOption});
    return nullptr;
  }

  struct TLien {
    size_t NbEleves;
    uint32_t MetaMatiere, Matiere;
    TypeOptionOperationTableau Option;
  };
  int FAppels = 0;
  std::vector<TLien> FLiens;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationExamenScolaireMetaMatiereEssai,
                              IServiceRelationExamenScolaireMetaMatiere, IServiceRelationMetaMatiereEleve>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

struct TRelationExamenEssai {
  TRelationExamenEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion,
                       bool ATessarin = false)
      : Contexte(AProduit, CreerVersion(AVersion), RelationExamenScolaireMetaMatiereEssaiDeclarer, ATessarin) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    Examen.OrigineCreation = OCES_Pre_BrevetSCLV2_LATIN;
    Examen.LibelleCourt = u"Brevet";
    NumeroExamen = CreerLigne(*base->XiExamenScolaire(), Examen);
    MetaMatiere.OrigineCreation = OCMM_Pre_Francais;
    MetaMatiere.Libelle = u"Français";
    NumeroMetaMatiere = CreerLigne(*base->XiMetaMatiere(), MetaMatiere);
    Service = new TServiceRelationExamenScolaireMetaMatiereEssai(base);
    IServiceRelationExamenScolaireMetaMatiere& epreuves = *Service;
    IInterface& proxy = epreuves;
    Services.RecenserProxy(IServiceRelationExamenScolaireMetaMatiere::IID, &proxy);
    IServiceRelationMetaMatiereEleve& liens = *Service;
    IInterface& proxyLiens = liens;
    Services.RecenserProxy(IServiceRelationMetaMatiereEleve::IID, &proxyLiens);
    base->SetServices(&Services);
  }
  ~TRelationExamenEssai() { Contexte.BaseXi->SetServices(nullptr); }

  TContexteMatieresEssai Contexte;
  TypeExamenScolaire Examen{};
  TypeMetaMatiere MetaMatiere{};
  uint32_t NumeroExamen = 0, NumeroMetaMatiere = 0;
  TListeProxiesServicesInvocables Services;
  TServiceRelationExamenScolaireMetaMatiereEssai* Service = nullptr;
};

}  // namespace

TEST(NetTableTrv_RelationExamenScolaireMetaMatiere, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    bool Tessarin;
    const char* Epreuve;
    const char* Niveau;
  };
  const Cas cas[] = {
      {PMK_VIRAMEL, {10}, false, "TNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0",
       "TNetRelationNiveauMetaMatiereVLMAvant11_0_0"},
      {PMK_VIRAMEL, {10}, true, "TNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0",
       "TNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0"},
      {PMK_VIRAMEL, {15}, false, "TNetRelationExamenScolaireMetaMatiereVLMAvantTarvik",
       "TNetRelationNiveauMetaMatiere"},
      {PMK_QEL, {19}, false, "nil", "nil"},
      {PMK_TARVIK, {21}, false, "TNetRelationExamenScolaireMetaMatiere", "TNetRelationNiveauMetaMatiere"},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), RelationExamenScolaireMetaMatiereEssaiDeclarer,
                                    c.Tessarin);
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONEXAMENSCOLAIREMETAMATIERE"), c.Epreuve) << c.Epreuve;
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONNIVEAUMETAMATIERE"), c.Niveau) << c.Niveau;
  }
}

TEST(NetTableTrv_RelationExamenScolaireMetaMatiere, EnregistrementsCourantEtAnciens) {
  TRelationExamenEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  TypeRelationExamenScolaireMetaMatiere epreuve{};
  epreuve.Ident = 5;
  epreuve.NumeroExamenScolaire = essai.NumeroExamen;
  epreuve.NumeroMetaMatiere = essai.NumeroMetaMatiere;
  epreuve.Ordre = 1;
  epreuve.CodeEpreuve = u"FRA";
  epreuve.Coefficient = 512;
  epreuve.Facultatif = true;
  const std::string hex = essai.Contexte.Ecrire(u"RELATIONEXAMENSCOLAIREMETAMATIERE", &epreuve);
  EXPECT_EQ(hex, "05000000" + HexCardinal(essai.Examen.Ident) + HexCardinal(essai.MetaMatiere.Ident) + "01000000" +
                     ChaineCourteEssai::ChaineFormatee(u"FRA") + "0002" "01" "00");
  TypeRelationExamenScolaireMetaMatiere lu{};
  essai.Contexte.Lire(u"RELATIONEXAMENSCOLAIREMETAMATIERE", hex, &lu);
  EXPECT_EQ(lu.NumeroExamenScolaire, essai.NumeroExamen);
  EXPECT_EQ(lu.NumeroMetaMatiere, essai.NumeroMetaMatiere);
  EXPECT_EQ(lu.CodeEpreuve, u"FRA");
  EXPECT_EQ(lu.Coefficient, 512u);
  EXPECT_TRUE(lu.Facultatif);
  EXPECT_FALSE(lu.NonCalculee);

  const std::string debut = "05000000" + HexCardinal(essai.Examen.Ident) + HexCardinal(essai.MetaMatiere.Ident) +
                            "02000000";
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  IPtr<IResultat> erreur;
  {
    TNetRelationExamenScolaireMetaMatiereVLMAvantTarvik net(nullptr, {}, u"RELATIONEXAMENSCOLAIREMETAMATIERE",
                                                           base->XiRelationExamenScolaireMetaMatiere(), base);
    auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik>(
        debut + HexCourte("HG", 3) + "0001" "00" "01");
    net.ConvertirDepuisNet(stocke, lu, erreur, 0);
    EXPECT_FALSE(erreur) << MessagesErreur(erreur);
    EXPECT_EQ(lu.CodeEpreuve, u"HG");
    EXPECT_EQ(lu.Ordre, 2u);
    EXPECT_EQ(lu.Coefficient, 256u);
    EXPECT_TRUE(lu.NonCalculee);
    // A stored length above the capacity stops the reading.
    stocke.CodeEpreuve.FLongueur = 9;
    EXPECT_THROW(net.ConvertirDepuisNet(stocke, lu, erreur, 0), Exception);
  }
  {
    TNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0 net(nullptr, {}, u"RELATIONEXAMENSCOLAIREMETAMATIERE",
                                                           base->XiRelationExamenScolaireMetaMatiere(), base);
    auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0>(
        debut + "03C95053" "0003" "01" "00");
    net.ConvertirDepuisNet(stocke, lu, erreur, 0);
    EXPECT_FALSE(erreur) << MessagesErreur(erreur);
    EXPECT_EQ(lu.CodeEpreuve, u"\u00C9PS");
    EXPECT_EQ(lu.Coefficient, 768u);
    EXPECT_TRUE(lu.Facultatif);
    stocke.CodeEpreuve.FLongueur = 4;
    EXPECT_THROW(net.ConvertirDepuisNet(stocke, lu, erreur, 0), Exception);
  }
}

TEST(NetTableTrv_RelationExamenScolaireMetaMatiere, EpreuvesDuBrevetCreeesUneFois) {
  TRelationExamenEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere gestionnaire(base, false);
  TypeTableauEpreuveBrevet definitions;
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(definitions);
  const TypeDonneesEpreuve& definition =
      definitions(TypeEnumereMetaMatiereBrevet::Francais, BrevetSCLV2_LATIN);
  ASSERT_FALSE(definition.Code.empty());
  // Server copy: nothing.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(essai.Service->FAppels, 0);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(essai.Service->FAppels, 1);
  const uint32_t numero =
      base->XiRelationExamenScolaireMetaMatiere()->NumeroRelation(essai.NumeroExamen, essai.NumeroMetaMatiere);
  ASSERT_NE(numero, 0u);
  TypeRelationExamenScolaireMetaMatiere epreuve{};
  ASSERT_TRUE(base->XiRelationExamenScolaireMetaMatiere()->TryLireArticle(numero, epreuve));
  EXPECT_EQ(epreuve.CodeEpreuve, definition.Code);
  EXPECT_EQ(epreuve.Ordre, definition.Ordre);
  EXPECT_EQ(epreuve.Coefficient, definition.Coefficient);
  EXPECT_EQ(epreuve.Facultatif, definition.Facultatif || definition.DansSocle);
  // A second time the service refuses: no duplicate, no exception.
  EXPECT_NO_THROW(gestionnaire.InitialiserArticlesPredefinis(false));
  EXPECT_EQ(essai.Service->FAppels, 2);
  EXPECT_EQ(base->XiRelationExamenScolaireMetaMatiere()->NbArticles(), 1u);
  // Without a service nothing is created and nothing raised.
  base->SetServices(nullptr);
  EXPECT_NO_THROW(gestionnaire.InitialiserArticlesPredefinis(false));
  base->SetServices(&essai.Services);
}

TEST(NetTableTrv_RelationExamenScolaireMetaMatiere, LiensMetaMatiereDesElevesDExamen) {
  TRelationExamenEssai essai(PMK_VIRAMEL, {10});
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  TypeRelationExamenScolaireMetaMatiere epreuve{};
  epreuve.NumeroExamenScolaire = essai.NumeroExamen;
  epreuve.NumeroMetaMatiere = essai.NumeroMetaMatiere;
  CreerLigne(*base->XiRelationExamenScolaireMetaMatiere(), epreuve);
  TypeEleve eleve{};
  eleve.NumeroExamenScolaire = essai.NumeroExamen;
  CreerLigne(*base->XiEleve(), eleve);
  TypeEleve autre{};
  CreerLigne(*base->XiEleve(), autre);
  TypeMatiere matiere{};
  matiere.Libelle = u"Français";
  matiere.NumeroMetaMatiere = essai.NumeroMetaMatiere;
  const uint32_t numeroMatiere = CreerLigne(*base->XiMatiere(), matiere);
  TypeMatiere sansMeta{};
  sansMeta.Libelle = u"Latin";
  CreerLigne(*base->XiMatiere(), sansMeta);
  CreerRelationsMetaMatiereElevesDExamens(base);
  ASSERT_EQ(essai.Service->FLiens.size(), 1u);
  EXPECT_EQ(essai.Service->FLiens[0].NbEleves, 1u);
  EXPECT_EQ(essai.Service->FLiens[0].MetaMatiere, essai.NumeroMetaMatiere);
  EXPECT_EQ(essai.Service->FLiens[0].Matiere, numeroMatiere);
  EXPECT_EQ(essai.Service->FLiens[0].Option, OOT_ContinuerSiErreur);
}

TEST(NetTableTrv_RelationNiveauMetaMatiere, RangEtAffichageSeulementDansLesCarnets) {
  for (bool tessarin : {true, false}) {
    TRelationExamenEssai essai(PMK_VIRAMEL, {10, 2}, tessarin);
    TBaseXiTrv* base = essai.Contexte.BaseXi.get();
    TypeNiveau niveau{};
    niveau.Libelle = u"3e";
    const uint32_t numeroNiveau = CreerLigne(*base->XiNiveau(), niveau);
    const std::string debut = "09000000" + HexCardinal(niveau.Ident) + HexCardinal(essai.MetaMatiere.Ident);
    TypeRelationNiveauMetaMatiere lu{};
    if (tessarin) {
      auto* net = dynamic_cast<TNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0*>(
          essai.Contexte.NetXi(u"RELATIONNIVEAUMETAMATIERE"));
      ASSERT_NE(net, nullptr);
      const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0>(
          debut + "04000000" "01CCCCCC");
      IPtr<IResultat> erreur;
      net->ConvertirDepuisNet(stocke, lu, erreur, 0);
      EXPECT_FALSE(erreur) << MessagesErreur(erreur);
      EXPECT_EQ(lu.NumeroNiveau, numeroNiveau);
      EXPECT_EQ(lu.NumeroMetaMatiere, essai.NumeroMetaMatiere);
      EXPECT_EQ(lu.Ordre, 4u);
      EXPECT_TRUE(lu.EstAffiche);
      // A deletion changes nothing.
      TypeRelationNiveauMetaMatiere intact{};
      net->ConvertirDepuisNet(stocke, intact, erreur, 2);
      EXPECT_EQ(intact.NumeroNiveau, 0u);
    } else {
      lu.Ordre = 8;
      lu.EstAffiche = true;
      essai.Contexte.Lire(u"RELATIONNIVEAUMETAMATIERE", debut, &lu);
      EXPECT_EQ(lu.NumeroNiveau, numeroNiveau);
      EXPECT_EQ(lu.Ordre, 0u);
      EXPECT_FALSE(lu.EstAffiche);
    }
  }
}

}  // namespace NetTableTrv_RelationExamenScolaireMetaMatiereTest
