#include "tables/meetings/TableTrv_CoursGenantSession.h"

#include "tables/common/CleIndex.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_DEFINIR_CLASSE(TXiCoursGenantSession_Base, TXiClientServeur<TypeCoursGenantSession>, nullptr)
MK_DEFINIR_CLASSE(TXiCoursGenantSession, TXiCoursGenantSession_Base, nullptr)

TXiCoursGenantSession_Base::TXiCoursGenantSession_Base(TXiCours* ACours, TXiSessionConseil* ASessions)
    : FCours(ACours), FSessions(ASessions) {
  FIndexSessionCours = DeclarerIndex(true, {u"NumeroSession", u"NumeroCours"});
  FIndexCoursSession = DeclarerIndex(false, {u"NumeroCours", u"NumeroSession"});
  FIndexSessionPrioriteCours = DeclarerIndex(false, {u"NumeroSession", u"Priorite", u"NumeroCours"});
}

void TXiCoursGenantSession_Base::DeclarerReferences() {
  TXiClientServeur<TypeCoursGenantSession>::DeclarerReferences();
  DeclarerReference(u"NumeroCours", FCours, false);
  DeclarerReference(u"NumeroSession", FSessions, false);
}

uint32_t TXiCoursGenantSession_Base::NumeroCoursGenant(uint32_t ANumeroSession, uint32_t ANumeroCours) {
  return NumeroDeCle(FIndexSessionCours, {ANumeroSession, ANumeroCours});
}

TypeListeCardinal TXiCoursGenantSession_Base::NumerosCoursGenantsDeCours(uint32_t ANumeroCours) {
  return ListeNumerosDeCle(FIndexCoursSession, {ANumeroCours});
}

TypeListeCardinal TXiCoursGenantSession_Base::NumerosCoursGenantsDeSession(uint32_t ANumeroSession) {
  return ListeNumerosDeCle(FIndexSessionPrioriteCours, {ANumeroSession});
}

TypeListeCardinal TXiCoursGenantSession_Base::NumerosCoursPouvantGener() {
  TypeListeCardinal liste;
  if (FCours == nullptr) return liste;
  TParcoursIndex parcours;
  FCours->InitParcours(parcours);
  TypeCours cours;
  while (FCours->ParcoursSuivantEtLire(parcours, cours))
    if (cours.StatutCours != ConseilDeClasse && cours.Parente != CoursPere) liste.Ajouter(parcours.NumeroCourant);
  return liste;
}

TypePrioriteCoursGenant TXiCoursGenantSession_Base::PrioriteCoursGenant(uint32_t ANumeroCours,
                                                                        uint32_t ANumeroSession) {
  const uint32_t numero = NumeroCoursGenant(ANumeroSession, ANumeroCours);
  if (numero == 0) return pcgAnnule;
  return static_cast<const TypeCoursGenantSession*>(RecordDeNumero(numero))->Priorite;
}

TXiCoursGenantSession::TXiCoursGenantSession(TXiCours* ACours, TXiSessionConseil* ASessions)
    : TXiCoursGenantSession_Base(ACours, ASessions) {}
