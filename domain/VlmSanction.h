#pragma once
// The sanctions of the current base: a pupil's sanctions, exclusions over a
// range of places, the duration text, the default criteria of the sanction
// lists, the correction of dates after loading an older base, and the
// offer to depersonalise sanctions older than a year. Never instantiated;
// main thread only.
#include <cstdint>

#include "domain/VlmAbsenceEleve.h"
#include "domain/VlmOutilsBase.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/Texte.h"
#include "tables/school-life/Type_GenreSanction.h"

class TNetBase;
struct TypeSanction;
struct TypeVersion;

struct TypeCriteresExtractionSanction {
  TypeDatePeriode DatesDemande;
  TypeEnsembleCardinal TabDecideur;
  TypeEnsembleCardinal TabClasses;
  TypeEnsembleCardinal TabNature;
};

class TSanction {
 public:
  TSanction() = delete;

  // In (pupil, request date) order.
  static TypeListeCardinal ListeSanctions();
  static TypeListeCardinal ListeSanctionsDEleve(uint32_t ANumeroEleve);
  static int32_t NombreSanctionsDEleve(uint32_t ANumeroEleve);
  // A temporary exclusion of exactly half a day.
  static bool EstUneExclusionDemiJournee(const TypeSanction& AArticle);
  static bool EstUneExclusionDemiJournee(uint32_t ANumero);
  static bool EstUneExclusionInternat(const TypeSanction& AArticle);
  static bool EstUneExclusionInternat(uint32_t ANumero);
  static bool AUneLettreEnvoyee(uint32_t ANumero);
  // The pupil's sanctions of that kind whose days meet those of the places.
  static TypeListeCardinal ListeExclusionDEleveDeGenre(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                       TypeGenreSanction AGenreSanction);
  static TypeListeCardinal ListeExclusionInternatDEleve(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                        uint32_t APlaceFin);
  static TypeListeCardinal ListeExclusionDemiPensionDEleve(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                           uint32_t APlaceFin);
  // The same for temporary exclusions; one of half a day only when it
  // starts in the half-day of the first or of the last place.
  static TypeListeCardinal ListeExclusionTemporaireDEleve(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                          uint32_t APlaceFin);
  // "1 jour", "3 nuits", "1/2 journée", "1,5 semaine"; empty for an absent
  // sanction.
  static Chaine StrDuree(uint32_t ANumero);
};

namespace VlmSanction {

bool PourChaqueSanction(const TypeFonctionParcours& ARoutine);
// The program-wide criteria of the sanction lists.
TypeCriteresExtractionSanction& CriteresExtraction();
// Emptied, then: the week of today within the year (the year's second week
// once more than 364 days have passed), every deciding staff member and 0,
// every class, every nature and 0.
void InitialiserCriteresExtraction(TypeCriteresExtractionSanction& ACriteres);
void ViderCriteresExtraction(TypeCriteresExtractionSanction& ACriteres);
// The program-wide criteria back to their state at start (emptied), when a
// base is closed or fails to open.
void ReinitialiserCriteres();
// Below 11.0.0.9, every sanction's start and end become whole days; each
// change is journaled with the sanction's ident.
void CorrigerSanctionsApresChargement(const TypeVersion& AVersion, TNetBase* ANetBase);
// Asks whether to depersonalise the pupils' sanctions asked for more than
// 364 days ago (VlmConfirmation); on yes, one service call, then the count
// for the administrator. Not called by the load: the caller chooses when.
void ProposerDepersonnalisationDesSanctionsDePlusDUnAn();

}  // namespace VlmSanction
