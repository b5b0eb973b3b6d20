#pragma once
// Why the distribution of teachers failed for a forecast teacher entry.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeCauseEchecRepart : uint8_t {
  ceInconnu,
  cePasDeProfPourMatiere,
  cePasDeProfPourNiveau,
  cePasDeProfPourDiscipline,
  ceProfAutoIncompatible,
  ceProfsIncompatibles,
  ceMemeProfPourCoursComplexe,
  ceIncompatibiliteIndispProfs,
  ceHSMaxProfAtteint,
  ceMaxClasseAtteintPourNiveau,
};
MK_TYPEINFO_ENUMERATION(TypeCauseEchecRepart, u"ceInconnu", u"cePasDeProfPourMatiere", u"cePasDeProfPourNiveau",
                        u"cePasDeProfPourDiscipline", u"ceProfAutoIncompatible", u"ceProfsIncompatibles",
                        u"ceMemeProfPourCoursComplexe", u"ceIncompatibiliteIndispProfs", u"ceHSMaxProfAtteint",
                        u"ceMaxClasseAtteintPourNiveau");
