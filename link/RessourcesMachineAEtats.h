#pragma once
// Resource strings of the connection state machine, the client's connection
// settings and the messages to read (keys "lien.<Name>").
#include "platform/Ressources.h"

// The state machine: its trace and its errors.
extern const TResourceString rsLienTraceChangementsEtat;
extern const TResourceString rsLienAjoutEtat;
extern const TResourceString rsLienDemarrageMachine;
extern const TResourceString rsLienTransitionEtat;
extern const TResourceString rsLienMachineDejaEnMarche;
extern const TResourceString rsLienMachineNonDemarree;
// A state's handler that raised during a transition (journal).
extern const TResourceString rsLienExceptionTransition;

// The messages to read.
extern const TResourceString rsLienAvertissements;
