#pragma once
// What the services write to the event journal when an operation goes on
// past a failure: a warning in the base category. A missing journal or a
// failing write is swallowed: the journal is a witness, it never makes the
// operation fail.
#include <cstdint>
#include <functional>

#include "foundation/I_Resultat.h"
#include "platform/Texte.h"

class TXiClientServeur_;

void JournaliserAvertissement(const Chaine& ADescription, const Chaine& ADetail);

// One warning per element that an array operation run under
// OOT_ContinuerSiErreur left failed, titled by ATitre (given the element's
// ident, or its number when the row is gone), with the element's own error
// as its detail. Nothing when AResultat is no failed array result.
void JournaliserEchecsTableau(const IPtr<IResultat>& AResultat, TXiClientServeur_& ATable,
                              const std::function<Chaine(int64_t)>& ATitre);
