#include "datacore/InfosTransactionSupplementaire.h"

MK_DEFINIR_CLASSE(TInfosTransactionSupplementaire, TObject, nullptr)

void TInfosTransactionSupplementaire::Commit() {}
