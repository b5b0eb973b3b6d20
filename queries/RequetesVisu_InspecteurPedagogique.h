#pragma once
// TRequetesVisuInspecteurPedagogique: the display texts of academy
// inspectors: names in the adult forms, civility and address. A missing
// inspector gives empty texts. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "queries/RequetesVisu_Individu.h"

class TXiInspecteurPedagogique;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
struct TypeInspecteurPedagogique;

class TRequetesVisuInspecteurPedagogique : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  MK_CLASSE(TRequetesVisuInspecteurPedagogique);

 public:
  TRequetesVisuInspecteurPedagogique(TXiInspecteurPedagogique* AInspecteurs,
                                     TRequetesVisuCivilite* ARequetesVisuCivilite,
                                     TRequetesVisuCoordonnees* ARequetesVisuCoordonnees);

  Chaine NomSelonMode(const TypeInspecteurPedagogique& AInspecteur, TypeModeNomEtPrenom AMode);
  Chaine NomInspecteurDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode);
  Chaine CiviliteInspecteur(uint32_t ANumero);
  Chaine EmailInspecteur(uint32_t ANumero);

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
  TXiInspecteurPedagogique* FInspecteurs;
  TRequetesVisuCivilite* FRequetesVisuCivilite;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
};
