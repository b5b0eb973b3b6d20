#pragma once
// The pupils' boarding absences of the current base: the deletion of an
// array through their service (the interface and its getter:
// services/interfaces/ServiceTrv_AbsenceInternat.h) and the short text of a
// boarding absence. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

namespace ServiceTrv_AbsenceInternat {

// No call for an empty array; goes on past a refused row.
bool SupprimerTableau(TOpenArray<uint32_t> ATableau);
// "du dd/mm au dd/mm", or "<short day> dd/mm" for one night; empty for a
// missing row.
Chaine StrAbsenceInternat(uint32_t ANumero);

}  // namespace ServiceTrv_AbsenceInternat
