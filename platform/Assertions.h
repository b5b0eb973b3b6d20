#pragma once
// Assertions and the process-wide assertion handler. MK_ASSERT(condition,
// message) calls the installed handler when the condition is false, with the
// message, the source file, the line and an address that identifies that
// assertion in the code (one per MK_ASSERT written, whatever path reaches
// it). The standard handler raises EAssertionFailed; the program may install
// its own (and keep the previous one to call back).
//
// The debugger helpers say whether a tracer is attached, stop in it, and
// hand it a text (written to the standard error stream, which a debugger
// session shows).
#include <cstdint>

#include "platform/Exceptions.h"
#include "platform/Texte.h"

using TAssertErrorProc = void (*)(const Chaine& AMessage, const Chaine& AFichier, int32_t ALigne, const void* AAdresse);

// The handler in force (never null).
TAssertErrorProc AssertErrorProc();
// Installs AGestionnaire (null puts back the standard handler).
void SetAssertErrorProc(TAssertErrorProc AGestionnaire);
// The standard handler: raises EAssertionFailed with "<message> (<file>,
// ligne <line>)", the message being "Echec de l'assertion" when empty.
void AssertionStandard(const Chaine& AMessage, const Chaine& AFichier, int32_t ALigne, const void* AAdresse);
// Calls the handler in force.
void AssertionEchouee(const Chaine& AMessage, const char* AFichier, int32_t ALigne, const void* AAdresse);

#define MK_ASSERT(ACondition, AMessage)                                   \
  do {                                                                    \
    if (!(ACondition)) {                                                  \
      static const char mkSiteAssertion = 0;                              \
      AssertionEchouee((AMessage), __FILE__, __LINE__, &mkSiteAssertion); \
    }                                                                     \
  } while (false)

// A tracer (debugger) is attached to the process.
bool DebogueurAttache();
// Stops in the attached debugger; does nothing without one.
void PointArretDebogueur();
// Hands ATexte to the attached debugger; does nothing without one.
void EnvoyerAuDebogueur(const Chaine& ATexte);
