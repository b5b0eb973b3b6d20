#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_DEFINIR_CLASSE(TXiRelationSessionRencontreProfSalle_Base, TXiClientServeur<TypeRelationSessionRencontreProfSalle>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationSessionRencontreProfSalle, TXiRelationSessionRencontreProfSalle_Base, nullptr)

TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base(TXiProfesseur* AProfesseurs,
                                                                                     TXiSalle* ASalles,
                                                                                     TXiSessionRencontre* ASessions)
    : FProfesseurs(AProfesseurs), FSalles(ASalles), FSessions(ASessions) {
  FIndexProfesseurSessionSalle =
      DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroSessionRencontre", u"NumeroSalle"});
  FIndexSalleSessionProfesseur =
      DeclarerIndex(false, {u"NumeroSalle", u"NumeroSessionRencontre", u"NumeroProfesseur"});
  FIndexSessionProfesseurSalle =
      DeclarerIndex(false, {u"NumeroSessionRencontre", u"NumeroProfesseur", u"NumeroSalle"});
}

void TXiRelationSessionRencontreProfSalle_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationSessionRencontreProfSalle>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReference(u"NumeroSalle", FSalles, false);
  DeclarerReference(u"NumeroSessionRencontre", FSessions, false);
}

void TXiRelationSessionRencontreProfSalle_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationSessionRencontreProfSalle>::DeclarerValeursInterdites();
  // The empty teacher exists once the base is read; 0 is refused anyway.
  if (FProfesseurs != nullptr && FProfesseurs->GetNumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProfesseur", FProfesseurs->GetNumeroProfesseurVide());
}

void TXiRelationSessionRencontreProfSalle_Base::NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur,
                                                                             TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProfesseurSessionSalle, {ANumeroProfesseur}, ANumeros);
}

void TXiRelationSessionRencontreProfSalle_Base::NumerosRelationsDeSalle(uint32_t ANumeroSalle,
                                                                        TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSalleSessionProfesseur, {ANumeroSalle}, ANumeros);
}

void TXiRelationSessionRencontreProfSalle_Base::NumerosRelationsDeSession(uint32_t ANumeroSession,
                                                                          TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSessionProfesseurSalle, {ANumeroSession}, ANumeros);
}

// Index 1 leads with the teacher: the key is (teacher, session).
void TXiRelationSessionRencontreProfSalle_Base::NumerosRelationsDeSessionEtProfesseur(uint32_t ANumeroSession,
                                                                                      uint32_t ANumeroProfesseur,
                                                                                      TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProfesseurSessionSalle, {ANumeroProfesseur, ANumeroSession}, ANumeros);
}

TXiRelationSessionRencontreProfSalle::TXiRelationSessionRencontreProfSalle(TXiProfesseur* AProfesseurs,
                                                                           TXiSalle* ASalles,
                                                                           TXiSessionRencontre* ASessions)
    : TXiRelationSessionRencontreProfSalle_Base(AProfesseurs, ASalles, ASessions) {}

void TXiRelationSessionRencontreProfSalle::InitialiserArticle(TypeRelationSessionRencontreProfSalle& AArticle) {
  TXiRelationSessionRencontreProfSalle_Base::InitialiserArticle(AArticle);
  if (FProfesseurs != nullptr) AArticle.NumeroProfesseur = FProfesseurs->GetNumeroProfesseurVide();
  if (FSalles != nullptr) AArticle.NumeroSalle = FSalles->NumeroSalleVide();
}
