#pragma once
// TRequetesVisuStage: the display texts of internships: the label of an
// internship's session and the names of company functions. Main thread
// only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiEntreprise;
class TXiFonctionEntreprise;
class TXiMaitreDeStage;
class TXiSessionDeStage;
class TXiStage;
class TRequetesStage;

class TRequetesVisuStage : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuStage);

 public:
  TRequetesVisuStage(TXiEntreprise* AEntreprises, TXiFonctionEntreprise* AFonctionsEntreprise,
                     TXiMaitreDeStage* AMaitresDeStage, TXiSessionDeStage* ASessionsDeStage, TXiStage* AStages,
                     TRequetesStage* ARequetesStage);

  // Empty when the function does not exist.
  Chaine NomFonctionEntreprise(uint32_t AFonction);
  // The label of the internship's session, then " (" ANumero ")" when
  // ANumero is above 1; empty when the internship or its session does not
  // exist.
  Chaine LibelleSessionDeStage(uint32_t AStage, int32_t ANumero);

 private:
  TXiEntreprise* FEntreprises;
  TXiFonctionEntreprise* FFonctionsEntreprise;
  TXiMaitreDeStage* FMaitresDeStage;
  TXiSessionDeStage* FSessionsDeStage;
  TXiStage* FStages;
  TRequetesStage* FRequetesStage;
};
