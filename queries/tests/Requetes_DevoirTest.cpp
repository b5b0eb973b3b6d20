// The assessments of a grading service.
#include "queries/Requetes_Devoir.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "queries/tests/NotationEssai.h"

namespace Requetes_DevoirTest {

namespace {

TDateTime D(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

class Requetes_DevoirTest : public ::testing::Test {
 protected:
  Requetes_DevoirTest() {
    Classe = e.Classe(u"3A");
    Prof = e.Professeur(u"Martin");
    AutreProf = e.Professeur(u"Petit");
    Service = e.Service(e.Matiere(u"SVT"), Classe, 0, Prof);
    T1 = e.Predefinies[pnTrimestre1];
    T2 = e.Predefinies[pnTrimestre2];
    e.LierPeriodeClasse(T1, Classe, true);
    e.LierPeriodeClasse(T2, Classe, false);
    Ouvert = e.Devoir(Service, D(2026, 1, 12));
    LienOuvert = e.LierDevoirService(Ouvert, Service, T2);
    Clos = e.Devoir(Service, D(2025, 10, 13));
    e.LierDevoirService(Clos, Service, T1);
  }

  TypeEnsembleCardinal Devoirs(uint32_t AService, uint32_t AOptions, const TypeEnsembleCardinal& AProfs = {}) {
    TypeEnsembleCardinal devoirs;
    e.Devoirs->DevoirsDeService(AService, AOptions, AProfs, devoirs);
    return devoirs;
  }

  TNotationEssai e;
  uint32_t Classe = 0, Prof = 0, AutreProf = 0, Service = 0, T1 = 0, T2 = 0, Ouvert = 0, LienOuvert = 0, Clos = 0;
};

TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> AValeurs) {
  TypeEnsembleCardinal ensemble;
  for (const uint32_t valeur : AValeurs) ensemble.Ajouter(valeur);
  return ensemble;
}

}  // namespace

TEST_F(Requetes_DevoirTest, DevoirsDuServiceEtPeriodesCloturees) {
  EXPECT_EQ(Devoirs(Service, 0).Count(), 2);
  const TypeEnsembleCardinal ouverts = Devoirs(Service, cDevoirsSansPeriodesCloturees);
  ASSERT_EQ(ouverts.Count(), 1);
  EXPECT_EQ(ouverts.Element(0), Ouvert);
  TypeEnsembleCardinal liens;
  e.Devoirs->RelationsDevoirDeService(Service, cDevoirsSansPeriodesCloturees, {}, liens);
  ASSERT_EQ(liens.Count(), 1);
  EXPECT_EQ(liens.Element(0), LienOuvert);
  // A teacher filter that the service's teachers do not meet takes nothing.
  EXPECT_EQ(Devoirs(Service, 0, Ensemble({AutreProf})).Count(), 0);
  EXPECT_EQ(Devoirs(Service, 0, Ensemble({AutreProf, Prof})).Count(), 2);
}

TEST_F(Requetes_DevoirTest, SousServicesRattachesEtServiceDeGroupe) {
  const uint32_t sous = e.Service(e.Matiere(u"BIO"), Classe, 0, Prof, Service, GS_SousMatiere);
  const uint32_t devoirSous = e.Devoir(sous, D(2026, 1, 20));
  e.LierDevoirService(devoirSous, sous, T2);
  const uint32_t rattache = e.Service(e.Matiere(u"SVT-TP"), Classe, 0, Prof);
  TypeService record = e.LireService(rattache);
  record.IdentServiceRattachement = e.LireService(Service).Ident;
  e.ModifierService(rattache, record);
  const uint32_t devoirRattache = e.Devoir(rattache, D(2026, 1, 21));
  e.LierDevoirService(devoirRattache, rattache, T2);

  EXPECT_FALSE(Devoirs(Service, 0).Contient(devoirSous));
  EXPECT_TRUE(Devoirs(Service, cDevoirsAvecSousServices).Contient(devoirSous));
  EXPECT_FALSE(Devoirs(Service, cDevoirsAvecSousServices).Contient(devoirRattache));
  EXPECT_TRUE(Devoirs(Service, cDevoirsAvecServicesRattaches).Contient(devoirRattache));
  EXPECT_EQ(Devoirs(Service, cDevoirsAvecSousServices | cDevoirsAvecServicesRattaches).Count(), 4);

  const uint32_t groupe = e.Groupe(u"G");
  const uint32_t pere = e.Service(e.Matiere(u"LATIN"), 0, groupe, Prof);
  const uint32_t fils = e.Service(e.Matiere(u"LATIN"), Classe, groupe, Prof, pere);
  const uint32_t devoirFils = e.Devoir(fils, D(2026, 1, 22));
  e.LierDevoirService(devoirFils, fils, T2);
  const TypeEnsembleCardinal duPere = Devoirs(pere, 0);
  ASSERT_EQ(duPere.Count(), 1);
  EXPECT_EQ(duPere.Element(0), devoirFils);
}

TEST_F(Requetes_DevoirTest, ServiceSansDevoirEtServiceInexistant) {
  EXPECT_FALSE(e.Devoirs->ServiceSansDevoir(Service));
  const uint32_t vide = e.Service(e.Matiere(u"EPS"), Classe, 0, Prof);
  EXPECT_TRUE(e.Devoirs->ServiceSansDevoir(vide));
  // The assessments of a sub-service count for its subject service.
  const uint32_t sous = e.Service(e.Matiere(u"NATATION"), Classe, 0, Prof, vide, GS_SousMatiere);
  e.LierDevoirService(e.Devoir(sous, D(2026, 2, 2)), sous, T2);
  EXPECT_FALSE(e.Devoirs->ServiceSansDevoir(vide));
  EXPECT_TRUE(e.Devoirs->ServiceSansDevoir(9999));
  TypeEnsembleCardinal devoirs;
  EXPECT_THROW(e.Devoirs->DevoirsDeService(9999, 0, {}, devoirs), Exception);
}

}  // namespace Requetes_DevoirTest
