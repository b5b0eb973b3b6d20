#include "queries/Requetes_CompetenceEleve.h"

#include <gtest/gtest.h>

#include "queries/RequetesVlm_Eleve.h"
#include "queries/RequetesVlm_Groupe.h"
#include "queries/Requetes_ServiceNotation.h"
#include "queries/tests/CompetencesEssai.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

namespace Requetes_CompetenceEleveTest {

namespace {

using namespace CompetencesEssai;

class Requetes_CompetenceEleveTest : public ::testing::Test {
 protected:
  Requetes_CompetenceEleveTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Requetes(Base->XiNiveauDAcquisition(), Base->XiPalier(), Base->XiPilierDeCompetence(),
                 Base->XiRelationPalierPilierDeCompetence(), Base->XiElementPilierDeCompetence(),
                 Base->XiCompetence(), Base->XiSousItem(), Base->XiMatiere(), Base->XiEleve(),
                 Base->XiRelationElevePilierDeCompetence(), Base->XiRelationEleveElementPilier(),
                 Base->XiRelationEleveCompetence(), Base->XiRelationEleveSousItem(), Base->XiEvaluation(),
                 Base->XiRelationEvaluationSousItem(), Base->XiRelationEvaluationEleve(),
                 Base->XiRelationClassePilierDeCompetence(), Base->XiInfosBrevetEleve(), Base->XiService(),
                 Base->XiEvaluationHistorique(), Base->ParametresAnnee(), nullptr, nullptr) {
    P2 = Palier(*Base, u"P2", u"Palier 2");
    P3 = Palier(*Base, u"P3", u"Palier 3");
    Math = Pilier(*Base, u"MATH", u"Mathématiques");
    LVE = Pilier(*Base, u"LVE-A2", u"Langue vivante");
    E = Eleve(*Base, u"Girard");
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesCompetenceEleve Requetes;
  uint32_t P2 = 0, P3 = 0, Math = 0, LVE = 0, E = 0;
};

TEST_F(Requetes_CompetenceEleveTest, DateDerniereSaisieDeChaqueSource) {
  EXPECT_EQ(Requetes.DateDerniereSaisieCompetences(E), 0.0);
  TDateTime date = EncodeDate(2025, 9, 10);
  const auto plusTard = [&date]() { return date += 1; };

  const uint32_t validation = Validation(*Base, E, Math, P3, 0, plusTard());
  EXPECT_EQ(Requetes.DateDerniereSaisieCompetences(E), date);

  TypeRelationEleveElementPilier element{};
  element.NumeroEleve = E;
  element.NumeroRelationElevePilier = validation;
  element.NumeroElementPilier = Element(*Base, Math, P3, 1);
  element.Date = plusTard();
  CreerLigne(*Base->XiRelationEleveElementPilier(), element);
  EXPECT_EQ(Requetes.DateDerniereSaisieCompetences(E), date);

  const uint32_t competence = Competence(*Base, element.NumeroElementPilier, 1);
  TypeRelationEleveCompetence resultatCompetence{};
  resultatCompetence.NumeroEleve = E;
  resultatCompetence.NumeroCompetence = competence;
  resultatCompetence.NumeroRelationElevePilier = validation;
  resultatCompetence.DateEvaluation = plusTard();
  CreerLigne(*Base->XiRelationEleveCompetence(), resultatCompetence);
  EXPECT_EQ(Requetes.DateDerniereSaisieCompetences(E), date);

  const uint32_t sousItem = SousItem(*Base, competence, 1);
  TypeRelationEleveSousItem resultatSousItem{};
  resultatSousItem.NumeroEleve = E;
  resultatSousItem.NumeroSousItem = sousItem;
  resultatSousItem.NumeroRelationElevePilier = validation;
  resultatSousItem.Date = plusTard();
  CreerLigne(*Base->XiRelationEleveSousItem(), resultatSousItem);
  EXPECT_EQ(Requetes.DateDerniereSaisieCompetences(E), date);

  TypeInfosBrevetEleve infos{};
  infos.NumeroEleve = E;
  infos.NumeroPalier = P3;
  infos.DateAttestationSocle = plusTard();
  CreerLigne(*Base->XiInfosBrevetEleve(), infos);
  EXPECT_EQ(Requetes.DateDerniereSaisieCompetences(E), date);

  // A result dates from its evaluation's validation, current or former.
  TypeEvaluation evaluation{};
  evaluation.DateValidation = plusTard();
  evaluation.IdentifiantGUID = NouveauGUID();
  TypeRelationEvaluationSousItem lien{};
  lien.GenreEvaluation = tGE_Evaluation;
  lien.NumeroEvaluation = CreerLigne(*Base->XiEvaluation(), evaluation);
  lien.NumeroSousItem = sousItem;
  TypeRelationEvaluationEleve resultat{};
  resultat.NumeroEleve = E;
  resultat.NumeroRelationEvaluationSousItem = CreerLigne(*Base->XiRelationEvaluationSousItem(), lien);
  CreerLigne(*Base->XiRelationEvaluationEleve(), resultat);
  EXPECT_EQ(Requetes.DateDerniereSaisieCompetences(E), date);

  TypeEvaluationHistorique historique{};
  historique.DateValidation = plusTard();
  historique.IdentifiantGUID = NouveauGUID();
  lien.GenreEvaluation = tGE_EvaluationHistorique;
  lien.NumeroEvaluation = CreerLigne(*Base->XiEvaluationHistorique(), historique);
  resultat.NumeroRelationEvaluationSousItem = CreerLigne(*Base->XiRelationEvaluationSousItem(), lien);
  CreerLigne(*Base->XiRelationEvaluationEleve(), resultat);
  EXPECT_EQ(Requetes.DateDerniereSaisieCompetences(E), date);

  // An earlier date does not replace the maximum.
  Validation(*Base, E, LVE, P3, 0, EncodeDate(2025, 9, 1));
  EXPECT_EQ(Requetes.DateDerniereSaisieCompetences(E), date);
  EXPECT_EQ(Requetes.DateDerniereSaisieCompetences(Eleve(*Base, u"Autre")), 0.0);
  EXPECT_EQ(Requetes.DateDerniereSaisieCompetences(0), 0.0);
}

TEST_F(Requetes_CompetenceEleveTest, ServicesEvaluesHorsLangue) {
  TypeListeCardinal services;
  Requetes.ServicesEvaluesDEleve(Math, E, services);
  ASSERT_EQ(services.Count(), 1);
  EXPECT_EQ(services.Element(0), 0u);
}

TEST(Requetes_CompetenceEleve, ServicesEvaluesEnLangue) {
  auto base = NouvelleBaseXiTrvEssai();
  TBaseXiTrv& b = *base;
  TRequetesEleveVlm eleves(b.XiRelationRessourceEleve(), b.XiRelationGroupeComposante(), b.XiClasse(), b.XiEleve(),
                           b.XiPartieDeClasse(), b.XiGroupe(), b.XiEtablissementBase(),
                           b.XiRelationPersonnelRessource(), b.ParametresAnnee(), nullptr);
  TRequetesGroupeVlm groupes(b.XiClasse(), b.XiGroupe(), b.XiNiveau(), b.XiPartieDeClasse(),
                             b.XiRelationGroupeComposante(), b.XiRelationPersonnelRessource(), b.ParametresAnnee(),
                             &eleves);
  TRequetesServiceNotation services(
      b.XiClasse(), b.XiDevoir(), b.XiService(), b.XiPeriodeNotation(), b.XiRelationDevoirService(), b.XiMatiere(),
      b.XiRelationEleveService(), b.XiRelationPeriodeNotationService(), b.XiRelationPeriodeNotationClasse(),
      b.XiRelationProfMetaMatiere(), b.XiRelationNiveauMetaMatiere(), b.XiRelationNiveauPeriodeNotation(),
      b.XiMetaMatiere(), b.ParametresAnnee(), b.ParametresBrevet(), &eleves, &groupes);
  TRequetesCompetenceEleve requetes(
      b.XiNiveauDAcquisition(), b.XiPalier(), b.XiPilierDeCompetence(), b.XiRelationPalierPilierDeCompetence(),
      b.XiElementPilierDeCompetence(), b.XiCompetence(), b.XiSousItem(), b.XiMatiere(), b.XiEleve(),
      b.XiRelationElevePilierDeCompetence(), b.XiRelationEleveElementPilier(), b.XiRelationEleveCompetence(),
      b.XiRelationEleveSousItem(), b.XiEvaluation(), b.XiRelationEvaluationSousItem(), b.XiRelationEvaluationEleve(),
      b.XiRelationClassePilierDeCompetence(), b.XiInfosBrevetEleve(), b.XiService(), b.XiEvaluationHistorique(),
      b.ParametresAnnee(), &eleves, &services);
  const uint32_t lve = Pilier(b, u"LVE-A2", u"Langue vivante");
  const uint32_t classe = Classe(b, u"3D");
  const uint32_t eleve = Eleve(b, u"Roux");
  Appartenance(b, eleve, TypeGenreRessource::Classe, classe);
  const uint32_t anglais = Service(b, Matiere(b, u"Anglais", true), classe, 0);
  const uint32_t histoire = Service(b, Matiere(b, u"Histoire"), classe, 0);
  TypeListeCardinal liste;
  requetes.ServicesEvaluesDEleve(lve, eleve, liste);
  EXPECT_EQ(liste.Count(), 2);
  EXPECT_TRUE(liste.Contient(anglais) && liste.Contient(histoire));
  requetes.ServicesEvaluesDEleve(lve, Eleve(b, u"Sans classe"), liste);
  EXPECT_EQ(liste.Count(), 0);
}

TEST_F(Requetes_CompetenceEleveTest, ValidationP3DansMatiereLangue) {
  TypeMetaMatiere meta{};
  meta.Libelle = u"LV1";
  const uint32_t lv1 = CreerLigne(*Base->XiMetaMatiere(), meta);
  meta.Libelle = u"LV2";
  const uint32_t lv2 = CreerLigne(*Base->XiMetaMatiere(), meta);
  const uint32_t classe = Classe(*Base, u"3C");
  const uint32_t espagnol = Service(*Base, Matiere(*Base, u"Espagnol", true, lv2), classe, 0);
  const uint32_t anglais = Service(*Base, Matiere(*Base, u"Anglais", true, lv1), classe, 0);
  EXPECT_EQ(Requetes.ValidationP3DansMatiereLangue(E), 0u);
  Validation(*Base, E, LVE, P3, espagnol);
  Validation(*Base, E, LVE, P2, anglais);
  EXPECT_EQ(Requetes.ValidationP3DansMatiereLangue(E), 0u);
  const uint32_t attendue = Validation(*Base, E, LVE, P3, anglais);
  EXPECT_EQ(Requetes.ValidationP3DansMatiereLangue(E), attendue);
  EXPECT_EQ(Requetes.ValidationP3DansMatiereLangue(0), 0u);
}

}  // namespace

}  // namespace Requetes_CompetenceEleveTest
