#include "queries/RequetesVisuVlm_Competence.h"

#include <gtest/gtest.h>

#include "queries/RequetesVisuVlm_ServiceNotation.h"
#include "queries/tests/CompetencesEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

namespace RequetesVisuVlm_CompetenceTest {

namespace {

using namespace CompetencesEssai;

class RequetesVisuVlm_CompetenceTest : public ::testing::Test {
 protected:
  RequetesVisuVlm_CompetenceTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Services(Base->XiService(), Base->XiMatiere(), Base->XiSousMatiere(), nullptr),
        Requetes(Base->XiNiveauDAcquisition(), Base->XiPalier(), Base->XiPilierDeCompetence(),
                 Base->XiRelationPalierPilierDeCompetence(), Base->XiElementPilierDeCompetence(),
                 Base->XiCompetence(), Base->XiSousItem(), Base->XiRelationClassePilierDeCompetence(),
                 Base->XiRelationElevePilierDeCompetence(), Base->XiRelationEleveElementPilier(),
                 Base->XiRelationEleveCompetence(), Base->XiRelationRessourceEleve(), Base->XiEleve(),
                 Base->XiInfosBrevetEleve(), Base->ParametresBrevet(), &Services) {
    P1 = Palier(*Base, u"P1", u"Palier 1");
    P2 = Palier(*Base, u"P2", u"Palier 2");
    P3 = Palier(*Base, u"P3", u"Palier 3", u"A2");
    Math = Pilier(*Base, u"MATH", u"Mathématiques et culture scientifique");
    LVE = Pilier(*Base, u"LVE-A2", u"Langue vivante étrangère");
    Infcom = Pilier(*Base, u"INFCOM", u"Maîtrise des techniques usuelles");
    Perso = Pilier(*Base, u"PERSO", u"Pilier de l'établissement");
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesVisuServiceNotation Services;
  TRequetesVisuCompetence Requetes;
  uint32_t P1 = 0, P2 = 0, P3 = 0;
  uint32_t Math = 0, LVE = 0, Infcom = 0, Perso = 0;
};

TEST_F(RequetesVisuVlm_CompetenceTest, CodeEtLibelleDeCompetence) {
  const uint32_t element = Element(*Base, Math, P3, 2, u"Pratiquer une démarche scientifique");
  const uint32_t competence = Competence(*Base, element, 3, u"Raisonner");
  EXPECT_EQ(Requetes.CodeCompetence(competence), u"M2.3");
  EXPECT_EQ(Requetes.LibelleCompetence(competence), u"Raisonner");
  EXPECT_EQ(Requetes.CodeEtLibelleCompetence(competence), u"M2.3 Raisonner");
  EXPECT_EQ(VersUtf8(Requetes.LibelleElementPilier(element)), "Pratiquer une démarche scientifique");
  // A pillar of the school's own has no letter.
  EXPECT_EQ(Requetes.CodeCompetence(Competence(*Base, Element(*Base, Perso, P3, 1), 4)), u"1.4");
  EXPECT_EQ(Requetes.CodeCompetence(competence + 10), u"");
  EXPECT_EQ(Requetes.CodeEtLibelleCompetence(competence + 10), u"");
}

TEST_F(RequetesVisuVlm_CompetenceTest, CodeDeSousItem) {
  const uint32_t sousItemMath = SousItem(*Base, Competence(*Base, Element(*Base, Math, P3, 1), 2), 5, u"Calculer");
  EXPECT_EQ(Requetes.CodeSousItem(P3, sousItemMath), u"M1.2.5");
  EXPECT_EQ(Requetes.CodeEtLibelleSousItem(P3, sousItemMath), u"M1.2.5 Calculer");
  EXPECT_EQ(Requetes.LibelleSousItem(sousItemMath), u"Calculer");
  // The information pillar's own codes at the stages P2 to P4.
  const uint32_t sousItemInfcom =
      SousItem(*Base, Competence(*Base, Element(*Base, Infcom, P2, 3), 1), 4, u"Saisir", u"B2i.4");
  EXPECT_EQ(Requetes.CodeSousItem(P2, sousItemInfcom), u"B2i.4");
  EXPECT_EQ(Requetes.CodeSousItem(P3, sousItemInfcom), u"B2i.4");
  EXPECT_EQ(Requetes.CodeSousItem(P1, sousItemInfcom), u"C3.1.4");
  EXPECT_EQ(Requetes.CodeSousItem(P3, sousItemInfcom + 10), u"");
  EXPECT_EQ(Requetes.CodeEtLibelleSousItem(P3, sousItemInfcom + 10), u"");
}

TEST_F(RequetesVisuVlm_CompetenceTest, LibellesDePalierEtDePilier) {
  EXPECT_EQ(Requetes.LibellePalier(P3, false), u"Palier 3");
  EXPECT_EQ(Requetes.LibellePalier(P3, true), u"A2");
  EXPECT_EQ(Requetes.LibellePalier(P2, true), u"Palier 2");
  EXPECT_EQ(Requetes.EquivalencePalier(P3), u"A2");
  EXPECT_EQ(Requetes.EquivalencePalier(P2), u"");
  EXPECT_EQ(Requetes.LibellePalier(0, true), u"");
  EXPECT_EQ(VersUtf8(Requetes.LibellePilierSelonPalier(Math, P1)), "Les principaux éléments de mathématiques");
  EXPECT_EQ(VersUtf8(Requetes.LibellePilierSelonPalier(Math, P2)), "Les principaux éléments de mathématiques");
  EXPECT_EQ(VersUtf8(Requetes.LibellePilierSelonPalier(Math, P3)), "Mathématiques et culture scientifique");
  EXPECT_EQ(VersUtf8(Requetes.LibellePilierSelonPalier(LVE, P1)), "Langue vivante étrangère");
  EXPECT_EQ(Requetes.LibellePilier(0), u"");
}

TEST_F(RequetesVisuVlm_CompetenceTest, LibellePilierAuPalier) {
  const uint32_t service = Service(*Base, Matiere(*Base, u"Anglais", true), Classe(*Base, u"3A"), 0);
  Chaine texte = u"avant";
  Requetes.LibellePilierAuPalier(LVE, P3, service, texte);
  EXPECT_EQ(VersUtf8(texte), "Langue vivante étrangère (Anglais) au A2");
  Requetes.LibellePilierAuPalier(LVE, P3, 0, texte);
  EXPECT_EQ(VersUtf8(texte), "Langue vivante étrangère au A2");
  // Neither the subject nor the equivalence for another pillar.
  Requetes.LibellePilierAuPalier(Math, P2, service, texte);
  EXPECT_EQ(VersUtf8(texte), "Les principaux éléments de mathématiques au Palier 2");
  Requetes.LibellePilierAuPalier(Math, P3, service, texte);
  EXPECT_EQ(VersUtf8(texte), "Mathématiques et culture scientifique au Palier 3");
  Requetes.LibellePilierAuPalier(Math, 0, service, texte);
  EXPECT_EQ(texte, u"");
  Requetes.LibellePilierAuPalier(0, P3, service, texte);
  EXPECT_EQ(texte, u"");
}

TEST_F(RequetesVisuVlm_CompetenceTest, NiveauDAcquisitionEtObservation) {
  TypeNiveauDAcquisition niveau{};
  niveau.Libelle = u"Maîtrise satisfaisante";
  niveau.Ordre = 42;
  const uint32_t numeroNiveau = CreerLigne(*Base->XiNiveauDAcquisition(), niveau);
  EXPECT_EQ(VersUtf8(Requetes.LibelleNiveauDAcquisition(numeroNiveau, true)), "Maîtrise satisfaisante");
  EXPECT_EQ(VersUtf8(Requetes.LibelleNiveauDAcquisition(0, true)), "Aucune évaluation");
  EXPECT_EQ(Requetes.LibelleNiveauDAcquisition(0, false), u"");

  TypeRelationElevePilierDeCompetence validation{};
  validation.NumeroEleve = Eleve(*Base, u"Martin");
  validation.NumeroPilierDeCompetence = Math;
  validation.NumeroPalier = P3;
  validation.Observation = u"Bon travail.\r\nDoit persévérer.";
  const uint32_t numero = CreerLigne(*Base->XiRelationElevePilierDeCompetence(), validation);
  EXPECT_EQ(VersUtf8(Requetes.ObservationPilierEleve(numero, true)), "Bon travail. Doit persévérer.");
  EXPECT_EQ(VersUtf8(Requetes.ObservationPilierEleve(numero, false)), "Bon travail.\r\nDoit persévérer.");
  EXPECT_EQ(Requetes.ObservationPilierEleve(numero + 1, false), u"");
}

}  // namespace

}  // namespace RequetesVisuVlm_CompetenceTest
