// Course labels on the timetable test base (ten places a day, Monday to
// Friday; week 1 starts on Monday 1 September 2025).
#include <gtest/gtest.h>

#include "queries/RequetesVisu_EtiquetteCours.h"
#include "queries/tests/SubstitutsEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace RequetesVisu_EtiquetteCoursTest {

namespace {

using G = TypeGenreRessource;
using E_ = TSubstitutsEssai;

class RequetesVisu_EtiquetteCoursTest : public ::testing::Test {
 protected:
  RequetesVisu_EtiquetteCoursTest() {
    // The built-in labels, unless the base already has them.
    for (int o = OCEC_Pre_AbsProfMotifAdmn; o <= OCEC_Pre_ChangementSalle; ++o) {
      const auto origine = static_cast<TypeOrigineCreationEtiquetteCours>(o);
      if (E.Base->XiEtiquetteCours()->NumeroEtiquetteDOrigine(origine) == 0)
        E.Etiquette(origine, (u"Etiquette " + DepuisUtf8(std::to_string(o))).c_str());
    }
    Classe = E.Classe(u"3A");
    TypeProfesseur professeur{};
    professeur.Nom = u"Martin";
    professeur.Prenom = u"Jean";
    Prof1 = CreerLigne(*E.Base->XiProfesseur(), professeur);
    professeur.Nom = u"Durand";
    professeur.Prenom = u"Anne";
    Prof2 = CreerLigne(*E.Base->XiProfesseur(), professeur);
    Salle1 = E.Salle(u"S1");
    Salle2 = E.Salle(u"S2");
    Normal = E.Cours(E_::PlaceOuverte(1, 5), 2);
    E.Lier(Normal, G::Classe, Classe);
    E.Lier(Normal, G::Professeur, Prof1);
    E.Lier(Normal, G::Salle, Salle1);
  }

  Chaine Libelle(TypeOrigineCreationEtiquetteCours AOrigine, G AGenre) {
    Chaine texte;
    E.Base->XiEtiquetteCours()->LibelleEtiquetteDOriginePourGenre(AOrigine, AGenre, texte);
    return texte;
  }
  Chaine Raison(TypeOrigineCreationEtiquetteCours AOrigine) {
    Chaine texte;
    E.Base->XiEtiquetteCours()->RaisonEtiquetteDOrigine(AOrigine, texte);
    return texte;
  }
  Chaine Texte(uint32_t ACours, G AGenre, bool AAvecProfsCommuns = false) {
    Chaine texte = u"?";
    E.EtiquetteCours->TexteEtiquetteCoursParGenre(ACours, E_::Semaine(5), AGenre, AAvecProfsCommuns, texte);
    return texte;
  }
  uint32_t Substitut(uint32_t APlace, uint32_t AProfesseur, uint32_t ASalle) {
    const uint32_t cours = E.Cours(APlace, 2, E_::Semaine(5), SemaineAB, TypeEtatCours::Pose, EnseignementRemplacement);
    E.Lier(cours, G::Classe, Classe);
    E.Lier(cours, G::Professeur, AProfesseur);
    E.Lier(cours, G::Salle, ASalle);
    E.Substitution(Normal, cours, E_::Semaine(5));
    return cours;
  }

  TSubstitutsEssai E;
  uint32_t Classe = 0, Prof1 = 0, Prof2 = 0, Salle1 = 0, Salle2 = 0, Normal = 0;
};

TEST_F(RequetesVisu_EtiquetteCoursTest, AbsencesDeProfesseurs) {
  const uint32_t accompagnement = E.Motif(u"Sortie essai", TypeStatutMotif::Accompagnateur);
  const uint32_t maladie = E.Motif(u"Maladie essai", TypeStatutMotif::Personnel);
  const uint32_t absence1 =
      E.Absence(G::Professeur, Prof1, accompagnement, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 9));
  E.Annulation(Normal, cacAbsence, absence1, E_::Semaine(5));
  bool plusieurs = true;
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(Normal, E_::Semaine(5), false, plusieurs), OCEC_Pre_AbsProfMotifAcc);
  EXPECT_FALSE(plusieurs);
  EXPECT_EQ(Texte(Normal, G::Professeur), Libelle(OCEC_Pre_AbsProfMotifAcc, G::Professeur));
  Chaine raison;
  E.EtiquetteCours->RaisonEtiquetteCours(Normal, E_::Semaine(5), false, raison);
  EXPECT_EQ(raison, Raison(OCEC_Pre_AbsProfMotifAcc));
  // Outside the cancelled week, no label.
  Chaine texte = u"?";
  E.EtiquetteCours->TexteEtiquetteCoursParGenre(Normal, E_::Semaine(6), G::Professeur, false, texte);
  EXPECT_EQ(texte, u"");

  // A second teacher absent for another reason.
  E.Lier(Normal, G::Professeur, Prof2);
  const uint32_t absence2 =
      E.Absence(G::Professeur, Prof2, maladie, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 9));
  E.Annulation(Normal, cacAbsence, absence2, E_::Semaine(5));
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(Normal, E_::Semaine(5), false, plusieurs), OCEC_Utilisateur);
  EXPECT_TRUE(plusieurs);
  EXPECT_EQ(Texte(Normal, G::Classe), u"Absences de professeur");

  // The class's absence comes first.
  const uint32_t absenceClasse =
      E.Absence(G::Classe, Classe, accompagnement, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 1, 9));
  E.Annulation(Normal, cacAbsence, absenceClasse, E_::Semaine(5));
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(Normal, E_::Semaine(5), false, plusieurs), OCEC_Pre_AbsenceClasse);
}

TEST_F(RequetesVisu_EtiquetteCoursTest, AnnulationsEtStatuts) {
  bool plusieurs = false;
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(Normal, E_::Semaine(5), false, plusieurs), OCEC_Utilisateur);
  E.Annulation(Normal, cacManuelle, 0, E_::Semaine(5));
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(Normal, E_::Semaine(5), false, plusieurs), OCEC_Pre_Annule);
  E.JourFerie(E_::Lundi(7) + 1, E_::Lundi(7) + 1);
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(Normal, E_::Semaine(7), false, plusieurs), OCEC_Pre_Annule);

  const uint32_t annule =
      E.Cours(E_::PlaceOuverte(2, 0), 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, EnseignementAnnule);
  const uint32_t permanence =
      E.Cours(E_::PlaceOuverte(2, 1), 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, EnseignementPermanence);
  const uint32_t conseil =
      E.Cours(E_::PlaceOuverte(2, 2), 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, ConseilDeClasse);
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(annule, E_::Semaine(5), false, plusieurs), OCEC_Pre_Annule);
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(permanence, E_::Semaine(5), false, plusieurs), OCEC_Pre_Permanence);
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(conseil, E_::Semaine(5), false, plusieurs), OCEC_Utilisateur);
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(999, E_::Semaine(5), false, plusieurs), OCEC_Utilisateur);
}

TEST_F(RequetesVisu_EtiquetteCoursTest, SubstitutsDeplaceEtChangementDeSalle) {
  const uint32_t deplace = Substitut(E_::PlaceOuverte(3, 2), Prof1, Salle1);
  bool plusieurs = false;
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(deplace, E_::Semaine(5), false, plusieurs), OCEC_Pre_Deplace);
  const uint32_t salle = Substitut(E_::PlaceOuverte(1, 5), Prof1, Salle2);
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(salle, E_::Semaine(5), false, plusieurs), OCEC_Pre_ChangementSalle);
  EXPECT_EQ(Texte(salle, G::Salle), Libelle(OCEC_Pre_ChangementSalle, G::Salle));
  const uint32_t seul =
      E.Cours(E_::PlaceOuverte(4, 0), 1, E_::Semaine(5), SemaineAB, TypeEtatCours::Pose, EnseignementRemplacement);
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(seul, E_::Semaine(5), false, plusieurs), OCEC_Pre_Exceptionnel);
}

TEST_F(RequetesVisu_EtiquetteCoursTest, RemplacementDesProfesseursCommuns) {
  // Co-taught course; the substitute keeps Martin and takes Petit in the
  // same slot and room.
  E.Lier(Normal, G::Professeur, Prof2);
  TypeProfesseur professeur{};
  professeur.Nom = u"Petit";
  professeur.Prenom = u"Luc";
  const uint32_t prof3 = CreerLigne(*E.Base->XiProfesseur(), professeur);
  const uint32_t s = Substitut(E_::PlaceOuverte(1, 5), Prof1, Salle1);
  E.Lier(s, G::Professeur, prof3);
  bool plusieurs = false;
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(s, E_::Semaine(5), true, plusieurs), OCEC_Pre_Remplacement);
  EXPECT_EQ(Texte(s, G::Classe, true),
            u"Remplacement de " + E.VisuProfesseur->NomProfesseurDeNumero(Prof1, MNP_Nom_IPrenom));
  // Without the shared-teachers flag, the label of the kind; and when the
  // normal course is a co-taught simple course, the label of a kept course.
  EXPECT_EQ(E.EtiquetteCours->GenreEtiquetteCours(s, E_::Semaine(5), false, plusieurs), OCEC_Pre_Remplacement);
  EXPECT_EQ(Texte(s, G::Classe), Libelle(OCEC_Pre_Remplacement, G::Classe));
  TypeCours normal = E.LireCours(Normal);
  normal.CoEnseignement = true;
  E.ModifierCours(Normal, normal);
  EXPECT_EQ(Texte(s, G::Classe), Libelle(OCEC_Pre_Maintenu, G::Classe));
}

TEST_F(RequetesVisu_EtiquetteCoursTest, VariantesEtEtiquetteDeSemaine) {
  EXPECT_EQ(TRequetesVisuEtiquetteCours::GenreVariante(G::Groupe), G::Classe);
  EXPECT_EQ(TRequetesVisuEtiquetteCours::GenreVariante(G::PartieDivision), G::Professeur);
  EXPECT_EQ(TRequetesVisuEtiquetteCours::GenreVariante(static_cast<G>(7)), G::Professeur);
  EXPECT_EQ(TRequetesVisuEtiquetteCours::GenreVariante(G::Salle), G::Salle);
  E.Annulation(Normal, cacManuelle, 0, E_::Semaine(5));
  EXPECT_EQ(Texte(Normal, G::Groupe), Libelle(OCEC_Pre_Annule, G::Classe));
  EXPECT_EQ(Texte(Normal, G::PartieDivision), Libelle(OCEC_Pre_Annule, G::Professeur));

  const uint32_t utilisateur = E.Etiquette(OCEC_Utilisateur, u"Sortie au musée");
  E.EtiquetteSemaine(Normal, utilisateur, 5);
  Chaine texte;
  E.EtiquetteCours->TexteEtiquetteCoursSemaine(Normal, SemainesEssai(5, 6), G::Groupe, false, texte);
  EXPECT_EQ(texte, u"Sortie au musée (classe)");
  E.EtiquetteCours->TexteEtiquetteCoursSemaine(Normal, SemainesEssai(4, 6), G::Groupe, false, texte);
  EXPECT_EQ(texte, Libelle(OCEC_Pre_Annule, G::Classe));
}

}  // namespace

}  // namespace RequetesVisu_EtiquetteCoursTest
