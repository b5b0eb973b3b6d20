#pragma once
// The diagnostics of the timetable calculator: the kinds of constraint a
// placement can break, stored on one byte wherever a row or a setting names
// one, and sets of them (9 bytes, ordinals 0 to 65).
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeDiagnostic : uint8_t {
  DiagAucun,
  DiagVoeuCours,
  DiagVoeuRessource,
  DiagRepartitionQuinzaine,
  DiagMaximumHoraireRessourceJourneeAB,
  DiagMaximumHoraireRessourceMatinAB,
  DiagMaximumHoraireRessourceSoirAB,
  DiagMaximumHoraireRessourceMatinOuSoirAB,
  DiagMaximumHoraireRessourceJourneeQ,
  DiagMaximumHoraireRessourceMatinQ,
  DiagMaximumHoraireRessourceSoirQ,
  DiagMaximumHoraireRessourceMatinOuSoirQ,
  DiagPlageHoraireGarantie,
  DiagDemiJourneeTravaillee,
  DiagSuccessionMatiere,
  DiagMatieresIncompatiblesJournee,
  DiagMatieresIncompatiblesMatin,
  DiagMatieresIncompatiblesSoir,
  DiagMatieresIncompatiblesMatinOuSoir,
  DiagMatieresIncompatiblesDeuxJours,
  DiagRecreation,
  DiagMaximumHoraireMatiereJourneeAB,
  DiagMaximumHoraireMatiereMatinAB,
  DiagMaximumHoraireMatiereSoirAB,
  DiagMaximumHoraireMatiereMatinOuSoirAB,
  DiagMaximumHoraireMatiereJourneeQ,
  DiagMaximumHoraireMatiereMatinQ,
  DiagMaximumHoraireMatiereSoirQ,
  DiagMaximumHoraireMatiereMatinOuSoirQ,
  DiagIndisponibiliteSoupleClasse,
  DiagIndisponibiliteSoupleProf,
  DiagIndisponibiliteSoupleSalle,
  DiagIndisponibiliteSoupleCours,
  DiagPoidsPedagogiquesJournee,
  DiagPoidsPedagogiquesMatin,
  DiagPoidsPedagogiquesSoir,
  DiagPoidsPedagogiquesMatinOuSoir,
  DiagSitesIncompatiblesHeureTransition,
  DiagSitesIncompatiblesDureeTrajet,
  DiagSitesIncompatiblesNbTransitions,
  DiagDemiPensionPasDeService,
  DiagDemiPensionMaximaDepasses,
  DiagIndisponibiliteCours,
  DiagChoixSemaineCours,
  DiagIndisponibiliteDureRessource,
  DiagPicOccupation,
  DiagOccupeCoursPrioritaire,
  DiagOccupe,
  DiagOrdreHebdo,
  DiagOccupeVerrouilleDure,
  DiagProblemeSurSalle,
  DiagPeriodeCloturee,
  DiagIndisponibiliteEtablissement,
  DiagHorsGrille,
  DiagJoursEcourtesGarantis,
  DiagAbsenceRessource,
  DiagRemplacementHorsTrou,
  DiagRemplacementHorsJourneePresence,
  DiagRemplacementHorsDemiJourneePresence,
  DiagRemplacementHorsPriorite1,
  DiagRemplacementHorsPriorite2,
  DiagJourFerie,
  DiagPresenceConseil,
  DiagEnchainementImposeJournee,
  DiagEnchainementImposeDemiJournee,
  DiagChangementSemaineGAEV
};
MK_TYPEINFO_ENUMERATION(TypeDiagnostic, u"DiagAucun", u"DiagVoeuCours", u"DiagVoeuRessource", u"DiagRepartitionQuinzaine", u"DiagMaximumHoraireRessourceJourneeAB", u"DiagMaximumHoraireRessourceMatinAB", u"DiagMaximumHoraireRessourceSoirAB", u"DiagMaximumHoraireRessourceMatinOuSoirAB", u"DiagMaximumHoraireRessourceJourneeQ", u"DiagMaximumHoraireRessourceMatinQ", u"DiagMaximumHoraireRessourceSoirQ", u"DiagMaximumHoraireRessourceMatinOuSoirQ", u"DiagPlageHoraireGarantie", u"DiagDemiJourneeTravaillee", u"DiagSuccessionMatiere", u"DiagMatieresIncompatiblesJournee", u"DiagMatieresIncompatiblesMatin", u"DiagMatieresIncompatiblesSoir", u"DiagMatieresIncompatiblesMatinOuSoir", u"DiagMatieresIncompatiblesDeuxJours", u"DiagRecreation", u"DiagMaximumHoraireMatiereJourneeAB", u"DiagMaximumHoraireMatiereMatinAB", u"DiagMaximumHoraireMatiereSoirAB", u"DiagMaximumHoraireMatiereMatinOuSoirAB", u"DiagMaximumHoraireMatiereJourneeQ", u"DiagMaximumHoraireMatiereMatinQ", u"DiagMaximumHoraireMatiereSoirQ", u"DiagMaximumHoraireMatiereMatinOuSoirQ", u"DiagIndisponibiliteSoupleClasse", u"DiagIndisponibiliteSoupleProf", u"DiagIndisponibiliteSoupleSalle", u"DiagIndisponibiliteSoupleCours", u"DiagPoidsPedagogiquesJournee", u"DiagPoidsPedagogiquesMatin", u"DiagPoidsPedagogiquesSoir", u"DiagPoidsPedagogiquesMatinOuSoir", u"DiagSitesIncompatiblesHeureTransition", u"DiagSitesIncompatiblesDureeTrajet", u"DiagSitesIncompatiblesNbTransitions", u"DiagDemiPensionPasDeService", u"DiagDemiPensionMaximaDepasses", u"DiagIndisponibiliteCours", u"DiagChoixSemaineCours", u"DiagIndisponibiliteDureRessource", u"DiagPicOccupation", u"DiagOccupeCoursPrioritaire", u"DiagOccupe", u"DiagOrdreHebdo", u"DiagOccupeVerrouilleDure", u"DiagProblemeSurSalle", u"DiagPeriodeCloturee", u"DiagIndisponibiliteEtablissement", u"DiagHorsGrille", u"DiagJoursEcourtesGarantis", u"DiagAbsenceRessource", u"DiagRemplacementHorsTrou", u"DiagRemplacementHorsJourneePresence", u"DiagRemplacementHorsDemiJourneePresence", u"DiagRemplacementHorsPriorite1", u"DiagRemplacementHorsPriorite2", u"DiagJourFerie", u"DiagPresenceConseil", u"DiagEnchainementImposeJournee", u"DiagEnchainementImposeDemiJournee", u"DiagChangementSemaineGAEV");
static_assert(sizeof(TypeDiagnostic) == 1);

using TypeDiagnostics = TEnsemble<TypeDiagnostic, DiagAucun, DiagChangementSemaineGAEV>;
MK_TYPEINFO_ENSEMBLE(TypeDiagnostics, &TypeInfo_TypeDiagnostic);
static_assert(sizeof(TypeDiagnostics) == 9);
