#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/XiClientServeur.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableTrv_RelationViolationCours.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Violation.h"
#include "verification/VerificationsTrv_AnnulationsLiens.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_AnnulationsLiensTest {

namespace {

using namespace BaseScolaireVerifieeEssai;

class AnnulationsLiens : public ::testing::Test {
 protected:
  AnnulationsLiens() : FBase(BaseScolaireVerifieeEssai::TOptionsBase(), true) {}

  TBaseXiVlm& B() { return FBase.Base(); }

  // A course of the given kind, placed unless said otherwise, in every week.
  uint32_t Cours(TypeStatutCours AStatut, TypeParenteCours AParente = CoursSimple,
                 TypeEtatCours AEtat = TypeEtatCours::Pose, const TypeDomaine& ADomaine = DomaineComplet) {
    TypeCours cours;
    B().XiCours()->InitialiserArticle(cours);
    cours.StatutCours = AStatut;
    cours.Parente = AParente;
    cours.Etat = AEtat;
    cours.Place = 3;
    cours.Duree = 2;
    cours.DomaineCours = ADomaine;
    cours.DomainePotentiel = ADomaine;
    cours.IdentifiantCours = B().XiCours()->NouvelIdentifiantCours();
    return B().XiCours()->Creer(cours);
  }
  // A violation of a class of its own (each its own identity), with a link
  // to ACours when given: its number and the link's (0 without).
  std::pair<uint32_t, uint32_t> Violation(TypeDiagnostic ADiagnostic, uint32_t AContrainte, const TypeDomaine& ADomaine,
                                          uint32_t ACours) {
    TypeViolation ligne;
    B().XiViolation()->InitialiserArticle(ligne);
    ligne.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
    ligne.FIdentite.FNumeroRessource = ++FRessourceDeViolation;
    ligne.FIdentite.FDiagnostic = ADiagnostic;
    ligne.FIdentite.FNumeroContrainteMatiere = AContrainte;
    ligne.FDomaineViole = ADomaine;
    const uint32_t numero = Ecrire(B().XiViolation(), ligne);
    uint32_t lien = 0;
    if (ACours != 0) {
      TypeRelationViolationCours relation;
      B().XiRelationViolationCours()->InitialiserArticle(relation);
      relation.FNumeroCours = ACours;
      relation.FNumeroCoursPere = ACours;
      relation.FNumeroViolation = numero;
      lien = Ecrire(B().XiRelationViolationCours(), relation);
    }
    return {numero, lien};
  }
  // A child of the father, tied to it by a father-child link.
  uint32_t Fils(uint32_t APere) {
    const uint32_t fils = Cours(EnseignementNormal, CoursFils);
    TypeCours cours;
    B().XiCours()->LireArticle(fils, cours);
    cours.NumeroCoursPere = APere;
    B().XiCours()->Modifier(fils, cours);
    TypeRelationCours lien;
    B().XiRelationCours()->InitialiserArticle(lien);
    lien.NumeroCoursPere = APere;
    lien.NumeroCoursFils = fils;
    B().XiRelationCours()->Creer(lien);
    return fils;
  }
  uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                const TypeDomaine& ADomaine = DomaineComplet) {
    TypeRelationCoursRessource relation;
    B().XiRelationCoursRessource()->InitialiserArticle(relation);
    relation.NumeroCours = ACours;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ARessource;
    relation.DomaineRelation = ADomaine;
    return Ecrire(B().XiRelationCoursRessource(), relation);
  }
  uint32_t Salle(const char16_t* ANom, int32_t AOccurrences) {
    TypeSalle salle;
    B().XiSalle()->InitialiserArticle(salle);
    salle.Nom = ANom;
    salle.NombreDOccurences = AOccurrences;
    return B().XiSalle()->Creer(salle);
  }
  std::string Verifier(const char16_t* ATable, TypeOptionsVerification AOptions) {
    return FBase.Metier(ATable, AOptions);
  }

  BaseScolaireVerifieeEssai::TVerificationEnCours FBase;

 private:
  uint32_t FRessourceDeViolation = 1000;
};

}  // namespace

// The generated base has nothing the declared checks object to: its links
// tie resources to their courses over whole calendar periods.
TEST(AnnulationsLiensBaseGeneree, SansFaute) {
  BaseScolaireVerifieeEssai::TVerificationEnCours declares;
  for (const char16_t* table :
       {u"TXiCoursGenantSession", u"TXiAnnulationCours", u"TXiRelationCoursRessource", u"TXiRelationCoursEtiquette",
        u"TXiRelationCoursSubstitut", u"TXiViolation", u"TXiRelationViolationCours"})
    EXPECT_EQ(declares.Metier(table, cDetection), "") << Utf8V(table);
}

// A course that clashes with a council session must be a teaching course
// that is not a father.
TEST_F(AnnulationsLiens, CoursGenantSession) {
  struct TCas {
    const char* Nom;
    TypeStatutCours Statut;
    TypeParenteCours Parente;
    bool Faute;
  };
  const TCas cas[] = {{"normal", EnseignementNormal, CoursSimple, false},
                      {"permanence", EnseignementPermanence, CoursSimple, false},
                      {"père", EnseignementNormal, CoursPere, true},
                      {"conseil", ConseilDeClasse, CoursSimple, true}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = Cours(c.Statut, c.Parente);
    TypeCoursGenantSession genant;
    B().XiCoursGenantSession()->InitialiserArticle(genant);
    genant.NumeroSession = 1;
    genant.NumeroCours = cours;
    const uint32_t numero = Ecrire(B().XiCoursGenantSession(), genant);
    EXPECT_EQ(Verifier(u"TXiCoursGenantSession", cCorrection),
              c.Faute ? "Statut Cours incorrect pour le CoursGenantSession " + N(numero) + " (cours=" + N(cours) + ")" +
                            cSuppressionEffectuee
                      : "");
    EXPECT_EQ(Verifier(u"TXiCoursGenantSession", cDetection), "");
    EXPECT_EQ(B().XiCoursGenantSession()->ArticleExiste(numero), !c.Faute);
  }
}

// The cancellations: a temporary one left behind, a course that cannot be
// cancelled over the weeks (each reason in its order), weeks empty or not
// those the cancellation takes.
TEST_F(AnnulationsLiens, Annulations) {
  struct TCas {
    const char* Nom;
    TypeStatutCours Statut;
    TypeParenteCours Parente;
    TypeEtatCours Etat;
    bool CoursExiste;
    TypeCauseAnnulationCours Cause;
    TypeDomaine Domaine;
    const char* Attendu;  // empty: passes
  };
  const TypeDomaine semaine12 = Semaines(12, 12);
  const TCas cas[] = {
      {"valable", EnseignementNormal, CoursSimple, TypeEtatCours::Pose, true, cacManuelle, semaine12, ""},
      {"temporaire", EnseignementNormal, CoursSimple, TypeEtatCours::Pose, true, cacTemporaire, semaine12,
       "Annulation temporaire restée dans la base"},
      {"père", EnseignementNormal, CoursPere, TypeEtatCours::Pose, true, cacManuelle, semaine12,
       "Cours non annulable :  cours père"},
      {"père non placé", EnseignementNormal, CoursPere, TypeEtatCours::APoser, true, cacManuelle, semaine12,
       "Cours non annulable :  non placé  cours père"},
      {"inexistant", EnseignementNormal, CoursSimple, TypeEtatCours::Pose, false, cacManuelle, semaine12,
       "Cours non annulable : cours inexistant"},
      {"statut", EnseignementRemplacement, CoursSimple, TypeEtatCours::Impose, true, cacManuelle, semaine12,
       "Cours non annulable :  statut invalide"},
      {"hors domaine", EnseignementNormal, CoursSimple, TypeEtatCours::Pose, true, cacManuelle, Semaines(30, 31),
       "Cours non annulable :  domaine incompatible"},
      {"domaine vide", EnseignementNormal, CoursSimple, TypeEtatCours::Pose, true, cacManuelle, DomaineVide,
       "DomaineAnnulation"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = c.CoursExiste ? Cours(c.Statut, c.Parente, c.Etat, Semaines(10, 20)) : 999999;
    TypeAnnulationCours annulation;
    B().XiAnnulationCours()->InitialiserArticle(annulation);
    annulation.NumeroCours = cours;
    annulation.GenreCauseAnnulation = c.Cause;
    annulation.DomaineAnnulation = c.Domaine;
    const uint32_t numero = Ecrire(B().XiAnnulationCours(), annulation);
    const std::string attendu = c.Attendu;
    EXPECT_EQ(Verifier(u"TXiAnnulationCours", cCorrection), attendu.empty() ? "" : attendu + cSuppressionEffectuee);
    EXPECT_EQ(Verifier(u"TXiAnnulationCours", cDetection), "");
    EXPECT_EQ(B().XiAnnulationCours()->ArticleExiste(numero), attendu.empty());
  }
}

// A cancellation for an absence holds while the absent resource (or, for a
// class, one of its parts) still takes part in the course; the one-off
// correction deletes the others.
TEST_F(AnnulationsLiens, CauseDAbsenceToujoursValable) {
  const uint32_t professeur = Article(B().XiProfesseur());
  const uint32_t classe = Article(B().XiClasse());
  ASSERT_NE(professeur, 0u);
  ASSERT_NE(classe, 0u);
  TypePartieDeClasse partie;
  B().XiPartieDeClasse()->InitialiserArticle(partie);
  partie.Nom = u"Demi-groupe essai";
  partie.NumeroClasse = classe;
  const uint32_t numeroPartie = Ecrire(B().XiPartieDeClasse(), partie);
  struct TCas {
    const char* Nom;
    TypeGenreRessource GenreAbsent;
    uint32_t Absent;
    TypeGenreRessource GenreDansCours;
    uint32_t DansCours;
    bool Valable;
  };
  const TCas cas[] = {
      {"professeur du cours", TypeGenreRessource::Professeur, professeur, TypeGenreRessource::Professeur, professeur,
       true},
      {"professeur parti", TypeGenreRessource::Professeur, professeur, TypeGenreRessource::Classe, classe, false},
      {"classe par sa partie", TypeGenreRessource::Classe, classe, TypeGenreRessource::PartieDivision, numeroPartie,
       true},
      {"partie par sa classe", TypeGenreRessource::PartieDivision, numeroPartie, TypeGenreRessource::Classe, classe,
       true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = Cours(EnseignementNormal);
    Lien(cours, c.GenreDansCours, c.DansCours);
    TypeAbsenceRessource absence;
    B().XiAbsenceRessource()->InitialiserArticle(absence);
    absence.GenreRessource = c.GenreAbsent;
    absence.PlaceDebut = absence.PlaceFin = static_cast<uint32_t>(&c - cas);
    absence.NumeroRessource = c.Absent;
    const uint32_t numeroAbsence = Ecrire(B().XiAbsenceRessource(), absence);
    TypeAnnulationCours annulation;
    B().XiAnnulationCours()->InitialiserArticle(annulation);
    annulation.NumeroCours = cours;
    annulation.GenreCauseAnnulation = cacAbsence;
    annulation.NumeroCauseAnnulation = numeroAbsence;
    annulation.DomaineAnnulation = Semaines(12, 12);
    const uint32_t numero = Ecrire(B().XiAnnulationCours(), annulation);
    IPtr<IErreur> mere;
    VerificateurTrv_AnnulationCours::VerifierSiAnnulationsInvalides(&B(), mere);
    EXPECT_EQ(TexteRapport(mere), c.Valable ? ""
                                           : "RÉSUMÉ CORRECTIONS\r\nNumeroAnnulation a probleme de validite numéro " +
                                                 N(numero) + cSuppressionEffectuee);
    EXPECT_EQ(B().XiAnnulationCours()->ArticleExiste(numero), c.Valable);
    IPtr<IErreur> encore;
    VerificateurTrv_AnnulationCours::VerifierSiAnnulationsInvalides(&B(), encore);
    EXPECT_EQ(TexteRapport(encore), "");
    if (B().XiAnnulationCours()->ArticleExiste(numero)) B().XiAnnulationCours()->Supprimer(numero);
  }
}

// The links of a course with its resources, one fault each: a child's link
// with a weighting, a normal course's link on part of a calendar period, a
// class part beside its class, a father's link on part of its weeks (left
// as it is).
TEST_F(AnnulationsLiens, RelationsCoursRessource) {
  const uint32_t classe = Article(B().XiClasse());
  TypePartieDeClasse partie;
  B().XiPartieDeClasse()->InitialiserArticle(partie);
  partie.Nom = u"Groupe A essai";
  partie.NumeroClasse = classe;
  const uint32_t numeroPartie = Ecrire(B().XiPartieDeClasse(), partie);
  const std::string table = " (Table TXiRelationCoursRessource ArticleNumero ";
  {
    SCOPED_TRACE("fils pondéré");
    const uint32_t pere = Cours(EnseignementNormal, CoursPere);
    const uint32_t fils = Fils(pere);
    const uint32_t lien = Lien(fils, TypeGenreRessource::Classe, classe);
    TypeRelationCoursRessource relation;
    B().XiRelationCoursRessource()->LireArticle(lien, relation);
    relation.NumeroPonderation = 1;
    B().XiRelationCoursRessource()->ModifierArticle(lien, relation);
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cCorrection),
              "Une relation cours d'un cours fils ne peut pas porter des précisions d'alternance et de pondérations" +
                  table + N(lien) + ")" + cModificationEffectuee);
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cDetection), "");
    B().XiRelationCoursRessource()->LireArticle(lien, relation);
    EXPECT_EQ(relation.NumeroPonderation, 0u);
  }
  {
    SCOPED_TRACE("période partielle");
    const uint32_t cours = Cours(EnseignementNormal);
    const uint32_t lien = Lien(cours, TypeGenreRessource::Classe, classe, Semaines(2, 2));
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cCorrection),
              "DomaineRelation pas sur une période complète" + table + N(lien) + ")" + cModificationEffectuee);
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cDetection), "");
    TypeRelationCoursRessource relation;
    B().XiRelationCoursRessource()->LireArticle(lien, relation);
    EXPECT_TRUE(relation.DomaineRelation.Contient(2));
    EXPECT_GT(relation.DomaineRelation.NombreSemaines(), 1);
  }
  {
    SCOPED_TRACE("partie et sa classe");
    const uint32_t cours = Cours(EnseignementNormal);
    Lien(cours, TypeGenreRessource::Classe, classe);
    const uint32_t lien = Lien(cours, TypeGenreRessource::PartieDivision, numeroPartie);
    EXPECT_EQ(
        Verifier(u"TXiRelationCoursRessource", cCorrection),
        "Le cours contient en même temps une partie de classe et sa classe" + table + N(lien) + ")" + cSuppressionEffectuee);
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cDetection), "");
    EXPECT_FALSE(B().XiRelationCoursRessource()->ArticleExiste(lien));
  }
  {
    SCOPED_TRACE("père partiel");
    const uint32_t pere = Cours(EnseignementNormal, CoursPere);
    TypeCours cours;
    B().XiCours()->LireArticle(pere, cours);
    cours.DomainePotentiel = Semaines(1, 20);
    B().XiCours()->ModifierArticle(pere, cours);
    const uint32_t lien = Lien(pere, TypeGenreRessource::Classe, classe);
    const std::string faute = "Cours père ou fils avec ressources partielles" + table + N(lien) + ")";
    // Reported, never corrected.
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cCorrection), faute);
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cDetection), faute);
    EXPECT_TRUE(B().XiRelationCoursRessource()->ArticleExiste(lien));
    B().XiRelationCoursRessource()->Supprimer(lien);
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cDetection), "");
  }
}

// Groups in a course: two sharing a component (a pupil in common), a group
// without all its components in the course (a class part's class counts).
TEST_F(AnnulationsLiens, GroupesDuCours) {
  const uint32_t classe = Article(B().XiClasse());
  TypePartieDeClasse partie;
  B().XiPartieDeClasse()->InitialiserArticle(partie);
  partie.Nom = u"Partie des groupes";
  partie.NumeroClasse = classe;
  const uint32_t numeroPartie = Ecrire(B().XiPartieDeClasse(), partie);
  int32_t rang = 0;
  const auto groupe = [&](TypeGenreRessource AGenre, uint32_t AComposante) {
    TypeGroupe ligne;
    B().XiGroupe()->InitialiserArticle(ligne);
    ligne.NomQEL = ligne.NomVIRAMEL = u"Groupe essai " + IntToStr(++rang);
    const uint32_t numero = Ecrire(B().XiGroupe(), ligne);
    TypeRelationGroupeComposante composante;
    B().XiRelationGroupeComposante()->InitialiserArticle(composante);
    composante.NumeroGroupe = numero;
    composante.GenreComposante = AGenre;
    composante.NumeroComposante = AComposante;
    Ecrire(B().XiRelationGroupeComposante(), composante);
    return numero;
  };
  const std::string table = " (Table TXiRelationCoursRessource ArticleNumero ";
  {
    SCOPED_TRACE("élève en commun");
    const uint32_t cours = Cours(EnseignementNormal);
    Lien(cours, TypeGenreRessource::Classe, classe);
    const uint32_t premier = Lien(cours, TypeGenreRessource::Groupe, groupe(TypeGenreRessource::Classe, classe));
    const uint32_t second = Lien(cours, TypeGenreRessource::Groupe, groupe(TypeGenreRessource::Classe, classe));
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cCorrection),
              "Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours" + table +
                  N(premier) + ")" + cSuppressionEffectuee);
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cDetection), "");
    EXPECT_TRUE(B().XiRelationCoursRessource()->ArticleExiste(second));
  }
  {
    SCOPED_TRACE("composante absente");
    const uint32_t cours = Cours(EnseignementNormal);
    const uint32_t lien = Lien(cours, TypeGenreRessource::Groupe, groupe(TypeGenreRessource::Classe, classe));
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cCorrection),
              "Le cours contient un groupe mais pas toutes ses composantes" + table + N(lien) + ")" + cSuppressionEffectuee);
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cDetection), "");
  }
  {
    SCOPED_TRACE("partie par sa classe");
    const uint32_t cours = Cours(EnseignementNormal);
    Lien(cours, TypeGenreRessource::Classe, classe);
    const uint32_t lien =
        Lien(cours, TypeGenreRessource::Groupe, groupe(TypeGenreRessource::PartieDivision, numeroPartie));
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cCorrection), "");
    EXPECT_TRUE(B().XiRelationCoursRessource()->ArticleExiste(lien));
  }
}

// Two links of one course to one room: no fault for a room that may be
// there twice; otherwise the second is reported, deleted for a simple
// course and moved to the father for a child whose father has not that room.
TEST_F(AnnulationsLiens, DoublonsDeRelations) {
  const std::string doublons = "Doublons (Table TXiRelationCoursRessource)";
  struct TCas {
    const char* Nom;
    int32_t Occurrences;
    bool Fils;
    std::string Attendu;
  };
  const TCas cas[] = {{"salle double", 2, false, ""},
                      {"salle simple", 1, false, doublons + cSuppressionEffectuee},
                      {"salle simple d'un fils", 1, true, doublons + cModificationEffectuee}};
  int32_t rang = 0;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t salle = Salle((u"Salle doublon " + IntToStr(++rang)).c_str(), c.Occurrences);
    const uint32_t pere = c.Fils ? Cours(EnseignementNormal, CoursPere) : 0;
    const uint32_t cours = c.Fils ? Fils(pere) : Cours(EnseignementNormal);
    const uint32_t premier = Lien(cours, TypeGenreRessource::Salle, salle);
    const uint32_t second = Lien(cours, TypeGenreRessource::Salle, salle);
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cCorrection), c.Attendu);
    EXPECT_EQ(Verifier(u"TXiRelationCoursRessource", cDetection), "");
    EXPECT_TRUE(B().XiRelationCoursRessource()->ArticleExiste(premier));
    EXPECT_EQ(B().XiRelationCoursRessource()->ArticleExiste(second), c.Occurrences == 2 || c.Fils);
    if (c.Fils) {
      TypeRelationCoursRessource relation;
      B().XiRelationCoursRessource()->LireArticle(second, relation);
      EXPECT_EQ(relation.NumeroCours, pere);
    }
  }
  // The one-off correction finds what the table check finds.
  const uint32_t salle = Salle(u"Salle doublon unique", 1);
  const uint32_t cours = Cours(EnseignementNormal);
  Lien(cours, TypeGenreRessource::Salle, salle);
  Lien(cours, TypeGenreRessource::Salle, salle);
  IPtr<IErreur> mere;
  VerificateurTrv_RelationCoursRessource::VerifierDoublonsRelationsCoursRessource(&B(), mere);
  EXPECT_EQ(TexteRapport(mere), "RÉSUMÉ CORRECTIONS\r\n" + doublons + cSuppressionEffectuee);
}

// A label on one week of a course: on a normal course, only on a week in
// which it is cancelled; on a substitute that stands for a normal course,
// only in its weeks; a week above 55 is in no week set.
TEST_F(AnnulationsLiens, EtiquettesDeSemaine) {
  TypeEtiquetteCours etiquette;
  B().XiEtiquetteCours()->InitialiserArticle(etiquette);
  etiquette.Raison = u"Sortie essai";
  const uint32_t numeroEtiquette = Ecrire(B().XiEtiquetteCours(), etiquette);
  const uint32_t normal = Cours(EnseignementNormal);
  TypeAnnulationCours annulation;
  B().XiAnnulationCours()->InitialiserArticle(annulation);
  annulation.NumeroCours = normal;
  annulation.GenreCauseAnnulation = cacManuelle;
  annulation.DomaineAnnulation = Semaines(13, 13);
  Ecrire(B().XiAnnulationCours(), annulation);
  const uint32_t substitut = Cours(EnseignementRemplacement, CoursSimple, TypeEtatCours::Pose, Semaines(13, 13));
  TypeRelationCoursSubstitut substitution;
  B().XiRelationCoursSubstitut()->InitialiserArticle(substitution);
  substitution.NumeroCoursNormal = normal;
  substitution.NumeroCoursSubstitut = substitut;
  substitution.Domaine = Semaines(13, 13);
  Ecrire(B().XiRelationCoursSubstitut(), substitution);
  const uint32_t exceptionnel = Cours(EnseignementRemplacement, CoursSimple, TypeEtatCours::Pose, Semaines(13, 13));
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    uint32_t Semaine;
    const char* Faute;  // empty: passes
  };
  const char* surNormal = "Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro ";
  const char* surSubstitut =
      "Etiquette sur cours de substitution: soit hors domaine soit sur cours non exceptionnel, "
      "RelationCoursEtiquette = numéro ";
  const TCas cas[] = {{"normal, semaine annulée", normal, 13, ""},
                      {"normal, semaine non annulée", normal, 12, surNormal},
                      {"normal, semaine 56", normal, 56, surNormal},
                      {"substitut dans ses semaines", substitut, 13, ""},
                      {"substitut hors de ses semaines", substitut, 14, surSubstitut},
                      {"substitut, semaine 60", substitut, 60, surSubstitut},
                      {"exceptionnel hors de ses semaines", exceptionnel, 14, ""}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeRelationCoursEtiquette relation;
    B().XiRelationCoursEtiquette()->InitialiserArticle(relation);
    relation.NumeroCours = c.Cours;
    relation.NumeroEtiquetteCours = numeroEtiquette;
    relation.Semaine = c.Semaine;
    const uint32_t numero = Ecrire(B().XiRelationCoursEtiquette(), relation);
    const std::string faute = c.Faute;
    EXPECT_EQ(Verifier(u"TXiRelationCoursEtiquette", cCorrection), faute.empty() ? "" : faute + N(numero) + cSuppressionEffectuee);
    EXPECT_EQ(Verifier(u"TXiRelationCoursEtiquette", cDetection), "");
    if (B().XiRelationCoursEtiquette()->ArticleExiste(numero)) B().XiRelationCoursEtiquette()->Supprimer(numero);
  }
}

// A substitution needs a normal course that may be cancelled over its weeks
// and a substitute of a substitution status.
TEST_F(AnnulationsLiens, Substitutions) {
  struct TCas {
    const char* Nom;
    TypeParenteCours ParenteNormal;
    TypeStatutCours StatutSubstitut;
    const char* Faute;
  };
  const TCas cas[] = {{"valable", CoursSimple, EnseignementPermanence, ""},
                      {"normal père", CoursPere, EnseignementRemplacement, "NumeroCoursNormal incorrect"},
                      {"substitut normal", CoursSimple, EnseignementNormal, "NumeroCoursSubstitut incorrect"}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeRelationCoursSubstitut substitution;
    B().XiRelationCoursSubstitut()->InitialiserArticle(substitution);
    substitution.NumeroCoursNormal = Cours(EnseignementNormal, c.ParenteNormal);
    substitution.NumeroCoursSubstitut = Cours(c.StatutSubstitut);
    substitution.Domaine = Semaines(12, 12);
    const uint32_t numero = Ecrire(B().XiRelationCoursSubstitut(), substitution);
    const std::string faute = c.Faute;
    EXPECT_EQ(Verifier(u"TXiRelationCoursSubstitut", cCorrection),
              faute.empty()
                  ? ""
                  : faute + " (Table TXiRelationCoursSubstitut ArticleNumero " + N(numero) + ")" + cSuppressionEffectuee);
    EXPECT_EQ(Verifier(u"TXiRelationCoursSubstitut", cDetection), "");
  }
}

namespace {

// A repair of the violations that gives every violation a week.
class TCorrecteurViolationEssai : public TObjetInterfacable, public ICorrecteurViolation {
 public:
  explicit TCorrecteurViolationEssai(TXiViolation* AViolations) : TObjetInterfacable(true), FViolations(AViolations) {}
  ICorrecteurViolation* CommeCorrecteur() { return this; }
  void CorrigerViolations() override {
    ++Appels;
    TDynArray<uint32_t> numeros;
    FViolations->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      TypeViolation violation;
      FViolations->LireArticle(numeros[i], violation);
      violation.FDomaineViole = Semaines(5, 5);
      FViolations->ModifierArticle(numeros[i], violation);
    }
  }
  int32_t Appels = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCorrecteurViolationEssai, ICorrecteurViolation>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiViolation* FViolations;
};

}  // namespace

// The violations: each fault is reported; with corrections on, the first
// one ends the violation table for the run and the violation is left as it
// is, unless a repair of the violations is registered, which is then called.
TEST_F(AnnulationsLiens, Violations) {
  const uint32_t cours = Cours(EnseignementNormal);
  const auto violation = [&](TypeDiagnostic ADiagnostic, uint32_t AContrainte, const TypeDomaine& ADomaine,
                             bool AAvecRelation) {
    return Violation(ADiagnostic, AContrainte, ADomaine, AAvecRelation ? cours : 0).first;
  };
  const std::string table = " (Table TXiViolation ArticleNumero ";
  const uint32_t domaineVide = violation(DiagAucun, 0, DomaineVide, true);
  const uint32_t sansRelation = violation(DiagAucun, 0, Semaines(3, 3), false);
  const uint32_t contrainteAbsente = violation(DiagSuccessionMatiere, 999999, Semaines(3, 3), true);
  const uint32_t contrainteEnTrop = violation(DiagOccupe, 7, Semaines(3, 3), true);
  const std::string fauteDomaine = "DomaineViole" + table + N(domaineVide) + ")";
  const std::string toutes = fauteDomaine + "\r\nViolation sans relations" + table + N(sansRelation) + ")" +
                             "\r\nContrainte matière référencée" + table + N(contrainteAbsente) + ")" +
                             "\r\nContrainte matière référencée (devrait être 0)" + table + N(contrainteEnTrop) + ")";
  EXPECT_EQ(Verifier(u"TXiViolation", cDetection), toutes);
  // Corrected: the first fault ends the table for the run, every run.
  EXPECT_EQ(Verifier(u"TXiViolation", cCorrection), fauteDomaine);
  EXPECT_EQ(Verifier(u"TXiViolation", cCorrection), fauteDomaine);
  EXPECT_EQ(Verifier(u"TXiViolation", cDetection), toutes);
  // A registered repair is called by the correction.
  auto* correcteur = new TCorrecteurViolationEssai(B().XiViolation());
  const IPtr<IInterface> garde(correcteur->CommeCorrecteur());
  TSingletonDictionnaireExtensions::AjouterExtension(ICorrecteurViolation::IID, garde);
  EXPECT_EQ(Verifier(u"TXiViolation", cCorrection), fauteDomaine);
  TSingletonDictionnaireExtensions::SupprimerExtension(ICorrecteurViolation::IID);
  EXPECT_EQ(correcteur->Appels, 1);
  EXPECT_EQ(Verifier(u"TXiViolation", cDetection),
            "Violation sans relations" + table + N(sansRelation) + ")" + "\r\nContrainte matière référencée" + table +
                N(contrainteAbsente) + ")" + "\r\nContrainte matière référencée (devrait être 0)" + table +
                N(contrainteEnTrop) + ")");
  IPtr<ICorrecteurViolation> aucun;
  I_CorrecteurViolations::CorrecteurViolations(aucun);
  EXPECT_FALSE(aucun);
}

// The program's repair of the violations, registered at its start: the
// correction hands it the table, and every faulty violation goes with its
// course links; a sound one stays, and the next verification finds
// nothing.
TEST_F(AnnulationsLiens, ViolationsReparees) {
  const uint32_t cours = Cours(EnseignementNormal);
  const auto violation = [&](TypeDiagnostic ADiagnostic, uint32_t AContrainte, const TypeDomaine& ADomaine,
                             bool AAvecRelation) { return Violation(ADiagnostic, AContrainte, ADomaine, AAvecRelation ? cours : 0); };
  const auto saine = violation(DiagAucun, 0, Semaines(3, 3), true);
  const auto domaineVide = violation(DiagAucun, 0, DomaineVide, true);
  const auto sansRelation = violation(DiagAucun, 0, Semaines(3, 3), false);
  const auto contrainteAbsente = violation(DiagSuccessionMatiere, 999999, Semaines(3, 3), true);
  const auto contrainteEnTrop = violation(DiagOccupe, 7, Semaines(3, 3), true);
  EXPECT_EQ(TCorrecteurViolationsDeLaBase::ViolationsEnFaute(&B()),
            (std::vector<uint32_t>{domaineVide.first, sansRelation.first, contrainteAbsente.first,
                                   contrainteEnTrop.first}));

  TFabriqueVerificateurBaseVlm::Enregistrer();
  IPtr<ICorrecteurViolation> correcteur;
  I_CorrecteurViolations::CorrecteurViolations(correcteur);
  EXPECT_NE(dynamic_cast<TCorrecteurViolationsDeLaBase*>(correcteur.get()), nullptr);
  correcteur.reset();
  const std::string correction = Verifier(u"TXiViolation", cCorrection);
  TFabriqueVerificateurBaseVlm::Retirer();
  EXPECT_EQ(correction, "DomaineViole (Table TXiViolation ArticleNumero " + N(domaineVide.first) + ")");
  EXPECT_EQ(Verifier(u"TXiViolation", cDetection), "");
  EXPECT_TRUE(B().XiViolation()->ArticleExiste(saine.first));
  EXPECT_TRUE(B().XiRelationViolationCours()->ArticleExiste(saine.second));
  for (const auto& [numero, lien] : {domaineVide, sansRelation, contrainteAbsente, contrainteEnTrop}) {
    EXPECT_FALSE(B().XiViolation()->ArticleExiste(numero)) << numero;
    if (lien != 0) EXPECT_FALSE(B().XiRelationViolationCours()->ArticleExiste(lien)) << lien;
  }
  I_CorrecteurViolations::CorrecteurViolations(correcteur);
  EXPECT_FALSE(correcteur);
}

// The fathers kept by a violation-course link: the course's and the slave
// accomplice's (0 without accomplice).
TEST_F(AnnulationsLiens, RelationsViolationCours) {
  const uint32_t pere = Cours(EnseignementNormal, CoursPere);
  const uint32_t fils = Fils(pere);
  const uint32_t simple = Cours(EnseignementNormal);
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    uint32_t Pere;
    uint32_t Complice;
    uint32_t PereComplice;
    const char* Faute;
  };
  const TCas cas[] = {
      {"fils et son père", fils, pere, 0, 0, ""},
      {"simple, lui-même", simple, simple, fils, pere, ""},
      {"fils sans son père", fils, fils, 0, 0, "FNumeroCoursPere incorrect"},
      {"père du complice sans complice", simple, simple, 0, pere,
       "FContribution.FNumeroPereDeCompliceEsclave incorrect"},
      {"mauvais père du complice", simple, simple, fils, fils, "FContribution.FNumeroPereDeCompliceEsclave incorrect"},
  };
  uint32_t ressource = 2000;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeViolation ligne;
    B().XiViolation()->InitialiserArticle(ligne);
    ligne.FIdentite.FNumeroRessource = ++ressource;
    ligne.FDomaineViole = Semaines(3, 3);
    const uint32_t violation = Ecrire(B().XiViolation(), ligne);
    TypeRelationViolationCours relation;
    B().XiRelationViolationCours()->InitialiserArticle(relation);
    relation.FNumeroCours = c.Cours;
    relation.FNumeroCoursPere = c.Pere;
    relation.FNumeroViolation = violation;
    relation.FContribution.FNumeroCompliceEsclave = c.Complice;
    relation.FContribution.FNumeroPereDeCompliceEsclave = c.PereComplice;
    const uint32_t numero = Ecrire(B().XiRelationViolationCours(), relation);
    const std::string faute = c.Faute;
    EXPECT_EQ(Verifier(u"TXiRelationViolationCours", cCorrection),
              faute.empty()
                  ? ""
                  : faute + " (Table TXiRelationViolationCours ArticleNumero " + N(numero) + ")" + cSuppressionEffectuee);
    EXPECT_EQ(Verifier(u"TXiRelationViolationCours", cDetection), "");
  }
}

}  // namespace VerificationsTrv_AnnulationsLiensTest
