#pragma once
// TRequetesVisuPunition: the display texts of a punishment: its
// circumstance, the date it was asked for, its nature, and its duration in
// minutes. Empty texts for a punishment or nature that does not exist.
//
// The tables, blocks and queries are the base object's (not owned).
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiFonctionPersonnel;
class TXiLieuDossier;
class TXiNaturePunition;
class TXiProgrammationPunition;
class TXiPunition;
class TParametresLibelle;
class TParametresGrille;
class TRequetesPunition;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
struct TypePunition;

class TRequetesVisuPunition : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuPunition);

 public:
  TRequetesVisuPunition(TXiFonctionPersonnel* AFonctionsPersonnel, TXiLieuDossier* ALieuxDossier,
                        TXiNaturePunition* ANaturesPunition, TXiProgrammationPunition* AProgrammationsPunition,
                        TXiPunition* APunitions, TParametresLibelle* AParametresLibelle,
                        TParametresGrille* AParametresGrille, TRequetesPunition* ARequetesPunition,
                        TRequetesVisuPersonnel* ARequetesVisuPersonnel,
                        TRequetesVisuProfesseur* ARequetesVisuProfesseur);

  Chaine CirconstancePunition(uint32_t APunition);
  // The short date of the program's format.
  Chaine DateDemandePunition(uint32_t APunition);
  Chaine NaturePunition(uint32_t APunition);
  // DureePunition, counted in places (of the grid's place duration) for a
  // course exclusion.
  int32_t DureePunitionEnMinutes(const TypePunition& APunition);

 private:
  TXiFonctionPersonnel* FFonctionsPersonnel;
  TXiLieuDossier* FLieuxDossier;
  TXiNaturePunition* FNaturesPunition;
  TXiProgrammationPunition* FProgrammationsPunition;
  TXiPunition* FPunitions;
  TParametresLibelle* FParametresLibelle;
  TParametresGrille* FParametresGrille;
  TRequetesPunition* FRequetesPunition;
  TRequetesVisuPersonnel* FRequetesVisuPersonnel;
  TRequetesVisuProfesseur* FRequetesVisuProfesseur;
};
