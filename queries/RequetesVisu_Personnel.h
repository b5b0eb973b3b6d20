#pragma once
// TRequetesVisuPersonnel: the display texts of staff members: names in the
// adult forms, civility, function, address, mobile number and e-mail. A
// missing staff member gives empty texts. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "queries/RequetesVisu_Individu.h"

class TXiAutorisationPersonnel;
class TXiClasse;
class TXiFonctionPersonnel;
class TXiNiveau;
class TXiPersonnel;
class TXiRelationPersonnelRessource;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
struct TypePersonnel;

class TRequetesVisuPersonnel : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  MK_CLASSE(TRequetesVisuPersonnel);

 public:
  TRequetesVisuPersonnel(TXiAutorisationPersonnel* AAutorisationsPersonnel, TXiClasse* AClasses,
                         TXiFonctionPersonnel* AFonctionsPersonnel, TXiNiveau* ANiveaux, TXiPersonnel* APersonnels,
                         TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                         TRequetesVisuCivilite* ARequetesVisuCivilite,
                         TRequetesVisuCoordonnees* ARequetesVisuCoordonnees);

  Chaine NomSelonMode(const TypePersonnel& APersonnel, TypeModeNomEtPrenom AMode);
  Chaine NomPersonnelDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode);
  Chaine CivilitePersonnel(uint32_t ANumero);
  // The Nom of the member's function; empty without function.
  Chaine FonctionPersonnel(uint32_t ANumero);
  // The name in AMode, then " (" function ")" when the member has one.
  Chaine NomEtFonctionPersonnel(uint32_t ANumero, TypeModeNomEtPrenom AMode);
  // AMode 0 as stored, 1 laid out, 2 laid out after its prefix.
  Chaine TelephonePortablePersonnel(uint32_t ANumero, int32_t AMode);
  Chaine IndicatifPortablePersonnel(uint32_t ANumero);
  Chaine EmailPersonnel(uint32_t ANumero);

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
  TXiAutorisationPersonnel* FAutorisationsPersonnel;
  TXiClasse* FClasses;
  TXiFonctionPersonnel* FFonctionsPersonnel;
  TXiNiveau* FNiveaux;
  TXiPersonnel* FPersonnels;
  TXiRelationPersonnelRessource* FRelationsPersonnelRessource;
  TRequetesVisuCivilite* FRequetesVisuCivilite;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
};
