#pragma once
// TRequetesVisuEleve: the display texts of pupils: names in the pupils'
// forms, birth date, attestations, address and e-mail. Pupils have no
// civility. A missing pupil gives empty texts. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "queries/RequetesVisu_Individu.h"

class TXiEleve;
class TXiGroupe;
class TXiMatiere;
class TXiProvenance;
class TXiRelationMatiereEleve;
class TRequetesEleveVlm;
class TRequetesCoordonnees;
class TRequetesVisuCoordonnees;
class TRequetesVisuVille;
class TRequetesVisuRegimes;
struct TypeEleve;
struct TypeInfosAdresse;

class TRequetesVisuEleve : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  MK_CLASSE(TRequetesVisuEleve);

 public:
  TRequetesVisuEleve(TXiEleve* AEleves, TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiProvenance* AProvenances,
                     TXiRelationMatiereEleve* ARelationsMatiereEleve, TRequetesEleveVlm* ARequetesEleve,
                     TRequetesCoordonnees* ARequetesCoordonnees, TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
                     TRequetesVisuVille* ARequetesVisuVille, TRequetesVisuRegimes* ARequetesVisuRegimes);

  Chaine NomSelonMode(const TypeEleve& AEleve, TypeModeNomEtPrenom AMode);
  Chaine NomEleveDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode);
  // The short date of the program's format; empty when not known.
  Chaine DateNaissanceEleve(uint32_t ANumero);
  // Which road-safety attestations the pupil holds; "Aucune" when none.
  Chaine TexteASSR(uint32_t ANumero);
  // The state of the first-aid attestation.
  Chaine TextePSC1(uint32_t ANumero);
  // All empty when the pupil does not exist.
  void InfosAdresseEleve(uint32_t ANumero, TypeInfosAdresse& AInfos);
  Chaine EmailEleve(uint32_t ANumero);
  // The first name as a file name part: the first character and each one
  // after a hyphen as typed, the others lower-cased, cut before the first
  // blank from the fourth character on; empty for an absent pupil.
  Chaine PrenomPourFichier(uint32_t ANumero);

  // IRequetesVisuIndividuMessage (the civility is always empty)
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
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiProvenance* FProvenances;
  TXiRelationMatiereEleve* FRelationsMatiereEleve;
  TRequetesEleveVlm* FRequetesEleve;
  TRequetesCoordonnees* FRequetesCoordonnees;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
  TRequetesVisuVille* FRequetesVisuVille;
  TRequetesVisuRegimes* FRequetesVisuRegimes;
};
