#pragma once
// Corrections of the data of a product base right after it was read from its
// file: each one repairs what an older version of the program stored wrongly
// or left incomplete, and only runs for the stored versions concerned. Every
// change goes through the base's services, as a user's change would, so that
// it is checked, journalled and sent like any other; a refused change skips
// its row and the correction goes on. With the application option `debug`
// on, the corrections that changed something show their count. Main thread
// only.
#include <cstdint>
#include <vector>

class TNetBase;
class TBaseXiVlm;
struct TypeVersion;

namespace CorrectionsApresLectureVlm {

// The corrections, in the order they run.
enum class TypeCorrectionApresLecture : uint8_t {
  CreerRelationsClassesPiliers,
  CorrigerStagesEtRelationsMetaMatiereEleve,
  BornerRelationsRessourceEleveALAnnee,
  SupprimerEtiquettesCoursMarquees,
  SupprimerCiviliteEtNiveauSansLibelle,
  SupprimerEtablissementsElevesInutilises,
  AffecterPiliersAuxMetaMatieres,
  CreerLettresEnvoyeesDesSuivis,
  CorrigerSMSAutoriseCoordonnees,
  SupprimerEtablissementsVides,
  NettoyerRelationsElevePilierObsoletes,
  CreerProgressionsParDefaut,
  ActiverPeriodesDesServices,
  OrdonnerMaitresEtProfesseursDeStage,
  DupliquerAuthentifiantsPartages,
  CorrigerServicesParties,
  CorrigerAffectationsDevoirService,
  CorrigerPunitionsSeancesMultiples,
};

// Runs every correction due for the version stored in the base's file. Does
// nothing unless the base is being converted from an older version
// (operation 3).
void CorrigerDonneesApresLecture(TNetBase* ANetBase, TBaseXiVlm* ABaseXi);

// The corrections due for a base stored in AVersion, in order.
std::vector<TypeCorrectionApresLecture> CorrectionsDeVersion(const TypeVersion& AVersion);
// Runs them on the base object.
void CorrigerDonneesDeVersion(TBaseXiVlm* ABaseXi, const TypeVersion& AVersion);

// Each correction; those that count answer the number of changes made
// (the refused ones not counted) and show it when `debug` is on.
void CorrigerStagesEtRelationsMetaMatiereEleve(TBaseXiVlm* ABaseXi);
void BornerRelationsRessourceEleveALAnnee(TBaseXiVlm* ABaseXi);
void SupprimerEtiquettesCoursMarquees(TBaseXiVlm* ABaseXi);
void SupprimerCiviliteEtNiveauSansLibelle(TBaseXiVlm* ABaseXi);
void SupprimerEtablissementsElevesInutilises(TBaseXiVlm* ABaseXi);
void AffecterPiliersAuxMetaMatieres(TBaseXiVlm* ABaseXi);
uint32_t CreerLettresEnvoyeesDesSuivis(TBaseXiVlm* ABaseXi);
uint32_t SupprimerEtablissementsVides(TBaseXiVlm* ABaseXi);
uint32_t NettoyerRelationsElevePilierObsoletes(TBaseXiVlm* ABaseXi);
void CreerProgressionsParDefaut(TBaseXiVlm* ABaseXi);
uint32_t ActiverPeriodesDesServices(TBaseXiVlm* ABaseXi);
void OrdonnerMaitresDeStage(TBaseXiVlm* ABaseXi);
void OrdonnerProfesseursDeStage(TBaseXiVlm* ABaseXi);
uint32_t DupliquerAuthentifiantsPartages(TBaseXiVlm* ABaseXi);
// ARecrees and ASupprimes: the class-part services created and deleted.
void CorrigerServicesParties(TBaseXiVlm* ABaseXi, uint32_t& ARecrees, uint32_t& ASupprimes);
uint32_t CorrigerAffectationsDevoirService(TBaseXiVlm* ABaseXi);
uint32_t CorrigerPunitionsSeancesMultiples(TBaseXiVlm* ABaseXi);

}  // namespace CorrectionsApresLectureVlm
