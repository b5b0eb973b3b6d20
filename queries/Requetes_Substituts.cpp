#include "queries/Requetes_Substituts.h"

#include "queries/OutilsSubstituts.h"
#include "queries/RequetesVlm_Groupe.h"
#include "queries/Requetes_Conseils.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_SessionsConseil.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"

MK_DEFINIR_CLASSE(TRequetesSubstituts, TRequetesXi, nullptr)

namespace {

bool Requetes_SubstitutsTous(TypeComparaisonSubstitut AFlags, TypeComparaisonSubstitut AMasque) {
  return (AFlags & AMasque) == AMasque;
}

// Every number of A is in B.
bool Requetes_SubstitutsInclus(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B) {
  return A.EstInclusDans(B);
}

}  // namespace

TRequetesSubstituts::TRequetesSubstituts(TXiCours* ACours, TXiRelationCoursSubstitut* ARelationsCoursSubstitut,
                                         TXiRelationCoursRessource* ARelationsCoursRessource,
                                         TXiAnnulationCours* AAnnulationsCours, TParametresAnnee* AParametresAnnee,
                                         TRequetesRessource* ARequetesRessource,
                                         TRequetesCoursDeRessource* ARequetesCoursDeRessource,
                                         TRequetesGroupeVlm* ARequetesGroupe, TRequetesPlaces* ARequetesPlaces,
                                         TRequetesSessionsConseil* ARequetesSessionsConseil,
                                         TRequetesConseils* ARequetesConseils)
    : FCours(ACours),
      FRelationsCoursSubstitut(ARelationsCoursSubstitut),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FAnnulationsCours(AAnnulationsCours),
      FParametresAnnee(AParametresAnnee),
      FRequetesRessource(ARequetesRessource),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource),
      FRequetesGroupe(ARequetesGroupe),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesSessionsConseil(ARequetesSessionsConseil),
      FRequetesConseils(ARequetesConseils) {}

// ------------------------------------------------------------ comparison and kinds

TypeComparaisonSubstitut TRequetesSubstituts::ComparerSubstitut(uint32_t ASubstitut, const TypeDomaine& ADomaine) {
  const TypeCours* substitut = RecordSiExiste(*FCours, ASubstitut);
  if (substitut == nullptr) return 0;
  const uint32_t numeroNormal = FRelationsCoursSubstitut->NumeroCoursNormalDeSubstitut(ASubstitut);
  const TypeCours* normal = RecordSiExiste(*FCours, numeroNormal);
  if (normal == nullptr) return cCmpSubSansCoursNormal;

  TypeDomaine semainesRemplacement;
  FRelationsCoursSubstitut->DomaineDeSubstitut(ASubstitut, semainesRemplacement);
  TypeEnsemblesParGenreRessource ressourcesS;
  TypeEnsemblesParGenreRessource ressourcesN;
  FRelationsCoursRessource->RessourcesDeCoursDansDomaineParGenre(ASubstitut, ADomaine, ressourcesS);
  FRelationsCoursRessource->RessourcesDeCoursDansDomaineParGenre(numeroNormal, semainesRemplacement, ressourcesN);

  TypeComparaisonSubstitut flags = 0;
  const uint64_t debutS = substitut->Place;
  const uint64_t finS = debutS + substitut->Duree;
  const uint64_t debutN = PlaceReelleSansErreur(*FCours, *normal);
  const uint64_t finN = debutN + normal->Duree;
  const bool memesPlaces = debutS == debutN && finS == finN;
  if (memesPlaces) flags |= cCmpSubMemesPlaces | cCmpSubPlacesIncluses;
  if (debutS >= debutN && finS <= finN) flags |= cCmpSubPlacesIncluses;
  if (substitut->Duree == normal->Duree) flags |= cCmpSubMemeDuree;
  if ((substitut->DomaineCours - normal->DomaineCours) == DomaineVide) flags |= cCmpSubDomaineInclus;
  if (debutN >= debutS && finN <= finS && !memesPlaces) flags |= cCmpSubPlacesContenantes;
  if (substitut->NumeroMatiere == normal->NumeroMatiere) flags |= cCmpSubMemeMatiere;

  using G = TypeGenreRessource;
  const TypeEnsembleCardinal& profsS = ressourcesS[G::Professeur];
  const TypeEnsembleCardinal& profsN = ressourcesN[G::Professeur];
  const TypeEnsembleCardinal& sallesS = ressourcesS[G::Salle];
  const TypeEnsembleCardinal& sallesN = ressourcesN[G::Salle];
  const bool memesClasses = ressourcesS[G::Classe].EstEgal(ressourcesN[G::Classe]);
  const bool memesGroupes = ressourcesS[G::Groupe].EstEgal(ressourcesN[G::Groupe]);
  const bool memesProfs = profsS.EstEgal(profsN);
  const bool memesSalles = sallesS.EstEgal(sallesN);
  if (memesProfs) flags |= cCmpSubMemesProfesseurs;
  if (memesSalles) flags |= cCmpSubMemesSalles;
  if (memesClasses && memesGroupes)
    flags |= cCmpSubMemesClassesGroupes | cCmpSubClassesGroupesInclus | cCmpSubElevesCommuns;
  if (memesClasses && memesGroupes && memesProfs && memesSalles) {
    flags |= cCmpSubMemesRessources | cCmpSubProfesseursInclus | cCmpSubSallesIncluses;
  } else {
    if (profsS.Count() == profsN.Count()) {
      TypeEnsembleCardinal seulsS = profsS;
      TypeEnsembleCardinal seulsN = profsN;
      seulsS.Difference(profsN);
      seulsN.Difference(profsS);
      if (seulsS.Count() == 1 && seulsN.Count() == 1) flags |= cCmpSubUnProfesseurChange;
    }
    if (memesProfs || (profsS.Count() > 0 && Requetes_SubstitutsInclus(profsS, profsN)))
      flags |= cCmpSubProfesseursInclus;
    if (memesSalles || (sallesS.Count() > 0 && Requetes_SubstitutsInclus(sallesS, sallesN)))
      flags |= cCmpSubSallesIncluses;
  }

  const bool aDesEleves = ressourcesS[G::Classe].Count() > 0 || ressourcesS[G::PartieDivision].Count() > 0 ||
                          ressourcesS[G::Groupe].Count() > 0;
  if ((flags & cCmpSubMemesClassesGroupes) == 0 && aDesEleves) {
    if (Requetes_SubstitutsInclus(ressourcesS[G::Classe], ressourcesN[G::Classe]) &&
        Requetes_SubstitutsInclus(ressourcesS[G::Groupe], ressourcesN[G::Groupe])) {
      flags |= cCmpSubClassesGroupesInclus | cCmpSubElevesCommuns;
    } else {
      bool communs = ressourcesN[G::Classe].Intersecte(ressourcesS[G::Classe]) ||
                     ressourcesN[G::PartieDivision].Intersecte(ressourcesS[G::PartieDivision]);
      if (!communs && ressourcesN[G::Groupe].Count() > 0) {
        TDateTime debut = 0, fin = 0;
        FParametresAnnee->GetDatesDeDomaine(semainesRemplacement, debut, fin);
        TypeEnsembleCardinal classes;
        const TypeEnsembleCardinal& groupesN = ressourcesN[G::Groupe];
        for (int32_t i = 0; i < groupesN.Count() && !communs; ++i) {
          FRequetesGroupe->ClassesDesElevesDeGroupe(groupesN.Element(i), classes, debut, fin);
          communs = classes.Intersecte(ressourcesS[G::Classe]);
        }
      }
      if (communs) flags |= cCmpSubElevesCommuns;
    }
  }
  return flags;
}

int32_t TRequetesSubstituts::GenreSubstitution(TypeComparaisonSubstitut AFlags) {
  if (AFlags & cCmpSubSansCoursNormal) return 6;
  if (Requetes_SubstitutsTous(
          AFlags, cCmpSubMemeMatiere | cCmpSubMemesRessources | cCmpSubDomaineInclus | cCmpSubPlacesIncluses))
    return (AFlags & cCmpSubMemesPlaces) ? 0 : 1;
  if (Requetes_SubstitutsTous(AFlags, cCmpSubMemeMatiere | cCmpSubMemesRessources))
    return (AFlags & cCmpSubMemeDuree) ? 2 : 3;
  if (Requetes_SubstitutsTous(AFlags, cCmpSubSallesIncluses | cCmpSubClassesGroupesInclus | cCmpSubProfesseursInclus |
                                          cCmpSubDomaineInclus | cCmpSubMemeDuree | cCmpSubPlacesIncluses |
                                          cCmpSubMemesPlaces))
    return 7;
  if (AFlags & cCmpSubClassesGroupesInclus) return (AFlags & cCmpSubMemesPlaces) ? 4 : 5;
  return 8;
}

bool TRequetesSubstituts::EstSubstitutDeGenre(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                              TypeGenresSubstitution AGenres) {
  const TypeCours* substitut = RecordSiExiste(*FCours, ASubstitut);
  if (substitut == nullptr || substitut->StatutCours != EnseignementRemplacement) return false;
  return AGenres.Contient(uint8_t(GenreSubstitution(ComparerSubstitut(ASubstitut, ADomaine))));
}

bool TRequetesSubstituts::EstSubstitutDeplaceDansCreneau(uint32_t ASubstitut, const TypeDomaine& ADomaine) {
  return EstSubstitutDeGenre(ASubstitut, ADomaine, TypeGenresSubstitution{1});
}

// ------------------------------------------------------------ substitutes of a normal course

void TRequetesSubstituts::SubstitutsDeCours(uint32_t ACours, const TypeDomaine& ADomaine, uint8_t AExclure,
                                            TypeListeCardinal& ASubstituts) {
  ASubstituts.Vider();
  const TypeListeCardinal substituts = FRelationsCoursSubstitut->NumerosSubstitutsDeCoursDansDomaine(ACours, ADomaine);
  for (int32_t i = 0; i < substituts.Count(); ++i) {
    const uint32_t numero = substituts.Element(i);
    if ((AExclure & cExclureSubstitutsDeplacesDansCreneau) && EstSubstitutDeplaceDansCreneau(numero, ADomaine))
      continue;
    if ((AExclure & cExclureSubstitutsPermanences) && FCours->ArticleExiste(numero) &&
        FCours->GetStatutCours(numero) == EnseignementPermanence)
      continue;
    ASubstituts.Ajouter(numero);
  }
}

bool TRequetesSubstituts::ParcourirSubstitutsCouvrant(uint32_t ACours, const TypeDomaine& ADomaine, bool ATous,
                                                      int32_t APlace, bool APermanence) {
  TypeListeCardinal substituts;
  SubstitutsDeCours(ACours, ADomaine, cExclureSubstitutsDeplacesDansCreneau, substituts);
  bool resultat = false;
  for (int32_t i = 0; i < substituts.Count(); ++i) {
    const uint32_t numero = substituts.Element(i);
    const TypeCours* substitut = RecordSiExiste(*FCours, numero);
    if (substitut == nullptr) continue;
    if (APlace != -1) {
      const uint64_t place = uint32_t(APlace);
      if (place < substitut->Place || place >= uint64_t(substitut->Place) + substitut->Duree) continue;
    }
    bool compte = false;
    if (APermanence) {
      compte = substitut->StatutCours == EnseignementPermanence;
    } else {
      const TypeComparaisonSubstitut flags = ComparerSubstitut(numero, ADomaine);
      compte = Requetes_SubstitutsTous(flags, cCmpSubMemesClassesGroupes | cCmpSubProfesseursInclus) &&
               (flags & cCmpSubMemesRessources) == 0;
    }
    if (compte) {
      if (!ATous) return true;
      resultat = true;
    } else if (ATous) {
      return false;
    }
  }
  return resultat;
}

bool TRequetesSubstituts::EstRemplaceParPermanence(uint32_t ACours, const TypeDomaine& ADomaine, bool ATous,
                                                   int32_t APlace) {
  return ParcourirSubstitutsCouvrant(ACours, ADomaine, ATous, APlace, true);
}

bool TRequetesSubstituts::EstRemplacementDeProfesseur(uint32_t ACours, const TypeDomaine& ADomaine, bool ATous,
                                                      int32_t APlace) {
  return ParcourirSubstitutsCouvrant(ACours, ADomaine, ATous, APlace, false);
}

// ------------------------------------------------------------ weeks in which a course is affected

void TRequetesSubstituts::SemainesModifiees(uint32_t ACours, const TypeDomaine& ADomaine,
                                            TypeCausesModificationCours ACauses, TypeDomaine& ASemaines) {
  TypeDomaine semaines;
  if (ACauses & cCausesModifAnnulations) {
    // The cancellation causes are the first four bits, in the table's own
    // numbering of the causes.
    TypeDomaine annulees;
    FAnnulationsCours->DomaineAnnulationDeCours(ACours, ACauses & cCausesModifAnnulations, annulees);
    semaines = semaines + annulees;
  }
  if (ACauses & cCauseModifSubstitut) {
    TypeDomaine substituees;
    FRelationsCoursSubstitut->DomaineSubstitueDeCoursNormal(ACours, substituees);
    semaines = semaines + substituees;
  }
  if (ACauses & cCauseModifSessionConseil)
    semaines = semaines + FRequetesSessionsConseil->SemainesAnnuleesParSessions(ACours);
  if (ACauses & cCauseModifConseilDeClasse) {
    TypeDomaine conseils;
    FRequetesConseils->SemainesConcerneesParConseils(ACours, ADomaine, conseils);
    semaines = semaines + conseils;
  }
  if (ACauses & cCauseModifJourFerie) {
    const TypeCours* cours = RecordSiExiste(*FCours, ACours);
    // Only the weeks asked are looked up: a page asks about one week per
    // course, and each week costs a search of the holidays.
    if (cours != nullptr && cours->StatutCours == EnseignementNormal)
      semaines = semaines + FRequetesPlaces->SemainesFerieesDePlace(PlaceReelleSansErreur(*FCours, *cours),
                                                                    cours->DomaineCours * ADomaine);
  }
  ASemaines = semaines * ADomaine;
}

bool TRequetesSubstituts::CoursModifieDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  TypeCausesModificationCours ACauses) {
  TypeDomaine semaines;
  SemainesModifiees(ACours, ADomaine, ACauses, semaines);
  return !(semaines == DomaineVide);
}

void TRequetesSubstituts::ProfesseursCommunsAuCoursNormal(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                                          TypeEnsembleCardinal& AProfesseurs) {
  AProfesseurs.Vider();
  const uint32_t normal = FRelationsCoursSubstitut->NumeroCoursNormalDeSubstitut(ASubstitut);
  if (normal == 0 || !FCours->ArticleExiste(normal) || !FCours->ArticleExiste(ASubstitut)) return;
  TypeDomaine semainesRemplacement;
  FRelationsCoursSubstitut->DomaineDeSubstitut(ASubstitut, semainesRemplacement);
  AProfesseurs = FRelationsCoursRessource->NumerosRessourcesDeCoursDansDomaine(
      ASubstitut, TypeGenreRessource::Professeur, ADomaine);
  AProfesseurs.Intersection(FRelationsCoursRessource->NumerosRessourcesDeCoursDansDomaine(
      normal, TypeGenreRessource::Professeur, semainesRemplacement));
}
