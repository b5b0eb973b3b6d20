#pragma once
// The call wrappers of the school-life files' service (declared with its
// getter in services/interfaces/decl/ServiceTrv_Dossier.svc) on the current
// base's list of service proxies (False when the
// call raised or answered an error, AppelService.h), the walks over a
// file's elements, and the repair run after loading a base older than
// 9.0.0.11 that removes a punishment's duplicate files. Main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "platform/TableauDynamique.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "tables/school-life/Type_GenreElementDossier.h"

namespace ServiceTrv_Dossier {

// Creates the file of an element; the new file becomes current.
bool CreerPourElementDeGenreEtAcceder(uint32_t ANumeroElement, TypeGenreElementDossier AGenre,
                                      uint32_t ANumeroObjetDossier, uint32_t ANumeroProfesseur);
bool Supprimer(uint32_t ANumero);
// The file under the files' cursor.
bool SupprimerCourant();
// No call for an empty array; the others still go past a refused file.
bool SupprimerTableau(TOpenArray<uint32_t> ATableau);

// Walks: each element made current in the elements' cursor, ARoutine called
// until it answers True (the next element is fetched first, so ARoutine may
// delete the current one); the cursor is put back. True when stopped.
bool PourChaqueElementDuDossier(uint32_t ANumeroDossier, const TypeFonctionParcours& ARoutine);
bool PourChaqueElementDuDossierCourant(const TypeFonctionParcours& ARoutine);
// The elements that point to that absence, punishment, sanction...
bool PourChaqueElementDeGenre(TypeGenreElementDossier AGenre, uint32_t ANumeroElement,
                              const TypeFonctionParcours& ARoutine);
int32_t NombreElementsDuDossierCourant();

// A punishment pointed to by several files keeps only those holding other
// elements too, or, when every file holds that punishment alone, the file of
// its highest-numbered element. Each deletion goes to the event journal with
// the file's ident; a refused deletion does not stop the repair.
void SupprimerDossiersEnDoubleDesPunitions();

}  // namespace ServiceTrv_Dossier
