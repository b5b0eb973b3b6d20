#pragma once
// TRequetesMessage: the labels shown for letter templates and sent letters. A
// missing template or letter gives a default or empty label, never an error.
// The tables are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiFichierExterne;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiSMSType;

class TRequetesMessage : public TRequetesXi {
  MK_CLASSE(TRequetesMessage);

 public:
  TRequetesMessage(TXiFichierExterne* AFichiersExternes, TXiLettreType* ALettresTypes,
                   TXiLettreEnvoyee* ALettresEnvoyees, TXiSMSType* ASMSTypes);

  // The template's Libelle, ADefaut when the template does not exist.
  void LibelleModeleLettre(uint32_t ANumeroLettreType, const Chaine& ADefaut, Chaine& ALibelle);
  // LibelleModeleLettre with "Supprimé" as the default when ASupprime, the
  // empty text otherwise.
  void LibelleModeleLettreOuSupprime(uint32_t ANumeroLettreType, bool ASupprime, Chaine& ALibelle);
  // The template label kept in the sent letter; empty when the letter does not
  // exist.
  void LibelleModeleDeLettreEnvoyee(uint32_t ANumeroLettreEnvoyee, Chaine& ALibelle);

 private:
  TXiFichierExterne* FFichiersExternes;
  TXiLettreType* FLettresTypes;
  TXiLettreEnvoyee* FLettresEnvoyees;
  TXiSMSType* FSMSTypes;
};
