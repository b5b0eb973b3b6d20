#include "tables/timetable/TableTrv_RelationFamille.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/structure/TableTrv_SousFamille.h"

MK_DEFINIR_CLASSE(TXiRelationFamille_Base, TXiClientServeur<TypeRelationFamille>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationFamille, TXiRelationFamille_Base, nullptr)

TXiRelationFamille_Base::TXiRelationFamille_Base(TXiClasse* AClasses, TXiCours* ACours, TXiEleve* AEleves,
                                                 TXiFamille* AFamilles, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                                 TXiProfesseur* AProfesseurs, TXiSalle* ASalles,
                                                 TXiSousFamille* ASousFamilles)
    : FClasses(AClasses),
      FCours(ACours),
      FEleves(AEleves),
      FFamilles(AFamilles),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles),
      FSousFamilles(ASousFamilles) {
  FIndexSousFamilleElementGenre =
      DeclarerIndex(true, {u"NumeroSousFamille", u"NumeroElement", u"GenreFamilleElement"});
  FIndexElementGenreFamille = DeclarerIndex(false, {u"NumeroElement", u"GenreFamilleElement", u"NumeroFamille"});
  FIndexElementGenre = DeclarerIndex(false, {u"NumeroElement", u"GenreFamilleElement"});
  FIndexFamille = DeclarerIndex(false, {u"NumeroFamille"});
}

void TXiRelationFamille_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationFamille>::DeclarerReferences();
  DeclarerReference(u"NumeroFamille", FFamilles, false);
  DeclarerReference(u"NumeroSousFamille", FSousFamilles, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreFamille, false, false, u"GenreFamilleElement", u"NumeroElement");
}

void TXiRelationFamille_Base::NumerosRelationsDElement(uint32_t ANumeroElement, TypeGenreFamille AGenre,
                                                       TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexElementGenre, {ANumeroElement, AGenre}, ANumeros);
}

void TXiRelationFamille_Base::NumerosRelationsDeFamille(uint32_t ANumeroFamille, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexFamille, {ANumeroFamille}, ANumeros);
}

void TXiRelationFamille_Base::NumerosRelationsDeSousFamille(uint32_t ANumeroSousFamille,
                                                            TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSousFamilleElementGenre, {ANumeroSousFamille}, ANumeros);
}

TXiRelationFamille::TXiRelationFamille(TXiClasse* AClasses, TXiCours* ACours, TXiEleve* AEleves,
                                       TXiFamille* AFamilles, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                       TXiProfesseur* AProfesseurs, TXiSalle* ASalles, TXiSousFamille* ASousFamilles)
    : TXiRelationFamille_Base(AClasses, ACours, AEleves, AFamilles, AGroupes, AMatieres, AProfesseurs, ASalles,
                              ASousFamilles) {}
