#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/forecast/NetTableTrv_RelationNiveauMetaMatiere.h"
#include "storage/structure/NetTableTrv_RelationRessourceEleve.h"
#include "storage/lesson-book/NetTableTrv_RelationTravailAFaireEleve.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationRessourceEleveTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationRessourceEleveEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationRessourceEleve::Instancier(ANetBase);
  TInstanciateurRelationTravailAFaireEleve::Instancier(ANetBase);
}

}  // namespace

TEST(NetTableTrv_RelationRessourceEleve, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Ressource;
    const char* Travail;
  };
  const Cas cas[] = {
      {PMK_QEL, {17}, "TNetRelationRessourceEleveQELAvantTarvik", "nil"},
      {PMK_QEL, {20, 0, 0, 0}, "TNetRelationRessourceEleve", "TNetRelationTravailAFaireEleve"},
      {PMK_VIRAMEL, {10}, "TNetRelationRessourceEleve", "nil"},
      {PMK_VIRAMEL, {11}, "TNetRelationRessourceEleve", "nil"},
      {PMK_VIRAMEL, {11, 0, 0, 0}, "TNetRelationRessourceEleve", "TNetRelationTravailAFaireEleve"},
      {PMK_TARVIK, {19}, "nil", "nil"},
      {PMK_TARVIK, {21}, "TNetRelationRessourceEleve", "TNetRelationTravailAFaireEleve"},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), RelationRessourceEleveEssaiDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONRESSOURCEELEVE"), c.Ressource) << c.Ressource;
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONTRAVAILAFAIREELEVE"), c.Travail) << c.Travail;
  }
}

TEST(NetTableTrv_RelationRessourceEleve, EnregistrementCourantEtGenreInconnu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), RelationRessourceEleveEssaiDeclarer);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeClasse classe{};
  classe.Nom = u"6A";
  const uint32_t numeroClasse = CreerLigne(*base->XiClasse(), classe);
  TypeRelationRessourceEleve relation{};
  relation.Ident = 6;
  relation.GenreRessource = TypeGenreRessource::Classe;
  relation.NumeroRessource = numeroClasse;
  relation.NumeroEleve = numeroEleve;
  relation.DateDebut = 2.0;
  relation.DateFin = 4.0;
  const std::string hex = contexte.Ecrire(u"RELATIONRESSOURCEELEVE", &relation);
  EXPECT_EQ(hex, "06000000" "02" + HexCardinal(classe.Ident) + HexCardinal(eleve.Ident) +
                     "0000000000000040" "0000000000001040");
  TypeRelationRessourceEleve lu{};
  contexte.Lire(u"RELATIONRESSOURCEELEVE", hex, &lu);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(lu.NumeroRessource, numeroClasse);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.DateDebut, 2.0);
  EXPECT_EQ(lu.DateFin, 4.0);
  // A kind beyond the rooms: no resource, "Ressource inexistante", both ways.
  auto* net = dynamic_cast<TNetRelationRessourceEleve*>(contexte.NetXi(u"RELATIONRESSOURCEELEVE"));
  ASSERT_NE(net, nullptr);
  TypeNetRelationRessourceEleve stocke{6, 5, classe.Ident, eleve.Ident, 2.0, 4.0};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.NumeroRessource, 0u);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_NE(MessagesErreur(erreur).find("Ressource inexistante"), std::string::npos) << MessagesErreur(erreur);
  relation.GenreRessource = static_cast<TypeGenreRessource>(5);
  TypeNetRelationRessourceEleve ecrit{};
  net->ConvertirVersNet(relation, ecrit, erreur, 1, 0);
  const uint32_t identRessource = ecrit.IdentRessource;
  EXPECT_EQ(identRessource, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("Ressource inexistante"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_RelationRessourceEleve, EmploiDuTempsAvantVingtSansDates) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({17}), RelationRessourceEleveEssaiDeclarer);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeClasse classe{};
  classe.Nom = u"5B";
  const uint32_t numeroClasse = CreerLigne(*base->XiClasse(), classe);
  TypeRelationRessourceEleve defaut{};
  base->XiRelationRessourceEleve()->InitialiserArticle(defaut);
  TypeRelationRessourceEleve lu{};
  lu.DateDebut = 99.0;
  lu.DateFin = 99.0;
  contexte.Lire(u"RELATIONRESSOURCEELEVE", "03000000" "02" + HexCardinal(classe.Ident) + HexCardinal(eleve.Ident),
                &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroRessource, numeroClasse);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.DateDebut, defaut.DateDebut);
  EXPECT_EQ(lu.DateFin, defaut.DateFin);
  EXPECT_EQ(lu.DateFin, CDateFinOuverte);
}

}  // namespace NetTableTrv_RelationRessourceEleveTest
