#include "tables/marks/TableTrv_SurMatiere.h"

MK_DEFINIR_CLASSE(TXiSurMatiere_Base, TXiClientServeur<TypeSurMatiere>, nullptr)
MK_DEFINIR_CLASSE(TXiSurMatiere, TXiSurMatiere_Base, nullptr)

TXiSurMatiere_Base::TXiSurMatiere_Base() { FIndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

TXiSurMatiere::TXiSurMatiere() = default;
