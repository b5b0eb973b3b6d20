#include "tables/administrative-import/TableTrv_RelationGroupeDivisionGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"

MK_DEFINIR_CLASSE(TXiRelationGroupeDivisionGEP_Base, TXiClientServeur<TypeRelationGroupeDivisionGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP_Base, nullptr)

TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base(TXiDivisionGEP* ADivisions,
                                                                     TXiGroupeGEP* AGroupes)
    : FDivisions(ADivisions), FGroupes(AGroupes) {
  FIndexGenreGroupeDivision =
      DeclarerIndex(true, {u"GenreRelationRessourceGEP", u"NumeroGroupe", u"NumeroDivision"});
  FIndexGenreDivisionGroupe =
      DeclarerIndex(false, {u"GenreRelationRessourceGEP", u"NumeroDivision", u"NumeroGroupe"});
  FIndexDivision = DeclarerIndex(false, {u"NumeroDivision"});
}

void TXiRelationGroupeDivisionGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationGroupeDivisionGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroDivision", FDivisions, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreRelationRessourceGEP, false, false, u"GenreRelationRessourceGEP",
                            u"NumeroGroupe");
}

TXiRelationGroupeDivisionGEP::TXiRelationGroupeDivisionGEP(TXiDivisionGEP* ADivisions, TXiGroupeGEP* AGroupes)
    : TXiRelationGroupeDivisionGEP_Base(ADivisions, AGroupes) {}

TypeListeCardinal TXiRelationGroupeDivisionGEP::NumerosRelationsDeGroupe(uint32_t ANumeroGroupe,
                                                                        TypeGenreRelationRessourceGEP AGenre) {
  return ListeNumerosDeCle(FIndexGenreGroupeDivision, {AGenre, ANumeroGroupe});
}

TypeListeCardinal TXiRelationGroupeDivisionGEP::NumerosRelationsDeDivision(uint32_t ANumeroDivision) {
  return ListeNumerosDeCle(FIndexDivision, {ANumeroDivision});
}

TypeListeCardinal TXiRelationGroupeDivisionGEP::NumerosPartiesDeDivision(uint32_t ANumeroDivision) {
  TypeListeCardinal parties;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexGenreGroupeDivision, {tgr_ClassePartie, ANumeroDivision});
  TypeRelationGroupeDivisionGEP relation;
  while (ParcoursSuivantEtLire(parcours, relation)) {
    if (relation.GenreRelationRessourceGEP != tgr_ClassePartie || relation.NumeroGroupe != ANumeroDivision) break;
    parties.Ajouter(relation.NumeroDivision);
  }
  return parties;
}

uint32_t TXiRelationGroupeDivisionGEP::NumeroDivisionDePartie(uint32_t ANumeroPartie) {
  const uint32_t relation = NumeroDeCle(FIndexGenreDivisionGroupe, {tgr_ClassePartie, ANumeroPartie});
  if (relation == 0) return 0;
  return static_cast<const TypeRelationGroupeDivisionGEP*>(RecordDeNumero(relation))->NumeroGroupe;
}
