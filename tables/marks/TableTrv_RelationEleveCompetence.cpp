#include "tables/marks/TableTrv_RelationEleveCompetence.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

MK_DEFINIR_CLASSE(TXiRelationEleveCompetence_Base, TXiClientServeur<TypeRelationEleveCompetence>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationEleveCompetence, TXiRelationEleveCompetence_Base, nullptr)

TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base(
    TXiCompetence* ACompetences, TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition,
    TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques,
    TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers)
    : FCompetences(ACompetences),
      FEleves(AEleves),
      FNiveauxDAcquisition(ANiveauxDAcquisition),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques),
      FRelationsElevesPiliers(ARelationsElevesPiliers) {
  FIndexEleveCompetenceRelation =
      DeclarerIndex(true, {u"NumeroEleve", u"NumeroCompetence", u"NumeroRelationElevePilier"});
  FIndexCompetenceEleve = DeclarerIndex(false, {u"NumeroCompetence", u"NumeroEleve"});
  FIndexRelationEleveCompetence =
      DeclarerIndex(false, {u"NumeroRelationElevePilier", u"NumeroEleve", u"NumeroCompetence"});
  FIndexNiveauDAcquisition = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
  FIndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiRelationEleveCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEleveCompetence>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroCompetence", FCompetences, false);
  DeclarerReference(u"NumeroRelationElevePilier", FRelationsElevesPiliers, false);
  DeclarerReference(u"NumeroNiveauDAcquisition", FNiveauxDAcquisition, true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreIndividu, false, true, u"GenreIndividu", u"NumeroIndividu");
}

uint32_t TXiRelationEleveCompetence_Base::NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroCompetence,
                                                        uint32_t ANumeroRelationElevePilier) {
  return NumeroDeCle(FIndexEleveCompetenceRelation, {ANumeroEleve, ANumeroCompetence, ANumeroRelationElevePilier});
}

TXiRelationEleveCompetence::TXiRelationEleveCompetence(
    TXiCompetence* ACompetences, TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition,
    TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques,
    TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers)
    : TXiRelationEleveCompetence_Base(ACompetences, AEleves, ANiveauxDAcquisition, APersonnels, AProfesseurs,
                                      AProfesseursHistoriques, ARelationsElevesPiliers) {}

TypeListeCardinal TXiRelationEleveCompetence::NumerosRelationsDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexEleveCompetenceRelation, {ANumeroEleve});
}

TypeListeCardinal TXiRelationEleveCompetence::NumerosRelationsDeCompetence(uint32_t ANumeroCompetence) {
  return ListeNumerosDeCle(FIndexCompetenceEleve, {ANumeroCompetence});
}

TypeListeCardinal TXiRelationEleveCompetence::NumerosRelationsDeRelationPilier(uint32_t ANumeroRelationElevePilier) {
  return ListeNumerosDeCle(FIndexRelationEleveCompetence, {ANumeroRelationElevePilier});
}

TypeListeCardinal TXiRelationEleveCompetence::NumerosRelationsDeNiveauDAcquisition(
    uint32_t ANumeroNiveauDAcquisition) {
  return ListeNumerosDeCle(FIndexNiveauDAcquisition, {ANumeroNiveauDAcquisition});
}

TypeListeCardinal TXiRelationEleveCompetence::NumerosRelationsDIndividu(uint32_t ANumeroIndividu,
                                                                       TypeGenreIndividu AGenreIndividu) {
  return ListeNumerosDeCle(FIndexIndividu, {AGenreIndividu, ANumeroIndividu});
}
