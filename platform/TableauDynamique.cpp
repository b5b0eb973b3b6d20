#include "platform/TableauDynamique.h"

#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

void LeverErreurVerificationEtendue() { throw ERangeError(LoadResString(rsErreurVerificationEtendue)); }

template class TDynArray<int32_t>;
template class TDynArray<uint32_t>;
template class TDynArray<double>;
template class TDynArray<TObject*>;
template class TDynArray<Chaine>;
