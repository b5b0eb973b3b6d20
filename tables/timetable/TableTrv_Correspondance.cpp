#include "tables/timetable/TableTrv_Correspondance.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiCorrespondance_Base, TXiClientServeur<TypeCorrespondance>, nullptr)
MK_DEFINIR_CLASSE(TXiCorrespondance, TXiCorrespondance_Base, nullptr)

TXiCorrespondance_Base::TXiCorrespondance_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                               TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FGroupes(AGroupes), FMatieres(AMatieres), FProfesseurs(AProfesseurs) {
  FIndexLibellesGenre = DeclarerIndex(true, {u"Libelle1QeL", u"Libelle2QeL", u"Genre"});
  FIndexGenreIdent = DeclarerIndex(false, {u"Genre", u"IdentVLM"});
}

void TXiCorrespondance_Base::DeclarerReferences() {
  TXiClientServeur<TypeCorrespondance>::DeclarerReferences();
  DeclarerReferenceParGenre(&TypeInfo_TypeCorrespondanceRessourceQeL, true, false, u"Genre", u"IdentVLM");
}

TXiCorrespondance::TXiCorrespondance(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                     TXiProfesseur* AProfesseurs)
    : TXiCorrespondance_Base(AClasses, AGroupes, AMatieres, AProfesseurs) {}

TypeListeCardinal TXiCorrespondance::NumerosCorrespondancesDeRessource(TypeCorrespondanceRessourceQeL AGenre,
                                                                       uint32_t AIdentVLM) {
  return ListeNumerosDeCle(FIndexGenreIdent, {AGenre, AIdentVLM});
}
