#pragma once
// TRequetesVisuGroupe: the names of groups for the pages (the product's
// name, NomVIRAMEL). The group table is the base object's (not owned). Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiGroupe;
struct TypeGroupe;

class TRequetesVisuGroupe : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuGroupe);

 public:
  explicit TRequetesVisuGroupe(TXiGroupe* AGroupes);

  // The group's NomVIRAMEL; empty when the number designates no group.
  Chaine NomGroupeDeNumero(uint32_t ANumeroGroupe) const;
  Chaine NomGroupe(const TypeGroupe& AGroupe) const;

 private:
  TXiGroupe* FGroupes;
};
