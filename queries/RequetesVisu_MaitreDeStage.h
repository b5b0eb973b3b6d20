#pragma once
// TRequetesVisuMaitreDeStage: the display texts of internship masters: names
// in the adult forms, civility, telephone numbers and e-mail from their own
// contact details; as a person of messages, the address of their company
// (without department code). A missing master gives empty texts. Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "queries/RequetesVisu_Individu.h"

class TXiMaitreDeStage;
class TRequetesVisuAuthentifiantMaitreDeStage;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuEntreprise;
struct TypeMaitreDeStage;

class TRequetesVisuMaitreDeStage : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  MK_CLASSE(TRequetesVisuMaitreDeStage);

 public:
  TRequetesVisuMaitreDeStage(TXiMaitreDeStage* AMaitresDeStage,
                             TRequetesVisuAuthentifiantMaitreDeStage* ARequetesVisuAuthentifiantMaitreDeStage,
                             TRequetesVisuCivilite* ARequetesVisuCivilite,
                             TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
                             TRequetesVisuEntreprise* ARequetesVisuEntreprise);

  Chaine NomSelonMode(const TypeMaitreDeStage& AMaitreDeStage, TypeModeNomEtPrenom AMode);
  Chaine NomMaitreDeStageDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode);
  Chaine CiviliteMaitreDeStage(uint32_t ANumero);
  // Laid out in pairs when AFormate.
  Chaine TelephoneFixeMaitreDeStage(uint32_t ANumero, bool AFormate);
  Chaine AutreTelephoneMaitreDeStage(uint32_t ANumero, bool AFormate);
  // Laid out when AFormate, else as stored.
  Chaine TelephonePortableMaitreDeStage(uint32_t ANumero, bool AFormate);
  Chaine EmailMaitreDeStage(uint32_t ANumero);

  // IRequetesVisuIndividuMessage
  Chaine GetCivilite(uint32_t ANumero) override;
  Chaine GetNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) override;
  Chaine GetAdresse1(uint32_t ANumero) override;
  Chaine GetAdresse2(uint32_t ANumero) override;
  Chaine GetAdresse3(uint32_t ANumero) override;
  Chaine GetAdresse4(uint32_t ANumero) override;
  Chaine GetCodePostal(uint32_t ANumero) override;
  Chaine GetVille(uint32_t ANumero) override;
  Chaine GetCodeDepartement(uint32_t ANumero) override;
  Chaine GetPays(uint32_t ANumero) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The master's company, 0 for a missing master.
  uint32_t EntrepriseDe(uint32_t ANumero);

  TXiMaitreDeStage* FMaitresDeStage;
  TRequetesVisuAuthentifiantMaitreDeStage* FRequetesVisuAuthentifiantMaitreDeStage;
  TRequetesVisuCivilite* FRequetesVisuCivilite;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
  TRequetesVisuEntreprise* FRequetesVisuEntreprise;
};
