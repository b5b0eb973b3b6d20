#pragma once
// TRequetesMatiere: the label and the colour of a subject for the pages. The
// tables are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiMatiere;
class TXiMetaMatiere;

class TRequetesMatiere : public TRequetesVisu {
  MK_CLASSE(TRequetesMatiere);

 public:
  TRequetesMatiere(TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres);

  // The subject's Libelle; empty when the number designates no subject.
  Chaine LibelleMatiere(uint32_t ANumeroMatiere) const;
  // The colour (0x00BBGGRR) of the subject's meta-subject when it has one,
  // else its own; light grey (0xC0C0C0) when the subject does not exist.
  int32_t CouleurMatiere(uint32_t ANumeroMatiere) const;

 private:
  TXiMatiere* FMatieres;
  TXiMetaMatiere* FMetaMatieres;
};
