#include "queries/RequetesVisuVlm_InfosBrevetEleve.h"

#include <gtest/gtest.h>

#include "queries/tests/CompetencesEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"

namespace RequetesVisuVlm_InfosBrevetEleveTest {

namespace {

using namespace CompetencesEssai;

struct CasEtat {
  uint32_t etat;
  bool nonRempli;
  const char* texte;
};

const CasEtat kCasEtats[] = {
    {1, false, "Validé"},  {2, false, "Non validé"}, {3, true, "Absent"},
    {0, true, "Non rempli"}, {4, true, "Non rempli"}, {0, false, ""},
};

TEST(RequetesVisuVlm_InfosBrevetEleve, TexteEtatValidation) {
  auto base = NouvelleBaseXiTrvEssai();
  TRequetesVisuInfosBrevetEleve requetes(base->XiInfosBrevetEleve(), base->XiAvisChefDEtablissement(), nullptr);
  for (const CasEtat& c : kCasEtats)
    EXPECT_EQ(VersUtf8(requetes.TexteEtatValidation(c.etat, c.nonRempli)), c.texte) << c.etat;
}

TEST(RequetesVisuVlm_InfosBrevetEleve, AvisEtEvaluationA2AuPalierP3) {
  auto base = NouvelleBaseXiTrvEssai();
  TRequetesVisuInfosBrevetEleve requetes(base->XiInfosBrevetEleve(), base->XiAvisChefDEtablissement(), nullptr);
  const uint32_t p2 = Palier(*base, u"P2", u"Palier 2");
  const uint32_t p3 = Palier(*base, u"P3", u"Palier 3");
  TypeAvisChefDEtablissement avis{};
  avis.Libelle = u"Très favorable";
  const uint32_t numeroAvis = CreerLigne(*base->XiAvisChefDEtablissement(), avis);
  const uint32_t eleve = Eleve(*base, u"Durand");
  const uint32_t autre = Eleve(*base, u"Petit");
  TypeInfosBrevetEleve infos{};
  infos.NumeroEleve = eleve;
  infos.NumeroPalier = p3;
  infos.NumeroAvisChefDEtablissement = numeroAvis;
  infos.EvaluationA2LangueRegionale = 2;
  CreerLigne(*base->XiInfosBrevetEleve(), infos);
  // Another pupil's record at another stage only.
  infos.NumeroEleve = autre;
  infos.NumeroPalier = p2;
  CreerLigne(*base->XiInfosBrevetEleve(), infos);

  EXPECT_EQ(VersUtf8(requetes.AvisChefDEtablissement(eleve, true)), "Très favorable");
  EXPECT_EQ(VersUtf8(requetes.AvisChefDEtablissement(autre, true)), "Avis non rempli");
  EXPECT_EQ(requetes.AvisChefDEtablissement(autre, false), u"");
  EXPECT_EQ(VersUtf8(requetes.EtatEvaluationA2(eleve, true)), "Non validé");
  EXPECT_EQ(VersUtf8(requetes.EtatEvaluationA2(autre, true)), "Non rempli");
  EXPECT_EQ(requetes.EtatEvaluationA2(autre, false), u"");
}

}  // namespace

}  // namespace RequetesVisuVlm_InfosBrevetEleveTest
