// Incident-file elements: the file and the row designated by kind, the
// finders by file and by row, the files of a row for an object, and whether
// an element is alone in a file opened for it.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/teaching/tests/VieScolaireEssai.h"

namespace TableTrv_ElementDossierTest {

using V = std::vector<uint32_t>;

namespace {

struct TElementsEssai {
  TElementsEssai()
      : eleve(essai.CreerEleve(u"DURAND")),
        objet(essai.CreerObjet(u"Violence")),
        autreObjet(essai.CreerObjet(u"Retards")),
        naturePunition(essai.CreerNaturePunition(u"Retenue", GP_Retenues)),
        natureSanction(essai.CreerNatureSanction(u"Blâme", GS_Blame)),
        absence(essai.A.CreerAbsence(eleve, 10, 12)) {}

  TVieScolaireEssai essai;
  uint32_t eleve, objet, autreObjet, naturePunition, natureSanction, absence;
};

}  // namespace

TEST(TableTrv_ElementDossier, ReferencesParGenre) {
  TElementsEssai e;
  const uint32_t dossier = e.essai.CreerDossier(e.eleve, e.objet);
  // The number of an absence, but of no sanction.
  EXPECT_THROW(e.essai.CreerElement(dossier, GE_Sanction, e.absence), EExceptionReferencementInvalide);
  EXPECT_NE(e.essai.CreerElement(dossier, GE_Absence, e.absence), 0u);
  EXPECT_THROW(e.essai.CreerElement(0, GE_Absence, e.absence), EExceptionReferencementInvalide);
  EXPECT_THROW(e.essai.CreerElement(dossier, GE_Absence, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(e.essai.CreerElement(dossier + 1, GE_Absence, e.absence), EExceptionReferencementInvalide);
  const uint32_t retard = e.essai.A.CreerRetard(e.eleve, 3);
  const uint32_t dispense = e.essai.CreerDispense(e.eleve, e.essai.CreerMatiere(u"EPS"), 45000, 45001);
  const uint32_t communication = e.essai.A.M.CreerCommunication(e.eleve, 45000);
  EXPECT_NE(e.essai.CreerElement(dossier, GE_Retard, retard), 0u);
  EXPECT_NE(e.essai.CreerElement(dossier, GE_Dispense, dispense), 0u);
  EXPECT_NE(e.essai.CreerElement(dossier, GE_Communication, communication), 0u);
  EXPECT_THROW(e.essai.CreerElement(dossier, GE_Dispense, dispense + 1), EExceptionReferencementInvalide);
}

TEST(TableTrv_ElementDossier, NiLaLigneNiLeDossierNePartentAvantLElement) {
  TElementsEssai e;
  const uint32_t dossier = e.essai.CreerDossier(e.eleve, e.objet);
  const uint32_t punition = e.essai.CreerPunition(e.eleve, e.naturePunition, 45000, e.objet);
  const uint32_t element = e.essai.CreerElement(dossier, GE_Punition, punition);
  EXPECT_THROW(e.essai.Punitions->Supprimer(punition), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(e.essai.Dossiers->Supprimer(dossier), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(e.essai.Elements->Supprimer(element));
  EXPECT_TRUE(e.essai.Punitions->Supprimer(punition));
  EXPECT_TRUE(e.essai.Dossiers->Supprimer(dossier));
}

TEST(TableTrv_ElementDossier, Finders) {
  TElementsEssai e;
  const uint32_t dossier = e.essai.CreerDossier(e.eleve, e.objet);
  const uint32_t autreDossier = e.essai.CreerDossier(e.eleve, e.autreObjet);
  const uint32_t troisieme = e.essai.CreerDossier(e.eleve, e.objet, 45010);
  const uint32_t a = e.essai.CreerElement(dossier, GE_Absence, e.absence);
  const uint32_t b = e.essai.CreerElement(autreDossier, GE_Absence, e.absence);
  // The same row twice in one file is allowed.
  const uint32_t c = e.essai.CreerElement(dossier, GE_Absence, e.absence);
  const uint32_t d = e.essai.CreerElement(troisieme, GE_Absence, e.absence);
  const uint32_t retard = e.essai.A.CreerRetard(e.eleve, 3);
  const uint32_t f = e.essai.CreerElement(dossier, GE_Retard, retard);
  TXiElementDossier& elements = *e.essai.Elements;
  EXPECT_EQ(VecteurVieScolaire(elements.NumerosElementsDeDossier(dossier)), (V{a, c, f}));
  EXPECT_EQ(VecteurVieScolaire(elements.NumerosElementsDeDossier(dossier + 9)), V{});
  EXPECT_EQ(VecteurVieScolaire(elements.NumerosElementsDElement(e.absence, GE_Absence)), (V{a, b, c, d}));
  EXPECT_EQ(VecteurVieScolaire(elements.NumerosElementsDElement(retard, GE_Retard)), (V{f}));
  EXPECT_EQ(VecteurVieScolaire(elements.NumerosElementsDElement(retard, GE_Dispense)), V{});
  // The files of the object, once per element.
  EXPECT_EQ(VecteurVieScolaire(elements.NumerosDossiersDElementEtObjet(e.absence, GE_Absence, e.objet)),
            (V{dossier, dossier, troisieme}));
  EXPECT_EQ(VecteurVieScolaire(elements.NumerosDossiersDElementEtObjet(e.absence, GE_Absence, e.autreObjet)),
            (V{autreDossier}));
  // The row belongs only to files of other objects.
  EXPECT_EQ(VecteurVieScolaire(elements.NumerosDossiersDElementEtObjet(retard, GE_Retard, e.autreObjet)), V{});
}

TEST(TableTrv_ElementDossier, EstSeulElementDeSonDossier) {
  TElementsEssai e;
  TXiElementDossier& elements = *e.essai.Elements;
  const uint32_t dossierPunition = e.essai.CreerDossier(e.eleve, e.objet);
  const uint32_t punition = e.essai.CreerPunition(e.eleve, e.naturePunition, 45000, e.objet);
  const uint32_t elementPunition = e.essai.CreerElement(dossierPunition, GE_Punition, punition);
  EXPECT_TRUE(elements.EstSeulElementDeSonDossier(elementPunition));

  const uint32_t dossierSanction = e.essai.CreerDossier(e.eleve, e.objet, 45001);
  const uint32_t sanction = e.essai.CreerSanction(e.eleve, e.natureSanction, e.objet);
  const uint32_t elementSanction = e.essai.CreerElement(dossierSanction, GE_Sanction, sanction);
  EXPECT_TRUE(elements.EstSeulElementDeSonDossier(elementSanction));

  // An absence element.
  const uint32_t dossierAbsence = e.essai.CreerDossier(e.eleve, e.objet, 45002);
  EXPECT_FALSE(elements.EstSeulElementDeSonDossier(e.essai.CreerElement(dossierAbsence, GE_Absence, e.absence)));
  // A punishment whose object differs from its file's.
  const uint32_t dossierAutre = e.essai.CreerDossier(e.eleve, e.autreObjet);
  EXPECT_FALSE(elements.EstSeulElementDeSonDossier(e.essai.CreerElement(dossierAutre, GE_Punition, punition)));
  // A second element in the file.
  e.essai.CreerElement(dossierPunition, GE_Absence, e.absence);
  EXPECT_FALSE(elements.EstSeulElementDeSonDossier(elementPunition));
  EXPECT_FALSE(elements.EstSeulElementDeSonDossier(elementPunition + 100));
}

}  // namespace TableTrv_ElementDossierTest
