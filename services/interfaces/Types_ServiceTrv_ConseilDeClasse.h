#pragma once
// What a council's placement diagnosis can find at a place: the caller of the
// obligatory-flag operations picks which of these count as a conflict. A
// diagnostic byte holds one bit per value, in declaration order.
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeDiagnosticConseil : uint8_t {
  DConseil,
  DConseilVerrouille,
  DConseilObligatoire,
  DIndisponible,
  DConseilProf,
  DCoursGenant,
  DConseilAutre
};
MK_TYPEINFO_ENUMERATION(TypeDiagnosticConseil, u"DConseil", u"DConseilVerrouille", u"DConseilObligatoire",
                        u"DIndisponible", u"DConseilProf", u"DCoursGenant", u"DConseilAutre");
using TypeDiagnosticsConseil = TEnsemble<TypeDiagnosticConseil, 0, 6>;
MK_TYPEINFO_ENSEMBLE(TypeDiagnosticsConseil, &TypeInfo_TypeDiagnosticConseil);
