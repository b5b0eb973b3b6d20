#include "queries/Requetes_Conseils.h"

#include "platform/DateHeure.h"
#include "queries/OutilsSubstituts.h"
#include "queries/Requetes_SessionsConseil.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_HoraireSession.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_DEFINIR_CLASSE(TRequetesConseils, TRequetesXi, nullptr)

TRequetesConseils::TRequetesConseils(TXiConseilDeClasse* AConseils, TXiSessionConseil* ASessions,
                                     TXiHoraireSession* AHorairesSession, TXiCours* ACours, TXiClasse* AClasses,
                                     TXiRelationCoursRessource* ARelationsCoursRessource,
                                     TXiConvocationConseil* AConvocations, TXiPersonnel* APersonnels,
                                     TParametresGrille* AParametresGrille,
                                     TRequetesSessionsConseil* ARequetesSessionsConseil)
    : FConseils(AConseils),
      FSessions(ASessions),
      FHorairesSession(AHorairesSession),
      FCours(ACours),
      FClasses(AClasses),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FConvocations(AConvocations),
      FPersonnels(APersonnels),
      FParametresGrille(AParametresGrille),
      FRequetesSessionsConseil(ARequetesSessionsConseil) {}

uint32_t TRequetesConseils::PlacesParJour() const {
  const uint32_t places = FParametresGrille->GetPlacesParJour();
  return places == 0 ? 1 : places;
}

// ------------------------------------------------------------ councils of a resource or a person

void TRequetesConseils::ConseilsDeRessourceDansSession(uint32_t ANumero, TypeGenreRessource AGenre, uint32_t ASession,
                                                       TypeListeCardinal& AConseils, TypeListeCardinal& ALiens,
                                                       bool AObligatoires) {
  AConseils.Vider();
  ALiens.Vider();
  const TypeListeCardinal liens = FRelationsCoursRessource->NumerosRelationsDeRessource(ANumero, AGenre);
  for (int32_t i = 0; i < liens.Count(); ++i) {
    const uint32_t numeroLien = liens.Element(i);
    const TypeRelationCoursRessource* lien = RecordSiExiste(*FRelationsCoursRessource, numeroLien);
    if (lien == nullptr) continue;
    if (AObligatoires && !lien->RessourceObligatoire) continue;
    const TypeCours* cours = RecordSiExiste(*FCours, lien->NumeroCours);
    if (cours == nullptr || cours->StatutCours != ConseilDeClasse) continue;
    const uint32_t conseil = FConseils->NumeroConseilDeCours(lien->NumeroCours);
    if (conseil == 0 || FConseils->NumeroSessionDeConseil(conseil) != ASession) continue;
    AConseils.Ajouter(conseil);
    ALiens.Ajouter(numeroLien);
  }
}

void TRequetesConseils::ConseilsDeRessourceDansSession(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                                       bool AObligatoires, TypeListeCardinal& AConseils) {
  TypeListeCardinal liens;
  ConseilsDeRessourceDansSession(ANumero, AGenre, ASession, AConseils, liens, AObligatoires);
}

void TRequetesConseils::LiensConseilsDeRessourceDansSession(uint32_t ASession, TypeGenreRessource AGenre,
                                                            uint32_t ANumero, TypeListeCardinal& ALiens) {
  TypeListeCardinal conseils;
  ConseilsDeRessourceDansSession(ANumero, AGenre, ASession, conseils, ALiens, false);
}

void TRequetesConseils::ConseilsDeConvoqueDansSession(uint32_t ASession, TypeGenresConvocationConseil AGenres,
                                                      uint32_t ANumero, bool AObligatoires,
                                                      TypeListeCardinal& AConseils) {
  AConseils.Vider();
  for (TypeGenreConvocationConseil genre : {GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel}) {
    if (!AGenres.Contient(genre)) continue;
    const TypeListeCardinal convocations = FConvocations->NumerosConvocationsDansSession(ASession, ANumero, genre);
    for (int32_t i = 0; i < convocations.Count(); ++i) {
      const TypeConvocationConseil* convocation = RecordSiExiste(*FConvocations, convocations.Element(i));
      if (convocation == nullptr || (AObligatoires && !convocation->EstObligatoire)) continue;
      AConseils.Ajouter(convocation->NumeroConseil);
    }
  }
}

TypeEnsembleCardinal TRequetesConseils::ConseilsDeClasse(uint32_t AClasse) {
  TypeEnsembleCardinal conseils;
  const TypeListeCardinal liens =
      FRelationsCoursRessource->NumerosRelationsDeRessource(AClasse, TypeGenreRessource::Classe);
  for (int32_t i = 0; i < liens.Count(); ++i) {
    const TypeRelationCoursRessource* lien = RecordSiExiste(*FRelationsCoursRessource, liens.Element(i));
    if (lien == nullptr) continue;
    const TypeCours* cours = RecordSiExiste(*FCours, lien->NumeroCours);
    if (cours == nullptr || cours->StatutCours != ConseilDeClasse) continue;
    const uint32_t conseil = FConseils->NumeroConseilDeCours(lien->NumeroCours);
    if (conseil != 0) conseils.Ajouter(conseil);
  }
  return conseils;
}

void TRequetesConseils::ConvocationsAVenir(TypeGenreConvocationConseil AGenre, uint32_t ANumero,
                                           TypeEnsembleCardinal& AConvocations) {
  AConvocations.Vider();
  // A session's last date counts from its midnight: on its last day the
  // session is already over.
  const TDateTime maintenant = Now();
  for (uint32_t session : *FSessions) {
    if (RecordDe(*FSessions, session).DateFin < maintenant) continue;
    const TypeListeCardinal convocations = FConvocations->NumerosConvocationsDansSession(session, ANumero, AGenre);
    for (int32_t i = 0; i < convocations.Count(); ++i) AConvocations.Ajouter(convocations.Element(i));
  }
}

// ------------------------------------------------------------ councils and course placements

bool TRequetesConseils::PlacementTouchePlageSession(const TypePlaceEtDuree& APlacement, uint32_t ASession) {
  const TypeSessionConseil* session = RecordSiExiste(*FSessions, ASession);
  if (session == nullptr) return false;
  if (!SeRencontrent(APlacement.Domaine, FRequetesSessionsConseil->SemainesDeSession(ASession))) return false;
  const uint64_t fin = uint64_t(APlacement.Place % PlacesParJour()) + APlacement.Duree;
  return fin > session->PlaceRelativeAQeL;
}

bool TRequetesConseils::ConseilChevauchePlacement(const TypePlaceEtDuree& APlacement, uint32_t AConseil) {
  const TypeConseilDeClasse* conseil = RecordSiExiste(*FConseils, AConseil);
  if (conseil == nullptr) return false;
  const TypeCours* cours = RecordSiExiste(*FCours, conseil->NumeroCours);
  if (cours == nullptr || !EstCoursPlaceSansErreur(*FCours, conseil->NumeroCours)) return false;
  const uint64_t debutConseil = cours->Place;
  const uint64_t finConseil = debutConseil + cours->Duree;
  const uint64_t debutPlacement = APlacement.Place;
  const uint64_t finPlacement = debutPlacement + APlacement.Duree;
  return debutConseil < finPlacement && debutPlacement < finConseil;
}

bool TRequetesConseils::RessourceEnConseilPendantCours(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                                       const TypePlaceEtDuree& APlacement, bool AObligatoires) {
  TypeListeCardinal conseils;
  ConseilsDeRessourceDansSession(ASession, AGenre, ANumero, AObligatoires, conseils);
  if (conseils.Count() == 0) return false;
  TypePlacementsSession placements;
  FRequetesSessionsConseil->PlacesDeCoursDansSession(ASession, APlacement, placements);
  for (int32_t i = 0; i < conseils.Count(); ++i)
    for (const TypePlaceEtDuree& placement : placements)
      if (ConseilChevauchePlacement(placement, conseils.Element(i))) return true;
  return false;
}

bool TRequetesConseils::CoursGeneParSession(uint32_t ACours, uint32_t ASession) {
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr || cours->StatutCours == ConseilDeClasse) return false;
  TypePlaceEtDuree placement;
  PlaceEtDureeSansErreur(*FCours, ACours, placement);
  const TypeDomaine semainesSession = FRequetesSessionsConseil->SemainesDeSession(ASession);
  for (TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Salle}) {
    const TypeListeCardinal liens =
        FRelationsCoursRessource->NumerosRelationsDeCoursEtGenreDansDomaine(ACours, genre, semainesSession);
    for (int32_t i = 0; i < liens.Count(); ++i) {
      const TypeRelationCoursRessource* lien = RecordSiExiste(*FRelationsCoursRessource, liens.Element(i));
      if (lien == nullptr) continue;
      TypePlaceEtDuree placementDuLien = placement;
      placementDuLien.Domaine = placement.Domaine * lien->DomaineRelation;
      if (RessourceEnConseilPendantCours(ASession, genre, lien->NumeroRessource, placementDuLien, true)) return true;
    }
  }
  return false;
}

void TRequetesConseils::SemainesConcerneesParConseils(uint32_t ACours, const TypeDomaine& ADomaine,
                                                      TypeSemainesParConseil& ASemainesParConseil,
                                                      TypeDomaine& ASemaines) {
  ASemaines = DomaineVide;
  ASemainesParConseil.clear();
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr || cours->StatutCours == ConseilDeClasse) return;
  TypePlaceEtDuree placement;
  PlaceEtDureeSansErreur(*FCours, ACours, placement);
  placement.Domaine = cours->DomaineCours * ADomaine;
  TypeListeCardinal conseils;
  TypePlacementsSession placementsSession;
  for (uint32_t session : *FSessions) {
    if (!PlacementTouchePlageSession(placement, session)) continue;
    const TypeDomaine semaines = FRequetesSessionsConseil->SemainesDeSession(session) * placement.Domaine;
    for (TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Salle}) {
      const TypeListeCardinal liens =
          FRelationsCoursRessource->NumerosRelationsDeCoursEtGenreDansDomaine(ACours, genre, semaines);
      for (int32_t i = 0; i < liens.Count(); ++i) {
        const TypeRelationCoursRessource* lien = RecordSiExiste(*FRelationsCoursRessource, liens.Element(i));
        if (lien == nullptr) continue;
        TypePlaceEtDuree placementDuLien = placement;
        placementDuLien.Domaine = semaines * lien->DomaineRelation;
        ConseilsDeRessourceDansSession(session, genre, lien->NumeroRessource, true, conseils);
        if (conseils.Count() == 0) continue;
        FRequetesSessionsConseil->PlacesDeCoursDansSession(session, placementDuLien, placementsSession);
        for (int32_t j = 0; j < conseils.Count(); ++j) {
          const uint32_t conseil = conseils.Element(j);
          for (const TypePlaceEtDuree& placementSession : placementsSession) {
            if (!ConseilChevauchePlacement(placementSession, conseil)) continue;
            ASemaines = ASemaines + placementSession.Domaine;
            TypeDomaine& duConseil = ASemainesParConseil[conseil];
            duConseil = duConseil + placementSession.Domaine;
          }
        }
      }
    }
  }
}

void TRequetesConseils::SemainesConcerneesParConseils(uint32_t ACours, const TypeDomaine& ADomaine,
                                                      TypeDomaine& ASemaines) {
  TypeSemainesParConseil parConseil;
  SemainesConcerneesParConseils(ACours, ADomaine, parConseil, ASemaines);
}

// ------------------------------------------------------------ president, principal teachers, classes

bool TRequetesConseils::EstProfPrincipalDuConseil(uint32_t AProfesseur, uint32_t AConseil) {
  const TypeConseilDeClasse* conseil = RecordSiExiste(*FConseils, AConseil);
  if (conseil == nullptr || !FCours->ArticleExiste(conseil->NumeroCours)) return false;
  const TypeEnsembleCardinal classes =
      FRelationsCoursRessource->NumerosRessourcesDeCours(conseil->NumeroCours, TypeGenreRessource::Classe);
  for (int32_t i = 0; i < classes.Count(); ++i)
    if (FClasses->EstProfesseurPrincipal(classes.Element(i), AProfesseur, 0)) return true;
  return false;
}

bool TRequetesConseils::EstPresidentDuConseil(uint32_t APersonnel, uint32_t AConseil, uint32_t& AConvocation) {
  AConvocation = FConvocations->NumeroConvocation(GCC_President, APersonnel, AConseil);
  const TypeConvocationConseil* convocation = RecordSiExiste(*FConvocations, AConvocation);
  if (convocation == nullptr) return false;
  const TypePersonnel* personnel = RecordSiExiste(*FPersonnels, APersonnel);
  return personnel != nullptr && personnel->PresidentConseil && convocation->EstObligatoire;
}

bool TRequetesConseils::EstConvoqueAuConseil(uint32_t APersonnel, uint32_t AConseil) {
  uint32_t convocation = 0;
  return EstPresidentDuConseil(APersonnel, AConseil, convocation) ||
         FConvocations->NumeroConvocation(GCC_AutrePersonnel, APersonnel, AConseil) != 0;
}

uint32_t TRequetesConseils::PresidentDuConseil(uint32_t AConseil, uint32_t& AConvocation) {
  AConvocation = 0;
  const TypeListeCardinal convocations = FConvocations->NumerosConvocationsDeConseilEtGenre(AConseil, GCC_President);
  for (int32_t i = 0; i < convocations.Count(); ++i) {
    const TypeConvocationConseil* convocation = RecordSiExiste(*FConvocations, convocations.Element(i));
    if (convocation == nullptr) continue;
    uint32_t trouvee = 0;
    if (EstPresidentDuConseil(convocation->NumeroConvoque, AConseil, trouvee)) {
      AConvocation = trouvee;
      return convocation->NumeroConvoque;
    }
  }
  return 0;
}

void TRequetesConseils::ClassesDuConseil(uint32_t AConseil, TypeEnsembleCardinal& AClasses) {
  AClasses.Vider();
  const TypeConseilDeClasse* conseil = RecordSiExiste(*FConseils, AConseil);
  if (conseil == nullptr) return;
  AClasses = FRelationsCoursRessource->NumerosRessourcesDeCours(conseil->NumeroCours, TypeGenreRessource::Classe);
}

void TRequetesConseils::ClassesDeSession(uint32_t ASession, TypeEnsembleCardinal& AClasses) {
  AClasses.Vider();
  const TypeListeCardinal conseils = FConseils->NumerosConseilsDeSession(ASession);
  TypeEnsembleCardinal classes;
  for (int32_t i = 0; i < conseils.Count(); ++i) {
    ClassesDuConseil(conseils.Element(i), classes);
    AClasses.Union(classes);
  }
}
