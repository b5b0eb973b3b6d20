// The resource absences: references by kind and the forbidden empty rows,
// the unique key, the finders by resource, kind and reason, the place tests
// and the accompanied absences.
#include "tables/school-life/TableTrv_AbsenceRessource.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/AbsencesRessourcesEssai.h"

namespace TableTrv_AbsenceRessourceTest {

using S = TypeStatutMotif;
using G = TypeGenreRessource;

TEST(TableTrv_AbsenceRessource, ReferencesEtLignesVides) {
  TAbsencesRessourcesEssai essai;
  const uint32_t motif = essai.CreerMotif(u"Maladie");
  const uint32_t prof = essai.CreerProfesseur(u"DUPONT");
  const uint32_t classe = essai.GroupesEtParties.CreerClasse(u"6A");
  EXPECT_NE(essai.CreerAbsence(G::Professeur, prof, motif, 10, 20), 0u);
  EXPECT_NE(essai.CreerAbsence(G::Classe, classe, motif, 10, 20), 0u);
  // No reason, a missing resource, a resource of the wrong kind.
  EXPECT_THROW(essai.CreerAbsence(G::Professeur, prof, 0, 30, 40), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAbsence(G::Professeur, 999, motif, 30, 40), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAbsence(G::Professeur, 0, motif, 30, 40), EExceptionReferencementInvalide);
  // The built-in empty rows cannot be absent.
  const uint32_t classeVide = essai.GroupesEtParties.Classes->GetNumeroClasseVide();
  const uint32_t profVide = essai.Professeurs.ProfesseurVide;
  const uint32_t partieVide = essai.GroupesEtParties.Parties->NumeroPartieDeClasseVide();
  ASSERT_NE(classeVide, 0u);
  ASSERT_NE(profVide, 0u);
  ASSERT_NE(partieVide, 0u);
  EXPECT_THROW(essai.CreerAbsence(G::Classe, classeVide, motif, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAbsence(G::Professeur, profVide, motif, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAbsence(G::PartieDivision, partieVide, motif, 1, 2), EExceptionReferencementInvalide);
  // A reason still used cannot go.
  EXPECT_THROW(essai.Motifs->Supprimer(motif), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_AbsenceRessource, CleUniqueEtFinders) {
  TAbsencesRessourcesEssai essai;
  const uint32_t maladie = essai.CreerMotif(u"Maladie");
  const uint32_t stage = essai.CreerMotif(u"Stage");
  const uint32_t prof = essai.CreerProfesseur(u"DUPONT");
  const uint32_t autre = essai.CreerProfesseur(u"MARTIN");
  const uint32_t a = essai.CreerAbsence(G::Professeur, prof, maladie, 30, 35);
  const uint32_t b = essai.CreerAbsence(G::Professeur, prof, stage, 10, 50);
  const uint32_t c = essai.CreerAbsence(G::Professeur, prof, stage, 5, 12);
  const uint32_t d = essai.CreerAbsence(G::Professeur, autre, maladie, 1, 3);
  EXPECT_THROW(essai.CreerAbsence(G::Professeur, prof, stage, 10, 11), EExceptionCreationImpossible);
  TXiAbsenceRessource& absences = *essai.Absences;
  auto L = [](std::initializer_list<uint32_t> ANumeros) {
    TypeListeCardinal liste;
    for (uint32_t n : ANumeros) liste.Ajouter(n);
    return TexteListeAbsences(liste);
  };
  EXPECT_EQ(TexteListeAbsences(absences.NumerosAbsencesDeRessource(prof, G::Professeur)), L({c, a, b}));
  EXPECT_EQ(TexteListeAbsences(absences.NumerosAbsencesDeRessourceParDebut(prof, G::Professeur)), L({c, b, a}));
  EXPECT_EQ(TexteListeAbsences(absences.NumerosAbsencesDeGenre(G::Professeur)), L({d, c, b, a}));
  EXPECT_EQ(TexteListeAbsences(absences.NumerosAbsencesDeMotif(maladie)), L({a, d}));
  EXPECT_EQ(TexteListeAbsences(absences.NumerosAbsencesDeGenre(G::Salle)), "[]");
  uint32_t trouvee = 99;
  EXPECT_TRUE(absences.TrouverAbsenceSurPlace(G::Professeur, prof, trouvee, 11));
  EXPECT_EQ(trouvee, c);  // the first by PlaceFin
  EXPECT_TRUE(absences.TrouverAbsenceSurPlace(G::Professeur, prof, trouvee, 40));
  EXPECT_EQ(trouvee, b);
  EXPECT_FALSE(absences.TrouverAbsenceSurPlace(G::Professeur, prof, trouvee, 60));
  EXPECT_EQ(trouvee, 0u);
  TypeListeCardinal liste;
  EXPECT_FALSE(absences.OntMemeMotif(liste));
  liste.Ajouter(b);
  liste.Ajouter(c);
  EXPECT_TRUE(absences.OntMemeMotif(liste));
  liste.Ajouter(a);
  EXPECT_FALSE(absences.OntMemeMotif(liste));
}

TEST(TableTrv_AbsenceRessource, CouvreEtChevauchePlaces) {
  TAbsencesRessourcesEssai essai;
  const uint32_t absence =
      essai.CreerAbsence(G::Professeur, essai.CreerProfesseur(u"DUPONT"), essai.CreerMotif(u"Maladie"), 10, 20);
  struct Cas {
    uint32_t debut, fin;
    bool couvre, chevauche;
  };
  const Cas cas[] = {{10, 20, true, true}, {9, 20, false, true}, {20, 30, false, true},
                     {21, 30, false, false}, {12, 15, true, true}, {0, 9, false, false}};
  for (const Cas& c : cas) {
    EXPECT_EQ(essai.Absences->CouvrePlaces(absence, c.debut, c.fin), c.couvre) << c.debut << "-" << c.fin;
    EXPECT_EQ(essai.Absences->ChevauchePlaces(absence, c.debut, c.fin), c.chevauche) << c.debut << "-" << c.fin;
  }
  EXPECT_THROW(essai.Absences->CouvrePlaces(99, 1, 2), EExceptionArticleInexistant);
  EXPECT_THROW(essai.Absences->ChevauchePlaces(99, 1, 2), EExceptionArticleInexistant);
}

TEST(TableTrv_AbsenceRessource, AbsenceAvecAccompagnateur) {
  TAbsencesRessourcesEssai essai;
  const uint32_t sortie = essai.CreerMotif(u"Sortie", S::Accompagnateur);
  const uint32_t maladie = essai.CreerMotif(u"Maladie", S::Personnel);
  const uint32_t classe = essai.GroupesEtParties.CreerClasse(u"6A");
  const uint32_t prof = essai.CreerProfesseur(u"DUPONT");
  EXPECT_TRUE(essai.Absences->EstAbsenceAvecAccompagnateur(essai.CreerAbsence(G::Classe, classe, sortie, 1, 4)));
  EXPECT_FALSE(essai.Absences->EstAbsenceAvecAccompagnateur(essai.CreerAbsence(G::Classe, classe, maladie, 1, 4)));
  // A teacher's own absence, whatever the reason.
  EXPECT_FALSE(essai.Absences->EstAbsenceAvecAccompagnateur(essai.CreerAbsence(G::Professeur, prof, sortie, 1, 4)));
  EXPECT_FALSE(essai.Absences->EstAbsenceAvecAccompagnateur(99));
}

}  // namespace TableTrv_AbsenceRessourceTest
