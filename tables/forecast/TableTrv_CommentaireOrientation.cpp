#include "tables/forecast/TableTrv_CommentaireOrientation.h"

MK_DEFINIR_CLASSE(TXiCommentaireOrientation_Base, TXiClientServeur<TypeCommentaireOrientation>, nullptr)
MK_DEFINIR_CLASSE(TXiCommentaireOrientation, TXiCommentaireOrientation_Base, nullptr)

TXiCommentaireOrientation_Base::TXiCommentaireOrientation_Base() { FIndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

TXiCommentaireOrientation::TXiCommentaireOrientation() = default;
