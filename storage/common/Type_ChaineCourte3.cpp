#include "storage/common/Type_ChaineCourte3.h"

namespace Type_ChaineCourte3 {

Chaine EnChaine(const TypeChaineCourte3& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 3); }

Chaine EnChaine(const TypeChaineCourte3Ansi& AChaine) { return ChaineCourte::ChaineCourteAnsiEnChaine(&AChaine, 3); }

bool Egal(const TypeChaineCourte3Ansi& AChaine, ChaineVue ATexte) { return EnChaine(AChaine) == ATexte; }

bool Differe(const TypeChaineCourte3& AChaine, ChaineVue ATexte) { return EnChaine(AChaine) != ATexte; }

}  // namespace Type_ChaineCourte3
