// The cancellations of courses: references (the cause row only for the
// absence cause), the unique key, the weeks by cause, the absences that
// cancel a course and the cancellations by resource absence.
#include "tables/timetable/TableTrv_AnnulationCours.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/AbsencesRessourcesEssai.h"

namespace TableTrv_AnnulationCoursTest {

using G = TypeGenreRessource;

namespace {

TypeDomaine Semaines(uint8_t APremiere, uint8_t ADerniere) { return DomaineCoursEssai(APremiere, ADerniere); }

std::string Liste(std::initializer_list<uint32_t> ANumeros) {
  TypeListeCardinal liste;
  for (uint32_t n : ANumeros) liste.Ajouter(n);
  return TexteListeAbsences(liste);
}

struct TAnnulationsEssai : TAbsencesRessourcesEssai {
  TAnnulationsEssai() {
    Motif = CreerMotif(u"Maladie");
    Prof = CreerProfesseur(u"DUPONT");
    Classe = GroupesEtParties.CreerClasse(u"6A");
    Cours = CreerCours();
    AbsenceProf = CreerAbsence(G::Professeur, Prof, Motif, 10, 20);
    AbsenceClasse = CreerAbsence(G::Classe, Classe, Motif, 10, 20);
  }
  uint32_t Motif, Prof, Classe, Cours, AbsenceProf, AbsenceClasse;
};

}  // namespace

TEST(TableTrv_AnnulationCours, ReferencesEtCleUnique) {
  TAnnulationsEssai essai;
  const uint32_t a = essai.CreerAnnulation(essai.Cours, cacAbsence, essai.AbsenceProf, Semaines(1, 3));
  EXPECT_NE(a, 0u);
  EXPECT_THROW(essai.CreerAnnulation(essai.Cours, cacAbsence, essai.AbsenceProf, Semaines(5, 6)),
               EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerAnnulation(essai.Cours, cacAbsence, 99, Semaines(5, 6)), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAnnulation(0, cacManuelle, 1, Semaines(5, 6)), EExceptionReferencementInvalide);
  // The absence still cancels a course: it cannot go.
  EXPECT_THROW(essai.Absences->Supprimer(essai.AbsenceProf), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(essai.Annulations->EstAnnulationPourAbsence(a));
  EXPECT_THROW(essai.Annulations->EstAnnulationPourAbsence(99), EExceptionArticleInexistant);
  EXPECT_EQ(essai.Annulations->NumeroAnnulation(essai.Cours, cacAbsence, essai.AbsenceProf), a);
  EXPECT_EQ(essai.Annulations->NumeroAnnulation(essai.Cours, cacManuelle, essai.AbsenceProf), 0u);
  TypeDomaine domaine = DomaineComplet;
  essai.Annulations->GetDomaineAnnulation(a, domaine);
  EXPECT_TRUE(domaine == Semaines(1, 3));
  essai.Annulations->GetDomaineAnnulation(99, domaine);
  EXPECT_TRUE(domaine == DomaineVide);
}

TEST(TableTrv_AnnulationCours, DomaineParCauses) {
  TAnnulationsEssai essai;
  const uint32_t c = essai.Cours;
  essai.CreerAnnulation(c, cacAbsence, essai.AbsenceProf, Semaines(1, 1));
  essai.CreerAnnulation(c, cacManuelle, 1, Semaines(2, 2));
  essai.CreerAnnulation(c, cacTemporaire, 1, Semaines(3, 3));
  essai.CreerAnnulation(c, cacPourFairePlace, 1, Semaines(4, 4));
  essai.CreerAnnulation(c, cacSubstitut, 1, Semaines(5, 5));
  essai.CreerAnnulation(c, cacJourFerie, 1, Semaines(6, 6));
  struct Cas {
    uint32_t causes;
    TypeDomaine attendu;
  };
  const Cas cas[] = {{1, Semaines(1, 1)}, {2, Semaines(2, 2)}, {8, Semaines(3, 3)}, {4, Semaines(4, 4)},
                     {15, Semaines(1, 4)}, {0xFFFFFFFF, Semaines(1, 4)}, {0, DomaineVide}};
  for (const Cas& k : cas) {
    TypeDomaine domaine = DomaineComplet;
    essai.Annulations->DomaineAnnulationDeCours(c, k.causes, domaine);
    EXPECT_TRUE(domaine == k.attendu) << k.causes << " " << VersUtf8(domaine.VersChaineCourte());
  }
}

TEST(TableTrv_AnnulationCours, AnnulationsDAbsenceEtDansDomaine) {
  TAnnulationsEssai essai;
  const uint32_t c2 = essai.CreerCours();
  const uint32_t a1 = essai.CreerAnnulation(essai.Cours, cacAbsence, essai.AbsenceProf, Semaines(1, 3));
  // Same number, another cause: not an absence's cancellation.
  const uint32_t manuelle = essai.CreerAnnulation(essai.Cours, cacManuelle, essai.AbsenceProf, Semaines(10, 12));
  const uint32_t a2 = essai.CreerAnnulation(c2, cacAbsence, essai.AbsenceProf, Semaines(3, 5));
  EXPECT_EQ(TexteListeAbsences(essai.Annulations->NumerosAnnulationsDAbsence(essai.AbsenceProf)), Liste({a1, a2}));
  EXPECT_EQ(TexteListeAbsences(essai.Annulations->NumerosAnnulationsDansDomaine(Semaines(3, 3))), Liste({a1, a2}));
  EXPECT_EQ(TexteListeAbsences(essai.Annulations->NumerosAnnulationsDansDomaine(Semaines(11, 40))), Liste({manuelle}));
  EXPECT_EQ(TexteListeAbsences(essai.Annulations->NumerosAnnulationsDansDomaine(Semaines(30, 40))), "[]");
  EXPECT_EQ(TexteListeAbsences(essai.Annulations->NumerosAnnulationsDeCours(essai.Cours)), Liste({a1, manuelle}));
}

TEST(TableTrv_AnnulationCours, AbsencesAnnulantCours) {
  TAnnulationsEssai essai;
  const uint32_t c = essai.Cours;
  const uint32_t autreProf = essai.CreerProfesseur(u"MARTIN");
  const uint32_t absenceAutre = essai.CreerAbsence(G::Professeur, autreProf, essai.Motif, 30, 40);
  essai.CreerAnnulation(c, cacAbsence, essai.AbsenceProf, Semaines(1, 4));
  essai.CreerAnnulation(c, cacAbsence, essai.AbsenceClasse, Semaines(3, 8));
  essai.CreerAnnulation(c, cacAbsence, absenceAutre, Semaines(20, 21));
  essai.CreerAnnulation(c, cacManuelle, essai.AbsenceProf, Semaines(1, 52));

  TypeListeCardinal absences;
  TypeDomaine domaine = DomaineComplet;
  const TypeEnsembleGenresRessource tous{G::Professeur, G::Classe, G::Groupe, G::PartieDivision, G::Salle};
  essai.Annulations->NumerosAbsencesAnnulantCours(c, Semaines(2, 5), absences, domaine, tous);
  EXPECT_EQ(TexteListeAbsences(absences), Liste({essai.AbsenceProf, essai.AbsenceClasse}));
  EXPECT_TRUE(domaine == Semaines(2, 5));

  // The answer list is emptied first.
  essai.Annulations->NumerosAbsencesAnnulantCours(c, Semaines(6, 30), absences, domaine,
                                                  TypeEnsembleGenresRessource{G::Professeur});
  EXPECT_EQ(TexteListeAbsences(absences), Liste({absenceAutre}));
  EXPECT_TRUE(domaine == Semaines(20, 21));

  absences.Vider();
  essai.Annulations->NumerosAbsencesDeRessourceAnnulantCours(c, DomaineComplet, absences, autreProf, G::Professeur);
  EXPECT_EQ(TexteListeAbsences(absences), Liste({absenceAutre}));
  absences.Vider();
  essai.Annulations->NumerosAbsencesDeRessourceAnnulantCours(c, DomaineComplet, absences, 0, G::Professeur);
  EXPECT_EQ(TexteListeAbsences(absences), Liste({essai.AbsenceProf, absenceAutre}));

  TypeListeCardinal annulations;
  essai.Annulations->NumerosAnnulationsParAbsenceDeRessource(Semaines(1, 52), G::Classe, annulations, 0, 0);
  EXPECT_EQ(annulations.Count(), 1);
  annulations.Vider();
  essai.Annulations->NumerosAnnulationsParAbsenceDeRessource(Semaines(1, 2), G::Professeur, annulations, c,
                                                             essai.Prof);
  EXPECT_EQ(TexteListeAbsences(annulations),
            Liste({essai.Annulations->NumeroAnnulation(c, cacAbsence, essai.AbsenceProf)}));
  annulations.Vider();
  essai.Annulations->NumerosAnnulationsParAbsenceDeRessource(Semaines(1, 2), G::Professeur, annulations, c + 1, 0);
  EXPECT_EQ(TexteListeAbsences(annulations), "[]");
}

}  // namespace TableTrv_AnnulationCoursTest
