#include "tables/people/TableTrv_CompagnieAssurance.h"

MK_DEFINIR_CLASSE(TXiCompagnieAssurance_Base, TXiClientServeur<TypeCompagnieAssurance>, nullptr)
MK_DEFINIR_CLASSE(TXiCompagnieAssurance, TXiCompagnieAssurance_Base, nullptr)

TXiCompagnieAssurance_Base::TXiCompagnieAssurance_Base() { FIndexNom = DeclarerIndex(true, {u"Nom"}); }

TXiCompagnieAssurance::TXiCompagnieAssurance() = default;
