#pragma once
// TRequetesEtablissementBase: the base's own school (its main and secondary
// base establishments): the establishment of a base establishment, the RNE
// numbers by rank and the main establishment's name. Missing rows give
// nothing. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiEtablissement;
class TXiEtablissementBase;
class TXiCoordonnees;
class TRequetesCoordonnees;
class TRequetesEtablissement;
struct TypeEtablissement;
enum TypeRangEtablissement : uint8_t;

class TRequetesEtablissementBase : public TRequetesXi {
  MK_CLASSE(TRequetesEtablissementBase);

 public:
  TRequetesEtablissementBase(TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                             TXiCoordonnees* ACoordonnees, TRequetesCoordonnees* ARequetesCoordonnees,
                             TRequetesEtablissement* ARequetesEtablissement);

  // True and the establishment's row when the base establishment and its
  // establishment exist.
  bool EtablissementDeBaseEnregistrement(uint32_t AEtablissementBase, TypeEtablissement& AEtablissement);
  // Its establishment, 0 unless both exist.
  uint32_t EtablissementDeBase(uint32_t AEtablissementBase);
  // The RNE number of the establishment of the base establishment of that
  // rank; empty when there is none.
  void NumeroRNEDeRang(TypeRangEtablissement ARang, Chaine& ANumeroRNE);
  void NumeroRNEPrincipal(Chaine& ANumeroRNE);
  // The name of the establishment of the main base establishment.
  void NomEtablissementPrincipal(Chaine& ANom);

 private:
  TXiEtablissement* FEtablissements;
  TXiEtablissementBase* FEtablissementsBase;
  TXiCoordonnees* FCoordonnees;
  TRequetesCoordonnees* FRequetesCoordonnees;
  TRequetesEtablissement* FRequetesEtablissement;
};
