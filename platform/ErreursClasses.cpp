#include "platform/ErreursClasses.h"

#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(EInvalidCast, Exception, nullptr)
MK_DEFINIR_CLASSE(EAbstractError, Exception, nullptr)

void LeverTranstypageIncorrect() { throw EInvalidCast(LoadResString(rsTranstypageIncorrect)); }

void LeverErreurAbstraite() { throw EAbstractError(LoadResString(rsErreurAbstraite)); }
