#pragma once
// TRequetesVisuResponsable: the display texts of pupils' guardians: names in
// the adult forms, civility and address. A missing guardian gives empty
// texts. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "queries/RequetesVisu_Individu.h"

class TXiResponsable;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
struct TypeResponsable;

class TRequetesVisuResponsable : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  MK_CLASSE(TRequetesVisuResponsable);

 public:
  TRequetesVisuResponsable(TXiResponsable* AResponsables, TRequetesVisuCivilite* ARequetesVisuCivilite,
                           TRequetesVisuCoordonnees* ARequetesVisuCoordonnees);

  Chaine NomSelonMode(const TypeResponsable& AResponsable, TypeModeNomEtPrenom AMode);
  Chaine NomResponsableDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode);
  Chaine CiviliteResponsable(uint32_t ANumero);
  Chaine EmailResponsable(uint32_t ANumero);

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
  TXiResponsable* FResponsables;
  TRequetesVisuCivilite* FRequetesVisuCivilite;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
};
