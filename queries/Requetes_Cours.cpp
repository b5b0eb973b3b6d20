#include "queries/Requetes_Cours.h"

#include <vector>

#include "queries/OutilsSubstituts.h"
#include "queries/Requetes_Domaines.h"
#include "queries/Requetes_Places.h"
#include "tables/common/CleIndex.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

MK_DEFINIR_CLASSE(TRequetesCours, TRequetesXi, nullptr)

TDynArray<uint32_t> NumerosTousCoursFils(TXiCours* ACours, uint32_t APere) {
  TDynArray<uint32_t> candidats = TableauNumerosDeCle(ACours->FIndexCoursPere, {APere});
  std::vector<uint32_t> fils;
  for (const uint32_t numero : candidats) {
    const TypeCours* cours = RecordSiExiste(*ACours, numero);
    if (cours != nullptr && cours->Parente == CoursFils && numero != APere) fils.push_back(numero);
  }
  return TDynArray<uint32_t>(fils.data(), static_cast<int32_t>(fils.size()));
}

// A loop can only come from rows received from outside; it must not hang the
// server.
uint32_t NumeroCoursRacine(TXiCours* ACours, uint32_t ANumero) {
  uint32_t numero = ANumero;
  const int64_t nbArticles = ACours->NbArticles();
  for (int64_t pas = 0; pas <= nbArticles; ++pas) {
    const TypeCours* cours = RecordSiExiste(*ACours, numero);
    if (cours == nullptr) return 0;
    if (cours->Parente != CoursFils) return numero;
    numero = cours->NumeroCoursPere;
  }
  return 0;
}

TRequetesCours::TRequetesCours(TXiAlternance* AAlternances, TXiProfesseur* AProfesseurs, TXiClasse* AClasses,
                               TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
                               TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternancePeriodeCalendrier,
                               TXiCalendrier* ACalendriers, TXiRelationCoursRessource* ARelationsCoursRessource,
                               TXiCours* ACours, TXiMatiere* AMatieres, TParametresGrille* AParametresGrille,
                               TParametresAnnee* AParametresAnnee, TRequetesAlternance* ARequetesAlternance,
                               TRequetesDomaines* ARequetesDomaines, TRequetesPlaces* ARequetesPlaces)
    : FAlternances(AAlternances),
      FProfesseurs(AProfesseurs),
      FClasses(AClasses),
      FPartiesDeClasse(APartiesDeClasse),
      FSalles(ASalles),
      FRelationsAlternancePeriodeCalendrier(ARelationsAlternancePeriodeCalendrier),
      FCalendriers(ACalendriers),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FCours(ACours),
      FMatieres(AMatieres),
      FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee),
      FRequetesAlternance(ARequetesAlternance),
      FRequetesDomaines(ARequetesDomaines),
      FRequetesPlaces(ARequetesPlaces) {}

bool TRequetesCours::LireCours(uint32_t ACours, TypeCours& ARecord) const {
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr) return false;
  ARecord = *cours;
  return true;
}

// A child course is placed when its parent is.
bool TRequetesCours::EstPlace(uint32_t ACours, const TypeCours& ARecord) const {
  if (ARecord.Parente != CoursFils) return EstEtatPlace(ARecord.Etat);
  return EstCoursPlaceSansErreur(*FCours, ACours);
}

TDateTime TRequetesCours::DateDeCours(uint32_t ACours, int32_t ASemaine, bool AFin, bool AAvecHeure) {
  TypeCours cours;
  if (!LireCours(ACours, cours) || !EstPlace(ACours, cours)) return 0;
  // Placed: a child's parent exists, so its real place can be read.
  uint32_t place = FCours->PlaceReelle(cours);
  if (AFin && cours.Duree > 0) place += cours.Duree - 1;
  const uint32_t absolue = FRequetesPlaces->PlaceDeSemaine(place, ASemaine);
  return AAvecHeure ? FRequetesPlaces->DateHeureDePlace(absolue, AFin) : FRequetesPlaces->DateDePlace(absolue);
}

TypeDuree TRequetesCours::DureeDeCours(uint32_t ACours) {
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr) return TypeDuree{};
  return FParametresGrille->GetDureePlace() * static_cast<double>(cours->Duree);
}

int32_t TRequetesCours::NombreSemainesPotentielles(uint32_t ACours, const TypeDomaine& ADomaine) {
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr) return 0;
  const int32_t nombre = FRequetesDomaines->NombreSemainesOuvrees(cours->DomainePotentiel * ADomaine);
  return cours->Periode == SemaineAB ? nombre : (nombre + 1) / 2;
}

int32_t TRequetesCours::NombreSemainesDeCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeCours cours;
  if (!LireCours(ACours, cours)) return 0;
  if (EstPlace(ACours, cours)) return FRequetesDomaines->NombreSemainesOuvrees(cours.DomaineCours * ADomaine);
  return NombreSemainesPotentielles(ACours, ADomaine);
}

TypeParticularitesCours TRequetesCours::ParticularitesDeCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeCours cours;
  if (!LireCours(ACours, cours)) return 0;
  TypeParticularitesCours particularites = 0;
  if (FRelationsCoursRessource->NumerosRelationsDeCoursDansDomaine(ACours, ADomaine).Count() < 2)
    particularites |= cParticulariteMoinsDeDeuxRessources;
  if (cours.Parente == CoursPere) particularites |= cParticulariteCoursPere;
  if (cours.Parente == CoursFils) particularites |= cParticulariteCoursFils;
  if (cours.ModeRepartition != TypeModeRepartition::Aucun) particularites |= cParticulariteRepartition;
  if (EstDomainePartiel(ACours, ADomaine, true)) particularites |= cParticulariteDomainePartiel;
  const uint32_t alternanceVide = FAlternances->NumeroAlternancePredefinie(OCA_Vide);
  const uint32_t matiereVide = FMatieres->GetNumeroMatiereVide();
  const TypeListeCardinal relations = FRelationsCoursRessource->NumerosRelationsDeCours(ACours);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationCoursRessource* relation = RecordSiExiste(*FRelationsCoursRessource, relations.Element(i));
    if (relation == nullptr) continue;
    if (relation->NumeroAlternance != alternanceVide || relation->NumeroPonderation != 0 ||
        relation->NumeroMatiere != matiereVide) {
      particularites |= cParticulariteRelationParticuliere;
      break;
    }
  }
  if (cours.StatutCours != EnseignementNormal) particularites |= cParticulariteStatut;
  return particularites;
}

bool TRequetesCours::EstCoursOrdinaire(uint32_t ACours, const TypeDomaine& ADomaine) {
  return ParticularitesDeCours(ACours, ADomaine) == 0;
}

bool TRequetesCours::EstDomainePartielDeMembre(uint32_t AMembre, const TypeDomaine& ADomaine, bool AAvecSalles) {
  const TypeCours* membre = RecordSiExiste(*FCours, AMembre);
  if (membre == nullptr) return false;
  const TypeDomaine semaines = membre->DomaineCours * ADomaine;
  if (semaines == DomaineVide) return false;
  if (!(semaines == ADomaine)) return true;
  const TypeListeCardinal relations = FRelationsCoursRessource->NumerosRelationsDeCours(AMembre);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationCoursRessource* relation = RecordSiExiste(*FRelationsCoursRessource, relations.Element(i));
    if (relation == nullptr) continue;
    if (relation->GenreRessource == TypeGenreRessource::Salle && !AAvecSalles) continue;
    if (!((semaines - relation->DomaineRelation) == DomaineVide)) return true;
  }
  return false;
}

bool TRequetesCours::EstDomainePartiel(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecSalles) {
  if (ADomaine == DomaineVide) return false;
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr || cours->StatutCours != EnseignementNormal) return false;
  // A child answers for its family, that is for its parent.
  const uint32_t pere = NumeroCoursRacine(FCours, ACours);
  if (pere == 0) return false;
  if (pere != ACours) {
    const TypeCours* racine = RecordSiExiste(*FCours, pere);
    if (racine->StatutCours != EnseignementNormal) return false;
  }
  if (EstDomainePartielDeMembre(pere, ADomaine, AAvecSalles)) return true;
  const TypeCours* racine = RecordSiExiste(*FCours, pere);
  if (racine->Parente != CoursPere) return false;
  for (const uint32_t fils : NumerosTousCoursFils(FCours, pere))
    if (EstDomainePartielDeMembre(fils, ADomaine, AAvecSalles)) return true;
  return false;
}

bool TRequetesCours::CoursDebordeDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine) {
  if (ACours.StatutCours != EnseignementNormal) return false;
  if (!SeRencontrent(ACours.DomainePotentiel, ADomaine)) return false;
  const TypeDomaine dehors = ACours.DomainePotentiel - ADomaine - FRequetesDomaines->SemainesFermees();
  return !(dehors == DomaineVide);
}

bool TRequetesCours::PereARessourcesNonReparties(uint32_t ACours) {
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr || cours->Parente != CoursPere) return false;
  TypeEnsemblesParGenreRessource restantes;
  for (TypeGenreRessource genre :
       {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
        TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle})
    restantes[genre] = FRelationsCoursRessource->NumerosRessourcesDeCours(ACours, genre);
  for (const uint32_t fils : NumerosTousCoursFils(FCours, ACours)) {
    for (TypeGenreRessource genre :
         {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
          TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle})
      restantes[genre].Difference(FRelationsCoursRessource->NumerosRessourcesDeCours(fils, genre));
    // A child that takes a part of a class shares that class.
    const TypeEnsembleCardinal parties =
        FRelationsCoursRessource->NumerosRessourcesDeCours(fils, TypeGenreRessource::PartieDivision);
    for (int32_t i = 0; i < parties.Count(); ++i) {
      const TypePartieDeClasse* partie = RecordSiExiste(*FPartiesDeClasse, parties.Element(i));
      if (partie != nullptr) restantes[TypeGenreRessource::Classe].Enlever(partie->NumeroClasse);
    }
  }
  // Groups are not considered.
  return restantes[TypeGenreRessource::Professeur].Count() > 0 || restantes[TypeGenreRessource::Classe].Count() > 0 ||
         restantes[TypeGenreRessource::PartieDivision].Count() > 0 || restantes[TypeGenreRessource::Salle].Count() > 0;
}

bool TRequetesCours::DomaineConforme(const TypeDomaine& ADomaine, uint32_t ACalendrier) {
  if (ACalendrier == 0) return ADomaine == DomaineComplet;
  return FRequetesDomaines->EtendreAuxPeriodes(ADomaine, ACalendrier) == ADomaine;
}

bool TRequetesCours::CoursSeulConforme(uint32_t ACours, const TypeCours& ARecord, uint32_t ACalendrier) {
  if (!DomaineConforme(ARecord.DomaineCours, ACalendrier)) return false;
  const TypeListeCardinal relations = FRelationsCoursRessource->NumerosRelationsDeCours(ACours);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationCoursRessource* relation = RecordSiExiste(*FRelationsCoursRessource, relations.Element(i));
    if (relation != nullptr && !DomaineConforme(relation->DomaineRelation, ACalendrier)) return false;
  }
  return true;
}

bool TRequetesCours::EstCoursConformeAuCalendrier(uint32_t ACours, uint32_t ACalendrier) {
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr) return false;
  if (cours->StatutCours != EnseignementNormal) return true;
  const uint32_t pere = NumeroCoursRacine(FCours, ACours);
  if (pere == 0) return false;
  const TypeCours racine = *RecordSiExiste(*FCours, pere);
  if (pere != ACours && racine.StatutCours != EnseignementNormal) return true;
  if (racine.Parente == CoursPere) {
    for (const uint32_t fils : NumerosTousCoursFils(FCours, pere)) {
      const TypeCours* enfant = RecordSiExiste(*FCours, fils);
      if (enfant != nullptr && !CoursSeulConforme(fils, *enfant, ACalendrier)) return false;
    }
  }
  return CoursSeulConforme(pere, racine, ACalendrier);
}
