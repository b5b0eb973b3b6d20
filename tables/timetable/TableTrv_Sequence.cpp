#include "tables/timetable/TableTrv_Sequence.h"

MK_DEFINIR_CLASSE(TXiSequence_Base, TXiClientServeur<TableTrv_Sequence::TypeSequence>, nullptr)
MK_DEFINIR_CLASSE(TXiSequence, TXiSequence_Base, nullptr)

TXiSequence_Base::TXiSequence_Base() { FIndexCodeSequence = DeclarerIndex(true, {u"CodeSequence"}); }

TXiSequence::TXiSequence() = default;
