// The imported groups: the name unique within a base establishment, the
// finders, the non-null references and the defaults of a new row.
#include "tables/administrative-import/TableTrv_GroupeGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/reference/tests/BaseElevesEssai.h"

namespace TableTrv_GroupeGEPTest {

namespace {

TEST(TableTrv_GroupeGEP, NomUniqueParEtablissementBase) {
  TBaseElevesEssai base;
  base.CreerArticlesReserves();
  const uint32_t principal = base.X->EtablissementsBase->GetEtablissementPrincipal();
  const uint32_t annexe = base.CreerEtablissementBaseSecondaire();
  const uint32_t g1 = base.CreerGroupeGEP(u"3A-ALL", principal);
  const uint32_t g2 = base.CreerGroupeGEP(u"3A-ALL", annexe);
  EXPECT_NE(g1, g2);
  EXPECT_THROW(base.CreerGroupeGEP(u"3A-ALL", principal), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerGroupeGEP(u"3A-ALL", annexe), EExceptionCreationImpossible);

  const struct {
    uint32_t EtablissementBase;
    const char16_t* Nom;
    uint32_t Numero;
  } kCas[] = {{principal, u"3A-ALL", g1}, {annexe, u"3A-ALL", g2}, {principal, u"3A", 0},
              {annexe + 1, u"3A-ALL", 0}, {0, u"3A-ALL", 0}};
  for (const auto& c : kCas)
    EXPECT_EQ(base.X->GroupesGEP->GetNumeroGroupeGEP(c.EtablissementBase, c.Nom), c.Numero)
        << c.EtablissementBase << " " << Utf8Eleves(c.Nom);
}

TEST(TableTrv_GroupeGEP, ValeursParDefautEtReferences) {
  TBaseElevesEssai base;
  TypeGroupeGEP groupe;
  base.X->GroupesGEP->InitialiserArticle(groupe);
  EXPECT_EQ(groupe.NumeroEtablissementBase, 0u);
  EXPECT_EQ(groupe.NumeroContrat, 0u);
  // Neither reference may be null.
  EXPECT_THROW(base.CreerGroupeGEP(u"G"), EExceptionReferencementInvalide);

  base.CreerArticlesReserves();
  base.X->GroupesGEP->InitialiserArticle(groupe);
  EXPECT_EQ(groupe.NumeroEtablissementBase, base.X->EtablissementsBase->GetEtablissementPrincipal());
  EXPECT_EQ(groupe.NumeroContrat, base.X->Contrats->NumeroContratVide());
  EXPECT_NE(groupe.NumeroContrat, 0u);
  EXPECT_EQ(groupe.Effectif, 0u);
  EXPECT_FALSE(groupe.Traite);
  const uint32_t numero = base.CreerGroupeGEP(u"G");
  EXPECT_NE(numero, 0u);
  EXPECT_TRUE(base.X->GroupesGEP->EstModifiable(numero));
  EXPECT_TRUE(base.X->GroupesGEP->EstSupprimable(numero));
  EXPECT_THROW(base.X->Contrats->Supprimer(groupe.NumeroContrat), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_GroupeGEP, GroupesDeContrat) {
  TBaseElevesEssai base;
  base.CreerArticlesReserves();
  const uint32_t vide = base.X->Contrats->NumeroContratVide();
  const uint32_t prive = base.CreerContrat(u"PRI");
  const uint32_t g1 = base.CreerGroupeGEP(u"B");
  const uint32_t g2 = base.CreerGroupeGEP(u"A");
  TypeGroupeGEP groupe;
  base.X->GroupesGEP->LireArticle(g1, groupe);
  groupe.NumeroContrat = prive;
  base.X->GroupesGEP->Modifier(g1, groupe);
  const uint32_t g3 = base.CreerGroupeGEP(u"C");
  EXPECT_EQ(VecteurEleves(base.X->GroupesGEP->GetGroupesGEPDeContrat(vide)), (std::vector<uint32_t>{g2, g3}));
  EXPECT_EQ(VecteurEleves(base.X->GroupesGEP->GetGroupesGEPDeContrat(prive)), (std::vector<uint32_t>{g1}));
  EXPECT_TRUE(VecteurEleves(base.X->GroupesGEP->GetGroupesGEPDeContrat(prive + 1)).empty());
}

}  // namespace

}  // namespace TableTrv_GroupeGEPTest
