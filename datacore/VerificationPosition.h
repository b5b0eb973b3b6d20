#pragma once
// The check of the positions given to a change of a transactional collection
// (CollectionTransactionnelle.h, ListeTrieeParNumeros.h).
#include <cstdint>

// Raises ERangeError unless 0 <= APosition <= ALimite.
void VerifierPositionCollection(int32_t APosition, int32_t ALimite);
