// The services of the administrative import's groups on the real path: the
// simulated main server serves a generated base with the program's local
// services, the client's copy calls them through the published base's
// proxies. A group created there comes back by an article command before the
// reply; a move to no base establishment is refused there with the
// missing-article error and changes nothing on either side. Two import
// modalities made there are copied into the course modalities by one call
// ("CG" to the built-in general-course one), the rows coming back the same
// way; a second call makes nothing new. Afterwards both copies agree.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Contrat.h"
#include "services/interfaces/ServiceTrv_GroupeGEP.h"
#include "services/interfaces/ServiceTrv_ModaliteGEP.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/structure/TableTrv_Modalite.h"

namespace GEPServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class GEPServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiGroupeGEP& Xi() const { return *FBase->XiGroupeGEP(); }
  TypeGroupeGEP Lire(uint32_t ANumero) const {
    TypeGroupeGEP groupe;
    Xi().LireArticle(ANumero, groupe);
    return groupe;
  }
  // The first row of a table of the copy; 0 when none.
  static uint32_t Premier(TXi& ATable) {
    TDynArray<uint32_t> numeros;
    ATable.GetNumerosArticles(numeros);
    return numeros.Length() > 0 ? numeros[0] : 0;
  }
  IPtr<IServiceGroupeGEP> Service() const { return ServicesInvocables::Service<IServiceGroupeGEP>(FListe); }
};

TEST_F(GEPServeurSimule, UnGroupeCreeParLeProxyPuisEtablissementZeroRefuse) {
  const uint32_t etablissement = Premier(*FBase->XiEtablissementBase());
  ASSERT_NE(etablissement, 0u);
  // A group names a contract; the base may have none yet.
  uint32_t contrat = Premier(*FBase->XiContrat());
  if (contrat == 0) {
    ServicesInvocables::Service<IServiceContrat>(FListe)->Creer(u"CT", contrat);
    ASSERT_TRUE(FBase->XiContrat()->ArticleExiste(contrat));
  }
  LignesServeur();

  // The record names the copy's rows; they travel as idents.
  TypeGroupeGEP modele;
  Xi().InitialiserArticle(modele);
  modele.Nom = u"LATIN 3A";
  modele.NumeroEtablissementBase = etablissement;
  modele.NumeroContrat = contrat;
  uint32_t groupe = 0;
  Service()->CreerSurModele(modele, groupe);
  ASSERT_TRUE(Xi().ArticleExiste(groupe));
  const TypeGroupeGEP cree = Lire(groupe);
  EXPECT_EQ(cree.Nom, u"LATIN 3A");
  EXPECT_EQ(cree.NumeroEtablissementBase, etablissement);
  std::vector<std::string> lignes = LignesServeur();
  ASSERT_EQ(Debutant(lignes, "SERVICE ").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Debutant(lignes, "SERVICE ")[0].starts_with("SERVICE IServiceGroupeGEP.CreerSurModele"));
  EXPECT_TRUE(Notifie(lignes, &Xi(), 0, cree.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  // No establishment: the server's table refuses 0 as it refuses any
  // number without row, and nothing changes on either side.
  const Chaine attendu = [&] {
    try {
      FBase->XiEtablissementBase()->VerifierArticleExiste(0, false);
    } catch (const Exception& e) {
      return e.Message();
    }
    return Chaine(u"(aucune exception)");
  }();
  const Chaine message = [&] {
    try {
      Service()->ModifierEtablissementBase(groupe, 0);
    } catch (const Exception& e) {
      return e.Message();
    }
    return Chaine(u"(aucune exception)");
  }();
  EXPECT_EQ(message, attendu) << VersUtf8(message);
  EXPECT_EQ(Lire(groupe).NumeroEtablissementBase, etablissement);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceGroupeGEP.ModifierEtablissementBase " +
                                     std::to_string(cree.Ident) + " 0"});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

// The course modalities of the copy as (number, ident, code, import
// modality), in number order.
std::vector<std::tuple<uint32_t, uint32_t, Chaine, uint32_t>> ModalitesCours(TXiModalite& ATable) {
  std::vector<std::tuple<uint32_t, uint32_t, Chaine, uint32_t>> lignes;
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) {
    TypeModalite modalite;
    ATable.LireArticle(numero, modalite);
    lignes.emplace_back(numero, modalite.Ident, modalite.Code, modalite.NumeroModaliteGEP);
  }
  return lignes;
}

TEST_F(GEPServeurSimule, LesModalitesGEPCopieesDansLesModalitesDeCoursUneSeuleFois) {
  const IPtr<IServiceModaliteGEP> service = ServicesInvocables::Service<IServiceModaliteGEP>(FListe);
  TXiModalite& modalites = *FBase->XiModalite();
  TXiModaliteGEP& modalitesGEP = *FBase->XiModaliteGEP();
  const uint32_t cg = modalites.NumeroModaliteCG();
  ASSERT_NE(cg, 0u);
  ASSERT_EQ(modalites.NumeroModaliteDeCode(u"AX"), 0u);
  LignesServeur();

  uint32_t gCG = 0;
  uint32_t gAX = 0;
  service->Creer(u"CG", gCG);
  service->Creer(u"AX", gAX);
  ASSERT_TRUE(modalitesGEP.ArticleExiste(gCG));
  ASSERT_TRUE(modalitesGEP.ArticleExiste(gAX));
  TypeModaliteGEP modaliteCG;
  modalitesGEP.LireArticle(gCG, modaliteCG);
  EXPECT_EQ(modaliteCG.Code, u"CG");
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_TRUE(Notifie(lignes, &modalitesGEP, GMA_Creation, modaliteCG.Ident)) << ::testing::PrintToString(lignes);

  const size_t avant = ModalitesCours(modalites).size();
  service->TransfererVersQeL();
  lignes = LignesServeur();
  const std::vector<std::string> appels = Debutant(lignes, "SERVICE ");
  ASSERT_FALSE(appels.empty());
  EXPECT_EQ(appels[0], "SERVICE IServiceModaliteGEP.TransfererVersQeL");
  TypeModalite general;
  modalites.LireArticle(cg, general);
  EXPECT_EQ(general.NumeroModaliteGEP, gCG);
  EXPECT_TRUE(Notifie(lignes, &modalites, GMA_Modification, general.Ident)) << ::testing::PrintToString(lignes);
  const uint32_t ax = modalites.NumeroModaliteDeCode(u"AX");
  ASSERT_NE(ax, 0u);
  TypeModalite modaliteAX;
  modalites.LireArticle(ax, modaliteAX);
  EXPECT_EQ(modaliteAX.NumeroModaliteGEP, gAX);
  EXPECT_EQ(modaliteAX.OrigineCreation, OCMod_Utilisateur);
  EXPECT_TRUE(Notifie(lignes, &modalites, GMA_Creation, modaliteAX.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ModalitesCours(modalites).size(), avant + 1);
  for (const uint32_t g : {gCG, gAX}) {
    TypeModaliteGEP modaliteGEP;
    modalitesGEP.LireArticle(g, modaliteGEP);
    EXPECT_TRUE(modaliteGEP.Traite) << g;
  }
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  // Again: nothing new, every link as it was.
  const auto apres = ModalitesCours(modalites);
  service->TransfererVersQeL();
  const std::vector<std::string> appelsEncore = Debutant(LignesServeur(), "SERVICE ");
  ASSERT_FALSE(appelsEncore.empty());
  EXPECT_EQ(appelsEncore[0], "SERVICE IServiceModaliteGEP.TransfererVersQeL");
  EXPECT_EQ(ModalitesCours(modalites), apres);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace GEPServeurSimuleTest
