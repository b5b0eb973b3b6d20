#pragma once
// TRequetesVisuProfesseurHistorique: the names of former teachers in the
// adult forms. A missing former teacher gives the empty text. Main thread
// only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "queries/RequetesVisu_Individu.h"

class TXiProfesseurHistorique;
class TRequetesVisuCivilite;
struct TypeProfesseurHistorique;

class TRequetesVisuProfesseurHistorique : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuProfesseurHistorique);

 public:
  TRequetesVisuProfesseurHistorique(TXiProfesseurHistorique* AProfesseursHistorique,
                                    TRequetesVisuCivilite* ARequetesVisuCivilite);

  Chaine NomSelonMode(const TypeProfesseurHistorique& AProfesseur, TypeModeNomEtPrenom AMode);
  Chaine NomProfesseurHistoriqueDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode);

 private:
  TXiProfesseurHistorique* FProfesseursHistorique;
  TRequetesVisuCivilite* FRequetesVisuCivilite;
};
