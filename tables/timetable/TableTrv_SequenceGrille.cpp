#include "tables/timetable/TableTrv_SequenceGrille.h"

MK_DEFINIR_CLASSE(TXiSequenceGrille_Base, TXiClientServeur<TypeSequenceGrille>, nullptr)
MK_DEFINIR_CLASSE(TXiSequenceGrille, TXiSequenceGrille_Base, nullptr)

TXiSequenceGrille_Base::TXiSequenceGrille_Base() = default;

TXiSequenceGrille::TXiSequenceGrille() = default;
