#pragma once
// The buttons of the kit's dialogs: their kinds in the dialogs' order (the
// order of the tab stops), their captions, and the modal answer each gives.
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/Texte.h"

enum TMKBDBouton : uint8_t {
  MKBAucun,
  MKBYes,
  MKBYesToAll,
  MKBNo,
  MKBNoToAll,
  MKBCancel,
  MKBOK,
  MKBRetry,
  MKBFermer,
  MKBCreer,
  MKBInterrompre,
  MKBExporter,
};
using TMKBDBoutons = TEnsemble<TMKBDBouton, MKBAucun, MKBExporter>;

// The caption of a button ("&Oui"...), empty for MKBAucun.
Chaine LibelleBoutonDialogue(TMKBDBouton ABouton);
// The modal answer of the pressed button: MKBYes 6, MKBYesToAll 10, MKBNo
// 7, MKBNoToAll 9, MKBCancel 2, MKBOK, MKBFermer and MKBExporter 1,
// MKBRetry 4, the others 0.
int32_t ReponseBoutonDialogue(TMKBDBouton ABouton);
