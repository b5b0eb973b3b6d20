#pragma once
// TRequetesVisuCoordonnees: the display texts of a contact-details row: town,
// country and department code, telephone numbers laid out in pairs of digits,
// e-mail. A number that designates no row gives the texts of the blank row.
// Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TRequetesCoordonnees;
class TRequetesVisuPays;
class TRequetesVisuVille;
struct TypeInfosAdresse;

class TRequetesVisuCoordonnees : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuCoordonnees);

 public:
  TRequetesVisuCoordonnees(TRequetesCoordonnees* ARequetesCoordonnees, TRequetesVisuPays* ARequetesVisuPays,
                           TRequetesVisuVille* ARequetesVisuVille);

  Chaine PaysDeCoordonnees(uint32_t ANumeroCoordonnees);
  Chaine VilleDeCoordonnees(uint32_t ANumeroCoordonnees);
  Chaine CodeDepartementDeCoordonnees(uint32_t ANumeroCoordonnees);
  // The number, laid out in pairs when AFormate.
  Chaine TelephoneFixe(uint32_t ANumeroCoordonnees, bool AFormate);
  Chaine AutreTelephone(uint32_t ANumeroCoordonnees, bool AFormate);
  // The mobile prefix as stored.
  Chaine IndicatifPortable(uint32_t ANumeroCoordonnees);
  // AMode 0: the number as stored; 1: laid out; 2: laid out after its
  // prefix in parentheses. Any other mode gives the number as stored.
  Chaine TelephonePortable(uint32_t ANumeroCoordonnees, int32_t AMode);
  Chaine Email(uint32_t ANumeroCoordonnees);

  // The address record of the row (the contact-details queries).
  void InfosAdresse(uint32_t ANumeroCoordonnees, TypeInfosAdresse& AInfos);

  // The number trimmed; at most 10 characters before trimming: the five
  // pairs 1-2 .. 9-10 joined by single spaces (a pair beyond the end is
  // empty, the spaces remain); longer: the trimmed text. Empty stays empty.
  static Chaine FormaterTelephone(const Chaine& ANumero);
  // The laid-out number; with AAvecIndicatif and a prefix not empty once
  // trimmed: "(" prefix ") " number. An empty number stays empty.
  static Chaine FormaterTelephonePortable(const Chaine& ANumero, const Chaine& AIndicatif, bool AAvecIndicatif);

  TRequetesCoordonnees* RequetesCoordonnees() const { return FRequetesCoordonnees; }

 private:
  TRequetesCoordonnees* FRequetesCoordonnees;
  TRequetesVisuPays* FRequetesVisuPays;
  TRequetesVisuVille* FRequetesVisuVille;
};
