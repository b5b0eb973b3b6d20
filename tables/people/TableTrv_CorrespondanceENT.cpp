#include "tables/people/TableTrv_CorrespondanceENT.h"

MK_DEFINIR_CLASSE(TXiCorrespondanceENT_Base, TXiClientServeur<TypeCorrespondanceENT>, nullptr)
MK_DEFINIR_CLASSE(TXiCorrespondanceENT, TXiCorrespondanceENT_Base, nullptr)

TXiCorrespondanceENT_Base::TXiCorrespondanceENT_Base() {
  FIndexGenreLoginENT = DeclarerIndex(true, {u"GenreRessource", u"IdentVIRAMEL", u"IdentENT"});
}

TXiCorrespondanceENT::TXiCorrespondanceENT() = default;
