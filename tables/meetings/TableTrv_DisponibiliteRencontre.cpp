#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"

#include "tables/common/CleIndex.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_DEFINIR_CLASSE(TXiDisponibiliteRencontre_Base, TXiClientServeur<TypeDisponibiliteRencontre>, nullptr)
MK_DEFINIR_CLASSE(TXiDisponibiliteRencontre, TXiDisponibiliteRencontre_Base, nullptr)

TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base(TXiProfesseur* AProfesseurs, TXiRencontre* ARencontres,
                                                               TXiResponsable* AResponsables,
                                                               TXiSessionRencontre* ASessions)
    : FProfesseurs(AProfesseurs), FRencontres(ARencontres), FResponsables(AResponsables), FSessions(ASessions) {
  FIndexSessionElement = DeclarerIndex(true, {u"NumeroSessionRencontre", u"GenreElement", u"NumeroElement"});
  FIndexElementSession = DeclarerIndex(false, {u"GenreElement", u"NumeroElement", u"NumeroSessionRencontre"});
}

void TXiDisponibiliteRencontre_Base::DeclarerReferences() {
  TXiClientServeur<TypeDisponibiliteRencontre>::DeclarerReferences();
  DeclarerReference(u"NumeroSessionRencontre", FSessions, false);
  // GR_Aucun has no table: the base associates none with it, and the element
  // is then not checked.
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreRencontre, false, false, u"GenreElement", u"NumeroElement");
}

void TXiDisponibiliteRencontre_Base::NumerosDisponibilitesDElement(uint32_t ANumeroElement, TypeGenreRencontre AGenre,
                                                                   TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexElementSession, {AGenre, ANumeroElement}, ANumeros);
}

void TXiDisponibiliteRencontre_Base::NumerosDisponibilitesDeSession(uint32_t ANumeroSession,
                                                                    TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSessionElement, {ANumeroSession}, ANumeros);
}

void TXiDisponibiliteRencontre_Base::NumerosDisponibilitesDeResponsable(uint32_t ANumeroResponsable,
                                                                        TCardinalDynArray& ANumeros) {
  TypeListeCardinal liste;
  TParcoursIndex parcours;
  InitParcours(parcours);
  while (ParcoursSuivant(parcours)) {
    const auto* disponibilite = static_cast<const TypeDisponibiliteRencontre*>(RecordDeNumero(parcours.NumeroCourant));
    if (disponibilite->GenreElement == GR_Responsable && disponibilite->NumeroElement == ANumeroResponsable)
      liste.Ajouter(parcours.NumeroCourant);
  }
  ANumeros = liste.VersTableau();
}

uint32_t TXiDisponibiliteRencontre_Base::NumeroDisponibilite(uint32_t ANumeroSession, TypeGenreRencontre AGenre,
                                                             uint32_t ANumeroElement) {
  return NumeroDeCle(FIndexSessionElement, {ANumeroSession, AGenre, ANumeroElement});
}

TXiDisponibiliteRencontre::TXiDisponibiliteRencontre(TXiProfesseur* AProfesseurs, TXiRencontre* ARencontres,
                                                     TXiResponsable* AResponsables, TXiSessionRencontre* ASessions)
    : TXiDisponibiliteRencontre_Base(AProfesseurs, ARencontres, AResponsables, ASessions) {}
