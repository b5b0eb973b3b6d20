#include "tables/marks/TableTrv_RelationEleveSousItem.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_SousItem.h"

MK_DEFINIR_CLASSE(TXiRelationEleveSousItem_Base, TXiClientServeur<TypeRelationEleveSousItem>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationEleveSousItem, TXiRelationEleveSousItem_Base, nullptr)

TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base(
    TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPersonnel* APersonnels,
    TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques,
    TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers, TXiSousItem* ASousItems)
    : FEleves(AEleves),
      FNiveauxDAcquisition(ANiveauxDAcquisition),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques),
      FRelationsElevesPiliers(ARelationsElevesPiliers),
      FSousItems(ASousItems) {
  FIndexEleveSousItemRelation = DeclarerIndex(true, {u"NumeroEleve", u"NumeroSousItem", u"NumeroRelationElevePilier"});
  FIndexRelationSousItemEleve =
      DeclarerIndex(false, {u"NumeroRelationElevePilier", u"NumeroSousItem", u"NumeroEleve"});
  FIndexNiveauDAcquisition = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
  FIndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
  FIndexSousItem = DeclarerIndex(false, {u"NumeroSousItem"});
}

void TXiRelationEleveSousItem_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEleveSousItem>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroSousItem", FSousItems, false);
  DeclarerReference(u"NumeroRelationElevePilier", FRelationsElevesPiliers, false);
  DeclarerReference(u"NumeroNiveauDAcquisition", FNiveauxDAcquisition, true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreIndividu, false, true, u"GenreIndividu", u"NumeroIndividu");
}

TXiRelationEleveSousItem::TXiRelationEleveSousItem(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition,
                                                   TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                                   TXiProfesseurHistorique* AProfesseursHistoriques,
                                                   TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers,
                                                   TXiSousItem* ASousItems)
    : TXiRelationEleveSousItem_Base(AEleves, ANiveauxDAcquisition, APersonnels, AProfesseurs,
                                    AProfesseursHistoriques, ARelationsElevesPiliers, ASousItems) {}

uint32_t TXiRelationEleveSousItem::NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroSousItem,
                                                 uint32_t ANumeroRelationElevePilier) {
  return NumeroDeCle(FIndexEleveSousItemRelation, {ANumeroEleve, ANumeroSousItem, ANumeroRelationElevePilier});
}

TypeListeCardinal TXiRelationEleveSousItem::NumerosRelationsDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexEleveSousItemRelation, {ANumeroEleve});
}

TypeListeCardinal TXiRelationEleveSousItem::NumerosRelationsDeSousItem(uint32_t ANumeroSousItem) {
  return ListeNumerosDeCle(FIndexSousItem, {ANumeroSousItem});
}

TypeListeCardinal TXiRelationEleveSousItem::NumerosRelationsDeRelationPilier(uint32_t ANumeroRelationElevePilier) {
  return ListeNumerosDeCle(FIndexRelationSousItemEleve, {ANumeroRelationElevePilier});
}

TypeListeCardinal TXiRelationEleveSousItem::NumerosRelationsDeNiveauDAcquisition(uint32_t ANumeroNiveauDAcquisition) {
  return ListeNumerosDeCle(FIndexNiveauDAcquisition, {ANumeroNiveauDAcquisition});
}

TypeListeCardinal TXiRelationEleveSousItem::NumerosRelationsDIndividu(uint32_t ANumeroIndividu,
                                                                     TypeGenreIndividu AGenreIndividu) {
  return ListeNumerosDeCle(FIndexIndividu, {AGenreIndividu, ANumeroIndividu});
}
