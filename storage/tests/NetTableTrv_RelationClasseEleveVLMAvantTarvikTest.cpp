#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/structure/NetTableTrv_RelationClasseEleveVLMAvantTarvik.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/people/TableTrv_EleveHistorique.h"

namespace NetTableTrv_RelationClasseEleveVLMAvantTarvikTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

// Rows of grades bases from 11 on start with the written-article canary.
constexpr char kCanary[] = "41725469";

struct TAppelCreerAvecDatesEssai {
  uint32_t Ressource;
  TypeGenreRessource Genre;
  uint32_t Eleve;
  TDateTime Debut;
  TDateTime Fin;
};

// Creates the memberships in the table; refuses a resource or pupil 0 as
// the service's reference checks would.
class TServiceRelationClasseEleveEssai : public TObjetInterfacable, public IServiceRelationRessourceEleveTrv {
 public:
  explicit TServiceRelationClasseEleveEssai(TXiRelationRessourceEleve* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  IServiceRelationRessourceEleveTrv* CommeInterface() { return this; }
  void CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroEleve,
                      TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) override {
    FAppels.push_back({ANumeroRessource, AGenreRessource, ANumeroEleve, ADateDebut, ADateFin});
    if (ANumeroRessource == 0 || ANumeroEleve == 0) throw Exception(u"Référence invalide");
    TypeRelationRessourceEleve relation{};
    relation.GenreRessource = AGenreRessource;
    relation.NumeroRessource = ANumeroRessource;
    relation.NumeroEleve = ANumeroEleve;
    relation.DateDebut = ADateDebut;
    relation.DateFin = ADateFin;
    ANumeroCree = CreerLigne(*FTable, relation);
  }
  std::vector<TAppelCreerAvecDatesEssai> FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationClasseEleveEssai, IServiceRelationRessourceEleveTrv>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiRelationRessourceEleve* FTable;
};

// A grades base of the version given, with the memberships' service, one
// pupil of the year, and the history converters that the classes' and
// pupils' storage would have registered.
struct TContexteRelationClasseEleveEssai {
  explicit TContexteRelationClasseEleveEssai(std::initializer_list<uint8_t> AVersion)
      : Contexte(PMK_VIRAMEL, CreerVersion(AVersion),
                 [](TNetBase* ANetBase) { TInstanciateurRelationClasseEleveVLMAvantTarvik::Instancier(ANetBase); }) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    base->SetServices(&Services);
    Service = new TServiceRelationClasseEleveEssai(base->XiRelationRessourceEleve());
    Services.RecenserProxy(IServiceRelationRessourceEleveTrv::IID, Service->CommeInterface());
    TNetXi* net = Contexte.NetXi(u"RELATIONCLASSEELEVEVLMAVANTTARVIK");
    Classes = new TConvertisseurClasseHistorique();
    EXPECT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(net, u"SeparationClasseHistoriqueVLM", Classes));
    Eleves = new TConvertisseurEleveHistorique();
    EXPECT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(net, u"SeparationEleveHistoriqueVLM", Eleves));
    TypeEleve eleve{};
    eleve.Nom = u"Durand";
    NumeroEleve = CreerLigne(*base->XiEleve(), eleve);
    IdentEleve = eleve.Ident;
  }
  ~TContexteRelationClasseEleveEssai() { Contexte.BaseXi->SetServices(nullptr); }
  TBaseXiTrv* Base() const { return Contexte.BaseXi.get(); }
  // The class of stored ident AIdentAncien moved to the class history as
  // the classes' storage does it: a history row, the translation and the
  // level recorded.
  uint32_t ClasseEnHistorique(uint32_t AIdentAncien, const Chaine& ANom, uint32_t ANiveau) {
    TypeClasseHistorique historique{};
    historique.Nom = ANom;
    const uint32_t numero = CreerLigne(*Base()->XiClasseHistorique(), historique);
    Classes->AjouterTranslationHistorique(AIdentAncien, historique.Ident, true);
    Classes->AjouterInfosResurrection(AIdentAncien, ANiveau);
    return numero;
  }

  TListeProxiesServicesInvocables Services;
  TContexteMatieresEssai Contexte;
  TServiceRelationClasseEleveEssai* Service = nullptr;
  TConvertisseurClasseHistorique* Classes = nullptr;  // owned by the dictionary
  TConvertisseurEleveHistorique* Eleves = nullptr;    // owned by the dictionary
  uint32_t NumeroEleve = 0;
  uint32_t IdentEleve = 0;
};

// 28 bytes from 11 on.
std::string RelationClasseEleveEssai(uint32_t AIdent, uint32_t AIdentClasse, uint32_t AIdentEleve) {
  return std::string(kCanary) + HexCardinal(AIdent) + HexCardinal(AIdentClasse) + HexCardinal(AIdentEleve) +
         "0000000000C0E240"   // 38400.0
         "00000000E0E0E240";  // 38663.0
}

}  // namespace

TEST(NetTableTrv_RelationClasseEleveVLMAvantTarvik, ChoixDuFormat) {
  const struct {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  } cas[] = {
      {PMK_VIRAMEL, {10}, "TNetRelationClasseEleveVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11, 5}, "TNetRelationClasseEleveVLMAvant12_0_0"},
      {PMK_VIRAMEL, {19}, "TNetRelationClasseEleveVLMAvantTarvik"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "nil"},
      {PMK_QEL, {10}, "nil"},
  };
  for (const auto& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), [](TNetBase* ANetBase) {
      TInstanciateurRelationClasseEleveVLMAvantTarvik::Instancier(ANetBase);
    });
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONCLASSEELEVEVLMAVANTTARVIK"), c.Classe);
  }
}

// In a base of 11.5, a class moved to the history comes back under its
// stored ident with its name and level; its history row goes and the
// membership is created with the stored dates.
TEST(NetTableTrv_RelationClasseEleveVLMAvantTarvik, AvantDouzeClasseRameneeDeLHistorique) {
  TContexteRelationClasseEleveEssai c({11, 5});
  TypeNiveau niveau{};
  niveau.Libelle = u"6e";
  const uint32_t numeroNiveau = CreerLigne(*c.Base()->XiNiveau(), niveau);
  const uint32_t numeroHistorique = c.ClasseEnHistorique(0x70, u"6B", numeroNiveau);
  IPtr<IResultat> erreur;
  c.Contexte.LireArticle(u"RELATIONCLASSEELEVEVLMAVANTTARVIK", RelationClasseEleveEssai(1, 0x70, c.IdentEleve), erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  const uint32_t numeroClasse = c.Base()->XiClasse()->GetNumeroDIdent(0x70);
  ASSERT_NE(numeroClasse, 0u);
  TypeClasse classe;
  c.Base()->XiClasse()->LireArticle(numeroClasse, classe);
  EXPECT_EQ(classe.Nom, u"6B");
  EXPECT_EQ(classe.NumeroNiveau, numeroNiveau);
  EXPECT_FALSE(c.Base()->XiClasseHistorique()->ArticleExiste(numeroHistorique));
  EXPECT_FALSE(c.Classes->TranslaterHistorique(0x70).Historique);
  ASSERT_EQ(c.Service->FAppels.size(), 1u);
  EXPECT_EQ(c.Service->FAppels[0].Ressource, numeroClasse);
  EXPECT_EQ(c.Service->FAppels[0].Genre, TypeGenreRessource::Classe);
  EXPECT_EQ(c.Service->FAppels[0].Eleve, c.NumeroEleve);
  EXPECT_EQ(c.Service->FAppels[0].Debut, 38400.0);
  EXPECT_EQ(c.Service->FAppels[0].Fin, 38663.0);

  // The same membership again creates nothing.
  c.Contexte.LireArticle(u"RELATIONCLASSEELEVEVLMAVANTTARVIK", RelationClasseEleveEssai(2, 0x70, c.IdentEleve), erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(c.Service->FAppels.size(), 1u);
}

// A pupil moved to the history comes back with its names, birth date and
// the birth details recorded for it; a pupil that cannot come back
// refuses the membership with its message.
TEST(NetTableTrv_RelationClasseEleveVLMAvantTarvik, AvantDouzeEleveRameneOuRefuse) {
  TContexteRelationClasseEleveEssai c({11, 0, 0, 0});
  TypeClasse classe{};
  classe.Nom = u"5A";
  const uint32_t numeroClasse = CreerLigne(*c.Base()->XiClasse(), classe);
  TypeEleveHistorique ancien{};
  ancien.Nom = u"Martin";
  ancien.Prenom = u"Léa";
  ancien.DateDeNaissance = 37000;
  CreerLigne(*c.Base()->XiEleveHistorique(), ancien);
  c.Eleves->AjouterTranslationHistorique(0x90, ancien.Ident, true);
  TypeInfosEleveHistorique infos;
  infos.NumeroVille = 4;
  infos.NumeroPays = 5;
  infos.NumeroPaysNat = 6;
  infos.Sexe = true;
  c.Eleves->ModifierInfosEleve(0x90, infos);
  IPtr<IResultat> erreur;
  c.Contexte.LireArticle(u"RELATIONCLASSEELEVEVLMAVANTTARVIK", RelationClasseEleveEssai(3, classe.Ident, 0x90), erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  const uint32_t numeroEleve = c.Base()->XiEleve()->GetNumeroDIdent(0x90);
  ASSERT_NE(numeroEleve, 0u);
  TypeEleve eleve;
  c.Base()->XiEleve()->LireArticle(numeroEleve, eleve);
  EXPECT_EQ(eleve.Nom, u"Martin");
  EXPECT_EQ(eleve.Prenom, u"Léa");
  EXPECT_EQ(eleve.InfoNaissance.Date, 37000);
  EXPECT_EQ(eleve.InfoNaissance.NumeroVilleNaissance, 4u);
  EXPECT_EQ(eleve.InfoNaissance.NumeroPaysNaissance, 5u);
  EXPECT_EQ(eleve.InfoNaissance.NumeroPaysNat, 6u);
  EXPECT_TRUE(eleve.InfoNaissance.Sexe);
  EXPECT_EQ(c.Base()->XiEleveHistorique()->NbArticles(), 0u);
  ASSERT_EQ(c.Service->FAppels.size(), 1u);
  EXPECT_EQ(c.Service->FAppels[0].Ressource, numeroClasse);
  EXPECT_EQ(c.Service->FAppels[0].Eleve, numeroEleve);

  // Unknown everywhere: refused with its message, nothing created.
  c.Contexte.LireArticle(u"RELATIONCLASSEELEVEVLMAVANTTARVIK", RelationClasseEleveEssai(4, classe.Ident, 0x91), erreur);
  EXPECT_NE(
      MessagesErreur(erreur).find("RelationClasseEleve référençant un élève invalide -> création article annulée"),
      std::string::npos)
      << MessagesErreur(erreur);
  c.Contexte.LireArticle(u"RELATIONCLASSEELEVEVLMAVANTTARVIK", RelationClasseEleveEssai(5, 0x71, c.IdentEleve), erreur);
  EXPECT_NE(
      MessagesErreur(erreur).find("RelationClasseEleve référençant une classe invalide -> création article annulée"),
      std::string::npos)
      << MessagesErreur(erreur);
  EXPECT_EQ(c.Service->FAppels.size(), 1u);
}

// From 12 nothing comes back: the reference error is reported and the
// service, called with class 0, fails silently.
TEST(NetTableTrv_RelationClasseEleveVLMAvantTarvik, DepuisDouzeErreurDeReference) {
  TContexteRelationClasseEleveEssai c({15});
  c.ClasseEnHistorique(0x70, u"6B", 0);
  IPtr<IResultat> erreur;
  c.Contexte.LireArticle(u"RELATIONCLASSEELEVEVLMAVANTTARVIK", RelationClasseEleveEssai(1, 0x70, c.IdentEleve), erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Article inexistant TXiClasse - IDENT = 112"), std::string::npos)
      << MessagesErreur(erreur);
  EXPECT_EQ(c.Base()->XiClasse()->GetNumeroDIdent(0x70), 0u);
  ASSERT_EQ(c.Service->FAppels.size(), 1u);
  EXPECT_EQ(c.Service->FAppels[0].Ressource, 0u);
  EXPECT_EQ(c.Service->FAppels[0].Eleve, c.NumeroEleve);
  EXPECT_EQ(c.Base()->XiRelationRessourceEleve()->NbArticles(), 0u);
}

}  // namespace NetTableTrv_RelationClasseEleveVLMAvantTarvikTest
