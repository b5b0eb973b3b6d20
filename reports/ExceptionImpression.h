#pragma once
// The exceptions a report's run raises, and how the screens that run a
// report take them (TExceptionImpression::Traiter): an interruption by the
// user silently; a report without data and an error the engine announced
// by showing their message; too little room on the page by showing "Espace
// trop restreint sur la page." above the message, titled "Impression
// impossible !"; a device's error (already reported by the device) silently.
// Any other exception is not the engine's: the caller raises it again.
// Main thread only (boxes).
#include <exception>

#include "platform/Exceptions.h"

MK_EXCEPTION(EInterruptionImpression, Exception);
MK_EXCEPTION(EAucuneDonneeImpression, Exception);
MK_EXCEPTION(EErreurAnnonceeImpression, Exception);
MK_EXCEPTION(EEspaceTropRestreintImpression, Exception);
MK_EXCEPTION(EErreurImpression, Exception);

namespace TExceptionImpression {
// True when AException was handled.
bool Traiter(const std::exception& AException);
}  // namespace TExceptionImpression
