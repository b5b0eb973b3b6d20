#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_ExamenScolaire.h"
#include "storage/structure/NetTableTrv_ExamenScolaire.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ExamenScolaireTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_ExamenScolaireDeclarer(TNetBase* ANetBase) { TInstanciateurExamenScolaire::Instancier(ANetBase); }

class TServiceExamenScolaireEssai : public TObjetInterfacable, public IServiceExamenScolaire {
 public:
  explicit TServiceExamenScolaireEssai(TXiExamenScolaire* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TypeOrigineCreationExamenScolaire AOrigine, const Chaine& AAbreviation, const Chaine& ALibelleCourt,
             const Chaine& ALibelleLong, const Chaine& ALibelleOption, uint32_t& ANumeroCree) override {
    ++FCreations;
    if (FRefuser) throw Exception(u"refusé");
    TypeExamenScolaire examen{};
    examen.OrigineCreation = AOrigine;
    examen.Abreviation = AAbreviation;
    examen.LibelleCourt = ALibelleCourt;
    examen.LibelleLong = ALibelleLong;
    examen.LibelleOption = ALibelleOption;
    ANumeroCree = CreerLigne(*FTable, examen);
  }
  void ModifierOrigineCreation(uint32_t ANumero, TypeOrigineCreationExamenScolaire AOrigine) override {
    ++FModifications;
    TypeExamenScolaire examen;
    FTable->LireArticle(ANumero, examen);
    examen.OrigineCreation = AOrigine;
    FTable->Modifier(ANumero, &examen);
  }

  bool FRefuser = false;
  int FCreations = 0;
  int FModifications = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceExamenScolaireEssai, IServiceExamenScolaire>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiExamenScolaire* FTable;
};

}  // namespace

TEST(NetTableTrv_ExamenScolaire, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {
      {PMK_VIRAMEL, {10}, "TNetExamenScolaireVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetExamenScolaireVLMAvant12_0_0"},
      {PMK_VIRAMEL, {12}, "TNetExamenScolaireTRVAvant20_0_0"},
      {PMK_QEL, {15}, "nil"},
      {PMK_QEL, {16, 0, 0, 0}, "TNetExamenScolaireTRVAvant20_0_0"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetExamenScolaire"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TContexteMatieresEssai(c.Produit, CreerVersion(c.Version), NetTableTrv_ExamenScolaireDeclarer)
                  .ClasseNetXi(u"EXAMENSCOLAIRE"),
              c.Classe);
}

TEST(NetTableTrv_ExamenScolaire, EnregistrementsEcritsEtRelus) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_ExamenScolaireDeclarer);
  TypeExamenScolaire examen{};
  examen.Ident = 1;
  examen.OrigineCreation = OCES_Pre_BrevetST;
  examen.Abreviation = u"ST";
  examen.LibelleCourt = u"c";
  examen.LibelleLong = u"l";
  examen.LibelleOption = u"";
  const std::string hex = contexte.Ecrire(u"EXAMENSCOLAIRE", &examen);
  EXPECT_EQ(hex,
            "01000000"
            "09"
            "02000000"
            "5354"
            "01000000"
            "63"
            "01000000"
            "6C"
            "00000000");
  TypeExamenScolaire lu{};
  contexte.Lire(u"EXAMENSCOLAIRE", hex, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCES_Pre_BrevetST);
  EXPECT_EQ(lu.Abreviation, u"ST");
  EXPECT_EQ(lu.LibelleLong, u"l");
  EXPECT_THROW(contexte.Lire(u"EXAMENSCOLAIRE",
                             "01000000"
                             "15"
                             "00000000"
                             "00000000"
                             "00000000"
                             "00000000",
                             &lu),
               Exception);

  // Below 20: the origin kept, the texts in short strings.
  TContexteMatieresEssai ancien(PMK_QEL, CreerVersion({19}), NetTableTrv_ExamenScolaireDeclarer);
  const std::string hexAncien =
      "02000000"
      "0A" +
      HexCourte("STA", 20) + HexCourte("c", 50) + HexCourte("l", 80) + HexCourte("", 50);
  ASSERT_EQ(hexAncien.size(), 2 * sizeof(TypeNetExamenScolaireTRVAvant20_0_0));
  ancien.Lire(u"EXAMENSCOLAIRE", hexAncien, &lu);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.OrigineCreation, OCES_Pre_BrevetSTA);
  EXPECT_EQ(lu.Abreviation, u"STA");
  EXPECT_EQ(lu.LibelleCourt, u"c");
  EXPECT_EQ(lu.LibelleLong, u"l");
  EXPECT_EQ(lu.LibelleOption, u"");
  // A length beyond 20 is refused.
  std::string trop = hexAncien;
  trop.replace(10, 4, "1500");
  EXPECT_ANY_THROW(ancien.Lire(u"EXAMENSCOLAIRE", trop, &lu));
}

TEST(NetTableTrv_ExamenScolaire, NotesAvantDouzeOrigineDesLibelles) {
  EXPECT_EQ(
      NetTableTrv_ExamenScolaire::OrigineDeLibelles(u"  sc-lv2 \t", u"COLLÈGE, OPTION LV2, OPTION FACULTATIVE GREC"),
      OCES_Pre_BrevetSCLV2_GREC);
  EXPECT_EQ(NetTableTrv_ExamenScolaire::OrigineDeLibelles(u"SC-LV2", u"autre"), OCES_Utilisateur);
  // The long label of origin 6 ends with a blank: trimmed on both sides.
  EXPECT_EQ(NetTableTrv_ExamenScolaire::OrigineDeLibelles(u"SP", u"professionnelle LV1 sans option"),
            OCES_Pre_BrevetSP_LV1);

  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11, 3}), NetTableTrv_ExamenScolaireDeclarer);
  TypeExamenScolaire lu{};
  contexte.Lire(u"EXAMENSCOLAIRE",
                "03000000" + HexCourte(" sc-lv2 ", 20) + HexCourte("c", 50) +
                    HexCourte("college, option LV2, option facultative Latin", 80) + HexCourte("o", 50),
                &lu);
  // "college" without accent is another label.
  EXPECT_EQ(lu.OrigineCreation, OCES_Utilisateur);
  EXPECT_EQ(lu.Abreviation, u" sc-lv2 ");
  contexte.Lire(u"EXAMENSCOLAIRE",
                "03000000" + HexCourte("ST", 20) + HexCourte("c", 50) + HexCourte("TECHNOLOGIQUE, SANS OPTION", 80) +
                    HexCourte("", 50),
                &lu);
  EXPECT_EQ(lu.OrigineCreation, OCES_Pre_BrevetST);

  TContexteMatieresEssai vieux(PMK_VIRAMEL, CreerVersion({10}), NetTableTrv_ExamenScolaireDeclarer);
  vieux.Lire(u"EXAMENSCOLAIRE",
             "04000000" + HexCourteAnsi("STA", 20) + HexCourteAnsi("x", 50) +
                 HexCourteAnsi("technologique, option agricole", 80) + HexCourteAnsi("", 50),
             &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.LibelleCourt, u"x");
  EXPECT_EQ(lu.OrigineCreation, OCES_Pre_BrevetSTA);
}

TEST(NetTableTrv_ExamenScolaire, SeriesPredefiniesAdopteesCreeesEtProtegees) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiExamenScolaire* table = base->XiExamenScolaire();
  // A user's series bearing the code and long label of origin 9.
  TypeExamenScolaire utilisateur{};
  utilisateur.Abreviation = u"ST";
  utilisateur.LibelleLong = u"technologique, sans option";
  const uint32_t numeroUtilisateur = CreerLigne(*table, utilisateur);
  TListeProxiesServicesInvocables services;
  auto* service = new TServiceExamenScolaireEssai(table);
  IServiceExamenScolaire& interface = *service;
  IInterface& proxy = interface;
  services.RecenserProxy(IServiceExamenScolaire::IID, &proxy);
  base->SetServices(&services);
  {
    std::unique_ptr<TGestionnaireArticlesInitiauxExamenScolaire> gestionnaire(
        new TGestionnaireArticlesInitiauxExamenScolaire(base.get(), false));
    gestionnaire->CreerArticlesInitiaux(false);
  }
  EXPECT_EQ(table->NbArticles(), 20u);
  EXPECT_EQ(service->FCreations, 19);
  EXPECT_EQ(service->FModifications, 1);
  EXPECT_EQ(table->NumeroExamenDeOrigine(OCES_Pre_BrevetST), numeroUtilisateur);
  const uint32_t lv1 = table->NumeroExamenDeOrigine(OCES_Pre_BrevetSP_LV1);
  TypeExamenScolaire lu;
  table->LireArticle(lv1, lu);
  EXPECT_EQ(lu.Abreviation, u"SP");
  EXPECT_EQ(lu.LibelleCourt, u"professionnelle sans option");
  EXPECT_EQ(lu.LibelleLong, u"professionnelle LV1 sans option ");
  EXPECT_EQ(lu.LibelleOption, u"Candidat inscrit en LV1");
  EXPECT_FALSE(table->EstModifiable(lv1));
  EXPECT_FALSE(table->EstSupprimable(numeroUtilisateur));
  // Again: nothing more.
  {
    std::unique_ptr<TGestionnaireArticlesInitiauxExamenScolaire> gestionnaire(
        new TGestionnaireArticlesInitiauxExamenScolaire(base.get(), false));
    gestionnaire->CreerArticlesInitiaux(false);
  }
  EXPECT_EQ(service->FCreations, 19);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_ExamenScolaire, CopieDuServeurEtServiceRefuse) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiExamenScolaire* table = base->XiExamenScolaire();
  TypeExamenScolaire utilisateur{};
  utilisateur.Abreviation = u"SPA";
  utilisateur.LibelleLong = u"professionnelle, option agricole";
  const uint32_t numeroUtilisateur = CreerLigne(*table, utilisateur);
  TListeProxiesServicesInvocables services;
  auto* service = new TServiceExamenScolaireEssai(table);
  IServiceExamenScolaire& interface = *service;
  IInterface& proxy = interface;
  services.RecenserProxy(IServiceExamenScolaire::IID, &proxy);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxExamenScolaire> gestionnaire(
      new TGestionnaireArticlesInitiauxExamenScolaire(base.get(), false));
  gestionnaire->CreerArticlesInitiaux(true);
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_EQ(service->FCreations + service->FModifications, 0);
  // Found by its labels, it is protected all the same, without its origin.
  EXPECT_FALSE(table->EstModifiable(numeroUtilisateur));
  EXPECT_EQ(table->NumeroExamenDeOrigine(OCES_Pre_BrevetSPA), 0u);
  service->FRefuser = true;
  EXPECT_NO_THROW(gestionnaire->CreerArticlesInitiaux(false));
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_EQ(service->FCreations, 19);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_ExamenScolaireTest
