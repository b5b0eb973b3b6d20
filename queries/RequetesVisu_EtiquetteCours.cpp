#include "queries/RequetesVisu_EtiquetteCours.h"

#include "platform/Format.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/Requetes_AbsenceRessource.h"
#include "queries/Requetes_Substituts.h"
#include "queries/RessourcesRequetes.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"

MK_DEFINIR_CLASSE(TRequetesVisuEtiquetteCours, TRequetesXi, nullptr)

TRequetesVisuEtiquetteCours::TRequetesVisuEtiquetteCours(
    TXiEtiquetteCours* AEtiquettes, TXiCours* ACours, TXiAnnulationCours* AAnnulations, TXiAbsenceRessource* AAbsences,
    TXiRelationCoursEtiquette* ARelationsCoursEtiquette, TXiRelationCoursRessource* ARelationsCoursRessource,
    TXiRelationCoursSubstitut* ARelationsCoursSubstitut, TRequetesSubstituts* ARequetesSubstituts,
    TRequetesAbsenceRessource* ARequetesAbsenceRessource, TRequetesVisuProfesseur* ARequetesVisuProfesseur)
    : FEtiquettes(AEtiquettes),
      FCours(ACours),
      FAnnulations(AAnnulations),
      FAbsences(AAbsences),
      FRelationsCoursEtiquette(ARelationsCoursEtiquette),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FRelationsCoursSubstitut(ARelationsCoursSubstitut),
      FRequetesSubstituts(ARequetesSubstituts),
      FRequetesAbsenceRessource(ARequetesAbsenceRessource),
      FRequetesVisuProfesseur(ARequetesVisuProfesseur) {}

TypeGenreRessource TRequetesVisuEtiquetteCours::GenreVariante(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::Salle:
      return AGenre;
    case TypeGenreRessource::Groupe:
      return TypeGenreRessource::Classe;
    default:
      return TypeGenreRessource::Professeur;
  }
}

TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::GenreEtiquetteCours(uint32_t ACours,
                                                                                   const TypeDomaine& ADomaine,
                                                                                   bool AAvecProfsCommuns,
                                                                                   bool& APlusieursAbsences) {
  APlusieursAbsences = false;
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr) return OCEC_Utilisateur;
  switch (cours->StatutCours) {
    case EnseignementNormal: {
      // The absences that cancel the course in those weeks, read here
      // rather than through the table's finder so that a cancellation
      // naming a missing absence is skipped instead of raising.
      bool absenceClasse = false;
      TypeListeCardinal absencesProfesseurs;
      const TypeListeCardinal annulations = FAnnulations->NumerosAnnulationsDeCours(ACours);
      for (int32_t i = 0; i < annulations.Count(); ++i) {
        const TypeAnnulationCours* annulation = RecordSiExiste(*FAnnulations, annulations.Element(i));
        if (annulation == nullptr || annulation->GenreCauseAnnulation != cacAbsence ||
            !SeRencontrent(annulation->DomaineAnnulation, ADomaine))
          continue;
        const TypeAbsenceRessource* absence = RecordSiExiste(*FAbsences, annulation->NumeroCauseAnnulation);
        if (absence == nullptr) continue;
        if (absence->GenreRessource == TypeGenreRessource::Classe ||
            absence->GenreRessource == TypeGenreRessource::PartieDivision)
          absenceClasse = true;
        else if (absence->GenreRessource == TypeGenreRessource::Professeur)
          absencesProfesseurs.Ajouter(annulation->NumeroCauseAnnulation);
      }
      if (absenceClasse) return OCEC_Pre_AbsenceClasse;
      if (FRequetesSubstituts->CoursModifieDansDomaine(ACours, ADomaine, cCauseModifManuelle)) return OCEC_Pre_Annule;
      if (absencesProfesseurs.Count() > 0) {
        if (!FAbsences->OntMemeMotif(absencesProfesseurs)) {
          APlusieursAbsences = true;
          return OCEC_Utilisateur;
        }
        switch (FRequetesAbsenceRessource->StatutMotifAbsence(absencesProfesseurs.Element(0))) {
          case TypeStatutMotif::Administratif:
            return OCEC_Pre_AbsProfMotifAdmn;
          case TypeStatutMotif::Personnel:
            return OCEC_Pre_AbsProfMotifPerso;
          case TypeStatutMotif::Accompagnateur:
            return OCEC_Pre_AbsProfMotifAcc;
          case TypeStatutMotif::AbsEleve:
            return OCEC_Pre_AbsenceClasse;
          default:
            return OCEC_Pre_ATraiter;
        }
      }
      if (FRequetesSubstituts->CoursModifieDansDomaine(ACours, ADomaine, cCausesModifConseils))
        return OCEC_Pre_AnnuleParConseil;
      if (FRequetesSubstituts->CoursModifieDansDomaine(ACours, ADomaine, cCausesModifToutes)) return OCEC_Pre_Annule;
      return OCEC_Utilisateur;
    }
    case EnseignementRemplacement: {
      if (FRequetesSubstituts->CoursModifieDansDomaine(ACours, ADomaine, cCausesModifConseils))
        return OCEC_Pre_AnnuleParConseil;
      const TypeComparaisonSubstitut flags = FRequetesSubstituts->ComparerSubstitut(ACours, ADomaine);
      const int32_t genre = TRequetesSubstituts::GenreSubstitution(flags);
      switch (genre) {
        case 0:
          return OCEC_Pre_ATraiter;
        case 1:
          return OCEC_Pre_Maintenu;
        case 2:
          return OCEC_Pre_Deplace;
        case 6:
          return OCEC_Pre_Exceptionnel;
        case 4:
        case 5:
        case 7:
          if (AAvecProfsCommuns && (flags & cCmpSubMemesClassesGroupes) && !(flags & cCmpSubProfesseursInclus))
            return OCEC_Pre_Remplacement;
          if (genre == 7) return OCEC_Pre_Maintenu;
          if (genre == 4 && !(flags & (cCmpSubMemesSalles | cCmpSubSallesIncluses))) return OCEC_Pre_ChangementSalle;
          return OCEC_Pre_Remplacement;
        default:
          return OCEC_Pre_Modifie;
      }
    }
    case EnseignementAnnule:
      return OCEC_Pre_Annule;
    case EnseignementPermanence:
      return OCEC_Pre_Permanence;
    default:
      return OCEC_Utilisateur;
  }
}

void TRequetesVisuEtiquetteCours::TexteDOrigine(TypeOrigineCreationEtiquetteCours AOrigine, bool AParGenre,
                                                TypeGenreRessource AGenreVariante, Chaine& ATexte) {
  ATexte.clear();
  if (AParGenre)
    FEtiquettes->LibelleEtiquetteDOriginePourGenre(AOrigine, AGenreVariante, ATexte);
  else
    FEtiquettes->RaisonEtiquetteDOrigine(AOrigine, ATexte);
}

void TRequetesVisuEtiquetteCours::TexteEtiquetteCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                      bool AAvecProfsCommuns, bool AParGenre,
                                                      TypeGenreRessource AGenreVariante, Chaine& ATexte) {
  ATexte.clear();
  bool plusieursAbsences = false;
  const TypeOrigineCreationEtiquetteCours origine =
      GenreEtiquetteCours(ACours, ADomaine, AAvecProfsCommuns, plusieursAbsences);
  if (origine == OCEC_Utilisateur) {
    if (plusieursAbsences) ATexte = LoadResString(rsEtiquetteAbsencesDeProfesseur);
    return;
  }
  TexteDOrigine(origine, AParGenre, AGenreVariante, ATexte);
  if (origine != OCEC_Pre_Remplacement) return;

  const TypeComparaisonSubstitut flags = FRequetesSubstituts->ComparerSubstitut(ACours, ADomaine);
  if (!(flags & cCmpSubElevesCommuns)) return;
  TypeEnsembleCardinal communs;
  FRequetesSubstituts->ProfesseursCommunsAuCoursNormal(ACours, ADomaine, communs);
  if (communs.Count() == 0) return;
  if (FRelationsCoursRessource->NumerosRessourcesDeCoursDansDomaine(ACours, TypeGenreRessource::Professeur, ADomaine)
          .Count() == 0)
    return;
  if (AAvecProfsCommuns) {
    Chaine noms;
    for (int32_t i = 0; i < communs.Count(); ++i) {
      if (i > 0) noms += u", ";
      noms += FRequetesVisuProfesseur->NomProfesseurDeNumero(communs.Element(i), MNP_Nom_IPrenom);
    }
    ATexte = Format(LoadResString(rsEtiquetteRemplacementDe), {noms});
    return;
  }
  const TypeListeCardinal normaux = FRelationsCoursSubstitut->NumerosCoursNormauxDeSubstitut(ACours);
  if (normaux.Count() != 1) return;
  const TypeCours* normal = RecordSiExiste(*FCours, normaux.Element(0));
  if (normal != nullptr && TXiCours_Base::EstCoursSimpleEnCoEnseignement(*normal))
    TexteDOrigine(OCEC_Pre_Maintenu, AParGenre, AGenreVariante, ATexte);
}

void TRequetesVisuEtiquetteCours::TexteEtiquetteCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                                              TypeGenreRessource AGenre, bool AAvecProfsCommuns,
                                                              Chaine& ATexte) {
  TexteEtiquetteCours(ACours, ADomaine, AAvecProfsCommuns, true, GenreVariante(AGenre), ATexte);
}

void TRequetesVisuEtiquetteCours::RaisonEtiquetteCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                       bool AAvecProfsCommuns, Chaine& ATexte) {
  TexteEtiquetteCours(ACours, ADomaine, AAvecProfsCommuns, false, TypeGenreRessource::Professeur, ATexte);
}

void TRequetesVisuEtiquetteCours::TexteEtiquetteCoursSemaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                             TypeGenreRessource AGenre, bool AAvecProfsCommuns,
                                                             Chaine& ATexte) {
  const uint32_t relation = FRelationsCoursEtiquette->NumeroRelation(ACours, ADomaine.PremiereSemaine());
  const TypeRelationCoursEtiquette* lien = RecordSiExiste(*FRelationsCoursEtiquette, relation);
  if (lien != nullptr) {
    FEtiquettes->LibelleEtiquettePourGenre(lien->NumeroEtiquetteCours, GenreVariante(AGenre), ATexte);
    return;
  }
  TexteEtiquetteCoursParGenre(ACours, ADomaine, AGenre, AAvecProfsCommuns, ATexte);
}
